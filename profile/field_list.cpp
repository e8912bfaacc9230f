/*
 * Checks, reads, writes and fills texts of fixed-width decimal fields. Reading and writing test
 * the index and the whole text first, then hand the computed position to the digit and edit
 * helpers. A write therefore changes one whole field or nothing.
 */
#include "profile/field_list.h"

#include "profile/field_edit.h"

namespace skirmish::profile {

bool IsWellFormed(const FieldList& format, std::string_view text) {
  // The exact length guarantees that the positions used below, and the comma before each later
  // field, lie inside the text. Count and width are tested first because Length() converts them to
  // unsigned.
  if (format.count <= 0 || format.width <= 0 || text.size() != format.Length()) return false;
  for (int i = 0; i < format.count; ++i) {
    const std::size_t at = format.Position(i);
    if (format.separated && i > 0 && text[at - 1] != ',') return false;
    // ReadDigits takes at most nine digits, so a wider format is never well formed.
    if (!ReadDigits(text, at, static_cast<std::size_t>(format.width))) return false;
  }
  return true;
}

std::optional<int> ReadField(const FieldList& format, std::string_view text, int index) {
  if (index < 0 || index >= format.count || !IsWellFormed(format, text)) return std::nullopt;
  return ReadDigits(text, format.Position(index), static_cast<std::size_t>(format.width));
}

bool WriteField(const FieldList& format, std::string& text, int index, int value) {
  if (index < 0 || index >= format.count || !IsWellFormed(format, text)) return false;
  const auto field = PadDigits(value, format.width);
  return field && ReplaceField(text, format.Position(index), *field);
}

std::string FilledFieldList(const FieldList& format, int value) {
  // A value that does not fit gives fields of zeros: 10 at width 1 becomes "0".
  const std::string field = PadDigits(value, format.width).value_or(std::string(format.width, '0'));
  std::string text;
  text.reserve(format.Length());
  for (int i = 0; i < format.count; ++i) {
    if (format.separated && i > 0) text += ',';
    text += field;
  }
  return text;
}

}  // namespace skirmish::profile
