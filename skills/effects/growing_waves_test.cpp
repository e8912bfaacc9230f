// The growing waves: each member's growth, falling multiplier, hit and rooting, by its row.
#include "skills/effects/growing_waves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_tuning.h"
#include "battle/fighter_ref.h"
#include "battle/testing/battle_fixture.h"
#include "profile/profile_keys.h"
#include "skills/effects/testing/effects_battle.h"

namespace skirmish::effects {
namespace {

using battle::testing::BattleFixture;
using testing::EffectsBattle;
using testing::Newest;
namespace keys = profile::keys;
namespace tune = battle::tuning;

struct Member {
  int id;
  float startMult, growth, decay;
  int type;
  bool spins;
};
const Member kMembers[] = {
    {29, 2.2f, 2, 0.0095f, 1, false},
    {88, 2.85f, 1.85f, 0.0105f, 2, false},
    {67, 2.5f, 3, 0.0075f, 2, true},
};

// What each member's own numbers are, whichever class it is.
struct View {
  float mult = 0, Duration = 0, RealSpd = 0, amount = 0;
  bool dmgDone = false;
  engine::Object* object = nullptr;
};
View Look(engine::Object& o) {
  View v;
  auto take = [&](auto* w) {
    if (w == nullptr) return;
    v = {w->mult, w->Duration, w->RealSpd, w->Amount(), w->dmgDone, &w->object()};
  };
  take(o.GetComponent<GrowingWave<29>>());
  take(o.GetComponent<GrowingWave<88>>());
  take(o.GetComponent<GrowingWave<67>>());
  return v;
}

// Far from anything: it grows by game time, its multiplier falls by frames, GrowingWave<67> turns;
// it holds its caster and frees it at its `Duration`, gone in the same step.
TEST(GrowingWaves, EachGrowsFallsAndHoldsItsCasterForItsDuration) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.id);
    EffectsBattle b;
    b.StartAway();
    ASSERT_TRUE(b.Cast(m.id));
    engine::Object& wave = Newest(b);
    const float scale0 = wave.transform().localScale.x;
    EXPECT_FLOAT_EQ(b.Fighter().spd, 0);
    EXPECT_FLOAT_EQ(Look(wave).RealSpd, 1.5f);
    b.Step(30);
    EXPECT_NEAR(wave.transform().localScale.x, scale0 + m.growth * 0.5f, 1e-3f);
    EXPECT_NEAR(Look(wave).mult, m.startMult - 30 * m.decay, 1e-4f);
    EXPECT_EQ(std::fabs(wave.transform().EulerAngles().z) > 1, m.spins);
    // Half the frame time: the same growth takes twice the frames, the multiplier falls twice as
    // far.
    b.Step(20, 1.0f / 120);
    EXPECT_NEAR(Look(wave).mult, m.startMult - 50 * m.decay, 1e-4f);
    const float duration = Look(wave).Duration;
    const float elapsed = 0.5f + 20.0f / 120;
    b.Step(int((duration - elapsed) * 60) - 1);
    EXPECT_FLOAT_EQ(b.Fighter().spd, 0);
    EXPECT_EQ(b.Count<GrowingWave<29>>() + b.Count<GrowingWave<88>>() + b.Count<GrowingWave<67>>(),
              1u);
    b.Step(2);
    EXPECT_FLOAT_EQ(b.Fighter().spd, 1.5f);
    EXPECT_EQ(b.Count<GrowingWave<29>>() + b.Count<GrowingWave<88>>() + b.Count<GrowingWave<67>>(),
              0u);
  }
}

// Cast next to the dummy: one hit for the multiplier of that frame times the stat, with the row's
// damage type; nothing more. Cast by the opponent at the local fighter: the hit fighter is set
// going at the caster's saved speed, the caster itself untouched and still held.
TEST(GrowingWaves, EachHitsOnceForItsFallingMultiplierAndSetsTheHitFightersSpeed) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.id);
    EffectsBattle b;
    b.Start();
    b.profile().SetString(keys::kStatsFight, "005,040,005,050,005,010,001,001");
    b.Fighter().transform().SetPosition(tune::kTrainerStart + engine::Vec3{0, -0.9f, 0});
    ASSERT_TRUE(b.Cast(m.id));
    engine::Object& wave = Newest(b);
    for (int i = 0; i < 120 && !Look(wave).dmgDone; ++i) b.Step(1);
    ASSERT_TRUE(Look(wave).dmgDone);
    EXPECT_EQ(b.Dummy().hits(), 1);
    b.Step(30);
    EXPECT_EQ(b.Dummy().hits(), 1);

    EffectsBattle f;
    f.Start();
    f.Find("Trainer").SetActive(false);
    ASSERT_TRUE(f.AddOpponent());
    f.profile().SetString(keys::kEnemyStats, "005,040,005,050,005,010,001,001");
    f.Opponent().spd = f.Opponent().Realspd = 2.5f;
    f.Fighter().spd = 0;  // held by something of its own
    f.Opponent().transform().SetPosition(f.Fighter().transform().Position() +
                                         engine::Vec3{0, 0.9f, 0});
    const float health = f.Fighter().health.CurrentVal();
    ASSERT_TRUE(f.Cast(m.id, f.Opponent().object().name()));
    engine::Object& w = Newest(f);
    for (int i = 0; i < 120 && !Look(w).dmgDone; ++i) f.Step(1);
    ASSERT_TRUE(Look(w).dmgDone);
    EXPECT_LT(f.Fighter().health.CurrentVal(), health);
    EXPECT_FLOAT_EQ(f.Fighter().spd, 2.5f);
    EXPECT_FLOAT_EQ(f.Opponent().spd, 0);
  }
}

// The amount is the multiplier times the stat at the moment of the hit, negative once the
// multiplier has fallen below 0 (after 232 frames for the stomp: short frames, so within its life).
TEST(GrowingWaves, TheAmountIsTheMultiplierOfTheFrameTimesTheStat) {
  EffectsBattle b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  b.profile().SetString(keys::kStatsFight, "005,040,005,050,005,010,001,001");
  auto& stomp = b.CastLive<GrowingWave<29>>(29);
  EXPECT_FLOAT_EQ(stomp.Amount(), 2.2f * 40);
  b.Step(231, 0.002f);
  EXPECT_GT(stomp.mult, 0);
  b.Step(1, 0.002f);
  EXPECT_LT(stomp.mult, 0);
  EXPECT_LT(stomp.Amount(), 0);
  // While the game stands still it neither grows nor ends, but the multiplier still falls.
  b.engine.time().timeScale = 0;
  const float scale = stomp.transform().localScale.x;
  const float mult = stomp.mult;
  b.Step(20);
  EXPECT_FLOAT_EQ(stomp.transform().localScale.x, scale);
  EXPECT_NEAR(stomp.mult, mult - 20 * 0.0095f, 1e-4f);
}

TEST(GrowingWaves, TouchingItsOwnCasterLeavesItArmedAndTakenAwayItFreesTheCaster) {
  EffectsBattle b;
  b.StartAway();
  auto& wave = b.CastLive<GrowingWave<88>>(88);
  b.Step(10);  // overlapping its caster all along
  EXPECT_FALSE(wave.dmgDone);
  b.engine.Destroy(&wave.object());
  b.Step(1);
  EXPECT_FLOAT_EQ(b.Fighter().spd, 1.5f);
}

}  // namespace
}  // namespace skirmish::effects
