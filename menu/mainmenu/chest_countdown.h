// The two reward chests of the main menu: when each opens and the countdown shown until then.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/clock/clock.h"

namespace skirmish::menu {

inline constexpr std::string_view kChestOpen = "Open";

struct ChestRule {
  std::string_view stampKey;  // the date-time text of the last opening
  double period;              // seconds after which the chest opens
  std::string_view scene;     // the reward scene, also the `Result` it hands over
};

// Opens after more than a day.
inline constexpr ChestRule kDailyChest{"DailyChest10", 86400, "BountyDaily"};
// Opens after more than two hours; its countdown runs to that same moment.
inline constexpr ChestRule kFourHourChest{"HoursChest4", 7200, "Bounty4Hours"};

// HH:MM:SS of the whole hours, minutes and seconds in `remaining` (fractions dropped, each part
// at least two digits).
std::string CountdownText(double remaining);

// "Open" once more than the chest's period has passed since `stamp`, else the countdown to that
// moment. Nothing when the stamp does not read as a date and time.
std::optional<std::string> ChestText(const ChestRule& chest, std::string_view stamp,
                                     const engine::DateTime& now);

}  // namespace skirmish::menu
