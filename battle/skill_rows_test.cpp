// Kept in a test program of its own: other battle tests register stand-in effects for rows
// that have none yet.
#include <gtest/gtest.h>

#include <vector>

#include "battle/skill_table.h"
#include "battle/skills_manager.h"
#include "battle/testing/battle_fixture.h"
#include "skills/shots/volley_templates.h"

namespace skirmish::battle {
namespace {

using testing::BattleFixture;

// Every row of the skill table whose effect this build does not have yet, so that none is
// forgotten: a row that gets its effect leaves this list, a row that loses it shows up here.
TEST(SkillTable, RowsStillWaitingForTheirEffect) {
  BattleFixture b;                   // registers every effect the battles hold
  shots::RegisterVolleys(b.engine);  // and those the game adds
  std::vector<int> unbuilt;
  for (const SkillRow& row : SkillRows())
    if (!HasEffectClass(row.behaviourClass)) unbuilt.push_back(row.id);
  const std::vector<int> expected = {2,  5,  6,  8,   9,   11,  13,  14,  16,  17,  20,  21, 23, 25,
                                     27, 29, 31, 33,  35,  37,  39,  41,  42,  44,  47,  48, 49, 51,
                                     53, 54, 56, 58,  62,  63,  64,  66,  67,  68,  69,  74, 75, 76,
                                     77, 79, 80, 81,  83,  84,  85,  86,  87,  88,  89,  90, 91, 92,
                                     95, 96, 97, 100, 102, 103, 106, 108, 109, 110, 111, 112};
  EXPECT_EQ(unbuilt, expected);
}

}  // namespace
}  // namespace skirmish::battle
