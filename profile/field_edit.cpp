/*
 * Pads numbers to a fixed width, overwrites a field within a text and reads one back. Input that
 * does not fit is refused before the text is touched, so a caller can test the result and keep
 * what it had.
 */
#include "profile/field_edit.h"

#include <algorithm>

namespace skirmish::profile {

std::string PadToThree(int value) {
  std::string text = std::to_string(std::clamp(value, -99, 999));
  if (text.size() == 1) return "00" + text;
  if (text.size() == 2) return "0" + text;
  return text;
}

std::optional<std::string> PadDigits(int value, int width) {
  if (value < 0 || width <= 0) return std::nullopt;
  std::string text = std::to_string(value);
  if (text.size() > static_cast<std::size_t>(width)) return std::nullopt;
  return std::string(static_cast<std::size_t>(width) - text.size(), '0') + text;
}

bool ReplaceField(std::string& text, std::size_t position, std::string_view field) {
  // Subtracting from the size, once position is known to be within it, avoids the unsigned wrap
  // that position + field.size() could have.
  if (position > text.size() || field.size() > text.size() - position) return false;
  text.insert(position, field);
  // For "000,001" with "042" at 0, the insert gives "042000,001" and this erase takes the old
  // "000" away.
  text.erase(position + field.size(), field.size());
  return true;
}

std::optional<int> ReadDigits(std::string_view text, std::size_t position, std::size_t width) {
  // Nine digits always fit an int.
  if (width == 0 || width > 9 || position > text.size() || width > text.size() - position) {
    return std::nullopt;
  }
  int value = 0;
  for (char c : text.substr(position, width)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace skirmish::profile
