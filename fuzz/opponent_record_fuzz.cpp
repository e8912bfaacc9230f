// Feeds arbitrary bytes to the opponent record's check and the readers the opponent's set-up cuts
// it with (gear, skills, stats, colours, name): none may crash, and a record it takes cuts into
// pieces that read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "battle/player_controller.h"
#include "gear/gear_catalogue.h"
#include "profile/colour_string.h"
#include "profile/field_list.h"
#include "profile/gear_string.h"
#include "profile/skills_string.h"
#include "profile/stats_string.h"

namespace {

// The record's pieces run together: gear, skills, stats, colour, then the name.
constexpr std::size_t kSkillsAt = 23, kStatsAt = 46, kStatsLength = 31, kColorAt = 77;
constexpr std::size_t kNameAt = 81;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view record(reinterpret_cast<const char*>(data), size);
  if (!skirmish::battle::PlayerController::IsOpponentRecord(record)) return 0;
  if (record.size() < kNameAt) __builtin_trap();
  const std::string_view gear = record.substr(0, kSkillsAt);
  if (!skirmish::profile::IsGearString(gear) ||
      !skirmish::profile::IsSkillsString(record.substr(kSkillsAt, kStatsAt - kSkillsAt)) ||
      !skirmish::profile::ReadStats(record.substr(kStatsAt, kStatsLength))) {
    __builtin_trap();
  }
  (void)skirmish::profile::IsImmobile(record.substr(kStatsAt, kStatsLength));
  (void)skirmish::profile::ReadColourString(record.substr(kColorAt, 4));
  // The gear setters look each id up; ids past the catalogue find nothing.
  const auto& catalogue = skirmish::gear::GearCatalogue::Default();
  for (int slot = 0; slot < skirmish::gear::kSlotCount; ++slot) {
    const auto id = skirmish::profile::ReadField(skirmish::profile::kGearStringFormat, gear, slot);
    if (!id) __builtin_trap();
    const auto* item = catalogue.Find(static_cast<skirmish::gear::Slot>(slot), *id);
    if ((item != nullptr) != (*id <= skirmish::gear::kLastItemId)) __builtin_trap();
  }
  return 0;
}
