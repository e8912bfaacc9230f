// The egg fairy: its place beside its caster, its side's sprite, its darts at its period, and
// standing still while the game does.
#include "skills/effects/companions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "battle/battle_tuning.h"
#include "engine/render/sprite_renderer.h"
#include "skills/effects/testing/effects_battle.h"
#include "skills/shots/shot_rows.h"

namespace skirmish::effects {
namespace {

using testing::EffectsBattle;
using testing::Newest;
namespace tune = battle::tuning;

void Offsets(const engine::Object& o, float& randx, float& randy) {
  auto take = [&](const auto* c) {
    if (c != nullptr) randx = c->randx, randy = c->randy;
  };
  take(o.GetComponent<Companion<9>>());
  take(o.GetComponent<Companion<23>>());
  take(o.GetComponent<Companion<42>>());
  take(o.GetComponent<Companion<64>>());
  take(o.GetComponent<Companion<76>>());
  take(o.GetComponent<Companion<106>>());
}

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
      auto& fairy = b.CastLive<Companion<9>>(9);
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
  auto& fairy = b.CastLive<Companion<9>>(9);
  const engine::Vec3 target = caster + engine::Vec3{fairy.randx, fairy.randy, 0};
  b.Step(1);
  // The first dart leaves on its first frame, from where the caster stood.
  ASSERT_EQ(b.Count<shots::Shot<9>>(), 1u);
  EXPECT_EQ(b.Live<shots::Shot<9>>().front()->nameplay, battle::testing::BattleFixture::kPlayer);
  float gap = engine::Distance(fairy.transform().Position(), target);
  for (int i = 0; i < 100; ++i) {
    b.Step(1);
    const float now = engine::Distance(fairy.transform().Position(), target);
    ASSERT_LE(now, gap);
    gap = now;
  }
  EXPECT_LT(gap, 0.1f);
  b.Step(25);  // 2 s after the first: the second
  EXPECT_EQ(b.Count<shots::Shot<9>>(), 2u);

  // While the game stands still it neither moves nor fires.
  b.engine.time().timeScale = 0;
  const engine::Vec3 held = fairy.transform().Position();
  b.Fighter().transform().SetPosition(caster + engine::Vec3{2, 1, 0});
  b.Step(300);
  EXPECT_EQ(fairy.transform().Position(), held);
}

TEST(Companions, EachShotReadsItsCastersStatsAsTheyAreWhenItLeaves) {
  EffectsBattle b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  b.profile().SetString(profile::keys::kStatsFight, "005,005,005,020,005,010,001,001");  // Mag 20
  ASSERT_TRUE(b.Cast(9));
  b.Step(1);
  ASSERT_EQ(b.Count<shots::Shot<9>>(), 1u);
  EXPECT_FLOAT_EQ(b.Live<shots::Shot<9>>().front()->Dmg, 0.3f * 20);
  ASSERT_TRUE(b.Cast(44));  // Mag +10 after the companion
  b.Step(125);
  ASSERT_EQ(b.Count<shots::Shot<9>>(), 2u);
  EXPECT_FLOAT_EQ(b.Live<shots::Shot<9>>().back()->Dmg, 0.3f * 30);
  EXPECT_FLOAT_EQ(b.Live<shots::Shot<9>>().front()->Dmg, 0.3f * 20);  // already flying
}

TEST(Companions, ItsDartsHitTheDummyForTheCastersMagic) {
  EffectsBattle b;
  b.Start();
  b.profile().SetString(profile::keys::kStatsFight, "005,005,005,050,005,010,001,001");  // Mag 50
  auto& fairy = b.CastLive<Companion<9>>(9);
  // Stand so that the fairy's place lies straight below the dummy.
  b.Fighter().transform().SetPosition(tune::kTrainerStart +
                                      engine::Vec3{-fairy.randx, -3 - fairy.randy, 0});
  fairy.transform().SetPosition(tune::kTrainerStart + engine::Vec3{0, -3, 0});
  b.Step(200);
  EXPECT_GE(b.Dummy().hits(), 1);
  EXPECT_FLOAT_EQ(b.Dummy().lastShown(), 0.3f * 50 - 5 + 1);  // type 2 against res 5
}

// The members' rows: the form of the y offset, the children's drawing order by side, the shot
// each fires and its period.
TEST(Companions, EachMembersOffsetChildrenShotAndPeriod) {
  struct Case {
    int id;
    bool pushed;  // y offset pushed away from 0
    int frontOrder, backOrder;
    std::string_view shot;  // the template its shots are made from, as named in the scene
    float period;
    size_t pieces = 1;  // objects of that name each shot makes
  };
  const Case cases[] = {
      {9, false, 0, 0, "MagicDart(Clone)", 2},
      {23, true, 0, 0, "Spike(Clone)", 2},
      {42, false, 22, 33, "Fireballdraco(Clone)", 1.5f},
      {64, true, 0, 0, "Ram(Clone)", 1.5f},
      {106, false, 22, 33, "GuardianShot(Clone)", 5},
      {76, true, 0, 0, "Horn(Clone)", 4, 3},  // its volley: three horns at a time
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    for (bool far : {false, true}) {
      EffectsBattle b;
      b.Start();
      b.Find("Trainer").SetActive(false);
      b.Fighter().transform().SetPosition(far ? tune::kPointUp : tune::kLocalFighterStart);
      ASSERT_TRUE(b.Cast(c.id));
      engine::Object& companion = Newest(b);
      if (c.frontOrder != 0) {
        ASSERT_EQ(companion.ChildCount(), 2u);
        for (size_t i = 0; i < 2; ++i)
          EXPECT_EQ(companion.GetChild(i)->GetComponent<engine::SpriteRenderer>()->sortingOrder,
                    far ? c.frontOrder : c.backOrder);
      }
      // Every shot made so far, gone or not (a shot may live shorter than the period).
      std::set<uint64_t> made;
      auto shots = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
          b.Step(1);
          for (engine::Object* o : b.engine.Objects())
            if (o->name() == c.shot) made.insert(o->id());
        }
        return made.size();
      };
      EXPECT_EQ(shots(1), c.pieces);
      EXPECT_EQ(shots(int(c.period * 60) - 5), c.pieces);
      EXPECT_EQ(shots(8), 2 * c.pieces);
    }
    // The offsets, over many casts: x always 0.75 to 1.25 aside; y by its form.
    EffectsBattle b;
    b.Start();
    for (int i = 0; i < 40; ++i) {
      ASSERT_TRUE(b.Cast(c.id));
      float randx = 0, randy = 0;
      Offsets(Newest(b), randx, randy);
      EXPECT_GE(std::fabs(randx), 0.75f);
      EXPECT_LE(std::fabs(randx), 1.25f);
      if (c.pushed)
        EXPECT_TRUE((randy >= -0.75f && randy <= -0.5f) || (randy > 0.25f && randy <= 0.5f))
            << randy;
      else
        EXPECT_LE(std::fabs(randy), 0.25f);
    }
  }
}

}  // namespace
}  // namespace skirmish::effects
