/*
 * Decides whether a text has the exact shape a stored profile value needs, and builds or adds up a
 * few such texts. IsValid picks a checker by the format's kind, and the text is matched to its
 * full length, so a stray character at the end rejects it too. The checks keep no state and report
 * failure as false or nullopt.
 */
#include "server/value_format.h"

#include <algorithm>
#include <cstdio>

#include "profile/stats_string.h"

namespace skirmish::server {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit);
}

// count fields of exactly width characters joined by ",", each passing field_ok.
template <typename FieldOk>
bool IsFieldList(std::string_view value, int count, int width, FieldOk field_ok) {
  // Six fields of width 3 need 6 * 4 - 1 = 23 characters. Settling the length first keeps the
  // indexing and substr below in bounds.
  const std::size_t expected = static_cast<std::size_t>(count) * (width + 1) - 1;
  if (value.size() != expected) return false;
  for (int i = 0; i < count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i) * (width + 1);
    if (i > 0 && value[at - 1] != ',') return false;
    if (!field_ok(value.substr(at, width))) return false;
  }
  return true;
}

// One number of 1 to max_digits digits, then the expected separator (or the end).
bool ReadNumber(std::string_view& rest, int max_digits, char separator) {
  std::size_t n = 0;
  while (n < rest.size() && IsDigit(rest[n])) ++n;
  // A run longer than max_digits fails as a whole; it is not split into two numbers. On success
  // the digits and the separator are cut off, so the next call starts at the following number.
  if (n == 0 || n > static_cast<std::size_t>(max_digits)) return false;
  rest.remove_prefix(n);
  if (separator == '\0') return rest.empty();
  if (rest.empty() || rest.front() != separator) return false;
  rest.remove_prefix(1);
  return true;
}

bool IsDateTime(std::string_view value) {
  std::string_view rest = value;
  return ReadNumber(rest, 2, '/') && ReadNumber(rest, 2, '/') && ReadNumber(rest, 4, ' ') &&
         ReadNumber(rest, 2, ':') && ReadNumber(rest, 2, ':') && ReadNumber(rest, 2, '\0');
}

}  // namespace

bool IsValid(const ValueFormat& format, std::string_view value) {
  using Kind = ValueFormat::Kind;
  switch (format.kind) {
    case Kind::Decimal:
      return ParseDecimal(value).has_value();
    case Kind::Digits:
      return value.size() == static_cast<std::size_t>(format.count) && AllDigits(value);
    case Kind::FieldList:
      return IsFieldList(value, format.count, format.width, AllDigits);
    case Kind::Stats:
      return profile::IsStatsString(value);
    // The levels take 6 * 5 - 1 = 29 characters, so the comma is at index 29 and the class digit
    // at 30.
    case Kind::ClassLevels:
      // six 4-digit levels, then "," and the class digit 1..6
      return value.size() == 31 && IsFieldList(value.substr(0, 29), 6, 4, AllDigits) &&
             value[29] == ',' && value[30] >= '1' && value[30] <= '6';
    case Kind::DateTime:
      return IsDateTime(value);
  }
  return false;
}

std::string FormatDateTime(int day, int month, int year, int hour, int minute, int second) {
  char text[64];
  std::snprintf(text, sizeof text, "%d/%d/%d %d:%d:%d", day, month, year, hour, minute, second);
  return text;
}

std::optional<std::string> AddStats(std::string_view a, std::string_view b) {
  const auto x = profile::ReadStats(a), y = profile::ReadStats(b);
  if (!x || !y) return std::nullopt;
  profile::StatValues sum{};
  for (std::size_t i = 0; i < sum.size(); ++i) sum[i] = (*x)[i] + (*y)[i];
  return profile::MakeStatsString(sum);
}

std::optional<long long> ParseDecimal(std::string_view text) {
  // Eighteen digits stay below the long long limit of about 9.2e18, so the loop cannot overflow.
  if (text.empty() || text.size() > 18 || !AllDigits(text)) return std::nullopt;
  long long value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace skirmish::server
