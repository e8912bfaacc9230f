// The server's time of day: the system clock in play, a settable one in tests of the raid week.
#pragma once

#include <chrono>
#include <functional>

namespace skirmish::server {

using Clock = std::function<std::chrono::system_clock::time_point()>;

}  // namespace skirmish::server
