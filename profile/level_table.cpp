/*
 * Gives the experience a level needs, the fraction of it reached and the base stats of a level.
 */
#include "profile/level_table.h"

#include <algorithm>
#include <array>

#include "profile/stats_string.h"

namespace skirmish::profile {
namespace {

// Entry 0 belongs to level 1, so level 2 needs 18 and level 49 needs 94796.
constexpr std::array<int, 49> kNeeded = {
    15,    18,    22,    26,    31,    37,    45,    54,    65,    77,   93,    111,   134,
    161,   193,   231,   277,   332,   399,   479,   575,   690,   828,  994,   1192,  1430,
    1717,  2060,  2473,  2967,  3561,  4273,  5127,  6153,  7383,  8860, 10632, 12759, 15310,
    18372, 22047, 26456, 31747, 38096, 45716, 54859, 65831, 78997, 94796};

}  // namespace

int ExperienceNeeded(int level) {
  if (level < 1 || level > static_cast<int>(kNeeded.size())) return 0;
  return kNeeded[static_cast<std::size_t>(level - 1)];
}

float ExperienceFill(float exp, float needed) {
  // ExperienceNeeded gives 0 outside levels 1 to 49. A need of 0 counts as full, which also avoids
  // dividing by it.
  if (needed <= 0) return 1;
  return std::clamp(exp / needed, 0.0f, 1.0f);
}

std::string BaseStats(int level) {
  // Level 1 gives 6 for the first five stats, then 11, 1 and 1.
  const int core = level + 5;
  return MakeStatsString({core, core, core, core, core, level + 10, level, level});
}

}  // namespace skirmish::profile
