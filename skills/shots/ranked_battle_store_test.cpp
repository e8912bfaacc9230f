// A ranked battle in which shots land again and again: the store takes the raid-damage writes of
// every hit in memory and reaches its file about once a second.
#include <gtest/gtest.h>

#include <string_view>

#include "battle/skills_manager.h"
#include "battle/testing/battle_world.h"
#include "engine/prefs/prefs.h"
#include "profile/profile_keys.h"
#include "skills/shots/shot_templates.h"

namespace skirmish::battle {
namespace {

namespace keys = profile::keys;
using engine::ScriptedReply;
using testing::BattleWorld;

// Every hit on the opponent adds to `RaidBattleDamage`; the store takes those writes in memory
// and reaches its file about once a second, not once a hit.
TEST(RankedBattle, TheStoreSyncsFarFewerTimesThanHitsLand) {
  // Constitution 999 on both sides: nobody falls within the half minute.
  constexpr std::string_view kSturdy =
      "001,002,000,001,003,000"
      "007,000,000,000,000,000"
      "999,005,003,005,004,010,001,001"
      "1322"
      "rival";
  BattleWorld world(true, shots::RegisterShots);
  world.net().ScriptAlways("FindEnemy.php", ScriptedReply::Text(std::string(kSturdy)));
  world.store().SetString(keys::kStats, "999,005,005,005,005,030,001,001");
  world.Load("Battle");
  world.Seconds(13.1f);
  ASSERT_EQ(world.Text("Count"), "Battle!");

  const engine::Prefs& prefs = world.engine.prefs();
  const uint64_t commitsBefore = prefs.CommitCount();
  const double start = world.engine.time().realtime;
  int hits = 0;
  auto& manager = *world.Find("SkillsManager").GetComponent<SkillsManager>();
  for (int frame = 0; frame < 30 * 60; ++frame) {
    // The fighter keeps under the opponent and throws a Fireball up at it every sixth frame.
    engine::Transform& fighter = world.Fighter().transform();
    const engine::Vec3 p = fighter.Position();
    fighter.SetPosition({world.Opponent().transform().Position().x, p.y, p.z});
    if (frame % 6 == 0) manager.InstantiateSkill(7, BattleWorld::kPlayer);
    const int dealt = world.store().GetInt(keys::kRaidBattleDamage);
    world.Frames(1);
    if (world.store().GetInt(keys::kRaidBattleDamage) > dealt) ++hits;  // one hit or more
  }
  const uint64_t commits = prefs.CommitCount() - commitsBefore;
  const double seconds = world.engine.time().realtime - start;
  EXPECT_GE(hits, 60) << "a fight, not a stand-off";
  EXPECT_LE(static_cast<double>(commits), seconds + 1);
  EXPECT_LE(commits * 5, static_cast<uint64_t>(hits)) << commits << " syncs for " << hits;
}

}  // namespace
}  // namespace skirmish::battle
