// A world-sprite fighter's colours, held once for the local fighter and the arena's dresser: the
// appearance palette by number, under which the fighter classes keep their named colours, and the
// colour string's tinting rule (digit 2 the hair colour 1..6, digit 3 the skin tone 1..3; a
// missing or other digit leaves the sprites as they are).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "profile/appearance.h"

namespace skirmish::gear {

struct FighterPalette {
  std::array<engine::Color, 3> skin;  // skinWhite, skinBrown, skinBlack
  std::array<engine::Color, 6> hair;  // White, Green, Blue, Brown, Red, Yellow
};

inline const FighterPalette& Palette() {
  static const FighterPalette palette = [] {
    FighterPalette p{};
    for (std::size_t i = 0; i < p.skin.size(); ++i)
      p.skin[i] = profile::SkinTone(static_cast<int>(i) + 1).value();
    for (std::size_t i = 0; i < p.hair.size(); ++i)
      p.hair[i] = profile::EyeOrHairColour(static_cast<int>(i) + 1).value();
    return p;
  }();
  return palette;
}

// Tints `hair` by the hair digit and `skin` by the skin digit of `colours`; null renderers are
// passed over.
inline void TintFighter(std::string_view colours, std::span<engine::SpriteRenderer* const> hair,
                        std::span<engine::SpriteRenderer* const> skin) {
  auto digit = [colours](std::size_t index) -> std::optional<int> {
    if (index >= colours.size() || colours[index] < '0' || colours[index] > '9') return {};
    return colours[index] - '0';
  };
  auto tint = [](std::span<engine::SpriteRenderer* const> renderers,
                 std::optional<engine::Color> colour) {
    if (colour)
      for (engine::SpriteRenderer* r : renderers)
        if (r != nullptr) r->color = *colour;
  };
  if (auto d = digit(2)) tint(hair, profile::EyeOrHairColour(*d));
  if (auto d = digit(3)) tint(skin, profile::SkinTone(*d));
}

}  // namespace skirmish::gear
