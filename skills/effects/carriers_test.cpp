// The flame carriers: the ring's flight, turn and flames that each hit once, the shot the winged
// guardian fires, and a carrier child without its flame.
#include "skills/effects/carriers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_tuning.h"
#include "profile/profile_keys.h"
#include "skills/effects/companions.h"
#include "skills/effects/testing/effects_battle.h"
#include "skills/kit/rows.h"

namespace skirmish::effects {
namespace {

using testing::EffectsBattle;
namespace keys = profile::keys;
namespace tune = battle::tuning;

TEST(Carriers, TheRingsFlamesEachHitOnceAndTheRestGoWithIt) {
  EffectsBattle b;
  b.Start();
  b.profile().SetString(keys::kStatsFight, "005,010,005,020,005,010,001,001");  // Atk 10, Mag 20
  auto& ring = b.CastLive<FlameCarrier<87>>(87);
  // The ring's row gives atk 0 and mag 1.45, so 0 x 10 + 1.45 x 20 = 29, and Atk plays no part.
  EXPECT_FLOAT_EQ(ring.dmg, 29);
  EXPECT_EQ(ring.pos, 2);
  const auto flames = b.Live<Flame<87>>();
  ASSERT_EQ(flames.size(), size_t(kit::RowOf(tuning::kCarriers, 87).flames));
  for (const Flame<87>* f : flames) {
    EXPECT_FLOAT_EQ(f->Dmg, 29);
    EXPECT_EQ(f->nameplay, battle::testing::BattleFixture::kPlayer);
  }
  const engine::Vec3 from = ring.transform().Position();
  // Sixty frames are one second: 2.5 units of flight and, at one degree a frame, a turn of 60
  // degrees.
  b.Step(60);
  EXPECT_NEAR(ring.transform().Position().y - from.y, ring.spd, 0.05f);  // straight on, +y
  // Adding 360 before the remainder brings a negative angle into 0 to 360.
  EXPECT_NEAR(std::fmod(ring.transform().EulerAngles().z + 360, 360), 60, 0.05f);

  // 3 s x 60 - 62 = 118 frames, 178 with the 60 above, so the counts below are read just before
  // the ring's time is up.
  b.Step(int(ring.time * 60) - 62);  // across the dummy, which each flame hits once at most
  const int hits = b.Dummy().hits();
  EXPECT_GE(hits, 2);
  // A flame vanishes with its hit, so survivors and hits add up to the six made; a flame that hit
  // twice would break the sum.
  EXPECT_EQ(b.Count<Flame<87>>() + size_t(hits), flames.size());
  EXPECT_FLOAT_EQ(b.Dummy().lastShown(), 29 - 5 + 1);  // type 2 against res 5
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), b.Fighter().health.MaxVal());
  // This runs past the ring's lifetime: ring and the pointers in flames must not be followed from
  // here on.
  b.Step(5);
  EXPECT_EQ(b.Count<FlameCarrier<87>>(), 0u);
  EXPECT_EQ(b.Count<Flame<87>>(), 0u);
  EXPECT_EQ(b.Dummy().hits(), hits);
}

TEST(Carriers, AChildWithoutItsFlameIsPassedOver) {
  EffectsBattle b;
  b.Start();
  engine::Object& made = b.engine.Instantiate("SkillsPrefabsOffline/NecrofireRing",
                                              b.Fighter().transform().Position());
  // Added before the start by hand below, since Start walks the children once, at that moment.
  b.engine.CreateObject("Stray", &made);
  made.GetComponent<FlameCarrier<87>>()->Start(
      battle::MakeCastContext(b.engine, battle::testing::BattleFixture::kPlayer));
  b.Step(10);
  EXPECT_EQ(b.Count<FlameCarrier<87>>(), 1u);
}

TEST(Carriers, TheGuardiansShotCountsItsOwnersAttackAndMagicFromWhereItIs) {
  EffectsBattle b;
  b.Start();
  b.profile().SetString(keys::kStatsFight, "005,010,005,020,005,010,001,001");
  b.Find("Trainer").SetActive(false);
  b.Fighter().transform().SetPosition(tune::kPointUp);  // its shots fly toward -y from there
  // This makes the companion of row 106; its first update then fires the carrier of the same id,
  // hence the one step before counting.
  ASSERT_TRUE(b.Cast(106));
  b.Step(1);
  ASSERT_EQ(b.Count<FlameCarrier<106>>(), 1u);
  const FlameCarrier<106>& shot = *b.Live<FlameCarrier<106>>().front();
  EXPECT_FLOAT_EQ(shot.dmg, 0.75f * 10 + 0.75f * 20);
  EXPECT_EQ(shot.pos, 1);
  EXPECT_EQ(b.Count<Flame<106>>(), size_t(kit::RowOf(tuning::kCarriers, 106).flames));
  const float y = shot.transform().Position().y;
  // Half a second at 3 units a second. The next shot is 5 s after the first, so the front one is
  // still the same.
  b.Step(30);
  EXPECT_LT(b.Live<FlameCarrier<106>>().front()->transform().Position().y, y);
}

}  // namespace
}  // namespace skirmish::effects
