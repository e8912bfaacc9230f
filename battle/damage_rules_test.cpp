/*
 * Checks the battle numbers without a scene: damage by type and target, the heal floor, hurt
 * clips, the rounding of shown numbers and the limits of a Stat. The rows and values sit on the
 * edges of the rules, such as floors, ties, negative stats and unknown types.
 */
#include "battle/damage_rules.h"

#include <gtest/gtest.h>

#include "battle/dmg_text.h"
#include "battle/stat.h"

namespace skirmish::battle {
namespace {

struct DamageCase {
  DamageTarget target;
  float dmg;
  int type;
  float def, res;
  float amount;
  bool changesHealth;
};

TEST(DamageRules, AmountsFollowTheTypeTable) {
  // For types 1 to 3 the expected amount is the hit less the stats that count, plus 1: 20 - 4 + 1
  // = 17 with defence 100 left out, and 40 - 5 - 10 + 1 = 26 with both.
  const DamageCase cases[] = {
      {DamageTarget::Fighter, 0.4f, 0, 5, 5, 0.4f, true},  // true damage has no floor
      {DamageTarget::Fighter, -12, 0, 5, 5, 0, true},      // but never heals
      {DamageTarget::RaidBoss, 50, 0, 5, 5, 0, false},     // the boss ignores true damage
      {DamageTarget::Trainer, 0.2f, 0, 5, 5, 1, false},    // the dummy shows at least 1
      {DamageTarget::Fighter, 10, 1, 15, 0, 1, true},      // floor of 1
      {DamageTarget::Fighter, 10, 1, 9, 0, 2, true},
      {DamageTarget::RaidBoss, 10, 1, 9, 0, 2, true},
      {DamageTarget::Fighter, 20, 2, 100, 4, 17, true},  // resistance only
      {DamageTarget::Fighter, 40, 3, 10, 5, 26, true},   // both
      {DamageTarget::Trainer, 30, 1, 35, 0, 1, false},
      {DamageTarget::Trainer, -19.2f, 2, 0, 0, 1, false},  // a negative stat still hits for 1
      {DamageTarget::Fighter, 30, 7, 0, 0, 0, false},      // unknown types do nothing
      {DamageTarget::Fighter, 30, -1, 0, 0, 0, false},
      {DamageTarget::Trainer, 30, 7, 0, 0, 1, false},
      {DamageTarget::Fighter, 10, 1, -5, 0, 16, true},  // negative defence adds
  };
  for (const DamageCase& c : cases) {
    // Names the row in a failure message, since all rows share the two checks below.
    SCOPED_TRACE(::testing::Message() << "dmg " << c.dmg << " type " << c.type);
    const DamageResult r = DamageAmount(c.target, c.dmg, c.type, c.def, c.res);
    EXPECT_FLOAT_EQ(r.amount, c.amount);
    EXPECT_EQ(r.changesHealth, c.changesHealth);
  }
}

TEST(DamageRules, HealsAtLeastOneAndHurtClipsBySex) {
  EXPECT_FLOAT_EQ(HealAmount(0.3f), 1);
  EXPECT_FLOAT_EQ(HealAmount(12.5f), 12.5f);
  // Female clips lie 3 above the others, so draws 0 to 2 cover 1 to 3 and 4 to 6.
  EXPECT_EQ(HurtClip(false, false, 0), 1);
  EXPECT_EQ(HurtClip(false, false, 2), 3);
  EXPECT_EQ(HurtClip(true, false, 0), 4);
  EXPECT_EQ(HurtClip(true, false, 2), 6);
  EXPECT_EQ(HurtClip(false, true, 0), 1);
  EXPECT_EQ(HurtClip(false, true, 1), 2);
  EXPECT_EQ(HurtClip(true, true, 2), 1);  // the boss's third clip is its roar, never a hurt
}

TEST(DamageRules, NumbersRoundHalfToEven) {
  // Ties tell the rounding modes apart: half away from zero would turn 2.5 into 3, though 3.5
  // gives 4 either way.
  EXPECT_EQ(DmgText::FormatAmount(2.5f), "2");
  EXPECT_EQ(DmgText::FormatAmount(3.5f), "4");
  EXPECT_EQ(DmgText::FormatAmount(-2.5f), "-2");
  EXPECT_EQ(DmgText::FormatAmount(0.4f), "0");
  EXPECT_EQ(DmgText::FormatAmount(26), "26");
}

TEST(DamageRules, HealthStaysWithinItsRange) {
  Stat health;
  health.maxVal = 50;
  health.currentVal = 50;
  health.Initialize();
  health.SetCurrentVal(-3);
  EXPECT_EQ(health.CurrentVal(), 0);
  health.SetCurrentVal(80);
  EXPECT_EQ(health.CurrentVal(), 50);
  // The maximum has to rise first; with it still at 50, the 80 below would be cut to 50 as above.
  health.SetMaxVal(80);
  health.SetCurrentVal(80);
  EXPECT_EQ(health.CurrentVal(), 80);
}

}  // namespace
}  // namespace skirmish::battle
