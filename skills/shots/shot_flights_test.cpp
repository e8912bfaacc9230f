// The shots with a flight of their own: zig-zag, growth, the boomerang's return, the trap.
#include "skills/shots/shot_flights.h"

#include <gtest/gtest.h>

#include "battle/testing/battle_fixture.h"
#include "skills/shots/shot_rows.h"
#include "skills/shots/shot_templates.h"

namespace skirmish::shots {
namespace {

using battle::testing::BattleFixture;
namespace keys = profile::keys;
using TornadoOffline = Shot<59>;
using CaosVortexOffline = Shot<43>;
using BoomerangOffline = Shot<24>;
using SpikedTrap = Shot<60>;

// The edge is read from the scene object "PointUpRight", so the test follows the arena's layout
// and not a fixed number.
TEST(OwnFlightShots, ZigZagBouncesBetweenTheEdges) {
  BattleFixture b(shots::RegisterShots);
  b.Start();
  // With the dummy inactive there is nothing for the shot to hit, so only its flight decides how
  // long it lives.
  b.Find("Trainer").SetActive(false);
  const float right = b.Find("PointUpRight").transform().Position().x;
  auto& tornado = b.CastLive<TornadoOffline>(59);
  float last = tornado.transform().Position().x;
  b.Step(5);
  EXPECT_GT(tornado.transform().Position().x, last);  // first toward +x
  int frames = 0;
  while (tornado.transform().Position().x <= right && frames++ < 300) b.Step(1);
  // A shot that never passes the edge leaves the loop with `frames` at 301, since the failing test
  // still counts up, so this fails instead of looping forever.
  ASSERT_LT(frames, 300);
  // The loop stops on the first frame past the edge; one more step gives the flight a frame to
  // turn before `last` is taken.
  b.Step(1);
  last = tornado.transform().Position().x;
  b.Step(3);
  EXPECT_LT(tornado.transform().Position().x, last);  // turned back at the right edge
  EXPECT_EQ(tornado.turn, -1);
  EXPECT_NEAR(tornado.transform().EulerAngles().z, 0, 1e-4);  // the tornado keeps its rotation
}

TEST(OwnFlightShots, TheVortexGrowsAndHitsHarder) {
  BattleFixture b(shots::RegisterShots);
  b.Start();
  b.Find("Trainer").SetActive(false);
  // Set before the cast, because a shot works out its damage at its start; the 24 and the 35 (1.75
  // x 20) below both rest on this string.
  b.profile().SetString(keys::kStatsFight, "005,005,005,020,005,010,001,001");
  auto& vortex = b.CastLive<CaosVortexOffline>(43);
  EXPECT_FLOAT_EQ(vortex.Dmg, 24);
  b.Step(100);
  EXPECT_NEAR(vortex.Dmg, 1.75f * 20, 0.05f);
  b.engine.time().timeScale = 0;  // growth counts frames, not seconds
  const float scale = vortex.transform().localScale.x;
  b.Step(10);
  // Growth scaled by `deltaTime` would stand still at time scale 0 and fail this strict
  // comparison.
  EXPECT_GT(vortex.transform().localScale.x, scale);
}

TEST(OwnFlightShots, TheBoomerangReturnsToItsCaster) {
  BattleFixture b(shots::RegisterShots);
  b.Start();
  b.Find("Trainer").SetActive(false);
  auto& boomerang = b.CastLive<BoomerangOffline>(24);
  const int outFrames = boomerang.Duration * 60;
  // The outward leg lasts `Duration` seconds at 60 frames each; two spare frames leave room for
  // the switch to the return.
  b.Step(outFrames + 2);
  EXPECT_TRUE(boomerang.followP);
  int frames = 0;
  while (!b.Live<BoomerangOffline>().empty() && frames++ < 600) b.Step(1);
  EXPECT_LT(frames, 600);  // it reached its caster and ended there
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), 50);
}

TEST(OwnFlightShots, TheBoomerangEndsOnTheDummy) {
  BattleFixture b(shots::RegisterShots);
  b.Start();
  // The dummy stays active here and stands two units above the caster, in the way of the outward
  // leg.
  b.Find("Trainer").transform().SetPosition(b.Fighter().transform().Position() +
                                            engine::Vec3{0, 2, 0});
  b.CastLive<BoomerangOffline>(24);
  b.Step(40);
  EXPECT_EQ(b.Dummy().hits(), 1);
  EXPECT_TRUE(b.Live<BoomerangOffline>().empty());
}

TEST(OwnFlightShots, ABoomerangWhoseCasterIsGoneHangsWhereItIs) {
  BattleFixture b(shots::RegisterShots);
  b.Start();
  b.Find("Trainer").SetActive(false);
  auto& boomerang = b.CastLive<BoomerangOffline>(24);
  b.engine.Destroy(&b.Fighter().object());
  b.Step(boomerang.Duration * 60 + 10);
  // An assertion that stops the test: hanging still proves nothing unless the return leg has
  // begun.
  ASSERT_TRUE(boomerang.followP);
  EXPECT_FALSE(boomerang.playerCaster);
  // A copy, so the later comparison is with the old place and not with the moving transform.
  const engine::Vec3 at = boomerang.transform().Position();
  b.Step(30);
  EXPECT_EQ(boomerang.transform().Position().y, at.y);  // nothing to fly back to
}

TEST(OwnFlightShots, TheTrapStopsLiesAndEnds) {
  BattleFixture b(shots::RegisterShots);
  b.Start();
  b.Find("Trainer").SetActive(false);
  auto& trap = b.CastLive<SpikedTrap>(60);
  b.Step(static_cast<int>(trap.Duration * 60) + 2);
  EXPECT_EQ(trap.spd, 0);
  const engine::Vec3 at = trap.transform().Position();
  b.Step(60);
  EXPECT_EQ(trap.transform().Position().y, at.y);
  // With the 60 frames above, the trap has had six seconds since it stopped. It is looked up
  // afresh because `trap` refers to a destroyed component once it has ended.
  b.Step(5 * 60);
  EXPECT_TRUE(b.Live<SpikedTrap>().empty());
}

}  // namespace
}  // namespace skirmish::shots
