/*
 * Turns the time since a chest's last opening into its menu text: the difference in seconds is
 * either past the period or taken from it for the countdown.
 */
#include "menu/mainmenu/chest_countdown.h"

#include <cmath>
#include <cstdint>

#include "profile/civil_time.h"
#include "profile/date_time_text.h"

namespace skirmish::menu {

using profile::ToCivilSeconds;

namespace {

std::string TwoDigits(int64_t n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

}  // namespace

std::string CountdownText(double remaining) {
  // Negative input counts as 0; 7199.9 shows 01:59:59.
  const auto whole = static_cast<int64_t>(std::floor(remaining < 0 ? 0 : remaining));
  return TwoDigits(whole / 3600) + ":" + TwoDigits(whole % 3600 / 60) + ":" + TwoDigits(whole % 60);
}

std::optional<std::string> ChestText(const ChestRule& chest, std::string_view stamp,
                                     const engine::DateTime& now) {
  const auto opened = profile::ParseDateTimeText(stamp);
  if (!opened) return std::nullopt;
  const double elapsed = static_cast<double>(ToCivilSeconds(now) - ToCivilSeconds(*opened));
  // At exactly the period the text is still 00:00:00.
  if (elapsed > chest.period) return std::string(kChestOpen);
  return CountdownText(chest.period - elapsed);
}

}  // namespace skirmish::menu
