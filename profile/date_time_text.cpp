/*
 * Writes a date and time as text and reads it back. A table-driven scanner checks the shape and
 * collects six numbers in text order. The shape test stops there, while the parser copies the
 * numbers into a DateTime and then applies the calendar ranges.
 */
#include "profile/date_time_text.h"

#include <array>

#include "profile/civil_time.h"

namespace skirmish::profile {
namespace {

struct Part {
  char separator;  // what ends it; '\0' the end of the text
  std::size_t maxDigits;
};
// day, month, year, hour, minute, second
constexpr std::array<Part, 6> kParts = {
    {{'/', 2}, {'/', 2}, {' ', 4}, {':', 2}, {':', 2}, {'\0', 2}}};

std::optional<std::array<int, 6>> ReadParts(std::string_view text) {
  std::array<int, 6> numbers{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    std::size_t digits = 0;
    int value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      // Testing the count before the value grows keeps a part to four digits at most, so it cannot
      // overflow an int; the year 20210 fails at its fifth digit.
      if (++digits > kParts[i].maxDigits) return std::nullopt;
      value = value * 10 + (text[at] - '0');
      ++at;
    }
    if (digits == 0) return std::nullopt;
    if (kParts[i].separator == '\0') {
      if (at != text.size()) return std::nullopt;
    } else {
      if (at == text.size() || text[at] != kParts[i].separator) return std::nullopt;
      ++at;
    }
    numbers[i] = value;
  }
  return numbers;
}

}  // namespace

std::string FormatDateTimeText(const engine::DateTime& t) {
  return std::to_string(t.day) + "/" + std::to_string(t.month) + "/" + std::to_string(t.year) +
         " " + std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" +
         std::to_string(t.second);
}

bool IsDateTimeText(std::string_view text) { return ReadParts(text).has_value(); }

std::optional<engine::DateTime> ParseDateTimeText(std::string_view text) {
  const auto n = ReadParts(text);
  if (!n) return std::nullopt;
  engine::DateTime t;
  t.day = (*n)[0];
  t.month = (*n)[1];
  t.year = (*n)[2];
  t.hour = (*n)[3];
  t.minute = (*n)[4];
  t.second = (*n)[5];
  // The month is tested before DaysInMonth is called with it. The scanner accepts no sign, so
  // hour, minute and second need no lower bound.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
      t.hour > 23 || t.minute > 59 || t.second > 59) {
    return std::nullopt;
  }
  return t;
}

}  // namespace skirmish::profile
