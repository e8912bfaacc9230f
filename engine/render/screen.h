// The logical screen every drawing and layout works in: portrait, origin at the bottom left.
#pragma once

#include "engine/math/vec.h"

namespace engine {

class Engine;

inline constexpr Vec2 kLogicalScreenSize{768, 1280};

// The platform's logical screen, or the default one when no platform is set (tests).
Vec2 LogicalScreenSize(const Engine& engine);

}  // namespace engine
