// The volley spawners: what each makes (pieces, directions or offsets, damage, where), when, and
// that a caster it holds still is freed however the volley ends.
#include "skills/shots/volley_spawners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_tuning.h"
#include "battle/skill_table.h"
#include "skills/shots/testing/volley_fixture.h"

namespace skirmish::shots {
namespace {

using testing::VolleyFixture;
namespace bt = battle::tuning;
namespace keys = profile::keys;

constexpr std::string_view kAtk10Mag20 = "005,010,005,020,005,010,001,001";

// What one piece of a volley was started with.
struct Made {
  float dmg;
  float dx;  // its direction's x, or a ghost's offset from the caster
  engine::Vec3 at;
};

template <typename Piece>
std::vector<Made> Pieces(VolleyFixture& b, engine::Vec3 from) {
  std::vector<Made> out;
  for (Piece* p : b.Live<Piece>()) {
    if constexpr (requires { p->Dir; })
      out.push_back({p->Dmg, p->Dir.x, from});
    else
      out.push_back({p->Dmg, p->transform().Position().x - from.x, from});
  }
  return out;
}

struct VolleyCase {
  int skill;
  std::vector<float> dx;  // in the order made, on the frame of the cast
  float dmg;              // with attack 10 and magic 20
  bool fromCasterNow;     // made where the caster stands (else where the cast was made)
  std::vector<Made> (*made)(VolleyFixture&, engine::Vec3);
  bool (*spawnerLives)(VolleyFixture&);
};

template <typename Spawner>
bool Lives(VolleyFixture& b) {
  return !b.Live<Spawner>().empty();
}

TEST(VolleySpawners, EachMemberMakesItsFanWithOneDamage) {
  const VolleyCase cases[] = {
      {1,
       {0.22f, -0.22f, 0.55f, -0.55f},
       11,
       false,
       &Pieces<ShurikenOffline>,
       &Lives<ShurikensOffline>},
      {3, {0, -0.55f, 0.55f}, 10, true, &Pieces<DaggerOffline>, &Lives<DaggerRainOffline>},
      {4,
       {0.75f, -0.4f, 0.4f, -0.75f, 0},
       11,
       false,
       &Pieces<ArrowOffline>,
       &Lives<MultishotOffline>},
      {12, {0, 0.55f, -0.55f}, 13, true, &Pieces<RoarOffline>, &Lives<GutturalRoarOffline>},
      {15, {3, -3, 1, -1}, 24, true, &Pieces<GhostOffline>, &Lives<MinighostsOffline>},
      {18, {0, 0.55f, -0.55f}, 26, false, &Pieces<FlameOffline>, &Lives<PurifierFireOffline>},
  };
  for (const VolleyCase& c : cases) {
    SCOPED_TRACE(c.skill);
    VolleyFixture b;
    b.Start();
    b.Find("Trainer").SetActive(false);
    b.profile().SetString(keys::kStatsFight, kAtk10Mag20);
    b.profile().SetString(keys::kEnemyStats, "005,090,005,090,005,010,001,001");  // not read
    const engine::Vec3 castAt = b.Fighter().transform().Position();
    ASSERT_TRUE(b.Cast(c.skill));
    const std::vector<Made> made = c.made(b, castAt);
    ASSERT_EQ(made.size(), c.dx.size());
    for (size_t i = 0; i < made.size(); ++i) {
      EXPECT_NEAR(made[i].dx, c.dx[i], 1e-5) << "piece " << i;
      EXPECT_FLOAT_EQ(made[i].dmg, c.dmg) << "piece " << i;
    }
    b.Step(1);
    const bool waves = c.skill == 3;  // the dagger rain waits for its second volley
    EXPECT_EQ(c.spawnerLives(b), waves);
  }
}

TEST(VolleySpawners, TheirClassesAndEntriesAreTheSkillTablesRows) {
  const VolleyRow* rows[] = {&kShurikensRow,  &kDaggerRainRow,   &kMultishotRow, &kGutturalRoarRow,
                             &kMinighostsRow, &kPurifierFireRow, &kAvalancheRow, &kArsenalRow};
  for (const VolleyRow* row : rows) {
    SCOPED_TRACE(row->className);
    const battle::SkillRow* skill = battle::FindSkill(row->skill);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->behaviourClass, row->className);
    EXPECT_EQ(skill->startMethod, row->entry);
    EXPECT_EQ(skill->templatePath, "SkillsPrefabsOffline/" + std::string(row->spawnerTemplate));
  }
}

// Where the pieces start: the spawner's own spot or the caster's spot at each piece, and the
// second dagger volley from wherever the caster has gone by then.
TEST(VolleySpawners, DaggerRainFollowsItsCasterToItsSecondVolley) {
  VolleyFixture b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  b.profile().SetString(keys::kStatsFight, kAtk10Mag20);
  ASSERT_TRUE(b.Cast(3));
  EXPECT_EQ(b.Live<DaggerOffline>().size(), 3u);
  b.Fighter().spd = 0;
  const engine::Vec3 movedTo = bt::kLocalFighterStart + engine::Vec3{1.5f, 0.5f, 0};
  b.Fighter().transform().SetPosition(movedTo);
  b.Step(int(0.85f * 60) - 2);
  EXPECT_EQ(b.Live<DaggerOffline>().size(), 3u);
  b.Step(3);
  const auto daggers = b.Live<DaggerOffline>();
  ASSERT_EQ(daggers.size(), 5u);
  for (size_t i = 3; i < 5; ++i) {
    EXPECT_NEAR(daggers[i]->Dir.x, i == 3 ? -0.25f : 0.25f, 1e-6);
    EXPECT_FLOAT_EQ(daggers[i]->Dmg, 10);
    // Made this frame where the caster now stands (it has flown one frame since).
    EXPECT_NEAR(daggers[i]->transform().Position().y, movedTo.y, 0.1f);
    EXPECT_NEAR(daggers[i]->transform().Position().x, movedTo.x, 0.1f);
  }
  b.Step(1);
  EXPECT_TRUE(b.Live<DaggerRainOffline>().empty());
}

TEST(VolleySpawners, AFanFromTheFarEndFliesDownMirroredWithTheOpponentsStats) {
  VolleyFixture b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  ASSERT_TRUE(b.AddOpponent());
  b.profile().SetString(keys::kEnemyStats, "005,020,005,030,005,010,001,001");
  const std::string rival = b.Opponent().object().name();
  const engine::Vec3 from = b.Opponent().transform().Position();
  ASSERT_TRUE(b.Cast(4, rival));
  const auto arrows = b.Live<ArrowOffline>();
  ASSERT_EQ(arrows.size(), 5u);
  b.Step(30);
  for (ArrowOffline* a : arrows) {
    EXPECT_FLOAT_EQ(a->Dmg, 22);  // 1.1 x the opponent's attack
    EXPECT_EQ(a->pos, 1);
    EXPECT_EQ(a->nameplay, rival);
    const engine::Vec3 moved = a->transform().Position() - from;
    EXPECT_LT(moved.y, 0);
    if (a->Dir.x != 0) {
      EXPECT_LT(moved.x * a->Dir.x, 0);  // along -(dx, 1)
    }
  }
}

// The pieces reach a fighter other than their caster: the opponent's roar hurts the local
// fighter once per piece that touches it, through its defence.
TEST(VolleySpawners, OpponentsVolleyHurtsTheLocalFighter) {
  VolleyFixture b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  ASSERT_TRUE(b.AddOpponent());
  b.profile().SetString(keys::kEnemyStats, "005,040,005,005,005,010,001,001");
  b.Fighter().spd = 0;
  b.Fighter().def = 2;
  b.Fighter().health.maxVal = 1000;
  b.Fighter().health.SetCurrentVal(1000);
  const float before = b.Fighter().health.CurrentVal();
  b.Fighter().transform().SetPosition(bt::kArenaCentre - engine::Vec3{0, 0.5f, 0});
  b.Opponent().transform().SetPosition(bt::kArenaCentre + engine::Vec3{0, 1.5f, 0});
  ASSERT_TRUE(b.Cast(12, b.Opponent().object().name()));
  b.Step(90);
  const float lost = before - b.Fighter().health.CurrentVal();
  // 1.3 x 40 = 52, less def 2, plus 1: each roar that lands takes 51; the middle one must.
  EXPECT_GT(lost, 0);
  EXPECT_EQ(std::fmod(lost, 51.0f), 0);
}

TEST(VolleySpawners, MinighostsStandBesideTheirCasterAndHomeOnTheDummy) {
  VolleyFixture b;
  b.Start();
  b.profile().SetString(keys::kStatsFight, kAtk10Mag20);
  b.Dummy().res = 0;
  const engine::Vec3 at = b.Fighter().transform().Position();
  ASSERT_TRUE(b.Cast(15));
  const auto ghosts = b.Live<GhostOffline>();
  ASSERT_EQ(ghosts.size(), 4u);
  for (GhostOffline* g : ghosts) {
    EXPECT_FLOAT_EQ(g->transform().Position().y, at.y);
    EXPECT_EQ(g->playerTarget.Get(), &b.Find("Trainer"));
  }
  b.Step(600);
  EXPECT_EQ(b.Dummy().hits(), 4);
  EXPECT_FLOAT_EQ(b.Dummy().lastShown(), 25);  // 1.2 x 20, less res 0, plus 1
}

// The streams hold their caster still: free at the moment of the last piece, at the speed it had,
// and freed too when the spawner is ended early, with no piece after that.
TEST(VolleySpawners, StreamsHoldTheirCasterUntilTheLastPieceOrTheirEnd) {
  struct Case {
    int skill;
    int pieces;
    float lastAt;  // seconds after the cast
    size_t (*count)(VolleyFixture&);
    void (*cut)(VolleyFixture&);
  };
  const Case cases[] = {
      {45, 6, 1.5f, [](VolleyFixture& b) { return b.Live<RockOffline>().size(); },
       [](VolleyFixture& b) {
         for (auto* s : b.Live<AvalancheOffline>()) b.engine.Destroy(&s->object());
       }},
      {46, 5, 1.2f, [](VolleyFixture& b) { return b.Live<Weapon>().size(); },
       [](VolleyFixture& b) {
         for (auto* s : b.Live<Arsenal>()) b.engine.Destroy(&s->object());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    {
      VolleyFixture b;
      b.Start();
      b.Find("Trainer").SetActive(false);
      const float free = b.Fighter().Realspd;
      ASSERT_TRUE(b.Cast(c.skill));
      EXPECT_EQ(c.count(b), 1u);  // the first at once
      EXPECT_EQ(b.Fighter().spd, 0);
      b.Step(int(c.lastAt * 60) - 3);
      EXPECT_EQ(b.Fighter().spd, 0);
      EXPECT_EQ(c.count(b), size_t(c.pieces - 1));
      b.Step(6);
      EXPECT_EQ(c.count(b), size_t(c.pieces));
      EXPECT_EQ(b.Fighter().spd, free);
    }
    {
      VolleyFixture b;
      b.Start();
      b.Find("Trainer").SetActive(false);
      const float free = b.Fighter().Realspd;
      ASSERT_TRUE(b.Cast(c.skill));
      b.Step(20);
      const size_t soFar = c.count(b);
      // Something clears the spawner half-way: the caster walks again and the stream stops.
      c.cut(b);
      b.Step(1);
      EXPECT_EQ(b.Fighter().spd, free);
      b.Step(120);
      EXPECT_EQ(c.count(b), soFar);
    }
  }
}

TEST(VolleySpawners, StreamDirectionsAreDrawnInTheirClosedRange) {
  VolleyFixture b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  ASSERT_TRUE(b.Cast(45));
  b.Step(100);
  const auto rocks = b.Live<RockOffline>();
  ASSERT_EQ(rocks.size(), 6u);
  for (RockOffline* r : rocks) {
    EXPECT_GE(r->Dir.x, -0.75f);
    EXPECT_LE(r->Dir.x, 0.75f);
  }
  EXPECT_NE(rocks[0]->Dir.x, rocks[1]->Dir.x);
}

}  // namespace
}  // namespace skirmish::shots
