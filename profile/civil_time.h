// Calendar arithmetic on local dates and times, as the clock gives them: whole seconds counted
// from 1/1/1970 0:0:0 of the same calendar, with no time zone or daylight saving applied.
#pragma once

#include <cstdint>

#include "engine/clock/clock.h"

namespace skirmish::profile {

int DaysInMonth(int year, int month);

// Days and seconds are normalised, so the 32nd of a month counts as the 1st of the next.
int64_t ToCivilSeconds(const engine::DateTime& time);
engine::DateTime FromCivilSeconds(int64_t seconds);

}  // namespace skirmish::profile
