// The sacred cross: where it stands on each side, its one hit, the rooting for its fade, and the
// caster freed however it ends.
#include "skills/effects/sacred_cross.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_tuning.h"
#include "engine/render/sprite_renderer.h"
#include "profile/profile_keys.h"
#include "skills/effects/cross_tuning.h"
#include "skills/effects/testing/effects_battle.h"

namespace skirmish::effects {
namespace {

using testing::EffectsBattle;
namespace keys = profile::keys;
namespace tune = battle::tuning;

TEST(SacredCross, StandsThreeUnitsTowardTheOtherEndOnEitherSide) {
  struct Side {
    engine::Vec3 from;
    float dy;
    float turn;
  };
  const Side sides[] = {{tune::kLocalFighterStart, 3, 0}, {tune::kPointUp, -3, 180}};
  for (const Side& s : sides) {
    SCOPED_TRACE(s.dy);
    EffectsBattle b;
    b.Start();
    b.Fighter().transform().SetPosition(s.from + engine::Vec3{0.4f, 0, 0.5f});
    auto& cross = b.CastLive<SacredCross<16>>(16);
    const engine::Vec3 at = cross.transform().Position();
    EXPECT_FLOAT_EQ(at.x, s.from.x + 0.4f);
    EXPECT_FLOAT_EQ(at.y, s.from.y + s.dy);
    EXPECT_FLOAT_EQ(at.z, 0);
    EXPECT_NEAR(std::fabs(cross.transform().EulerAngles().z), s.turn, 1e-3f);
  }
}

TEST(SacredCross, HitsOnceWhileFadingAndHoldsItsCasterUntilTheFadeEnds) {
  EffectsBattle b;
  b.Start();
  b.profile().SetString(keys::kStatsFight, "005,010,005,020,005,010,001,001");  // Atk 10, Mag 20
  const float free = b.Fighter().Realspd;
  // Three units below the dummy: the cross stands on it.
  b.Fighter().transform().SetPosition(tune::kTrainerStart + engine::Vec3{0, -3, 0});
  auto& cross = b.CastLive<SacredCross<16>>(16);
  EXPECT_FLOAT_EQ(cross.dmg, 39);
  EXPECT_FLOAT_EQ(b.Fighter().spd, 0);
  b.Step(2);
  EXPECT_EQ(b.Dummy().hits(), 1);
  EXPECT_FLOAT_EQ(b.Dummy().lastShown(), 39 - 5 - 5 + 1);  // type 3 against def 5 and res 5
  // It stays, fading, and hits nothing more.
  const auto* sprite = cross.object().GetComponent<engine::SpriteRenderer>();
  b.Step(int(tuning::kCrosses[0].fadeTime * 30));
  EXPECT_EQ(b.Count<SacredCross<16>>(), 1u);
  EXPECT_LT(sprite->color.a, 0.6f);
  EXPECT_GT(sprite->color.a, 0.4f);
  EXPECT_EQ(b.Dummy().hits(), 1);
  EXPECT_FLOAT_EQ(b.Fighter().spd, 0);
  b.Step(int(tuning::kCrosses[0].fadeTime * 30) + 2);
  EXPECT_EQ(b.Count<SacredCross<16>>(), 0u);
  EXPECT_FLOAT_EQ(b.Fighter().spd, free);
}

TEST(SacredCross, ACrossWithoutAFadeTimeEndsAtOnceAndFreesItsCaster) {
  EffectsBattle b;
  b.Start();
  const float free = b.Fighter().Realspd;
  // A template with no fade time ends at once instead of dividing by zero.
  engine::Object& made =
      b.engine.Instantiate("SkillsPrefabsOffline/SacredCross", b.Fighter().transform().Position());
  auto& quick = *made.GetComponent<SacredCross<16>>();
  quick.fadeTime = 0;
  quick.Start(battle::MakeCastContext(b.engine, battle::testing::BattleFixture::kPlayer));
  b.Step(1);
  EXPECT_EQ(b.Count<SacredCross<16>>(), 0u);
  EXPECT_FLOAT_EQ(b.Fighter().spd, free);
}

}  // namespace
}  // namespace skirmish::effects
