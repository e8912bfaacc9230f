// The egg fairy: its place beside its caster, its side's sprite, its darts at its period, and
// standing still while the game does.
#include "skills/effects/companions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_tuning.h"
#include "engine/render/sprite_renderer.h"
#include "skills/effects/testing/effects_battle.h"
#include "skills/shots/self_cast_shots.h"

namespace skirmish::effects {
namespace {

using testing::EffectsBattle;
namespace tune = battle::tuning;

TEST(Companions, TheFairyTakesItsSidesSpriteAndAnOffsetBesideItsCaster) {
  struct Side {
    engine::Vec3 from;
    int dir;
    std::string_view sprite;
  };
  const Side sides[] = {{tune::kLocalFighterStart, -1, "SkillsAnimated/EggFairyBack"},
                        {tune::kPointUp, 1, "SkillsAnimated/EggFairyFront"}};
  for (const Side& s : sides) {
    SCOPED_TRACE(s.dir);
    EffectsBattle b;
    b.Start();
    b.Fighter().transform().SetPosition(s.from);
    for (int i = 0; i < 20; ++i) {
      auto& fairy = b.CastLive<EggFairyOffline>(9);
      EXPECT_EQ(fairy.dir, s.dir);
      EXPECT_EQ(fairy.object().GetComponent<engine::SpriteRenderer>()->sprite->path, s.sprite);
      EXPECT_EQ(fairy.transform().Position(), s.from);
      EXPECT_GE(std::fabs(fairy.randx), 0.75f);
      EXPECT_LE(std::fabs(fairy.randx), 1.25f);
      EXPECT_LE(std::fabs(fairy.randy), 0.25f);
    }
  }
}

TEST(Companions, TheFairyFollowsWithoutOvershootAndFiresEveryTwoSeconds) {
  EffectsBattle b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  const engine::Vec3 caster = b.Fighter().transform().Position();
  auto& fairy = b.CastLive<EggFairyOffline>(9);
  const engine::Vec3 target = caster + engine::Vec3{fairy.randx, fairy.randy, 0};
  b.Step(1);
  // The first dart leaves on its first frame, from where the caster stood.
  ASSERT_EQ(b.Count<shots::MagicDartOffline>(), 1u);
  EXPECT_EQ(b.Live<shots::MagicDartOffline>().front()->nameplay,
            battle::testing::BattleFixture::kPlayer);
  float gap = engine::Distance(fairy.transform().Position(), target);
  for (int i = 0; i < 100; ++i) {
    b.Step(1);
    const float now = engine::Distance(fairy.transform().Position(), target);
    ASSERT_LE(now, gap);
    gap = now;
  }
  EXPECT_LT(gap, 0.1f);
  b.Step(25);  // 2 s after the first: the second
  EXPECT_EQ(b.Count<shots::MagicDartOffline>(), 2u);

  // While the game stands still it neither moves nor fires.
  b.engine.time().timeScale = 0;
  const engine::Vec3 held = fairy.transform().Position();
  b.Fighter().transform().SetPosition(caster + engine::Vec3{2, 1, 0});
  b.Step(300);
  EXPECT_EQ(fairy.transform().Position(), held);
}

TEST(Companions, ItsDartsHitTheDummyForTheCastersMagic) {
  EffectsBattle b;
  b.Start();
  b.profile().SetString(profile::keys::kStatsFight, "005,005,005,050,005,010,001,001");  // Mag 50
  auto& fairy = b.CastLive<EggFairyOffline>(9);
  // Stand so that the fairy's place lies straight below the dummy.
  b.Fighter().transform().SetPosition(tune::kTrainerStart +
                                      engine::Vec3{-fairy.randx, -3 - fairy.randy, 0});
  fairy.transform().SetPosition(tune::kTrainerStart + engine::Vec3{0, -3, 0});
  b.Step(200);
  EXPECT_GE(b.Dummy().hits(), 1);
  EXPECT_FLOAT_EQ(b.Dummy().lastShown(), 0.3f * 50 - 5 + 1);  // type 2 against res 5
}

}  // namespace
}  // namespace skirmish::effects
