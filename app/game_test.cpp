// What the game registers: every row of the skill table reaches its effect through the engine's
// effect registry, under the row's class and start method names, or waits in the list below.
#include "app/game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/effect_registry.h"
#include "battle/skill_table.h"
#include "battle/skills_manager.h"
#include "battle/testing/battle_fixture.h"
#include "battle/testing/battle_world.h"
#include "profile/profile_keys.h"
#include "skills/effects/effect_templates.h"
#include "skills/shots/shot_templates.h"
#include "skills/shots/volley_templates.h"

namespace skirmish {
namespace {

using battle::EffectRegistry;
using battle::SkillRow;
using battle::SkillRows;
using battle::testing::BattleFixture;

// The rows whose effect this build does not have yet, so that none is forgotten: a row that gets
// its effect leaves this list, a row that loses it shows up here.
const std::vector<int> kNotBuiltYet = {};

// A built row: its starter is registered under the row's names, its template exists and carries
// a component whose type name is the row's class, and a cast creates it.
TEST(SkillTable, EveryRowReachesItsEffectOrWaits) {
  BattleFixture b(RegisterGame);  // every family, as the game registers them
  b.Start();
  const EffectRegistry& effects = EffectRegistry::Of(b.engine);
  std::vector<int> unbuilt;
  for (const SkillRow& row : SkillRows()) {
    SCOPED_TRACE(::testing::Message()
                 << row.id << " " << row.behaviourClass << "." << row.startMethod);
    if (!effects.Has(row.behaviourClass, row.startMethod)) {
      unbuilt.push_back(row.id);
      continue;
    }
    ASSERT_TRUE(b.engine.assets().HasTemplate(row.templatePath));
    engine::Object& made = b.engine.Instantiate(row.templatePath);
    bool carriesClass = false;
    for (const auto& c : made.components()) carriesClass |= c->TypeName() == row.behaviourClass;
    EXPECT_TRUE(carriesClass);
    b.engine.Destroy(&made);
    EXPECT_TRUE(b.Cast(row.id));
  }
  EXPECT_EQ(unbuilt, kNotBuiltYet);
}

// The shots that no slot casts but companions, volleys (the raid boss's too) and the forked bolt
// fire: each template the game registers carries its class by name, and the two a companion starts
// by its caster's name are reachable under their class and start method.
TEST(SkillTable, TheShotsOtherEffectsFireAreRegistered) {
  struct Fired {
    const char* className;
    const char* templatePath;
    const char* byName;  // the start method a companion calls by name, or null
  };
  const Fired fired[] = {
      {"MagicDartOffline", "SkillsPrefabsOffline/MagicDart", "StartMagicDart"},
      {"SpikeOffline", "SkillsPrefabsOffline/Spike", "StartSpike"},
      {"Horn", "SkillsPrefabsOffline/Horn", nullptr},
      {"MiniBoltOffline", "SkillsPrefabsOffline/MiniForkedBolt", nullptr},
      {"Thunderbird", "SkillsPrefabsOffline/Thunderbird", nullptr},
      {"Trihorn", "SkillsPrefabsOffline/Trihorn", "StartHorns"},
      {"BubbleToxic", "SkillsPrefabsOffline/BubbleToxic", nullptr},
      {"LeviathanBubble", "SkillsBossPrefabs/LeviathanBubble", nullptr},
  };
  BattleFixture b(RegisterGame);
  b.Start();
  for (const Fired& f : fired) {
    SCOPED_TRACE(f.className);
    ASSERT_TRUE(b.engine.assets().HasTemplate(f.templatePath));
    engine::Object& made = b.engine.Instantiate(f.templatePath);
    int carried = 0;
    for (const auto& c : made.components()) carried += c->TypeName() == f.className;
    EXPECT_EQ(carried, 1);
    b.engine.Destroy(&made);
    if (f.byName != nullptr) {
      EXPECT_TRUE(EffectRegistry::Of(b.engine).Has(f.className, f.byName));
    }
  }
}

// The object a cast of `row` makes, as the scene names it; false when none was made.
bool Made(const engine::Engine& e, const SkillRow& row) {
  const std::string_view path = row.templatePath;
  const std::string name = std::string(path.substr(path.rfind('/') + 1)) + "(Clone)";
  for (const engine::Object* o : e.Objects())
    if (o->name() == name) return true;
  return false;
}

// Every id, 1 to 112, cast in "Training" by the local fighter and in the raid by both fighters:
// each makes its effect, which then runs out or stays without a single error line.
TEST(SkillTable, EveryIdCastsInTrainingAndInABattleWithoutAnError) {
  ::testing::internal::CaptureStderr();
  {
    BattleFixture b(RegisterGame);
    b.Start();
    for (const SkillRow& row : SkillRows()) {
      SCOPED_TRACE(row.id);
      ASSERT_TRUE(b.Cast(row.id));
      EXPECT_TRUE(Made(b.engine, row));
      b.Step(3);
    }
    b.Step(600);
  }
  {
    battle::testing::BattleWorld world(true, shots::RegisterShots, shots::RegisterVolleys,
                                       effects::RegisterEffects);
    world.store().SetInt(profile::keys::kBossID, 1);
    world.store().SetString(profile::keys::kLifeBoss, "5000000");
    world.Load("BattleRaid");
    world.Seconds(13.2f);  // through the intro
    auto& manager = *world.Find("SkillsManager").GetComponent<battle::SkillsManager>();
    const std::string boss = world.Opponent().object().name();
    for (const SkillRow& row : SkillRows()) {
      SCOPED_TRACE(row.id);
      for (const std::string& caster : {std::string(battle::testing::BattleWorld::kPlayer), boss}) {
        EXPECT_TRUE(manager.InstantiateSkill(row.id, caster));
        EXPECT_TRUE(Made(world.engine, row));
      }
      world.Frames(3);
    }
    world.Seconds(10);
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace skirmish
