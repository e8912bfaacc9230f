// The game server's base address: the address of its script folder, ending in "/". Each engine
// holds its own, starting as the build's SKIRMISH_SERVER_URL; the shell sets its --server address
// or that of the built-in server before the first scene loads.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace skirmish::profile {

// A "/" is added when the address does not end in one.
void SetServerBaseAddress(engine::Engine& engine, std::string address);
const std::string& ServerBaseAddress(engine::Engine& engine);

// The base address followed by the script path.
std::string ServerUrl(engine::Engine& engine, std::string_view path);

}  // namespace skirmish::profile
