// The rules every skill effect shares: side, travel, turning, the hit latch, lifetime, rooting.
#include "battle/effect_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/cast_context.h"
#include "battle/fighter_guard.h"
#include "battle/testing/battle_fixture.h"
#include "battle/testing/test_shot.h"
#include "engine/physics/collider.h"

namespace skirmish::battle {
namespace {

using testing::BattleFixture;
using testing::LiveTestShots;
namespace keys = profile::keys;

// Another fighter in the arena, tagged as the opponent. It carries the local fighter's class held
// off before its start, so it keeps its name and the stats set here (100 health, def 100, res 3):
// a magical 8 takes 6, a physical or mixed one 1, a true one 8.
PlayerControllerOffline& AddRival(BattleFixture& b, const char* name, engine::Vec3 at) {
  engine::Object& o = b.engine.CreateObject(name);
  o.SetTag("PlayerBattleEnemy");
  o.transform().localPosition = at;
  auto& rival = o.AddComponent<PlayerControllerOffline>();
  rival.SetEnabled(false);
  rival.health.maxVal = rival.health.currentVal = 100;
  rival.def = 100;
  rival.res = 3;
  o.AddComponent<engine::BoxCollider>().size = {0.7f, 1.4f};
  return rival;
}
// Magical hits of 8 the rival took.
int HitsOn(const PlayerControllerOffline& rival) {
  return static_cast<int>(std::lround((100 - rival.health.CurrentVal()) / 6));
}

TEST(EffectRules, FightersAreFoundByTheirClass) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  engine::Object& local = b.Fighter().object();
  const FighterRef any = FighterOf(local);
  ASSERT_TRUE(any);
  EXPECT_EQ(any.controller, &b.Fighter());
  EXPECT_TRUE(any.local);
  EXPECT_EQ(any.spd, &b.Fighter().spd);
  EXPECT_EQ(any.health, &b.Fighter().health);
  EXPECT_TRUE(LocalFighterOf(local));
  EXPECT_FALSE(OpponentFighterOf(local));
  // The dummy and the markers are no fighters.
  EXPECT_FALSE(FighterOf(b.Find("Trainer")));
  EXPECT_FALSE(FighterOf(b.Find("PointUp")));
  // The view's operations are the fighter's own.
  any.GetDmg(10, 1);  // 10 - 5 + 1
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), 44);
  any.GetHeal(2);
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), 46);
}

TEST(EffectRules, SideFollowsTheNearerMarker) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  const engine::Vec3 up = b.Find("PointUp").transform().Position();
  const engine::Vec3 down = b.Find("PointDown").transform().Position();
  const float middle = (up.y + down.y) / 2;
  struct Case {
    engine::Vec3 at;
    int side;
  };
  const Case cases[] = {{down, 2},
                        {up, 1},
                        {{0, middle, 0}, 2},
                        {{0, middle + 0.01f, 0}, 1},
                        {{3, middle - 0.5f, 0}, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(effects::DecideSide(b.engine, c.at), c.side) << c.at.x << "," << c.at.y;
}

TEST(EffectRules, TravelAndTurnAlongTheArena) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  engine::Object& o = b.engine.CreateObject("Probe");
  struct Case {
    int pos;
    float spd, dt;
    float dy;
    float angle;
  };
  const Case cases[] = {{2, 3, 0.1f, 0.3f, 0},
                        {1, 3, 0.1f, -0.3f, 180},
                        {0, 3, 0.1f, -0.3f, 180},  // not yet started counts as side 1
                        {2, 30, 0.5f, 1, 0}};      // never more than |Dir| a frame
  for (const Case& c : cases) {
    o.transform().SetPosition({0, 0, 0});
    effects::Travel(o.transform(), {0, 1, 0}, c.pos, c.spd, c.dt);
    EXPECT_NEAR(o.transform().Position().y, c.dy, 1e-5) << c.pos;
    EXPECT_NEAR(std::fmod(effects::TurnAngle({0, 1, 0}, c.pos) + 360, 360), c.angle, 1e-3);
  }
}

TEST(EffectRules, ShotsFlyAwayFromTheirEnd) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  ASSERT_TRUE(b.Cast(7));
  auto* shot = LiveTestShots(b.engine, 7).at(0);
  EXPECT_EQ(shot->pos, 2);
  const float y0 = shot->transform().Position().y;
  b.Step(10);
  EXPECT_NEAR(shot->transform().Position().y - y0, shot->spd * 10 * testing::kStep, 1e-3);
  EXPECT_NEAR(shot->transform().EulerAngles().z, 0, 1e-3);

  // The fighter standing in the far half casts back toward its own end.
  b.Fighter().transform().SetPosition({-2.5f, 4, 0});
  ASSERT_TRUE(b.Cast(7));
  testing::TestShot* back = nullptr;
  for (auto* s : LiveTestShots(b.engine, 7))
    if (s != shot) back = s;
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->pos, 1);
  b.Step(5);
  EXPECT_LT(back->transform().Position().y, 4);
  EXPECT_NEAR(std::fabs(back->transform().EulerAngles().z), 180, 1e-2);
}

TEST(EffectRules, AShotHitsTheDummyOnceAndPassesItsCaster) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  ASSERT_TRUE(b.Cast(7));  // Mag 5: 8 magical against res 5 shows 4
  b.Step(150);
  EXPECT_EQ(b.Dummy().hits(), 1);
  EXPECT_FLOAT_EQ(b.Dummy().lastShown(), 4);
  EXPECT_TRUE(LiveTestShots(b.engine, 7).empty());
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), 50);  // passed its own caster
}

TEST(EffectRules, DummyAndFighterTouchedInOneFrameGiveOneHit) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  // Another fighter stands on the dummy: the shot reaches both in the same frame.
  PlayerControllerOffline& rival =
      AddRival(b, "rival", b.Find("Trainer").transform().Position() + engine::Vec3{0, 0.8f, 0});
  ASSERT_TRUE(b.Cast(7));
  b.Step(150);
  EXPECT_EQ(b.Dummy().hits() + HitsOn(rival), 1);

  // The same through the handler, in both orders: one latch, one hit.
  auto& dummyCollider = *b.Find("Trainer").GetComponent<engine::Collider>();
  auto& rivalCollider = *rival.object().GetComponent<engine::Collider>();
  const int dummyBefore = b.Dummy().hits(), rivalBefore = HitsOn(rival);
  ASSERT_TRUE(b.Cast(7));
  auto* first = LiveTestShots(b.engine, 7).back();
  first->OnTriggerEnter(dummyCollider);
  first->OnTriggerEnter(rivalCollider);
  EXPECT_EQ(b.Dummy().hits(), dummyBefore + 1);
  EXPECT_EQ(HitsOn(rival), rivalBefore);
  ASSERT_TRUE(b.Cast(7));
  auto* second = LiveTestShots(b.engine, 7).back();
  ASSERT_NE(second, first);
  second->OnTriggerEnter(rivalCollider);
  second->OnTriggerEnter(dummyCollider);
  EXPECT_EQ(b.Dummy().hits(), dummyBefore + 1);
  EXPECT_EQ(HitsOn(rival), rivalBefore + 1);
}

TEST(EffectRules, TheHandlerSkipsTheCasterAndOtherTags) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  PlayerControllerOffline& rival = AddRival(b, "rival", {2, 0, 0});
  engine::Object& enemy = rival.object();
  ASSERT_TRUE(b.Cast(7));
  auto* shot = LiveTestShots(b.engine, 7).back();
  shot->OnTriggerEnter(*b.Fighter().object().GetComponent<engine::Collider>());  // its caster
  shot->OnTriggerEnter(*b.Find("DmgFloorTrainer").GetComponent<engine::Collider>());
  EXPECT_FALSE(shot->dmgDone);
  shot->OnTriggerEnter(*enemy.GetComponent<engine::Collider>());
  EXPECT_FLOAT_EQ(rival.health.CurrentVal(), 100 - 6);  // 8, magical: 8 - res 3 + 1
  EXPECT_TRUE(shot->dmgDone);
  EXPECT_TRUE(shot->object().IsDestroyRequested());
  // The opponent's shots hurt the local fighter.
  b.profile().SetString(keys::kEnemyStats, "005,005,005,030,005,010,001,001");
  enemy.transform().SetPosition({0, 3, 0});
  ASSERT_TRUE(b.Cast(7, "rival"));
  auto* theirs = LiveTestShots(b.engine, 7).back();
  EXPECT_EQ(theirs->pos, 1);
  EXPECT_FLOAT_EQ(theirs->Dmg, 48);
  theirs->OnTriggerEnter(*b.Fighter().object().GetComponent<engine::Collider>());
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), 50 - 44);
}

TEST(EffectRules, LifetimeEndsAShotThatHitsNothing) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  b.Find("Trainer").SetActive(false);
  ASSERT_TRUE(b.Cast(7));
  auto* shot = LiveTestShots(b.engine, 7).at(0);
  const int lifetime = shot->Duration;
  b.Step(lifetime * 60 - 2);
  EXPECT_EQ(LiveTestShots(b.engine, 7).size(), 1u);
  b.Step(3);
  EXPECT_TRUE(LiveTestShots(b.engine, 7).empty());
}

TEST(EffectRules, TimeScaleZeroFreezesShots) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  ASSERT_TRUE(b.Cast(10));  // the spinning axe
  auto* axe = LiveTestShots(b.engine, 10).at(0);
  b.Step(1);
  b.engine.time().timeScale = 0;
  const engine::Vec3 at = axe->transform().Position();
  const float angle = axe->transform().EulerAngles().z;
  b.Step(400);
  EXPECT_EQ(axe->transform().Position().y, at.y);
  EXPECT_EQ(axe->transform().EulerAngles().z, angle);
  EXPECT_EQ(LiveTestShots(b.engine, 10).size(), 1u);
}

TEST(EffectRules, RootingHoldsAndReleasesTheCaster) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  PlayerControllerOffline& f = b.Fighter();
  const float free = f.Realspd;
  auto root = [&b](const char* caster) {
    return FighterGuard::Root(MakeCastContext(b.engine, caster).Fighter());
  };
  FighterGuard first = root(BattleFixture::kPlayer);
  EXPECT_EQ(f.spd, 0);
  EXPECT_FLOAT_EQ(first.saved(), free);
  FighterGuard second = root(BattleFixture::kPlayer);  // overlapping: saves the free speed
  EXPECT_FLOAT_EQ(second.saved(), free);
  f.spd = 0.25f;  // whatever it holds meanwhile
  first.GiveBack();
  EXPECT_FLOAT_EQ(f.spd, free);
  second.GiveBack();
  EXPECT_FLOAT_EQ(f.spd, free);

  // Any other caster is the opponent: rooting it stops its `spd`, the release gives it back.
  ASSERT_TRUE(b.AddOpponent());
  PlayerController& opponent = b.Opponent();
  opponent.spd = opponent.Realspd;
  FighterGuard held = root("rival");
  EXPECT_EQ(opponent.spd, 0);
  EXPECT_FLOAT_EQ(held.saved(), opponent.Realspd);
  EXPECT_FLOAT_EQ(f.spd, free);
  held.GiveBack();
  EXPECT_FLOAT_EQ(opponent.spd, opponent.Realspd);

  // Its controller is looked for among the opponent's classes only, so a local fighter's class
  // on another caster's object is neither rooted nor released.
  PlayerControllerOffline& rival = AddRival(b, "other", {0, 3, 0});
  rival.Realspd = 2;
  rival.spd = 2;
  FighterGuard saved = root("other");
  EXPECT_FALSE(saved.holding());
  EXPECT_EQ(rival.spd, 2);
  EXPECT_EQ(f.spd, free);
  saved.GiveBack();
  EXPECT_EQ(rival.spd, 2);
}

}  // namespace
}  // namespace skirmish::battle
