// The field operations every writer of a composite profile value shares: zero padding and the
// in-place field edit that keeps a value's length and separators.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skirmish::profile {

// "pad to three": "00" before a one-character decimal text, "0" before a two-character one, so 7 is
// "007", -5 is "0-5" and -12 stays "-12". Values are first held to -99..999, the range a
// three-character field can carry, so the result is always three characters.
std::string PadToThree(int value);

// A non-negative value as exactly `width` zero-padded digits; nothing when it does not fit.
std::optional<std::string> PadDigits(int value, int width);

// The in-place field edit: insert `field` at `position`, then remove the field.size() characters
// that now start at position + field.size(). False, with `text` unchanged, when the old field does
// not lie wholly inside `text`.
bool ReplaceField(std::string& text, std::size_t position, std::string_view field);

// The characters at [position, position + width) read as a decimal integer; nothing unless they
// all are digits inside `text`.
std::optional<int> ReadDigits(std::string_view text, std::size_t position, std::size_t width);

}  // namespace skirmish::profile
