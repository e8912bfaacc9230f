// The text formats of stored profile values, checked before anything is written so that a garbled
// post can never break the "|"-joined profile download or a fixed-position reader.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skirmish::server {

struct ValueFormat {
  enum class Kind {
    Decimal,    // 1 to 18 digits
    Digits,     // exactly `count` digits, no separator
    FieldList,  // `count` fields of `width` digits joined by ","
    Stats,      // eight 3-character stat fields joined by ","
    ClassLevels,
    DateTime,  // d/m/y h:m:s without leading zeros
  };
  Kind kind = Kind::Decimal;
  int count = 0;
  int width = 0;
};

bool IsValid(const ValueFormat& format, std::string_view value);

// A date-time text of the profile: day/month/year hour:minute:second, no leading zeros.
std::string FormatDateTime(int day, int month, int year, int hour, int minute, int second);

// Field-wise sum of two stats strings; nullopt when either is not a stats string.
std::optional<std::string> AddStats(std::string_view a, std::string_view b);

// A decimal text of digits only (no sign, no blanks), at most 18 digits.
std::optional<long long> ParseDecimal(std::string_view text);

}  // namespace skirmish::server
