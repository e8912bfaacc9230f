/*
 * Splits the four-digit colour string into choices without judging them, and builds one only from
 * choices brought into range.
 */
#include "profile/colour_string.h"

#include "profile/field_edit.h"

namespace skirmish::profile {
namespace {

// Besides keeping choices valid, this keeps each one a single digit: hair 12 becomes 1, where '0'
// + 12 would be no digit at all.
int InRange(int value, int highest) { return value >= 1 && value <= highest ? value : 1; }

}  // namespace

std::optional<ColourChoice> ReadColourString(std::string_view colour) {
  if (colour.size() != 4 || !ReadDigits(colour, 0, 4)) return std::nullopt;
  return ColourChoice{colour[0] - '0', colour[1] - '0', colour[2] - '0', colour[3] - '0'};
}

std::string MakeColourString(const ColourChoice& choice) {
  std::string colour;
  colour += static_cast<char>('0' + InRange(choice.gender, kFemaleGender));
  colour += static_cast<char>('0' + InRange(choice.eyes, kEyeColourCount));
  colour += static_cast<char>('0' + InRange(choice.hair, kHairColourCount));
  colour += static_cast<char>('0' + InRange(choice.skin, kSkinToneCount));
  return colour;
}

}  // namespace skirmish::profile
