// The effects that stand on the field and hit with their own body: the sacred cross.
#pragma once

#include "engine/math/vec.h"
#include "engine/render/sprite.h"

namespace skirmish::effects::tuning {

// The cross's hit: 1.5 x Atk + 1.2 x Mag of its caster, damage type 3.
inline constexpr float kCrossAtk = 1.5f;
inline constexpr float kCrossMag = 1.2f;
inline constexpr int kCrossType = 3;
// How far in front of its caster it stands.
inline constexpr float kCrossDistance = 3;
// Template values: the fade's length, the trigger box and the picture.
inline constexpr float kCrossFadeTime = 1.5f;
inline constexpr engine::Vec2 kCrossBox{0.9f, 1.3f};
inline constexpr engine::Color kCrossColour = engine::Color::Bytes(255, 226, 120);

}  // namespace skirmish::effects::tuning
