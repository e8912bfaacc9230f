/*
 * Answers from the set source, else breaks system time into local calendar fields.
 */
#include "engine/clock/clock.h"

#include <ctime>

namespace engine {

DateTime Clock::Now() const {
  if (source_) return source_();
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace engine
