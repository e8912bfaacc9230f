// The visible part of a filled image, as triangles in the unit square of its rectangle
// (0,0 bottom left .. 1,1 top right).
#pragma once

#include <vector>

#include "engine/math/vec.h"
#include "engine/ui/image.h"

namespace engine::ui {

// Three points per triangle; empty when nothing shows.
std::vector<Vec2> FillTriangles(FillMethod method, float amount);

}  // namespace engine::ui
