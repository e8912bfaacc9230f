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
const std::vector<int> kNotBuiltYet = {
    1,  2,  3,  4,  5,  6,  8,   9,   11,  12,  13,  14,  15,  16,  17,  18, 19, 20, 21,
    23, 25, 26, 27, 29, 30, 31,  33,  34,  35,  37,  38,  39,  40,  41,  42, 44, 45, 46,
    47, 48, 49, 51, 53, 54, 55,  56,  58,  61,  62,  63,  64,  66,  67,  68, 69, 70, 71,
    73, 74, 75, 76, 77, 79, 80,  81,  82,  83,  84,  85,  86,  87,  88,  89, 90, 91, 92,
    93, 94, 95, 96, 97, 98, 100, 102, 103, 104, 106, 108, 109, 110, 111, 112};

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

}  // namespace
}  // namespace skirmish
