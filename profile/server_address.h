// The game server's base address: the address of its script folder, ending in "/". It starts as
// the build's SKIRMISH_SERVER_URL; the shell replaces it with its --server address or that of the
// built-in server before the first scene loads.
#pragma once

#include <string>
#include <string_view>

namespace skirmish::profile {

// A "/" is added when the address does not end in one.
void SetServerBaseAddress(std::string address);
const std::string& ServerBaseAddress();

// The base address followed by the script path.
std::string ServerUrl(std::string_view path);

}  // namespace skirmish::profile
