// A profile value made of a fixed number of fixed-width decimal fields, joined by "," or run
// together: the gear and skills strings, the inventories, the heroes and place levels strings.
// Every read and write first checks the whole value against its format, so a short or garbled
// value (from the server or an old store) is reported instead of read at shifted positions.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skirmish::profile {

struct FieldList {
  int count = 0;
  int width = 0;
  bool separated = true;  // fields joined by ","

  constexpr std::size_t Length() const {
    const std::size_t fields = static_cast<std::size_t>(count) * static_cast<std::size_t>(width);
    return separated && count > 0 ? fields + static_cast<std::size_t>(count) - 1 : fields;
  }
  // Where field `index` (from 0) starts.
  constexpr std::size_t Position(int index) const {
    return static_cast<std::size_t>(index) * static_cast<std::size_t>(width + (separated ? 1 : 0));
  }
};

// Exactly the format's length, digits in every field and "," between them.
bool IsWellFormed(const FieldList& format, std::string_view text);

// Field `index` (from 0); nothing when the text is not well formed or the index is outside.
std::optional<int> ReadField(const FieldList& format, std::string_view text, int index);

// Writes `value` zero-padded into field `index` by the in-place field edit. False, with `text`
// unchanged, when the text is not well formed, the index is outside or the value does not fit.
bool WriteField(const FieldList& format, std::string& text, int index, int value);

// A well-formed value with every field `value`.
std::string FilledFieldList(const FieldList& format, int value);

}  // namespace skirmish::profile
