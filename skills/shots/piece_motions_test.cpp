// The pieces with a flight of their own: the splitting scream, the bouncing and the curving
// blades, the pulsing bubble.
#include "skills/shots/piece_motions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/battle_tuning.h"
#include "skills/shots/piece_rows.h"
#include "skills/shots/testing/volley_fixture.h"

namespace skirmish::shots {
namespace {

using testing::VolleyFixture;
namespace bt = battle::tuning;
using ScreamOffline = Piece<66>;
using DividedScreamOffline = Piece<66, 1>;
using HalfmoonOffline = Piece<75>;
using CurvedBladeOffline = Piece<21>;
using BubbleToxic = Piece<103>;
using Beam = Piece<53>;

template <typename P>
P& Made(VolleyFixture& b, std::string_view name, engine::Vec3 at) {
  return *b.engine.Instantiate("SkillsPrefabsOffline/" + std::string(name), at).GetComponent<P>();
}

// Unhit by the end of its flight a scream becomes two halves of half its damage leaning 0.75 to
// either side, flying on its side even past the middle; a scream that hits first makes none.
TEST(Screams, SplitOnlyWhenTheyHitNothing) {
  {
    VolleyFixture b;
    b.Start();
    b.Find("Trainer").SetActive(false);
    auto& scream = Made<ScreamOffline>(b, "Echo", bt::kArenaCentre - engine::Vec3{0, 0.3f, 0});
    scream.Start(20, {0.55f, 1, 0}, VolleyFixture::kPlayer);
    EXPECT_EQ(scream.pos, 2);
    b.Step(int(scream.Duration * 60) - 2);
    EXPECT_TRUE(b.Live<DividedScreamOffline>().empty());
    b.Step(3);
    const auto halves = b.Live<DividedScreamOffline>();
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_TRUE(b.Live<ScreamOffline>().empty());
    const float leans[] = {0.55f - 0.75f, 0.55f + 0.75f};
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_FLOAT_EQ(halves[i]->Dmg, 10);
      EXPECT_NEAR(halves[i]->Dir.x, leans[i], 1e-6);
      EXPECT_EQ(halves[i]->pos, 2);  // made past the middle, nearer "PointUp"
      EXPECT_EQ(halves[i]->nameplay, VolleyFixture::kPlayer);
      EXPECT_GT(halves[i]->transform().Position().y, bt::kArenaMidline);
    }
  }
  {
    VolleyFixture b;
    b.Start();
    // Started below the middle, straight at the dummy, near enough to reach it in time.
    auto& scream = Made<ScreamOffline>(b, "Echo", bt::kArenaCentre - engine::Vec3{0, 0.5f, 0});
    scream.Start(20, {0, 1, 0}, VolleyFixture::kPlayer);
    b.Step(120);
    EXPECT_EQ(b.Dummy().hits(), 1);
    EXPECT_TRUE(b.Live<DividedScreamOffline>().empty());
  }
}

// The halfmoon blades zig-zag between the x of "PointUp" and of "PointUpRight" as they advance,
// never more than a frame's step beyond either.
TEST(Blades, HalfmoonsBounceBetweenTheBand) {
  VolleyFixture b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  const float from = bt::kPointUp.x, to = bt::kPointUpRight.x;
  auto& blade =
      Made<HalfmoonOffline>(b, "HalfmoonBlade", bt::kLocalFighterStart + engine::Vec3{1, 0, 0});
  blade.Start(20, {1, 1, 0}, VolleyFixture::kPlayer);
  const float slack = blade.spd / 60;
  int turns = 0, lastTurn = blade.turn;
  float low = 1e9f, high = -1e9f;
  for (int f = 0; f < 150; ++f) {
    b.Step(1);
    const float x = blade.transform().Position().x;
    low = std::min(low, x);
    high = std::max(high, x);
    if (blade.turn != lastTurn) ++turns;
    lastTurn = blade.turn;
  }
  EXPECT_GE(turns, 2);
  EXPECT_GE(low, from - slack);
  EXPECT_LE(high, to + slack);
  EXPECT_GT(blade.transform().Position().y, bt::kLocalFighterStart.y + 2);  // it advanced
}

// The curve is counted in frames: from x 2 the sideways part is 0 after 60 frames and -2 after
// 120, also while the time scale is 0.
TEST(Blades, CurvedBladesBendBackFrameByFrame) {
  VolleyFixture b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  auto& blade = Made<CurvedBladeOffline>(b, "CurvedBlade", bt::kLocalFighterStart);
  blade.Start(20, {2, 1, 0}, VolleyFixture::kPlayer);
  b.Step(60);
  EXPECT_NEAR(blade.Dir.x, 0, 1e-5);
  b.engine.time().timeScale = 0;
  const engine::Vec3 still = blade.transform().Position();
  b.Step(60);
  EXPECT_NEAR(blade.Dir.x, -2, 1e-4);
  EXPECT_EQ(blade.transform().Position(), still);
}

// The middle beam flies straight; a side beam takes two steps a frame of 2 units a second less,
// and bends: from x -1.85 it flies straight along the arena after 50 frames and mirrored after
// 100.
TEST(Beams, SideBeamsBendAndTakeTwoSteps) {
  VolleyFixture b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  auto& middle = Made<Beam>(b, "Beam", bt::kLocalFighterStart);
  middle.StartBeam(20, {0, 1, 0}, VolleyFixture::kPlayer, 1);
  auto& side = Made<Beam>(b, "Beam", bt::kLocalFighterStart);
  const float full = side.spd;
  side.StartBeam(20, {-1.85f, 1, 0}, VolleyFixture::kPlayer, 2);
  EXPECT_FLOAT_EQ(side.spd, full - 2);
  EXPECT_FLOAT_EQ(middle.spd, full);
  const engine::Vec3 before = side.transform().Position();
  b.Step(1);
  EXPECT_NEAR(engine::Distance(side.transform().Position(), before), 2 * (full - 2) / 60, 1e-4);
  EXPECT_LT(side.transform().Position().x, before.x);  // up and to the left
  b.Step(49);
  EXPECT_NEAR(side.Dir.x, 0, 1e-4);
  EXPECT_NEAR(side.transform().EulerAngles().z, 0, 0.05f);  // nose along the arena
  b.Step(50);
  EXPECT_NEAR(side.Dir.x, 1.85f, 1e-4);
  EXPECT_NEAR(middle.transform().Position().x, bt::kLocalFighterStart.x, 1e-4);

  // Cast from a slot: the middle beam first, then the two side beams.
  for (Beam* beam : b.Live<Beam>()) b.engine.Destroy(&beam->object());
  b.Step(1);
  ASSERT_TRUE(b.Cast(53));
  const auto beams = b.Live<Beam>();
  ASSERT_EQ(beams.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(beams[size_t(i)]->theWay, i + 1);
}

// A bubble's damage follows its size, which starts between 0.5 and 1 and swells and shrinks by
// 0.03 a frame: never above 1.03 or below about 0.47 times its given damage.
TEST(Bubbles, DamageFollowsTheirSize) {
  VolleyFixture b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  for (int n = 0; n < 8; ++n) {
    auto& bubble = Made<BubbleToxic>(b, "BubbleToxic", bt::kLocalFighterStart);
    bubble.Start(100, {0, 1, 0}, VolleyFixture::kPlayer);
    EXPECT_GE(bubble.rndSize, 0.5f);
    EXPECT_LE(bubble.rndSize, 1.0f);
    float low = 1e9f, high = 0;
    for (int f = 0; f < 120; ++f) {
      b.Step(1);
      low = std::min(low, bubble.Dmg);
      high = std::max(high, bubble.Dmg);
    }
    EXPECT_LE(high, 103.01f);
    EXPECT_GE(low, 46.99f);
    EXPECT_GT(high - low, 40);  // it pulses
  }
}

}  // namespace
}  // namespace skirmish::shots
