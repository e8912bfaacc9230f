// The volley spawners: what each makes (pieces, directions or offsets, damage, where), when, and
// that a caster it holds still is freed however the volley ends.
#include "skills/shots/volley_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_tuning.h"
#include "battle/cast_context.h"
#include "battle/effect_registry.h"
#include "battle/skill_table.h"
#include "skills/shots/testing/volley_fixture.h"

namespace skirmish::shots {
namespace {

using testing::LiveFlight;
using testing::LivePieces;
using testing::SpawnerLives;
using testing::VolleyFixture;
namespace bt = battle::tuning;
namespace keys = profile::keys;

constexpr std::string_view kAtk10Mag20 = "005,010,005,020,005,010,001,001";

// What one piece of a volley was started with.
struct Made {
  float dmg;
  float dx;  // its direction's x, or a homing piece's offset from the caster
  engine::Vec3 at;
};

std::vector<Made> Pieces(VolleyFixture& b, int skill, engine::Vec3 from) {
  const bool homing = testing::PieceRowOf(skill).extra.rule == PieceRule::Homing;
  std::vector<Made> out;
  for (const LiveFlight& p : LivePieces(b, skill))
    out.push_back({p.flight->Dmg,
                   homing ? p.object->transform().Position().x - from.x : p.flight->Dir.x, from});
  return out;
}

struct VolleyCase {
  int skill;
  std::vector<float> dx;  // in the order made, on the frame of the cast
  float dmg;              // with attack 10 and magic 20
  bool fromCasterNow;     // made where the caster stands (else where the cast was made)
};

TEST(VolleySpawners, EachMemberMakesItsFanWithOneDamage) {
  // clang-format off
  const VolleyCase cases[] = {
      {1, {0.22f, -0.22f, 0.55f, -0.55f}, 11, false}, {3, {0, -0.55f, 0.55f}, 10, true},
      {4, {0.75f, -0.4f, 0.4f, -0.75f, 0}, 11, false}, {12, {0, 0.55f, -0.55f}, 13, true},
      {15, {3, -3, 1, -1}, 24, true}, {18, {0, 0.55f, -0.55f}, 26, false},
      {19, {-0.25f, -0.55f, 0.55f, 0.25f, 0}, 12, true}, {26, {0, 0.45f, -0.45f}, 32, false},
      {30, {0.35f, 0.15f, -0.15f, -0.35f}, 45, false},
      {34, {0, -0.25f, 0.25f, -0.55f, 0.55f}, 15, true}, {38, {-0.85f, 0, -0.5f, -0.25f}, 8, true},
      {40, {0.65f, -0.65f, 0.35f, -0.35f, 1, -1, -0.1f, 0.1f}, 13, false},
      {68, {3, -3, 1, -1, 6, -6}, 28, true}, {70, {0, -0.35f, 0.35f}, 50, true},
      {71, {0.65f, -0.65f, 0.35f, -0.35f, 0}, 15, false}, {73, {0.65f, 0.45f, 0.25f, 0.05f}, 14.5f, true},
      {82, {0, -0.45f, 0.45f, -0.85f, 0.85f}, 15.5f, true}, {21, {2, -2}, 14, false},
      {53, {0, -1.85f, 1.85f}, 26, true}, {66, {0, 0.55f, -0.55f}, 10, true},
      {75, {1, -1}, 16.5f, false}, {92, {0.3f, 0.1f, -0.1f, -0.3f}, 17.5f, false},
      {94, {0.3f, -0.15f, 0.15f, -0.3f}, 13.5f, false}, {98, {0.6f, -0.6f}, 34, false},
  };
  // clang-format on

  for (const VolleyCase& c : cases) {
    SCOPED_TRACE(c.skill);
    VolleyFixture b;
    b.Start();
    b.Find("Trainer").SetActive(false);
    b.profile().SetString(keys::kStatsFight, kAtk10Mag20);
    b.profile().SetString(keys::kEnemyStats, "005,090,005,090,005,010,001,001");  // not read
    const engine::Vec3 castAt = b.Fighter().transform().Position();
    const float free = b.Fighter().spd;
    const bool holds = c.skill == 82;  // the sword dance: its own test below
    ASSERT_TRUE(b.Cast(c.skill));
    EXPECT_EQ(b.Fighter().spd, holds ? 0 : free);
    const std::vector<Made> made = Pieces(b, c.skill, castAt);
    ASSERT_EQ(made.size(), c.dx.size());
    for (size_t i = 0; i < made.size(); ++i) {
      EXPECT_NEAR(made[i].dx, c.dx[i], 1e-5) << "piece " << i;
      EXPECT_FLOAT_EQ(made[i].dmg, c.dmg) << "piece " << i;
    }
    b.Step(1);
    // Those with more waves to come wait for them; the others are gone.
    const bool waves =
        c.skill == 3 || c.skill == 19 || c.skill == 38 || c.skill == 73 || c.skill == 82;
    EXPECT_EQ(SpawnerLives(b, c.skill), waves);
    EXPECT_EQ(b.Fighter().spd, holds ? 0 : free);
  }
}

TEST(VolleySpawners, TheirClassesAndEntriesAreTheSkillTablesRows) {
  VolleyFixture b;
  for (const VolleyRow& row : rows::kVolleys) {
    SCOPED_TRACE(row.className);
    // Every spawner, the skill table's, the companion's and the raid boss's, starts by its class
    // and entry names.
    EXPECT_TRUE(battle::EffectRegistry::Of(b.engine).Has(row.className, row.entry));
    const battle::SkillRow* skill = battle::FindSkill(row.id);
    ASSERT_NE(skill, nullptr);
    if (skill->behaviourClass != row.className) {
      // Fired by a companion, not cast from a slot: the companion's skill names that volley.
      EXPECT_EQ(skill->kind, battle::SkillKind::Pet);
      continue;
    }
    EXPECT_EQ(skill->startMethod, row.entry);
    EXPECT_EQ(skill->templatePath, row.templatePath);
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
  EXPECT_EQ(b.Live<Piece<3>>().size(), 3u);
  b.Fighter().spd = 0;
  const engine::Vec3 movedTo = bt::kLocalFighterStart + engine::Vec3{1.5f, 0.5f, 0};
  b.Fighter().transform().SetPosition(movedTo);
  b.Step(int(0.85f * 60) - 2);
  EXPECT_EQ(b.Live<Piece<3>>().size(), 3u);
  b.Step(3);
  const auto daggers = b.Live<Piece<3>>();
  ASSERT_EQ(daggers.size(), 5u);
  for (size_t i = 3; i < 5; ++i) {
    EXPECT_NEAR(daggers[i]->Dir.x, i == 3 ? -0.25f : 0.25f, 1e-6);
    EXPECT_FLOAT_EQ(daggers[i]->Dmg, 10);
    // Made this frame where the caster now stands (it has flown one frame since).
    EXPECT_NEAR(daggers[i]->transform().Position().y, movedTo.y, 0.1f);
    EXPECT_NEAR(daggers[i]->transform().Position().x, movedTo.x, 0.1f);
  }
  b.Step(1);
  EXPECT_FALSE(SpawnerLives(b, 3));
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
  const auto arrows = b.Live<Piece<4>>();
  ASSERT_EQ(arrows.size(), 5u);
  b.Step(30);
  for (Piece<4>* a : arrows) {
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
  const auto ghosts = b.Live<Piece<15>>();
  ASSERT_EQ(ghosts.size(), 4u);
  for (Piece<15>* g : ghosts) {
    EXPECT_FLOAT_EQ(g->transform().Position().y, at.y);
    EXPECT_EQ(g->playerTarget.Get(), &b.Find("Trainer"));
  }
  b.Step(600);
  EXPECT_EQ(b.Dummy().hits(), 4);
  EXPECT_FLOAT_EQ(b.Dummy().lastShown(), 25);  // 1.2 x 20, less res 0, plus 1
}

// Every piece a volley has made so far, counted by watching each frame, as some live shorter than
// the stream.
struct Watch {
  int skill;
  std::set<uint64_t> seen;
  size_t Step(VolleyFixture& b, int frames) {
    for (int i = 0; i <= frames; ++i) {
      if (i > 0) b.Step(1);
      for (const LiveFlight& p : LivePieces(b, skill)) seen.insert(p.object->id());
    }
    return seen.size();
  }
};

// The streams hold their caster still: free at the moment of the last piece, at the speed it had,
// and freed too when the spawner is ended early, with no piece after that.
TEST(VolleySpawners, StreamsHoldTheirCasterUntilTheLastPieceOrTheirEnd) {
  struct Case {
    int skill;
    int pieces;
    int lastBatch;  // pieces made together at the end
    float lastAt;   // seconds after the cast
    float freeAt;   // the caster walks again
  };
  const Case cases[] = {
      {45, 6, 1, 1.5f, 1.5f},    {46, 5, 1, 1.2f, 1.2f},  {55, 20, 1, 3.8f, 4.0f},
      {61, 20, 1, 3.8f, 4.0f},   {82, 15, 5, 3.0f, 3.0f}, {93, 30, 1, 4.35f, 4.5f},
      {104, 30, 1, 4.35f, 4.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    {
      VolleyFixture b;
      b.Start();
      b.Find("Trainer").SetActive(false);
      b.Fighter().Realspd = 7;  // its free speed, whatever it moves at now
      ASSERT_TRUE(b.Cast(c.skill));
      Watch made{c.skill, {}};
      EXPECT_GE(made.Step(b, 0), 1u);  // the first at once
      EXPECT_EQ(b.Fighter().spd, 0);
      EXPECT_EQ(made.Step(b, int(c.lastAt * 60) - 3), size_t(c.pieces - c.lastBatch));
      EXPECT_EQ(b.Fighter().spd, 0);
      EXPECT_EQ(made.Step(b, 6), size_t(c.pieces));
      b.Step(int((c.freeAt - c.lastAt) * 60) - 6);
      EXPECT_EQ(b.Fighter().spd, c.freeAt > c.lastAt ? 0 : 7);
      b.Step(6);
      EXPECT_EQ(b.Fighter().spd, 7);
    }
    {
      VolleyFixture b;
      b.Start();
      b.Find("Trainer").SetActive(false);
      const float free = b.Fighter().Realspd;
      ASSERT_TRUE(b.Cast(c.skill));
      Watch made{c.skill, {}};
      const size_t soFar = made.Step(b, 20);
      // Something clears the spawner half-way: the caster walks again and the stream stops.
      testing::CutSpawners(b, c.skill);
      b.Step(1);
      EXPECT_EQ(b.Fighter().spd, free);
      EXPECT_EQ(made.Step(b, 120), soFar);
    }
  }
}

// A piece as it first showed: the frame after the cast it appeared on, its direction's x, damage
// and where it was made.
struct Appeared {
  int frame;
  float dx;
  float dmg;
  engine::Vec3 at;
};
void Record(VolleyFixture& b, int skill, int frame, std::set<uint64_t>& seen,
            std::vector<Appeared>& out) {
  for (const LiveFlight& p : LivePieces(b, skill))
    if (seen.insert(p.object->id()).second)
      out.push_back({frame, p.flight->Dir.x, p.flight->Dmg, p.object->transform().Position()});
}

// The volleys in waves: each wave's fan in order, made in one frame at its time from where the
// caster stands by then, all with the cast's damage; the spawner gone right after the last wave.
// The caster keeps its speed throughout, but for the sword dance, which holds it until its third
// wave. Ended after its first wave, a volley makes no more and holds nobody.
TEST(VolleySpawners, WavesLeaveOnTimeFromWhereTheCasterStandsThen) {
  struct Case {
    int skill;
    std::vector<std::vector<float>> waves;  // dx, wave by wave
    float apart;                            // seconds between waves
    float dmg;                              // attack 10, magic 20
    bool roots;
  };
  const std::vector<float> darts = {-0.25f, -0.55f, 0.55f, 0.25f, 0};
  const std::vector<float> swords = {0, -0.45f, 0.45f, -0.85f, 0.85f};
  const std::vector<float> right = {0.65f, 0.45f, 0.25f, 0.05f};
  const std::vector<float> left = {-0.65f, -0.45f, -0.25f, -0.05f};
  const Case cases[] = {
      {3, {{0, -0.55f, 0.55f}, {-0.25f, 0.25f}}, 0.85f, 10, false},
      {19, {darts, darts}, 0.85f, 12, false},
      {38,
       {{-0.85f, 0, -0.5f, -0.25f}, {0.85f, 0.55f, 0, 0.25f}, {-0.85f, 0, -0.55f, -0.25f}},
       0.65f,
       8,
       false},
      {73, {right, left, right, left}, 1, 14.5f, false},
      {82, {swords, swords, swords}, 1.5f, 15.5f, true},
  };
  constexpr float kFree = 7;
  const engine::Vec3 walk{0.5f, 0.25f, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    const int last = int(std::lround(c.apart * 60 * float(c.waves.size() - 1)));
    {
      VolleyFixture b;
      b.Start();
      b.Find("Trainer").SetActive(false);
      b.profile().SetString(keys::kStatsFight, kAtk10Mag20);
      battle::PlayerControllerOffline& me = b.Fighter();
      me.Realspd = me.spd = kFree;  // no joystick: it stands wherever the test puts it
      ASSERT_TRUE(b.Cast(c.skill));
      std::set<uint64_t> seen;
      std::vector<Appeared> made;
      std::vector<engine::Vec3> stood;  // where the caster stood as each wave left
      std::vector<bool> lives;
      std::vector<float> speed;
      for (int frame = 0; frame <= last + 3; ++frame) {
        if (frame > 0) b.Step(1);
        const size_t before = made.size();
        Record(b, c.skill, frame, seen, made);
        if (made.size() > before) {
          stood.push_back(me.transform().Position());
          me.transform().SetPosition(me.transform().Position() + walk);  // on before the next
        }
        lives.push_back(SpawnerLives(b, c.skill));
        speed.push_back(me.spd);
      }
      ASSERT_EQ(stood.size(), c.waves.size());
      size_t i = 0;
      for (size_t w = 0; w < c.waves.size(); ++w) {
        const int due = int(std::lround(c.apart * 60 * float(w)));
        for (float dx : c.waves[w]) {
          ASSERT_LT(i, made.size());
          SCOPED_TRACE(::testing::Message() << "wave " << w << " piece " << i);
          EXPECT_NEAR(made[i].frame, due, 1);
          EXPECT_NEAR(made[i].dx, dx, 1e-6);
          EXPECT_FLOAT_EQ(made[i].dmg, c.dmg);
          EXPECT_NEAR(Distance(made[i].at, stood[w]), 0, 1e-5);
          ++i;
        }
      }
      EXPECT_EQ(i, made.size());
      // Gone, and a held caster free, in the frame of the last wave.
      const int lastFrame = made.back().frame;
      for (int frame = 0; frame < int(lives.size()); ++frame) {
        SCOPED_TRACE(::testing::Message() << "frame " << frame);
        EXPECT_EQ(lives[size_t(frame)], frame < lastFrame);
        EXPECT_EQ(speed[size_t(frame)], c.roots && frame < lastFrame ? 0 : kFree);
      }
      EXPECT_EQ(me.Realspd, kFree);
    }
    {
      VolleyFixture b;
      b.Start();
      b.Find("Trainer").SetActive(false);
      const float free = b.Fighter().spd;
      ASSERT_TRUE(b.Cast(c.skill));
      std::set<uint64_t> seen;
      std::vector<Appeared> made;
      Record(b, c.skill, 0, seen, made);
      testing::CutSpawners(b, c.skill);
      for (int frame = 1; frame <= last + 60; ++frame) {
        b.Step(1);
        Record(b, c.skill, frame, seen, made);
      }
      EXPECT_EQ(made.size(), c.waves[0].size());
      EXPECT_EQ(b.Fighter().spd, free);
    }
  }
}

// One seeking piece a second, from where the caster stands then, each handed where its target is
// then; the damage read once at the cast.
TEST(VolleySpawners, SeekersLeaveOneASecondAimedAtTheTargetThen) {
  struct Case {
    int skill;
    float dmg;  // attack 10, magic 20
  };
  const Case cases[] = {{96, 15.5f}, {97, 31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    VolleyFixture b;
    b.Start();
    b.profile().SetString(keys::kStatsFight, kAtk10Mag20);
    b.Fighter().spd = 0;
    engine::Object& dummy = b.Find("Trainer");
    ASSERT_TRUE(b.Cast(c.skill));
    b.profile().SetString(keys::kStatsFight, "005,090,005,090,005,010,001,001");  // too late
    std::set<uint64_t> seen;
    for (int second = 0; second < 5; ++second) {
      const LiveFlight* fresh = nullptr;
      const std::vector<LiveFlight> live = LivePieces(b, c.skill);
      for (const LiveFlight& p : live)
        if (seen.insert(p.object->id()).second) fresh = &p;
      ASSERT_NE(fresh, nullptr) << "second " << second;
      EXPECT_EQ(seen.size(), size_t(second + 1));
      EXPECT_EQ(fresh->flight->Dir, dummy.transform().Position());
      EXPECT_NEAR(fresh->object->transform().Position().x, b.Fighter().transform().Position().x,
                  0.2f);
      // The caster and the dummy move before the next one.
      b.Fighter().transform().SetPosition(b.Fighter().transform().Position() +
                                          engine::Vec3{0.5f, 0, 0});
      dummy.transform().SetPosition(dummy.transform().Position() + engine::Vec3{-0.4f, 0, 0});
      if (second < 4) {
        b.Step(58);
        EXPECT_EQ(LivePieces(b, c.skill).size() + b.Dummy().hits(), size_t(second + 1));  // not yet
        b.Step(2);
      }
    }
    EXPECT_FALSE(SpawnerLives(b, c.skill));  // right after the fifth
    b.Step(300);
    EXPECT_EQ(b.Dummy().hits(), 5);
    EXPECT_FLOAT_EQ(b.Dummy().lastShown(), c.dmg - 5 + 1);
  }
}

// Six rotten things at once, from the three templates in turn, each at its own drawn dx; the
// breath's own object stays behind in the scene.
TEST(VolleySpawners, RottenBreathThrowsSixAndStays) {
  VolleyFixture b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  b.profile().SetString(keys::kStatsFight, kAtk10Mag20);
  ASSERT_TRUE(b.Cast(33));
  const auto things = b.Live<Piece<33>>();
  ASSERT_EQ(things.size(), 6u);
  const char* names[] = {"RottenThing(Clone)", "RottenThing2(Clone)", "RottenThing3(Clone)"};
  for (size_t i = 0; i < things.size(); ++i) {
    EXPECT_EQ(things[i]->object().name(), names[i % 3]);
    EXPECT_FLOAT_EQ(things[i]->Dmg, 26);
    EXPECT_GE(things[i]->Dir.x, -0.75f);
    EXPECT_LE(things[i]->Dir.x, 0.75f);
  }
  b.Step(400);
  EXPECT_TRUE(b.Live<Piece<33>>().empty());
  EXPECT_EQ(b.Live<VolleySpawner<33>>().size(), 1u);
}

// The toxic bubbles come half a second apart, from where the caster stands, and the spawner ends
// half a second after the fifth.
TEST(VolleySpawners, ToxicBubblesStreamWithoutHoldingTheCaster) {
  VolleyFixture b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  b.profile().SetString(keys::kStatsFight, kAtk10Mag20);
  const float free = b.Fighter().spd;
  ASSERT_TRUE(b.Cast(103));
  EXPECT_EQ(b.Fighter().spd, free);
  Watch made{103, {}};
  EXPECT_EQ(made.Step(b, 0), 1u);
  EXPECT_FLOAT_EQ(b.Live<Piece<103>>()[0]->trueDmg, 33);  // 1.65 x magic 20
  EXPECT_EQ(made.Step(b, 4 * 30 - 3), 4u);
  EXPECT_EQ(made.Step(b, 6), 5u);
  EXPECT_TRUE(SpawnerLives(b, 103));
  b.Step(30);
  EXPECT_FALSE(SpawnerLives(b, 103));
}

// The blood rain ignores where its caster stands: ten drops, one every 0.95 s, across the band of
// "PointUp" and "PointUpRight" at a fixed height by the caster's side, each moving away from the
// end it starts nearer, drawn pointing back up its path; the spawner ends after the tenth wait.
TEST(VolleySpawners, BloodRainFallsFromFixedHeights) {
  struct Case {
    bool local;
    float y;
    int pos;
    float way;      // along y
    float heading;  // degrees, 0..360
  };
  const Case cases[] = {{true, -28, 1, -1, 0}, {false, -48, 2, 1, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.local);
    VolleyFixture b;
    b.Start();
    b.Find("Trainer").SetActive(false);
    ASSERT_TRUE(b.AddOpponent());
    b.profile().SetString(keys::kStatsFight, kAtk10Mag20);
    b.profile().SetString(keys::kEnemyStats, "005,010,005,040,005,010,001,001");
    const std::string caster = c.local ? VolleyFixture::kPlayer : b.Opponent().object().name();
    ASSERT_TRUE(b.Cast(51, caster));
    Watch made{51, {}};
    EXPECT_EQ(made.Step(b, 0), 1u);
    Piece<51>& drop = *b.Live<Piece<51>>()[0];
    const engine::Vec3 at = drop.transform().Position();
    EXPECT_FLOAT_EQ(at.y, c.y);
    EXPECT_GE(at.x, bt::kPointUp.x);
    EXPECT_LE(at.x, bt::kPointUpRight.x);
    EXPECT_EQ(drop.Dir, (engine::Vec3{0, -1, 0}));
    EXPECT_EQ(drop.pos, c.pos);
    EXPECT_FLOAT_EQ(drop.Dmg, c.local ? 16 : 32);  // 0.8 x magic
    b.Step(10);
    EXPECT_NEAR(drop.transform().Position().y - at.y, c.way * drop.spd * 10 / 60, 1e-3);
    EXPECT_NEAR(std::fmod(drop.transform().EulerAngles().z + 720, 360), c.heading, 0.05f);
    EXPECT_EQ(made.Step(b, int(8.55f * 60) - 13), 9u);
    EXPECT_EQ(made.Step(b, 6), 10u);
    EXPECT_TRUE(SpawnerLives(b, 51));
    b.Step(int(0.95f * 60));
    EXPECT_FALSE(SpawnerLives(b, 51));
  }
}

// A companion starts the horn volley where it stands with its caster's context from there: three
// horns from that point, each with half the caster's attack.
TEST(VolleySpawners, TheCompanionsHornsLeaveFromTheCompanion) {
  VolleyFixture b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  b.profile().SetString(keys::kStatsFight, kAtk10Mag20);
  const engine::Vec3 companion = bt::kArenaCentre + engine::Vec3{1.5f, -1, 0};
  engine::Object& volley = b.engine.Instantiate("SkillsPrefabsOffline/Trihorn", companion);
  const battle::CastContext cast =
      battle::MakeCastContext(b.engine, VolleyFixture::kPlayer).From(b.engine, companion);
  ASSERT_TRUE(battle::EffectRegistry::Of(b.engine).Start(volley, "Trihorn", "StartHorns", cast));
  const auto horns = b.Live<Piece<76>>();
  ASSERT_EQ(horns.size(), 3u);
  const float dx[] = {0, -0.25f, 0.25f};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(horns[i]->transform().Position(), companion);
    EXPECT_FLOAT_EQ(horns[i]->Dir.x, dx[i]);
    EXPECT_FLOAT_EQ(horns[i]->Dmg, 5);
  }
}

// A new volley is its row: one that fires another skill's piece names it, and the registration
// walking its table gives it its template and entry.
inline constexpr float kPairFan[] = {0.3f, -0.3f};
inline constexpr Wave kPairWaves[] = {{kPairFan}};
// clang-format off
inline constexpr VolleyRow kNewVolleys[] = {
    {900, "PairOfDaggers", "StartPair", "", "SkillsPrefabsOffline/PairOfDaggers", {.atk = 2}, MadeAt::OwnPosition, kPairWaves, 0, 0, 0, 0, false, false, false, false, false, 0, 0, {}, 3},
};
// clang-format on

TEST(VolleySpawners, ANewVolleyIsItsRow) {
  VolleyFixture b;
  RegisterVolleyTable<kNewVolleys>(b.engine);
  b.Start();
  b.Find("Trainer").SetActive(false);
  b.profile().SetString(keys::kStatsFight, kAtk10Mag20);
  const engine::Vec3 at = b.Fighter().transform().Position();
  engine::Object& volley = b.engine.Instantiate("SkillsPrefabsOffline/PairOfDaggers", at);
  const battle::CastContext cast = battle::MakeCastContext(b.engine, VolleyFixture::kPlayer);
  ASSERT_TRUE(
      battle::EffectRegistry::Of(b.engine).Start(volley, "PairOfDaggers", "StartPair", cast));
  const auto daggers = b.Live<Piece<3>>();
  ASSERT_EQ(daggers.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(daggers[i]->Dir.x, kPairFan[i]);
    EXPECT_FLOAT_EQ(daggers[i]->Dmg, 20);  // 2 x attack 10
  }
  using PairOfDaggers = VolleyKit<kNewVolleys, 900>;
  EXPECT_TRUE(b.Live<PairOfDaggers>().empty());  // gone once they are made
}

TEST(VolleySpawners, StreamDirectionsAreDrawnInTheirClosedRange) {
  VolleyFixture b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  ASSERT_TRUE(b.Cast(45));
  b.Step(100);
  const auto rocks = b.Live<Piece<45>>();
  ASSERT_EQ(rocks.size(), 6u);
  for (Piece<45>* r : rocks) {
    EXPECT_GE(r->Dir.x, -0.75f);
    EXPECT_LE(r->Dir.x, 0.75f);
  }
  EXPECT_NE(rocks[0]->Dir.x, rocks[1]->Dir.x);
}

}  // namespace
}  // namespace skirmish::shots
