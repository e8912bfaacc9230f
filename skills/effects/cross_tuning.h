// The sacred crosses, one row each: where the cross stands, its one hit, its fade and its
// template's values. It stands on the field and hits with its own body. A new cross is a new row.
#pragma once

#include <string_view>

#include "engine/math/vec.h"
#include "engine/render/sprite.h"

namespace skirmish::effects::tuning {

struct CrossRow {
  int id;
  std::string_view behaviourClass, startMethod, routine, templateName;
  float atk, mag;  // its hit: atk x Atk + mag x Mag of its caster
  int type;        // damage type of its hit
  float distance;  // how far in front of its caster it stands
  // Template values: the fade's length, the trigger box and the picture.
  float fadeTime;
  engine::Vec2 box;
  engine::Color colour;
};

// clang-format off
inline constexpr CrossRow kCrosses[] = {
    {16, "SacredCrossOffline", "StartSacredCross", "Fadeout", "SacredCross",
         1.5f, 1.2f, 3, 3, 1.5f, {0.9f, 1.3f}, engine::Color::Bytes(255, 226, 120)},
};
// clang-format on

}  // namespace skirmish::effects::tuning
