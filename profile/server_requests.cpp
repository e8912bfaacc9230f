/*
 * Pairs each server path with its named form sections; building a request sends nothing. Exchanges
 * without data go through GetRequest, those with data through PostRequest, with the sections in
 * the order written. Values are passed on as given, without a check, so callers hand over numbers
 * such as crowns or boss health already turned into text.
 */
#include "profile/server_requests.h"

#include <string>

namespace skirmish::profile {
ServerRequest VersionCheckRequest() { return GetRequest(paths::kGetVersion); }

ServerRequest LoginRequest(std::string_view playerName, std::string_view password) {
  return PostRequest(paths::kLogin,
                     {Section("NamePost", playerName), Section("PasswordPost", password)});
}

ServerRequest RegistrationRequest(std::string_view playerName, std::string_view password) {
  // Takes the same two sections as the login, so the path alone tells the two requests apart.
  return PostRequest(paths::kInsertUser,
                     {Section("NamePost", playerName), Section("PasswordPost", password)});
}

ServerRequest OpponentRequest(std::string_view playerName, std::string_view crowns) {
  return PostRequest(paths::kFindEnemy,
                     {Section("NamePost", playerName), Section("ThingPost", "Crowns"),
                      Section("CrownsPost", crowns)});
}

ServerRequest BossDamageRequest(std::string_view lifeBoss) {
  return PostRequest(paths::kDamageBoss, {Section("LifeBossPost", lifeBoss)});
}

ServerRequest PlayerSearchRequest(std::string_view searchedName) {
  return PostRequest(paths::kSearchPlayer, {Section("NamePost", searchedName)});
}

ServerRequest RaidBoardRequest() { return GetRequest(paths::kRaidBoss); }

ServerRequest RankingRequest() { return GetRequest(paths::kRanking); }

}  // namespace skirmish::profile
