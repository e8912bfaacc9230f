// Feeds arbitrary bytes to the readers of the item info replies (a recipe, an item's stats): none
// may crash, a recipe taken names materials that exist, and stats are shown only when they read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "equipment/gear_slots.h"
#include "profile/stats_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  if (const auto recipe = skirmish::equipment::ParseRecipe(reply)) {
    for (const auto& part : *recipe) {
      if (part.material < 0 || part.material > 72 || part.amount < 0 || part.amount > 999)
        __builtin_trap();
    }
  }
  const bool stats = skirmish::profile::IsStatsString(reply);
  if (skirmish::equipment::StatsRow(reply).has_value() != stats) __builtin_trap();
  if (const auto values = skirmish::profile::ReadStats(reply)) {
    for (int v : *values)
      if (v < skirmish::profile::kLowestStat || v > skirmish::profile::kHighestStat)
        __builtin_trap();
    // Stats that read write back as text that reads as the same values.
    if (skirmish::profile::ReadStats(skirmish::profile::MakeStatsString(*values)) != values)
      __builtin_trap();
  }
  return 0;
}
