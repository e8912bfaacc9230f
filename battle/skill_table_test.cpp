/*
 * Pins the table by id, kind and player or boss range, so that a moved, missing or miscategorised
 * row fails a test. The checks go through the public lookups and share no state.
 */
#include "battle/skill_table.h"

#include <gtest/gtest.h>

#include <set>

namespace skirmish::battle {
namespace {

// Collects into a set, so the comparisons ignore row order and a repeated id would count once.
std::set<int> IdsOfKind(SkillKind kind) {
  std::set<int> ids;
  for (const SkillRow& row : SkillRows())
    if (row.kind == kind) ids.insert(row.id);
  return ids;
}

TEST(SkillTable, HoldsEveryIdOnceInOrder) {
  ASSERT_EQ(SkillRows().size(), 112u);
  for (int id = 1; id <= 112; ++id) {
    const SkillRow* row = FindSkill(id);
    // Must be an ASSERT: the lines after it dereference row.
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->id, id);
    EXPECT_FALSE(row->templatePath.empty()) << id;
    EXPECT_FALSE(row->startMethod.empty()) << id;
  }
  for (int id : {0, -1, 113}) EXPECT_EQ(FindSkill(id), nullptr) << id;
}

TEST(SkillTable, KindSetsAreTheEighteenBuffsAndSixPets) {
  EXPECT_EQ(IdsOfKind(SkillKind::Buff),
            (std::set<int>{2, 5, 8, 11, 14, 17, 39, 41, 44, 47, 49, 54, 74, 77, 80, 83, 86, 89}));
  EXPECT_EQ(IdsOfKind(SkillKind::Pet), (std::set<int>{9, 23, 42, 64, 76, 106}));
  // 112 rows less 18 buffs and 6 pets leaves 88, the four boss skills included.
  EXPECT_EQ(IdsOfKind(SkillKind::Attack).size(), 88u);
  for (int id : {0, 113, -4}) EXPECT_EQ(KindOfSkill(id), SkillKind::Attack) << id;
  EXPECT_EQ(SkillKindText(KindOfSkill(9)), "Pet");
  EXPECT_EQ(SkillKindText(KindOfSkill(2)), "Buff");
  EXPECT_EQ(SkillKindText(KindOfSkill(1)), "");
}

TEST(SkillTable, PlayerSkillsHaveIconsAndCostsBossSkillsNone) {
  for (int id = 1; id <= 108; ++id) {
    EXPECT_TRUE(SkillIcon(id).starts_with("Skills/")) << id;
    EXPECT_NE(SkillIcon(id), kNoSkillIcon) << id;
    EXPECT_GE(SkillManaCost(id), 2) << id;
    EXPECT_LE(SkillManaCost(id), 10) << id;
    if (KindOfSkill(id) == SkillKind::Buff) {
      EXPECT_EQ(SkillManaCost(id), 10) << id;
    }
  }
  // Tries both sides of the table's end: 109 and 112 have rows, 0 and 113 do not, and the answers
  // must match.
  for (int id : {0, 109, 112, 113}) {
    EXPECT_EQ(SkillIcon(id), "Skills/None") << id;
    EXPECT_EQ(SkillManaCost(id), 0) << id;
  }
  EXPECT_EQ(FindSkill(112)->templatePath, "SkillsBossPrefabs/IceHell");
  EXPECT_EQ(SkillIcon(58), "Skills/Nidhogg'sClaw");
  EXPECT_EQ(SkillIcon(59), "Skills/Tornado");
  EXPECT_EQ(FindSkill(86)->behaviourClass, "Resistance3Ofline");
  EXPECT_EQ(FindSkill(74)->templatePath, "SkillsPrefabsOffline/Atk+++");
}

}  // namespace
}  // namespace skirmish::battle
