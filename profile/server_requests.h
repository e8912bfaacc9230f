// The requests of the other exchanges with the game server, and the reply texts the client
// compares with.
#pragma once

#include <string_view>

#include "profile/server_request.h"

namespace skirmish::profile {

namespace replies {
inline constexpr std::string_view kLoginSuccess = "Login success.";
inline constexpr std::string_view kLoginIncorrect = "Username or password are incorrect.";
inline constexpr std::string_view kUserNotFound = "User not found.";
inline constexpr std::string_view kUserAdded = "User succesfully added.";
// The player search's answer when no player has the name: one blank.
inline constexpr std::string_view kNoSuchPlayer = " ";
}  // namespace replies

// GET GetVersion.php: the server's current version text.
ServerRequest VersionCheckRequest();
// POST Login.php: `NamePost`, `PasswordPost`.
ServerRequest LoginRequest(std::string_view playerName, std::string_view password);
// POST InsertUser.php: `NamePost`, `PasswordPost`.
ServerRequest RegistrationRequest(std::string_view playerName, std::string_view password);
// POST FindEnemy.php: `NamePost`, `ThingPost` "Crowns", `CrownsPost`; the reply is the opponent
// record.
ServerRequest OpponentRequest(std::string_view playerName, std::string_view crowns);
// POST DamageBoss.php: `LifeBossPost`, the raid boss's remaining health as text.
ServerRequest BossDamageRequest(std::string_view lifeBoss);
// POST SearchPlayer.php: `NamePost`, the name searched for.
ServerRequest PlayerSearchRequest(std::string_view searchedName);
// GET RaidBoss.php: boss name "/" remaining health "/" day of the raid week.
ServerRequest RaidBoardRequest();
// GET Ranking.php: twenty entries, each a name, "/", an integer, "/".
ServerRequest RankingRequest();

}  // namespace skirmish::profile
