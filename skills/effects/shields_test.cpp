// The shields and walls: each blocker against attack objects of an ordinary layer and of the
// breaking layer, other tags, their placing and lifetimes, the rooting and the speed reset.
#include "skills/effects/shields.h"

#include <gtest/gtest.h>

#include "battle/fighter_ref.h"
#include "battle/testing/battle_fixture.h"
#include "engine/physics/collider.h"
#include "skills/effects/testing/effects_battle.h"

namespace skirmish::effects {
namespace {

using battle::testing::BattleFixture;
using testing::EffectsBattle;
using testing::Gone;
using testing::Newest;
using testing::Probe;

struct Member {
  int id;
  bool follows, roots;
  float lifetime;  // 0: until its first attack object
  bool oneBlock;
};
const Member kMembers[] = {
    {62, true, true, 2, false}, {102, true, true, 4, false},  {27, true, false, 1, false},
    {35, true, false, 0, true}, {84, false, false, 3, false}, {81, false, false, 3, false},
};

// Each shield: where it stays, whether it holds its caster and for how long it lasts when
// nothing reaches it.
TEST(Shields, EachShieldIsPlacedHoldsItsCasterAndLastsByItsRow) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.id);
    EffectsBattle b;
    b.StartAway();
    const engine::Vec3 from = b.Fighter().transform().Position();
    ASSERT_TRUE(b.Cast(m.id));
    engine::Object& shield = Newest(b);
    const uint64_t id = shield.id();
    EXPECT_FLOAT_EQ(b.Fighter().spd, m.roots ? 0 : 1.5f);
    const engine::Vec3 to = from + engine::Vec3{1.5f, 0.5f, 0};
    b.Fighter().transform().SetPosition(to);
    b.Step(2);
    EXPECT_EQ(shield.transform().Position(), m.follows ? to : from);
    const float lasts = m.lifetime > 0 ? m.lifetime : 30;
    b.Step(int(lasts * 60) - 4);
    EXPECT_FALSE(Gone(b, id));
    b.Step(4);
    EXPECT_EQ(Gone(b, id), m.lifetime > 0);
    EXPECT_FLOAT_EQ(b.Fighter().spd, 1.5f);
  }
}

// What each blocker does to what reaches it: an ordinary attack object is destroyed (the
// absorbing form goes on, the one-block form ends with it); one on layer 8 survives and ends the
// blocker; other tags pass. A rooting shield broken early frees its caster.
TEST(Shields, EachBlocksAttackObjectsByItsFormAndBreaksOnLayerEight) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.id);
    EffectsBattle b;
    b.StartAway();
    ASSERT_TRUE(b.Cast(m.id));
    const uint64_t shield = Newest(b).id();
    const engine::Vec3 at = b.Fighter().transform().Position();
    const uint64_t plain = Probe(b, at, "Untagged").id();
    const uint64_t first = Probe(b, at, "AttackObject").id();
    b.Step(2);
    EXPECT_FALSE(Gone(b, plain));
    EXPECT_TRUE(Gone(b, first));
    EXPECT_EQ(Gone(b, shield), m.oneBlock);
    if (!m.oneBlock) {
      const uint64_t second = Probe(b, at, "AttackObject").id();
      b.Step(2);
      EXPECT_TRUE(Gone(b, second));
      EXPECT_FALSE(Gone(b, shield));
    }
    EffectsBattle c;
    c.StartAway();
    ASSERT_TRUE(c.Cast(m.id));
    const uint64_t s = Newest(c).id();
    const uint64_t breaking = Probe(c, c.Fighter().transform().Position(), "AttackObject", 8).id();
    c.Step(2);
    EXPECT_FALSE(Gone(c, breaking));
    EXPECT_TRUE(Gone(c, s));
    EXPECT_FLOAT_EQ(c.Fighter().spd, 1.5f);
  }
}

// The shell and the divine shield give the other fighter its own speed back at each attack
// object, even one on layer 8; in training, with no other fighter, they block all the same.
TEST(Shields, TheSpeedResetFreesTheOtherFighterAndIsSkippedWhenThereIsNone) {
  for (int id : {27, 35}) {
    for (int layer : {0, 8}) {
      SCOPED_TRACE(std::to_string(id) + " layer " + std::to_string(layer));
      EffectsBattle b;
      b.Start();
      b.Find("Trainer").SetActive(false);
      ASSERT_TRUE(b.AddOpponent());
      b.Opponent().Realspd = 2.5f;
      b.Opponent().spd = 0;
      b.Fighter().spd = 0.25f;
      b.Fighter().Realspd = 1.5f;
      ASSERT_TRUE(b.Cast(id));  // the local fighter's shield: the opponent is the other one
      Probe(b, b.Fighter().transform().Position(), "AttackObject", layer);
      b.Step(2);
      EXPECT_FLOAT_EQ(b.Opponent().spd, 2.5f);
      EXPECT_FLOAT_EQ(b.Fighter().spd, 0.25f);
    }
    SCOPED_TRACE(std::to_string(id) + " in training");
    EffectsBattle t;
    t.Start();
    t.Find("Trainer").SetActive(false);
    ASSERT_TRUE(t.Cast(id));
    const uint64_t shot = Probe(t, t.Fighter().transform().Position(), "AttackObject").id();
    t.Step(2);
    EXPECT_TRUE(Gone(t, shot));
  }
}

// A wall turns about its caster and follows it, its pieces each stopping one attack object, and
// goes with its remaining pieces after `time`.
TEST(Walls, EachWallTurnsFollowsItsCasterAndItsPiecesBlockOnceEach) {
  for (int id : {91, 85}) {
    SCOPED_TRACE(id);
    EffectsBattle b;
    b.StartAway();
    ASSERT_TRUE(b.Cast(id));
    EXPECT_FLOAT_EQ(b.Fighter().spd, 1.5f);  // not held
    engine::Object& wall = Newest(b);
    const uint64_t wallId = wall.id();
    const size_t pieces = wall.ChildCount();
    ASSERT_GT(pieces, 0u);
    const float before = wall.transform().EulerAngles().z;
    b.Step(5);
    EXPECT_NEAR(wall.transform().EulerAngles().z - before, 20, 1e-3f);  // 4 degrees a frame
    const engine::Vec3 moved = b.Fighter().transform().Position() + engine::Vec3{1, 0, 0};
    b.Fighter().transform().SetPosition(moved);
    b.Step(1);
    EXPECT_EQ(wall.transform().Position(), moved);
    // An attack object on the first piece: it and the piece go, the wall stays.
    engine::Object* piece = wall.GetChild(0);
    const uint64_t pieceId = piece->id();
    const uint64_t shot = Probe(b, piece->transform().Position(), "AttackObject").id();
    b.Step(1);
    EXPECT_TRUE(Gone(b, shot));
    EXPECT_TRUE(Gone(b, pieceId));
    EXPECT_FALSE(Gone(b, wallId));
    const int time = wall.GetComponent<Wall<91>>() ? wall.GetComponent<Wall<91>>()->time
                                                   : wall.GetComponent<Wall<85>>()->time;
    b.Step(time * 60);
    EXPECT_TRUE(Gone(b, wallId));
  }
}

}  // namespace
}  // namespace skirmish::effects
