// The flame carriers: the ring's flight, turn and flames that each hit once, the shot the winged
// guardian fires, and a carrier child without its flame.
#include "skills/effects/carriers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_tuning.h"
#include "profile/profile_keys.h"
#include "skills/effects/companions.h"
#include "skills/effects/testing/effects_battle.h"

namespace skirmish::effects {
namespace {

using testing::EffectsBattle;
namespace keys = profile::keys;
namespace tune = battle::tuning;

TEST(Carriers, TheRingsFlamesEachHitOnceAndTheRestGoWithIt) {
  EffectsBattle b;
  b.Start();
  b.profile().SetString(keys::kStatsFight, "005,010,005,020,005,010,001,001");  // Atk 10, Mag 20
  auto& ring = b.CastLive<NecrofireRing>(87);
  EXPECT_FLOAT_EQ(ring.dmg, 29);
  EXPECT_EQ(ring.pos, 2);
  const auto flames = b.Live<Necroflame>();
  ASSERT_EQ(flames.size(), size_t(tuning::RowOf(tuning::kCarriers, 87).flames));
  for (const Necroflame* f : flames) {
    EXPECT_FLOAT_EQ(f->Dmg, 29);
    EXPECT_EQ(f->nameplay, battle::testing::BattleFixture::kPlayer);
  }
  const engine::Vec3 from = ring.transform().Position();
  b.Step(60);
  EXPECT_NEAR(ring.transform().Position().y - from.y, ring.spd, 0.05f);  // straight on, +y
  EXPECT_NEAR(std::fmod(ring.transform().EulerAngles().z + 360, 360), 60, 0.05f);

  b.Step(int(ring.time * 60) - 62);  // across the dummy, which each flame hits once at most
  const int hits = b.Dummy().hits();
  EXPECT_GE(hits, 2);
  EXPECT_EQ(b.Count<Necroflame>() + size_t(hits), flames.size());
  EXPECT_FLOAT_EQ(b.Dummy().lastShown(), 29 - 5 + 1);  // type 2 against res 5
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), b.Fighter().health.MaxVal());
  b.Step(5);
  EXPECT_EQ(b.Count<NecrofireRing>(), 0u);
  EXPECT_EQ(b.Count<Necroflame>(), 0u);
  EXPECT_EQ(b.Dummy().hits(), hits);
}

TEST(Carriers, AChildWithoutItsFlameIsPassedOver) {
  EffectsBattle b;
  b.Start();
  engine::Object& made = b.engine.Instantiate("SkillsPrefabsOffline/NecrofireRing",
                                              b.Fighter().transform().Position());
  b.engine.CreateObject("Stray", &made);
  made.GetComponent<NecrofireRing>()->StartNecroRing(
      battle::MakeCastContext(b.engine, battle::testing::BattleFixture::kPlayer));
  b.Step(10);
  EXPECT_EQ(b.Count<NecrofireRing>(), 1u);
}

TEST(Carriers, TheGuardiansShotCountsItsOwnersAttackAndMagicFromWhereItIs) {
  EffectsBattle b;
  b.Start();
  b.profile().SetString(keys::kStatsFight, "005,010,005,020,005,010,001,001");
  b.Find("Trainer").SetActive(false);
  b.Fighter().transform().SetPosition(tune::kPointUp);  // its shots fly toward -y from there
  ASSERT_TRUE(b.Cast(106));
  b.Step(1);
  ASSERT_EQ(b.Count<GuardianShot>(), 1u);
  const GuardianShot& shot = *b.Live<GuardianShot>().front();
  EXPECT_FLOAT_EQ(shot.dmg, 0.75f * 10 + 0.75f * 20);
  EXPECT_EQ(shot.pos, 1);
  EXPECT_EQ(b.Count<BlessedFlame>(), size_t(tuning::RowOf(tuning::kCarriers, 106).flames));
  const float y = shot.transform().Position().y;
  b.Step(30);
  EXPECT_LT(b.Live<GuardianShot>().front()->transform().Position().y, y);
}

}  // namespace
}  // namespace skirmish::effects
