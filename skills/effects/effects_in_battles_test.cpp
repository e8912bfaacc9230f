// Every area and buff effect casts in each battle scene, by either fighter, and reads and writes
// the stats of its own side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/skill_table.h"
#include "battle/skills_manager.h"
#include "battle/testing/battle_world.h"
#include "profile/profile_keys.h"
#include "skills/effects/carrier_tuning.h"
#include "skills/effects/companion_tuning.h"
#include "skills/effects/effect_templates.h"
#include "skills/effects/heal_dash_tuning.h"
#include "skills/effects/puddle_tuning.h"
#include "skills/effects/shield_tuning.h"
#include "skills/effects/stat_buff_tuning.h"
#include "skills/effects/sweep_tuning.h"
#include "skills/effects/wave_tuning.h"
#include "skills/shots/shot_templates.h"
#include "skills/shots/volley_templates.h"

namespace skirmish::effects {
namespace {

namespace keys = profile::keys;
using battle::testing::BattleWorld;

// The skill ids of every row of this folder's tables that a slot casts.
std::vector<int> OurSkills() {
  // Skill 16 is written out by hand; the other ids are read from the tables, so a new row is cast
  // here without an edit, except in `kCarriers`, where only the first row is taken.
  std::vector<int> ids = {16};
  for (const auto& row : tuning::kStatBuffs) ids.push_back(row.id);
  for (const auto& row : tuning::kPuddles) ids.push_back(row.id);
  for (const auto& row : tuning::kSweeps) ids.push_back(row.id);
  for (const auto& row : tuning::kCompanions) ids.push_back(row.id);
  ids.push_back(tuning::kCarriers[0].id);  // the ring (the guardian's shot comes with it)
  for (const auto& row : tuning::kHeals) ids.push_back(row.id);
  for (const auto& row : tuning::kDashes) ids.push_back(row.id);
  for (const auto& row : tuning::kWaves) ids.push_back(row.id);
  for (const auto& row : tuning::kShields) ids.push_back(row.id);
  for (const auto& row : tuning::kWalls) ids.push_back(row.id);
  return ids;
}

TEST(EffectsInBattles, EveryEffectCastsInEachBattleSceneByEitherFighter) {
  // The pieces join with no separator, so the first two meet as "003,000007,000" and the name
  // starts after 23 + 23 + 31 + 4 = 81 characters. Changing a field's width shifts everything
  // behind it.
  const std::string record =
      "001,002,000,001,003,000"
      "007,000,000,000,000,000"
      "010,005,003,005,004,010,001,001"
      "1322"
      "rival";
  for (const char* scene : {"Battle", "BattleHero", "BattleRaid"}) {
    SCOPED_TRACE(scene);
    BattleWorld world(true, shots::RegisterShots, shots::RegisterVolleys, RegisterEffects);
    world.net().ScriptAlways("FindEnemy.php", engine::ScriptedReply::Text(record));
    world.store().SetInt(keys::kHeroID, 3);
    world.store().SetInt(keys::kBossID, 1);
    world.store().SetString(keys::kLifeBoss, "5000");
    world.Load(scene);
    world.Seconds(13.2f);  // through the intro
    auto& manager = *world.Find("SkillsManager").GetComponent<battle::SkillsManager>();
    const std::string opponent = world.Opponent().object().name();
    // Copied before the buff below, as the later check needs the value from before the cast.
    const std::string enemyStats = world.store().GetString(keys::kEnemyStats);

    ::testing::internal::CaptureStderr();
    // The opponent's buff raises its own copy only.
    const std::string fight = world.store().GetString(keys::kStatsFight);
    EXPECT_TRUE(manager.InstantiateSkill(2, opponent));
    EXPECT_EQ(world.store().GetString(keys::kStatsFight), fight);
    EXPECT_NE(world.store().GetString(keys::kEnemyStats), enemyStats);
    for (int id : OurSkills()) {
      SCOPED_TRACE(id);
      // Both fighters cast before a frame passes, so two copies of each effect start together.
      // Three frames later the next id follows, while longer effects such as heal 63, with its 3
      // second hold, are still running.
      EXPECT_TRUE(manager.InstantiateSkill(id, BattleWorld::kPlayer));
      EXPECT_TRUE(manager.InstantiateSkill(id, opponent));
      world.Frames(3);
    }
    // Long enough for delayed endings such as the 4 second after-image of dash 56. A puddle of 15
    // ticks at 0.75 seconds lasts 11.25, so it can outlive this wait.
    world.Seconds(6);
    // Reading the text also ends the capture, which must happen before the next scene starts
    // another, since only one may be open at a time.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  }
}

}  // namespace
}  // namespace skirmish::effects
