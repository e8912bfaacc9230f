/*
 * Subtracts on the civil second count, so a first of the month carries into the month before.
 */
#include "profile/creation_stamp.h"

#include "profile/civil_time.h"
#include "profile/date_time_text.h"

namespace skirmish::profile {

std::string CreationStamp(const engine::DateTime& now) {
  constexpr int64_t kOneDay = 86400;
  return FormatDateTimeText(FromCivilSeconds(ToCivilSeconds(now) - kOneDay));
}

}  // namespace skirmish::profile
