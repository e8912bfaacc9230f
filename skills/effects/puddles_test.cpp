// The toxic flask and its puddle: the flight and burst, one puddle whatever ends the flight, the
// ticks that hurt and shrink it.
#include "skills/effects/puddles.h"

#include <gtest/gtest.h>

#include "battle/battle_tuning.h"
#include "battle/radius_damage.h"
#include "engine/core/object_ref.h"
#include "engine/physics/collider.h"
#include "profile/profile_keys.h"
#include "skills/effects/testing/effects_battle.h"

namespace skirmish::effects {
namespace {

using testing::EffectsBattle;
namespace keys = profile::keys;
constexpr float kTicks = 0.75f * 60;  // frames a tick lasts

float FlaskDmg(const engine::Object& o) {
  if (auto* f = o.GetComponent<Flask<13>>()) return f->Dmg;
  if (auto* f = o.GetComponent<Flask<37>>()) return f->Dmg;
  if (auto* f = o.GetComponent<Flask<79>>()) return f->Dmg;
  if (auto* f = o.GetComponent<Flask<108>>()) return f->Dmg;
  return -1;
}
void StartPuddleOn(engine::Object& o, float dmg, engine::Vec3 at) {
  const std::string caster = battle::testing::BattleFixture::kPlayer;
  if (auto* p = o.GetComponent<Puddle<13>>()) p->Start(dmg, at, caster);
  if (auto* p = o.GetComponent<Puddle<37>>()) p->Start(dmg, at, caster);
  if (auto* p = o.GetComponent<Puddle<79>>()) p->Start(dmg, at, caster);
  if (auto* p = o.GetComponent<Puddle<108>>()) p->Start(dmg, at, caster);
}

TEST(Puddles, TheFlaskBurstsOnTheDummyIntoOnePuddleThatHurtsOnceATick) {
  EffectsBattle b;
  b.Start();
  b.profile().SetString(keys::kStatsFight, "005,005,005,020,005,010,001,001");  // Mag 20
  auto& flask = b.CastLive<Flask<13>>(13);
  EXPECT_FLOAT_EQ(flask.Dmg, 16);
  EXPECT_EQ(flask.pos, 2);  // from the near end: toward +y
  const float y = flask.transform().Position().y;
  b.Step(5);
  EXPECT_GT(flask.transform().Position().y, y);
  EXPECT_EQ(b.Dummy().hits(), 0);

  b.Step(75);  // it reaches the dummy and bursts there
  ASSERT_EQ(b.Count<Flask<13>>(), 0u);
  ASSERT_EQ(b.Count<Puddle<13>>(), 1u);
  Puddle<13>& puddle = *b.Live<Puddle<13>>().front();
  EXPECT_NEAR(puddle.transform().EulerAngles().z, 0, 1e-4f);  // unturned, though the flask spun
  EXPECT_EQ(b.Dummy().hits(), 1);              // the puddle's first hit; the flask hurt no one
  EXPECT_FLOAT_EQ(b.Dummy().lastShown(), 12);  // type 2 against the dummy's res 5: 16 - 5 + 1

  // The dummy stands in the middle of it all its life, however small it gets.
  b.Find("Trainer").transform().SetPosition(puddle.transform().Position());
  auto& radius = *puddle.object().GetComponent<battle::RadiusDamage>();
  const float startRadius = radius.radius;
  b.Step(int(kTicks * 3) + 1);
  EXPECT_EQ(b.Dummy().hits(), 4);  // one a tick, standing in it all along
  EXPECT_NEAR(radius.radius, startRadius - 0.03f, 1e-5f);
  EXPECT_NEAR(puddle.transform().localScale.x, 1.5f - 0.3f, 1e-5f);

  b.Step(int(kTicks * 12) + 5);  // 15 ticks in all, then it is gone
  EXPECT_EQ(b.Count<Puddle<13>>(), 0u);
  EXPECT_EQ(b.Dummy().hits(), 15);
}

TEST(Puddles, AFlaskThatTouchesNothingBurstsWhereItIsOnce) {
  EffectsBattle b;
  b.Start();
  engine::Object& dummy = b.Find("Trainer");
  engine::Collider& dummyBody = *dummy.GetComponent<engine::BoxCollider>();
  dummy.SetActive(false);
  auto& flask = b.CastLive<Flask<13>>(13);
  b.Step(int(flask.Duration * 60) - 1);
  ASSERT_EQ(b.Count<Puddle<13>>(), 0u);
  const engine::Vec3 at = flask.transform().Position();
  // A contact with the dummy's body and the timer both asking for the burst: one puddle.
  flask.OnTriggerEnter(dummyBody);
  flask.OnTriggerEnter(dummyBody);
  b.Step(3);
  ASSERT_EQ(b.Count<Puddle<13>>(), 1u);
  EXPECT_NEAR(b.Live<Puddle<13>>().front()->transform().Position().y, at.y, 0.2f);
}

TEST(Puddles, TheThrowersOwnFloorNeverTakesTheTicksHit) {
  EffectsBattle b;
  b.Start();
  ASSERT_TRUE(b.AddOpponent());
  // A puddle under both the thrower and its opponent: only the opponent is hurt, every tick.
  b.Fighter().transform().SetPosition({-20, -34, 0});
  b.Opponent().transform().SetPosition({-20.2f, -34, 0});
  engine::Object& made = b.engine.Instantiate("SkillsPrefabsOffline/ToxicPuddle", {-20.1f, -34, 0});
  auto& puddle = *made.GetComponent<Puddle<13>>();
  puddle.Start(30, {-20.1f, -34, 0}, battle::testing::BattleFixture::kPlayer);
  const float fighter = b.Fighter().health.CurrentVal();
  const float opponent = b.Opponent().health.CurrentVal();
  b.Step(int(kTicks * 2) + 2);
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), fighter);
  EXPECT_FLOAT_EQ(b.Opponent().health.CurrentVal(), opponent - 3 * (30 - 4 + 1));  // res 4
}

// The members' rows: the flask's damage from its stat, then its puddle's damage type, shrinking
// (its danger radius past 0 too) and ticks, on a dummy standing in the middle of it all its life.
TEST(Puddles, EachPairsDamageTypeRadiusAndTicks) {
  struct Case {
    int id;
    const char* puddle;  // its template
    float flaskDmg;      // from Atk 10, Mag 20
    float shown;         // a hit of 20 against the dummy's def 0, res 5
    float radiusStep;
    int ticks;
  };
  const Case cases[] = {
      {13, "ToxicPuddle", 16, 16, 0.01f, 15},
      {37, "Acid", 12.5f, 21, 0.01f, 15},
      {79, "CircleOfPain", 27, 16, 0.01f, 15},
      {108, "Consecration", 29, 16, 0.032f, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EffectsBattle b;
    b.Start();
    b.profile().SetString(keys::kStatsFight, "005,010,005,020,005,010,001,001");
    b.Dummy().def = 0;
    ASSERT_TRUE(b.Cast(c.id));
    engine::Object* flask = b.engine.Objects().back();
    EXPECT_FLOAT_EQ(FlaskDmg(*flask), c.flaskDmg);
    b.engine.Destroy(flask);

    const engine::Vec3 at = b.Dummy().transform().Position();
    engine::Object& made =
        b.engine.Instantiate(std::string("SkillsPrefabsOffline/") + c.puddle, at);
    StartPuddleOn(made, 20, at);
    auto& radius = *made.GetComponent<battle::RadiusDamage>();
    radius.radius = 0.02f;  // soon below 0, where it goes on falling
    const float startRadius = radius.radius;
    b.Step(int(kTicks * 5) + 1);
    EXPECT_NEAR(radius.radius, startRadius - 5 * c.radiusStep, 1e-5f);
    EXPECT_FLOAT_EQ(b.Dummy().lastShown(), c.shown);
    const engine::ObjectRef ref(made);
    int frames = int(kTicks * 5) + 1;
    while (ref && frames < 2000) b.Step(1), ++frames;
    EXPECT_NEAR(frames / kTicks, c.ticks, 0.05f);
    EXPECT_EQ(b.Dummy().hits(), c.ticks);  // one a tick, the first as it was made
  }
}

}  // namespace
}  // namespace skirmish::effects
