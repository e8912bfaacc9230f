// The serrated lance: it holds its caster, turns from its side's start, hits once and frees its
// caster, and frees it however it ends.
#include "skills/effects/sweeps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_tuning.h"
#include "profile/profile_keys.h"
#include "skills/effects/testing/effects_battle.h"

namespace skirmish::effects {
namespace {

using testing::EffectsBattle;
namespace keys = profile::keys;
namespace tune = battle::tuning;

float Angle(const engine::Object& o) {
  return std::fmod(o.transform().EulerAngles().z + 720, 360.0f);
}

TEST(Sweeps, TheLanceTurnsFromItsSidesStartAndHoldsItsCasterForItsTime) {
  EffectsBattle b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  b.profile().SetString(keys::kStatsFight, "005,010,005,005,005,010,001,001");  // Atk 10
  const float free = b.Fighter().Realspd;
  auto& lance = b.CastLive<SerratedLanceOffline>(6);
  EXPECT_FLOAT_EQ(lance.dmg, 18);
  EXPECT_FLOAT_EQ(b.Fighter().spd, 0);
  EXPECT_NEAR(Angle(lance.object()), 90, 1e-3f);  // the near end's start turn
  b.Step(30);
  // -30 x spd degrees a second: half a second turns it 90 degrees clockwise.
  EXPECT_NEAR(std::fmod(90 - Angle(lance.object()) + 360, 360.0f), 30 * lance.spd * 0.5f, 0.6f);
  EXPECT_FLOAT_EQ(b.Fighter().spd, 0);  // nothing hit: still held
  b.Step(int(lance.Duration * 60));
  EXPECT_EQ(b.Count<SerratedLanceOffline>(), 0u);
  EXPECT_FLOAT_EQ(b.Fighter().spd, free);

  // From the far end it starts turned the other way.
  b.Fighter().transform().SetPosition(tune::kPointUp);
  EXPECT_NEAR(Angle(b.CastLive<SerratedLanceOffline>(6).object()), 270, 1e-3f);
}

TEST(Sweeps, ItHitsTheFirstItReachesOnceAndFreesItsCasterAtTheHit) {
  EffectsBattle b;
  b.Start();
  const float free = b.Fighter().Realspd;
  // Just above the dummy (the far side): the blade sweeps down across it.
  b.Fighter().transform().SetPosition(tune::kTrainerStart + engine::Vec3{0, 2.1f, 0});
  auto& lance = b.CastLive<SerratedLanceOffline>(6);
  for (int i = 0; i < 60 && !lance.dmgDone; ++i) b.Step(1);
  ASSERT_TRUE(lance.dmgDone);
  EXPECT_EQ(b.Dummy().hits(), 1);
  EXPECT_FLOAT_EQ(b.Fighter().spd, free);  // freed at once, the blade turning on
  EXPECT_EQ(b.Count<SerratedLanceOffline>(), 1u);
  b.Fighter().spd = 2.5f;  // a change in between is overwritten by the end
  b.Step(60);
  EXPECT_EQ(b.Dummy().hits(), 1);
  EXPECT_FLOAT_EQ(b.Fighter().spd, free);
}

TEST(Sweeps, ALanceTakenAwayEarlyStillFreesItsCaster) {
  EffectsBattle b;
  b.Start();
  const float free = b.Fighter().Realspd;
  auto& lance = b.CastLive<SerratedLanceOffline>(6);
  b.Step(5);
  b.engine.Destroy(&lance.object());  // a shield or a clearing piece
  b.Step(1);
  EXPECT_FLOAT_EQ(b.Fighter().spd, free);
}

}  // namespace
}  // namespace skirmish::effects
