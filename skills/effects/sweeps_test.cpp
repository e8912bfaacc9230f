// The serrated lance: it holds its caster, turns from its side's start, hits once and frees its
// caster, and frees it however it ends.
#include "skills/effects/sweeps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_tuning.h"
#include "battle/fighter_ref.h"
#include "battle/skill_table.h"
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
  auto& lance = b.CastLive<Sweep<6>>(6);
  EXPECT_FLOAT_EQ(lance.dmg, 18);
  EXPECT_FLOAT_EQ(b.Fighter().spd, 0);
  EXPECT_NEAR(Angle(lance.object()), 90, 1e-3f);  // the near end's start turn
  b.Step(30);
  // -30 x spd degrees a second: half a second turns it 90 degrees clockwise.
  EXPECT_NEAR(std::fmod(90 - Angle(lance.object()) + 360, 360.0f), 30 * lance.spd * 0.5f, 0.6f);
  EXPECT_FLOAT_EQ(b.Fighter().spd, 0);  // nothing hit: still held
  b.Step(int(lance.Duration * 60));
  EXPECT_EQ(b.Count<Sweep<6>>(), 0u);
  EXPECT_FLOAT_EQ(b.Fighter().spd, free);

  // From the far end it starts turned the other way.
  b.Fighter().transform().SetPosition(tune::kPointUp);
  EXPECT_NEAR(Angle(b.CastLive<Sweep<6>>(6).object()), 270, 1e-3f);
}

TEST(Sweeps, ItHitsTheFirstItReachesOnceAndFreesItsCasterAtTheHit) {
  EffectsBattle b;
  b.Start();
  const float free = b.Fighter().Realspd;
  // Just above the dummy (the far side): the blade sweeps down across it.
  b.Fighter().transform().SetPosition(tune::kTrainerStart + engine::Vec3{0, 2.1f, 0});
  auto& lance = b.CastLive<Sweep<6>>(6);
  for (int i = 0; i < 60 && !lance.dmgDone; ++i) b.Step(1);
  ASSERT_TRUE(lance.dmgDone);
  EXPECT_EQ(b.Dummy().hits(), 1);
  EXPECT_FLOAT_EQ(b.Fighter().spd, free);  // freed at once, the blade turning on
  EXPECT_EQ(b.Count<Sweep<6>>(), 1u);
  b.Fighter().spd = 2.5f;  // a change in between is overwritten by the end
  b.Step(60);
  EXPECT_EQ(b.Dummy().hits(), 1);
  EXPECT_FLOAT_EQ(b.Fighter().spd, free);
}

// Every effect that holds its caster still frees it when a shield or a clearing piece takes the
// effect away before its own end, on either side.
TEST(Sweeps, EffectsThatHoldTheirCasterFreeItWhenTakenAwayEarly) {
  for (int id : {6, 48, 58, 100, 16}) {
    SCOPED_TRACE(id);
    EffectsBattle b;
    b.Start();
    b.Find("Trainer").SetActive(false);
    ASSERT_TRUE(b.AddOpponent());
    for (const char* caster : {battle::testing::BattleFixture::kPlayer, "rival"}) {
      SCOPED_TRACE(caster);
      const battle::FighterRef f = battle::FighterOf(b.Find(caster));
      *f.spd = *f.Realspd = 1.5f;
      ASSERT_TRUE(b.Cast(id, caster));
      engine::Object* effect = b.engine.Objects().back();
      EXPECT_FLOAT_EQ(*f.spd, 0);
      b.Step(5);
      b.engine.Destroy(effect);
      b.Step(1);
      EXPECT_FLOAT_EQ(*f.spd, 1.5f);
    }
  }
}

float SweepDmg(const engine::Object& o) {
  if (auto* s = o.GetComponent<Sweep<6>>()) return s->dmg;
  if (auto* s = o.GetComponent<Sweep<48>>()) return s->dmg;
  if (auto* s = o.GetComponent<Sweep<58>>()) return s->dmg;
  if (auto* s = o.GetComponent<Sweep<100>>()) return s->dmg;
  return -1;
}

// The members' rows: each one's hit from its stat by side, where its blade points at the start
// on each side, and that every one turns clockwise on screen.
TEST(Sweeps, EachMembersHitStartAndTurn) {
  struct Case {
    int id;
    float localDmg, opponentDmg;  // Atk 10, Mag 20 on both sides
    engine::Vec2 nearUp, farUp;   // the blade's direction at the start, near and far end
  };
  const Case cases[] = {
      {6, 18, 18, {-1, 0}, {1, 0}},
      {48, 20, 18, {-1, 0}, {1, 0}},
      {58, 44, 44, {-0.643f, -0.766f}, {0.766f, -0.643f}},
      {100, 19.5f, 19.5f, {-1, 0}, {1, 0}},
  };
  constexpr std::string_view kStats = "005,010,005,020,005,010,001,001";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EffectsBattle b;
    b.Start();
    b.Find("Trainer").SetActive(false);
    ASSERT_TRUE(b.AddOpponent());
    b.profile().SetString(keys::kStatsFight, kStats);
    b.profile().SetString(keys::kEnemyStats, kStats);
    for (bool local : {true, false}) {
      SCOPED_TRACE(local);
      const char* caster = local ? battle::testing::BattleFixture::kPlayer : "rival";
      engine::Object& o = b.Find(caster);
      o.transform().SetPosition(local ? tune::kLocalFighterStart : tune::kPointUp);
      ASSERT_TRUE(b.Cast(c.id, caster));
      engine::Object* made = b.engine.Objects().back();
      const engine::Vec3 up = made->transform().Up();
      const engine::Vec2 want = local ? c.nearUp : c.farUp;
      EXPECT_NEAR(up.x, want.x, 2e-3f);
      EXPECT_NEAR(up.y, want.y, 2e-3f);
      EXPECT_FLOAT_EQ(SweepDmg(*made), local ? c.localDmg : c.opponentDmg);
      b.Step(3);
      const engine::Vec3 later = made->transform().Up();
      // Clockwise on screen: the blade's direction turns from +x toward -y.
      EXPECT_LT(up.x * later.y - up.y * later.x, 0);
    }
  }
}

}  // namespace
}  // namespace skirmish::effects
