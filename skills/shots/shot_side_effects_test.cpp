// The shared pain's self-wound, the draining ball's repeated hits and heals, the forked bolt's
// one hit and its fork.
#include "skills/shots/shot_side_effects.h"

#include <gtest/gtest.h>

#include "battle/battle_tuning.h"
#include "battle/testing/battle_fixture.h"
#include "skills/shots/shot_rows.h"
#include "skills/shots/shot_templates.h"

namespace skirmish::shots {
namespace {

using battle::testing::BattleFixture;
namespace bt = battle::tuning;
namespace keys = profile::keys;

struct SideEffectFixture : BattleFixture {
  SideEffectFixture() : BattleFixture(RegisterShots) {}
};
using SharePain = Shot<69>;
using DrainingBallOffline = Shot<31>;
using ForkedBoltOffline = Shot<25>;
using MiniBoltOffline = Shot<25, 1>;

// The caster loses 5 % of the health it has, through its own true-damage hit, and never more:
// twice in a row leaves 90.25 % of it. The shot then carries twice the magic.
TEST(SharePain, WoundsItsCasterByAShareOfItsHealth) {
  SideEffectFixture b;
  b.Start();
  b.profile().SetString(keys::kStatsFight, "005,010,005,020,005,010,001,001");
  b.Fighter().health.maxVal = 200;
  b.Fighter().health.SetCurrentVal(100);
  auto& shot = b.CastLive<SharePain>(69);
  EXPECT_FLOAT_EQ(shot.calcHealth, 5);
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), 95);
  EXPECT_FLOAT_EQ(shot.Dmg, 40);
  b.CastLive<SharePain>(69);
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), 90.25f);
  b.Fighter().health.SetCurrentVal(0);
  b.CastLive<SharePain>(69);
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), 0);  // nothing to lose, nothing gained
}

// Staying on the opponent, the ball hits once per arming, 15 times in its 5.25 s, and heals its
// caster after each hit by its damage less the opponent's resistance, never past the maximum.
TEST(DrainingBall, HitsOncePerArmingAndHealsItsCaster) {
  SideEffectFixture b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  ASSERT_TRUE(b.AddOpponent());
  b.profile().SetString(keys::kStatsFight, "005,040,005,005,005,010,001,001");
  auto& rival = b.Opponent();
  rival.res = 5;
  rival.health.maxVal = 10000;
  rival.health.SetCurrentVal(10000);
  rival.spd = rival.Realspd = 0;
  b.Fighter().health.maxVal = 1000;
  b.Fighter().health.SetCurrentVal(500);
  auto& ball = b.CastLive<DrainingBallOffline>(31);
  EXPECT_FLOAT_EQ(ball.Dmg, 20);  // half the attack
  ball.spd = 0;
  ball.transform().SetPosition(rival.transform().Position() + engine::Vec3{0, 0.7f, 0});
  b.Step(int(5.25f * 60) + 10);
  EXPECT_TRUE(b.Live<DrainingBallOffline>().empty());
  EXPECT_FLOAT_EQ(rival.health.CurrentVal(), 10000 - 15 * 16);  // 20 - res 5 + 1 each
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), 500 + 15 * 15);
  // A caster near its maximum is healed up to it, no further.
  b.Fighter().health.SetCurrentVal(995);
  auto& again = b.CastLive<DrainingBallOffline>(31);
  again.spd = 0;
  again.transform().SetPosition(rival.transform().Position() + engine::Vec3{0, 0.7f, 0});
  b.Step(60);
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), 1000);
}

// The ball has no handler for the first touch: a contact that lasts one physics step does
// nothing, and a lasting one acts from its second step on, on the dummy as on a fighter.
TEST(DrainingBall, ActsOnlyWhileAContactLasts) {
  SideEffectFixture b;
  b.Start();
  b.profile().SetString(keys::kStatsFight, "005,040,005,005,005,010,001,001");
  const engine::Vec3 dummy = b.Dummy().transform().Position();
  auto& ball = b.CastLive<DrainingBallOffline>(31);
  ball.spd = 0;
  ball.transform().SetPosition(dummy);
  b.Step(1);  // the touch
  ball.transform().SetPosition(dummy + engine::Vec3{0, -6, 0});
  b.Step(3);  // parted after one step
  EXPECT_EQ(b.Dummy().hits(), 0);
  EXPECT_EQ(b.Live<DrainingBallOffline>().size(), 1u);
  ball.transform().SetPosition(dummy);
  b.Step(1);
  EXPECT_EQ(b.Dummy().hits(), 0);
  b.Step(1);  // the contact lasts: the dummy takes the hit and ends the ball
  EXPECT_EQ(b.Dummy().hits(), 1);
  b.Step(1);
  EXPECT_TRUE(b.Live<DrainingBallOffline>().empty());
}

// The bolt hurts the first thing it touches and flies on; at the end of its flight it forks into
// two small bolts with its damage, flying right and left. Ended early, it forks nothing.
TEST(ForkedBolt, HitsOnceFliesOnAndForks) {
  {
    SideEffectFixture b;
    b.Start();
    b.profile().SetString(keys::kStatsFight, "005,010,005,020,005,010,001,001");
    b.Find("Trainer").transform().SetPosition(bt::kLocalFighterStart + engine::Vec3{0, 2, 0});
    auto& bolt = b.CastLive<ForkedBoltOffline>(25);
    EXPECT_FLOAT_EQ(bolt.Dmg, 26);
    b.Step(int(bolt.Duration * 60) - 2);
    EXPECT_EQ(b.Dummy().hits(), 1);
    EXPECT_EQ(b.Live<ForkedBoltOffline>().size(), 1u);  // not stopped by its hit
    EXPECT_TRUE(b.Live<MiniBoltOffline>().empty());
    b.Step(3);
    const auto minis = b.Live<MiniBoltOffline>();
    ASSERT_EQ(minis.size(), 2u);
    EXPECT_TRUE(b.Live<ForkedBoltOffline>().empty());
    const engine::Vec3 at = minis[0]->transform().Position();
    for (MiniBoltOffline* m : minis) EXPECT_FLOAT_EQ(m->Dmg, 26);
    const engine::Vec3 templateScale = minis[0]->transform().localScale;
    // Turned a quarter once at their start and never again; the left one mirrored in every frame.
    for (int frame = 0; frame < 10; ++frame) {
      b.Step(1);
      for (MiniBoltOffline* m : minis)
        EXPECT_NEAR(m->transform().EulerAngles().z, 270, 1e-3) << "frame " << frame;
      EXPECT_EQ(minis[0]->transform().localScale, templateScale);
      EXPECT_EQ(minis[1]->transform().localScale, (engine::Vec3{0.4f, -0.3f, 1}));
    }
    EXPECT_GT(minis[0]->transform().Position().x, at.x);  // right
    EXPECT_LT(minis[1]->transform().Position().x, at.x);  // left, drawn mirrored
    EXPECT_EQ(minis[1]->transform().localScale, (engine::Vec3{0.4f, -0.3f, 1}));
    EXPECT_FLOAT_EQ(minis[0]->transform().Position().y, at.y);
  }
  {
    SideEffectFixture b;
    b.Start();
    b.Find("Trainer").SetActive(false);
    auto& bolt = b.CastLive<ForkedBoltOffline>(25);
    b.Step(10);
    b.engine.Destroy(&bolt.object());  // a shield takes it
    b.Step(120);
    EXPECT_TRUE(b.Live<MiniBoltOffline>().empty());
  }
}

}  // namespace
}  // namespace skirmish::shots
