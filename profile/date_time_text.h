// The date-time text: a local date and time written day/month/year hour:minute:second, each
// number in plain decimal without leading zeros ("5/3/2021 7:4:9").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/clock/clock.h"

namespace skirmish::profile {

std::string FormatDateTimeText(const engine::DateTime& time);

// The shape alone: six numbers (day, month, hour, minute, second of one or two digits, the year
// of one to four) with "/", "/", " ", ":", ":" between them; leading zeros are accepted.
bool IsDateTimeText(std::string_view text);

// The six numbers read by the shape above, and only when they make a date and time of the
// calendar (month 1..12, a day of that month, hour 0..23, minute and second 0..59).
std::optional<engine::DateTime> ParseDateTimeText(std::string_view text);

}  // namespace skirmish::profile
