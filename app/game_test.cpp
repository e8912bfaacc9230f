// What the game registers: every row of the skill table reaches its effect through the engine's
// effect registry, under the row's class and start method names, or waits in the list below.
#include "app/game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/effect_registry.h"
#include "battle/skill_table.h"
#include "battle/testing/battle_fixture.h"

namespace skirmish {
namespace {

using battle::EffectRegistry;
using battle::SkillRow;
using battle::SkillRows;
using battle::testing::BattleFixture;

// The rows whose effect this build does not have yet, so that none is forgotten: a row that gets
// its effect leaves this list, a row that loses it shows up here.
const std::vector<int> kNotBuiltYet = {20, 27, 29, 35, 56, 62,  63,  67,  76,  81, 84,
                                       85, 88, 90, 91, 95, 102, 109, 110, 111, 112};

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

// The shots that no slot casts but companions, volleys and the forked bolt fire: each template
// the game registers carries its class by name, and the two a companion starts by its caster's
// name are reachable under their class and start method.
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
    if (f.byName != nullptr) EXPECT_TRUE(EffectRegistry::Of(b.engine).Has(f.className, f.byName));
  }
}

}  // namespace
}  // namespace skirmish
