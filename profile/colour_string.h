// The colour string: four digits with no separator: gender (1 male, 2 female), eye colour 1..6,
// hair colour 1..6 and skin tone 1..3 of the appearance palette.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skirmish::profile {

struct ColourChoice {
  int gender = 1;
  int eyes = 1;
  int hair = 1;
  int skin = 1;
  bool operator==(const ColourChoice&) const = default;
};

inline constexpr int kMaleGender = 1;
inline constexpr int kFemaleGender = 2;
inline constexpr int kEyeColourCount = 6;
inline constexpr int kHairColourCount = 6;
inline constexpr int kSkinToneCount = 3;

// The four digits as they stand; readers test each against its range themselves (a digit out of
// range leaves that part of a figure as it is). Nothing unless the text is four digits.
std::optional<ColourChoice> ReadColourString(std::string_view colour);

// The digits of the four choices run together; a choice outside its range is taken as 1, so the
// result is always a well-formed colour string.
std::string MakeColourString(const ColourChoice& choice);

}  // namespace skirmish::profile
