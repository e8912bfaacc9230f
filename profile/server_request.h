// One request to the game server: a GET of a script path, or a POST of named text sections in a
// fixed order. Values go out exactly as given (a "," or "/" inside is sent as is).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/http/form_section.h"
#include "engine/http/web_request.h"

namespace engine {
class Engine;
}

namespace skirmish::profile {

namespace paths {
inline constexpr std::string_view kGetVersion = "GetVersion.php";
inline constexpr std::string_view kLogin = "Login.php";
inline constexpr std::string_view kInsertUser = "InsertUser.php";
inline constexpr std::string_view kPlayerData = "PlayerData.php";
inline constexpr std::string_view kGetData = "GetData.php";
inline constexpr std::string_view kCraftingInfo = "CraftingInfo.php";
inline constexpr std::string_view kFindEnemy = "FindEnemy.php";
inline constexpr std::string_view kDamageBoss = "DamageBoss.php";
inline constexpr std::string_view kSearchPlayer = "SearchPlayer.php";
inline constexpr std::string_view kRaidBoss = "RaidBoss.php";
inline constexpr std::string_view kRanking = "Ranking.php";
}  // namespace paths

struct ServerRequest {
  engine::HttpMethod method = engine::HttpMethod::Post;
  std::string path;
  std::vector<engine::FormSection> sections;  // in the order they are sent; none for a GET

  bool operator==(const ServerRequest&) const = default;
};

// One named text section.
engine::FormSection Section(std::string_view name, std::string_view value);

ServerRequest GetRequest(std::string_view path);
ServerRequest PostRequest(std::string_view path, std::vector<engine::FormSection> sections);

// Starts the request on the engine's web client at the engine's server address; it runs on by
// itself.
std::shared_ptr<engine::WebRequest> Send(engine::Engine& engine, const ServerRequest& request);
// The same on the running engine.
std::shared_ptr<engine::WebRequest> Send(const ServerRequest& request);

// The error test: a network error or an HTTP error status.
bool Failed(const engine::WebRequest& request);
// The server turned the request down for what it says and will do so again however often it is
// sent: an HTTP 4xx status other than 403 (the session, which a re-login renews), 408 and 429
// (try again later). Its body is one line the player may read.
bool Refused(const engine::WebRequest& request);

}  // namespace skirmish::profile
