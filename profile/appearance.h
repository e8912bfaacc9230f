// The appearance palette that the colour string indexes, and the body-part sprites of each
// gender. Eye colour tints the eyes; hair colour the hair and back hair; skin tone the head, body,
// arms and legs (never the face).
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/sprite.h"

namespace skirmish::profile {

// Eye and hair colours 1..6: White, Green, Blue, Brown, Red, Yellow. Nothing outside 1..6.
std::optional<engine::Color> EyeOrHairColour(int number);
// Skin tones 1..3: skinWhite, skinBrown, skinBlack. Nothing outside 1..3.
std::optional<engine::Color> SkinTone(int number);

enum class BodyPart {
  Head,
  Hair,
  BackHair,
  Face,
  Eyes,
  Body,
  RightArm,
  LeftArm,
  RightLeg,
  LeftLeg,
};
inline constexpr int kBodyPartCount = 10;

// The asset path of a body part's sprite: the female ones for gender 2, the male ones otherwise.
std::string_view BodySpritePath(BodyPart part, int gender);

}  // namespace skirmish::profile
