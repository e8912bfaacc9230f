/*
 * Looks up what a character's stored appearance numbers stand for: colours by a number counted
 * from 1, sprite paths by body part and gender. The tables are positional, so their order gives
 * the stored digits their meaning, and moving an entry changes how existing characters look.
 */
#include "profile/appearance.h"

#include <array>

#include "profile/colour_string.h"

namespace skirmish::profile {
namespace {

// Choice k is entry k - 1. Eyes and hair share this table and its bound, so kHairColourCount has
// to stay equal to kEyeColourCount.
constexpr std::array<engine::Color, kEyeColourCount> kEyeAndHairColours = {{
    {1.0f, 1.0f, 1.0f, 1.0f},    // White
    {0.4f, 1.0f, 0.33f, 1.0f},   // Green
    {0.22f, 0.7f, 1.0f, 1.0f},   // Blue
    {0.8f, 0.5f, 0.25f, 1.0f},   // Brown
    {1.0f, 0.22f, 0.22f, 1.0f},  // Red
    {1.0f, 1.0f, 0.0f, 1.0f},    // Yellow
}};

constexpr std::array<engine::Color, kSkinToneCount> kSkinTones = {{
    {1.0f, 1.0f, 1.0f, 1.0f},    // skinWhite
    {0.7f, 0.5f, 0.4f, 1.0f},    // skinBrown
    {0.24f, 0.16f, 0.0f, 1.0f},  // skinBlack
}};

struct BodySprites {
  std::string_view male;
  std::string_view female;
};

// In BodyPart order.
constexpr std::array<BodySprites, kBodyPartCount> kBodySprites = {{
    {"Nude/NudeHead", "Nude/NudeHeadFemale"},
    {"Nude/Hair", "Nude/HairFemale"},
    {"Sets/Empty", "Nude/HairBackFemale"},
    {"Nude/Face", "Nude/FaceFemale"},
    {"Nude/Eyes", "Nude/EyesFemale"},
    {"Nude/NudeBody", "Nude/NudeBodyFemale"},
    {"Nude/NudeArmRight", "Nude/NudeArmRightFemale"},
    {"Nude/NudeArmLeft", "Nude/NudeArmLeftFemale"},
    {"Nude/NudeLegRight", "Nude/NudeLegRightFemale"},
    {"Nude/NudeLegLeft", "Nude/NudeLegLeftFemale"},
}};

}  // namespace

std::optional<engine::Color> EyeOrHairColour(int number) {
  // Digits from ReadColourString arrive unchecked, so 0 or 9 can reach this point and gives no
  // colour.
  if (number < 1 || number > kEyeColourCount) return std::nullopt;
  return kEyeAndHairColours[static_cast<std::size_t>(number - 1)];
}

std::optional<engine::Color> SkinTone(int number) {
  if (number < 1 || number > kSkinToneCount) return std::nullopt;
  return kSkinTones[static_cast<std::size_t>(number - 1)];
}

// `part` indexes the table directly and must be one of the enumerators.
std::string_view BodySpritePath(BodyPart part, int gender) {
  const BodySprites& sprites = kBodySprites[static_cast<std::size_t>(part)];
  return gender == kFemaleGender ? sprites.female : sprites.male;
}

}  // namespace skirmish::profile
