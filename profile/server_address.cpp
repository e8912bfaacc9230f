/*
 * Keeps one server base address per engine, starting from the build's SKIRMISH_SERVER_URL until it
 * is replaced, and joins request paths to it.
 */
#include "profile/server_address.h"

#include "engine/core/engine.h"

#ifndef SKIRMISH_SERVER_URL
#define SKIRMISH_SERVER_URL ""
#endif

namespace skirmish::profile {
namespace {

std::string WithSlash(std::string address) {
  // The ending slash lets ServerUrl simply append: "host" is kept as "host/" and gives
  // "host/PlayerData.php". An empty address stays empty.
  if (!address.empty() && address.back() != '/') address += '/';
  return address;
}

// The engine's address, kept for its life.
struct ServerAddress {
  std::string base = WithSlash(SKIRMISH_SERVER_URL);
};

std::string& BaseAddress(engine::Engine& engine) {
  return engine.services().Get<ServerAddress>().base;
}

}  // namespace

void SetServerBaseAddress(engine::Engine& engine, std::string address) {
  BaseAddress(engine) = WithSlash(std::move(address));
}

const std::string& ServerBaseAddress(engine::Engine& engine) { return BaseAddress(engine); }

std::string ServerUrl(engine::Engine& engine, std::string_view path) {
  return BaseAddress(engine) + std::string(path);
}

}  // namespace skirmish::profile
