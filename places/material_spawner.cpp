/*
 * Times the draws of a gathering scene and turns them into tiers. CallMat starts AppearMaterial,
 * which waits, draws, perhaps spawns, and calls CallMat again, so an empty draw leads straight
 * into the next wait. A spawn sets parked_, which turns that last call into a no-op until Release
 * clears it.
 */
#include "places/material_spawner.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "places/gathering_rows.h"
#include "places/material_object.h"
#include "profile/place_levels.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::places {

const GatheringRow* GatheringRowOf(std::string_view scene) {
  for (const GatheringRow& row : kGatheringRows)
    if (row.scene == scene) return &row;
  return nullptr;
}

int TierFor(int level, float chance) {
  if (chance <= kSpawnThreshold) return 0;
  static constexpr float kAbove[] = {70, 80, 90, 98, 99.5f};  // tiers 2..6
  // At level 3 a draw of 95 passes 80 and gives tier 3, 75 gives 2 and 65 gives 1. The cap of 6
  // keeps the index inside the table.
  for (int tier = std::min(level, 6); tier >= 2; --tier)
    if (chance > kAbove[tier - 2]) return tier;
  return 1;
}

void MaterialSpawner::OnStart() {
  const auto read = profile::ReadPlaceLevel(
      profile::ProfileStore::Of(engine()).GetString(profile::keys::kPlaceLevels), row->place);
  // A level that does not read counts as 0, at which CallMat starts nothing.
  level = read.value_or(0);
  CallMat();
}

void MaterialSpawner::OnUpdate() {
  if (engine().input().GetKeyDown(engine::Key::Escape)) engine().Quit();
}

void MaterialSpawner::CallMat() {
  if (!parked_ && level > 0) StartRoutine(AppearMaterial());
}

void MaterialSpawner::Release() {
  parked_ = false;
  CallMat();
}

engine::Routine MaterialSpawner::AppearMaterial() {
  co_await engine::WaitSeconds(kSpawnPeriod);
  chance = engine().random().Range(0.0f, 100.0f);
  material = TierFor(level, chance);
  if (material > 0) {
    parked_ = true;
    SpawnMaterial(engine(), *row, material, engine::ComponentRef<MaterialSpawner>(this));
  }
  CallMat();
}

}  // namespace skirmish::places
