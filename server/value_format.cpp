#include "server/value_format.h"

#include <algorithm>
#include <cstdio>

namespace skirmish::server {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit);
}

// count fields of exactly width characters joined by ",", each passing field_ok.
template <typename FieldOk>
bool IsFieldList(std::string_view value, int count, int width, FieldOk field_ok) {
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
      return IsFieldList(value, 8, 3,
                         [](std::string_view f) { return ParseStatField(f).has_value(); });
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

std::string FormatStatField(int value) {
  value = std::clamp(value, -99, 999);
  char text[8];
  if (value >= 0) {
    std::snprintf(text, sizeof text, "%03d", value);
  } else if (value > -10) {
    std::snprintf(text, sizeof text, "0-%d", -value);
  } else {
    std::snprintf(text, sizeof text, "-%02d", -value);
  }
  return text;
}

std::optional<int> ParseStatField(std::string_view f) {
  if (f.size() != 3) return std::nullopt;
  if (f[0] == '-' && IsDigit(f[1]) && IsDigit(f[2])) return -((f[1] - '0') * 10 + (f[2] - '0'));
  if (IsDigit(f[0]) && f[1] == '-' && IsDigit(f[2])) return -(f[2] - '0');
  if (AllDigits(f)) return (f[0] - '0') * 100 + (f[1] - '0') * 10 + (f[2] - '0');
  return std::nullopt;
}

std::optional<std::string> AddStats(std::string_view a, std::string_view b) {
  const ValueFormat stats{ValueFormat::Kind::Stats};
  if (!IsValid(stats, a) || !IsValid(stats, b)) return std::nullopt;
  std::string sum;
  for (int i = 0; i < 8; ++i) {
    if (i > 0) sum += ',';
    sum +=
        FormatStatField(*ParseStatField(a.substr(i * 4, 3)) + *ParseStatField(b.substr(i * 4, 3)));
  }
  return sum;
}

bool IsValidPlayerName(std::string_view name) {
  if (name.empty() || name.size() > 80) return false;
  int characters = 0;
  for (char c : name) {
    if (c == '|' || c == '/' || c == ',') return false;
    // Count code points: every byte that is not a UTF-8 continuation byte starts one.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  }
  return characters <= 20;
}

std::optional<long long> ParseDecimal(std::string_view text) {
  if (text.empty() || text.size() > 18 || !AllDigits(text)) return std::nullopt;
  long long value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace skirmish::server
