// The heals and the dashes: what each does to its caster, on either side, for how long, and how a
// dash and a rooting that overlap leave the caster.
#include "skills/effects/heals_dashes.h"

#include <gtest/gtest.h>

#include "battle/fighter_ref.h"
#include "battle/testing/battle_fixture.h"
#include "profile/profile_keys.h"
#include "skills/effects/testing/effects_battle.h"

namespace skirmish::effects {
namespace {

using battle::testing::BattleFixture;
using testing::EffectsBattle;
namespace keys = profile::keys;

// Every heal on both sides: the amount by its stat and multiplier, given at the cast; the caster
// held still exactly its time, then freed at its saved speed, the object gone.
TEST(Heals, EachHealsByItsStatAtOnceAndHoldsItsCasterForItsTime) {
  struct Case {
    int id;
    const char* caster;
    float healed;  // Atk 40, Mag 50
    float rootTime;
  };
  const Case cases[] = {
      {90, BattleFixture::kPlayer, 20, 1.5f}, {90, "rival", 15, 1.5f},
      {95, BattleFixture::kPlayer, 18, 2},    {95, "rival", 18, 2},
      {63, BattleFixture::kPlayer, 15, 3},    {63, "rival", 15, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.caster);
    EffectsBattle b;
    b.Start();
    ASSERT_TRUE(b.AddOpponent());
    for (std::string_view key : {keys::kStatsFight, keys::kEnemyStats})
      b.profile().SetString(key, "005,040,005,050,005,010,001,001");
    const battle::FighterRef f = battle::FighterOf(b.Find(c.caster));
    f.health->SetMaxVal(500);
    f.health->SetCurrentVal(100);
    *f.spd = *f.Realspd = 1.5f;
    ASSERT_TRUE(b.Cast(c.id, c.caster));
    EXPECT_FLOAT_EQ(f.health->CurrentVal(), 100 + c.healed);
    EXPECT_FLOAT_EQ(*f.spd, 0);
    const int frames = int(c.rootTime * 60 + 0.5f);
    b.Step(frames - 2);
    EXPECT_FLOAT_EQ(*f.spd, 0);
    b.Step(3);
    EXPECT_FLOAT_EQ(*f.spd, 1.5f);
    EXPECT_EQ(b.Count<Heal<90>>() + b.Count<Heal<95>>() + b.Count<Heal<63>>(), 0u);
    EXPECT_FLOAT_EQ(f.health->CurrentVal(), 100 + c.healed);  // once only
  }
}

TEST(Heals, AStatOfNoughtStillHealsOneAndTheDropsFadeNoLowerThanClear) {
  EffectsBattle b;
  b.Start();
  b.profile().SetString(keys::kStatsFight, "005,005,005,000,005,010,001,001");
  b.Fighter().health.SetMaxVal(200);
  b.Fighter().health.SetCurrentVal(50);
  auto& heal = b.CastLive<Heal<63>>(63);
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), 51);
  ASSERT_GT(heal.object().ChildCount(), 0u);
  const auto* drop = heal.object().GetChild(0)->GetComponent<engine::SpriteRenderer>();
  const float start = drop->color.a;
  b.Step(10);
  EXPECT_NEAR(drop->color.a, start - 0.1f, 1e-4f);  // 0.01 a frame
  b.Step(150);                                      // past clear, still held
  EXPECT_FLOAT_EQ(drop->color.a, 0);
  // A caster at full health stays there.
  b.Fighter().health.SetCurrentVal(200);
  b.Cast(90);
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), 200);
}

TEST(Heals, AHealTakenAwayEarlyFreesItsCaster) {
  EffectsBattle b;
  b.Start();
  b.Fighter().spd = b.Fighter().Realspd = 1.5f;
  auto& heal = b.CastLive<Heal<95>>(95);
  b.engine.Destroy(&heal.object());
  b.Step(1);
  EXPECT_FLOAT_EQ(b.Fighter().spd, 1.5f);
}

// Each dash on both sides: its amount for its time, its object's life, the after-image.
TEST(Dashes, EachAddsItsAmountForItsTimeAndTakesItBack) {
  struct Case {
    int id;
    float amount, time, lifetime;
  };
  const Case cases[] = {{20, 5, 0.5f, 0.5f}, {56, 6, 0.65f, 4}};
  for (const Case& c : cases)
    for (const char* caster : {BattleFixture::kPlayer, "rival"}) {
      SCOPED_TRACE(std::to_string(c.id) + " " + caster);
      EffectsBattle b;
      b.Start();
      ASSERT_TRUE(b.AddOpponent());
      const battle::FighterRef f = battle::FighterOf(b.Find(caster));
      *f.spd = *f.Realspd = 1.5f;
      ASSERT_TRUE(b.Cast(c.id, caster));
      EXPECT_FLOAT_EQ(*f.spd, 1.5f + c.amount);
      EXPECT_FLOAT_EQ(*f.Realspd, 1.5f);
      b.Step(int(c.time * 60) - 2);
      EXPECT_FLOAT_EQ(*f.spd, 1.5f + c.amount);
      b.Step(3);
      EXPECT_FLOAT_EQ(*f.spd, 1.5f);
      const size_t live = b.Count<Dash<20>>() + b.Count<Dash<56>>();
      EXPECT_EQ(live, c.lifetime > c.time ? 1u : 0u);
      b.Step(int((c.lifetime - c.time) * 60) + 2);
      EXPECT_EQ(b.Count<Dash<20>>() + b.Count<Dash<56>>(), 0u);
    }
}

TEST(Dashes, TheShadowyStepLeavesAnAfterImageWhereItBeganFadingInTenFrames) {
  EffectsBattle b;
  b.Start();
  const engine::Vec3 from = b.Fighter().transform().Position();
  auto& step = b.CastLive<Dash<56>>(56);
  b.Step(1);
  const auto* image = step.object().GetComponent<engine::SpriteRenderer>();
  EXPECT_NEAR(image->color.a, 0.9f, 1e-5f);
  b.Fighter().transform().SetPosition(from + engine::Vec3{2, 1, 0});
  b.Step(9);
  EXPECT_FLOAT_EQ(image->color.a, 0);
  EXPECT_EQ(step.transform().Position(), from);
}

// Overlaps: the caster ends at its own speed once everything is over, never below 0 meanwhile.
TEST(Dashes, OverlapsWithRootingsBuffsAndOtherDashesLeaveTheCastersOwnSpeed) {
  struct Case {
    const char* what;
    int first, second;
    int framesBetween;
  };
  const Case cases[] = {
      {"two dashes", 20, 20, 10},
      {"a dash ending inside a heal's rooting", 20, 63, 10},
      {"a heal's rooting ending inside a dash", 90, 20, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EffectsBattle b;
    b.Start();
    b.Fighter().spd = b.Fighter().Realspd = 1.5f;
    ASSERT_TRUE(b.Cast(c.first));
    b.Step(c.framesBetween);
    ASSERT_TRUE(b.Cast(c.second));
    for (int i = 0; i < 300; ++i) {
      b.Step(1);
      EXPECT_GE(b.Fighter().spd, 0);
    }
    EXPECT_FLOAT_EQ(b.Fighter().spd, 1.5f);
  }
  // A speed buff cast during a dash stays after it.
  EffectsBattle b;
  b.Start();
  b.Fighter().spd = b.Fighter().Realspd = 1.5f;
  ASSERT_TRUE(b.Cast(20));
  ASSERT_TRUE(b.Cast(5));
  b.Step(40);
  EXPECT_FLOAT_EQ(b.Fighter().spd, 2.25f);
}

}  // namespace
}  // namespace skirmish::effects
