// Feeds arbitrary requests to the server's request handling: any script path (and unknown ones),
// either method, a multipart, URL-encoded or raw body holding any sections in any order, with or
// without a valid session. Nothing may crash, and every reply must be one the server means: a
// known status, and a refusal that says what was wrong (an internal error is a fault).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gear/gear_catalogue.h"
#include "server/account_store.h"
#include "server/fault_injector.h"
#include "server/game_endpoints.h"
#include "server/profile_schema.h"
#include "server/request_router.h"
#include "server/server_content.h"

namespace {

using namespace skirmish::server;

constexpr const char* kPaths[] = {
    "/GetVersion.php",   "/Login.php",        "/InsertUser.php", "/PlayerData.php",
    "/GetData.php",      "/CraftingInfo.php", "/FindEnemy.php",  "/DamageBoss.php",
    "/SearchPlayer.php", "/RaidBoss.php",     "/Ranking.php",    "/Nothing.php",
};

// The section names the server reads besides the profile values' own, so that inputs reach past
// the "missing section" checks.
constexpr const char* kRequestSections[] = {
    "NamePost", "PasswordPost", "ThingPost",   "DataPost",      "TypePost",
    "IDPost",   "LifeBossPost", "DmgBossPost", "TimeBossFight",
};

std::vector<std::string> SectionNames() {
  std::vector<std::string> names(std::begin(kRequestSections), std::end(kRequestSections));
  for (const ProfileField& field : ProfileFields()) names.emplace_back(field.uploadSection);
  return names;
}

struct World {
  std::int64_t now = 1'767'225'600;
  ServerContent content = ServerContent::Load(ServerContent::DefaultDir());
  AccountStore store{""};
  FaultInjector faults;
  std::unique_ptr<GameEndpoints> endpoints;
  std::unique_ptr<RequestRouter> router;
  std::string cookie;
  std::vector<std::string> sections = SectionNames();

  World() {
    AccountRules rules;
    rules.passwordCost = PasswordCost::Minimum;
    endpoints = std::make_unique<GameEndpoints>(
        store, content, skirmish::gear::GearCatalogue::Default(), rules, "1.0",
        [this] { return std::chrono::system_clock::from_time_t(now); });
    endpoints->SeedRivals();
    router = std::make_unique<RequestRouter>(*endpoints, faults, false);
    HttpRequest signUp{"POST",
                       "/InsertUser.php",
                       "application/x-www-form-urlencoded",
                       {},
                       "NamePost=Fuzz&PasswordPost=pw",
                       "127.0.0.1"};
    const HttpReply reply = router->Handle(signUp);
    cookie = reply.setCookie.substr(0, reply.setCookie.find(';'));
  }
};

// Reads bytes off the input; past its end every read is 0.
struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::uint8_t Byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  std::string Bytes(std::size_t count) {
    count = std::min(count, size);
    std::string out(reinterpret_cast<const char*>(data), count);
    data += count;
    size -= count;
    return out;
  }
};

std::string UrlEncode(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) != 0) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  world.now += 3600;  // an hour per input, so throttled names are forgotten as they would be
  Input in{data, size};
  const std::uint8_t route = in.Byte();
  const std::uint8_t flags = in.Byte();

  HttpRequest request;
  request.target = kPaths[route % (sizeof kPaths / sizeof kPaths[0])];
  request.method = (flags & 1) != 0 ? "GET" : "POST";
  request.peer = "127.0.0." + std::to_string(flags >> 5);
  if ((flags & 2) != 0) request.cookies.push_back(world.cookie);
  const int encoding = (flags >> 2) % 3;

  std::vector<std::pair<std::string, std::string>> sections;
  if (encoding == 2) {
    // The rest is the body of a multipart form, as it comes.
    request.contentType = "multipart/form-data; boundary=B";
    request.body = in.Bytes(in.size);
  } else {
    while (in.size > 0) {
      const std::uint8_t pick = in.Byte();
      const std::size_t known = world.sections.size();
      std::string name = pick < 2 * known ? world.sections[pick % known] : in.Bytes(in.Byte() % 16);
      sections.emplace_back(std::move(name), in.Bytes(in.Byte()));
    }
    if (encoding == 0) {
      request.contentType = "multipart/form-data; boundary=FuzzBoundary";
      for (const auto& [name, value] : sections) {
        request.body += "--FuzzBoundary\r\nContent-Disposition: form-data; name=\"" + name +
                        "\"\r\n\r\n" + value + "\r\n";
      }
      request.body += "--FuzzBoundary--\r\n";
    } else {
      request.contentType = "application/x-www-form-urlencoded";
      for (const auto& [name, value] : sections) {
        if (!request.body.empty()) request.body += '&';
        request.body += UrlEncode(name) + "=" + UrlEncode(value);
      }
    }
  }

  const HttpReply reply = world.router->Handle(request);
  switch (reply.status) {
    case 200:
      break;
    case 400:
    case 403:
    case 404:
    case 413:
    case 422:
    case 429:
    case 503:
      if (reply.body.empty()) __builtin_trap();
      break;
    default:  // 500 is a fault of the server's own
      __builtin_trap();
  }
  return 0;
}
