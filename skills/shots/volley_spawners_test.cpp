// The volley spawners: what each makes (pieces, directions or offsets, damage, where), when, and
// that a caster it holds still is freed however the volley ends.
#include "skills/shots/volley_spawners.h"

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
      {19,
       {-0.25f, -0.55f, 0.55f, 0.25f, 0},
       12,
       true,
       &Pieces<DartOffline>,
       &Lives<PiercingDartsOffline>},
      {26, {0, 0.45f, -0.45f}, 32, false, &Pieces<IceShardOffline>, &Lives<IceStormOffline>},
      {30,
       {0.35f, 0.15f, -0.15f, -0.35f},
       45,
       false,
       &Pieces<SharpedAirOffline>,
       &Lives<CuttingAirOffline>},
      {34,
       {0, -0.25f, 0.25f, -0.55f, 0.55f},
       15,
       true,
       &Pieces<SwordlightOffline>,
       &Lives<PenitenceOffline>},
      {38, {-0.85f, 0, -0.5f, -0.25f}, 8, true, &Pieces<Needle>, &Lives<NeedleBarrage>},
      {40,
       {0.65f, -0.65f, 0.35f, -0.35f, 1, -1, -0.1f, 0.1f},
       13,
       false,
       &Pieces<ArrowAlluvium>,
       &Lives<AlluviumOffline>},
      {68, {3, -3, 1, -1, 6, -6}, 28, true, &Pieces<GhoulOffline>, &Lives<NightmareOffline>},
      {70, {0, -0.35f, 0.35f}, 50, true, &Pieces<HammerLight>, &Lives<JugdmentOffline>},
      {71,
       {0.65f, -0.65f, 0.35f, -0.35f, 0},
       15,
       false,
       &Pieces<RuneOffline>,
       &Lives<SacredRunesOffline>},
      {73, {0.65f, 0.45f, 0.25f, 0.05f}, 14.5f, true, &Pieces<Chakram>, &Lives<ChakramsWaves>},
      {82,
       {0, -0.45f, 0.45f, -0.85f, 0.85f},
       15.5f,
       true,
       &Pieces<DancingSword>,
       &Lives<SwordDance>},
      {21, {2, -2}, 14, false, &Pieces<CurvedBladeOffline>, &Lives<TwinBladesOffline>},
      {53, {0, -1.85f, 1.85f}, 26, true, &Pieces<Beam>, &Lives<LightBeamsOffline>},
      {66, {0, 0.55f, -0.55f}, 10, true, &Pieces<ScreamOffline>, &Lives<EchoscreamOffline>},
      {75, {1, -1}, 16.5f, false, &Pieces<HalfmoonOffline>, &Lives<HalfmoonpairOffline>},
      {92, {0.3f, 0.1f, -0.1f, -0.3f}, 17.5f, false, &Pieces<CrimsonDagger>, &Lives<CrimsonDeath>},
      {94, {0.3f, -0.15f, 0.15f, -0.3f}, 13.5f, false, &Pieces<Rouken>, &Lives<RoukenStorm>},
      {98, {0.6f, -0.6f}, 34, false, &Pieces<Nitrofire>, &Lives<NitrofireTwins>},
  };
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
    const std::vector<Made> made = c.made(b, castAt);
    ASSERT_EQ(made.size(), c.dx.size());
    for (size_t i = 0; i < made.size(); ++i) {
      EXPECT_NEAR(made[i].dx, c.dx[i], 1e-5) << "piece " << i;
      EXPECT_FLOAT_EQ(made[i].dmg, c.dmg) << "piece " << i;
    }
    b.Step(1);
    // Those with more waves to come wait for them; the others are gone.
    const bool waves =
        c.skill == 3 || c.skill == 19 || c.skill == 38 || c.skill == 73 || c.skill == 82;
    EXPECT_EQ(c.spawnerLives(b), waves);
    EXPECT_EQ(b.Fighter().spd, holds ? 0 : free);
  }
}

TEST(VolleySpawners, TheirClassesAndEntriesAreTheSkillTablesRows) {
  VolleyFixture b;
  const VolleyRow* rows[] = {&kShurikensRow,  &kDaggerRainRow,   &kMultishotRow, &kGutturalRoarRow,
                             &kMinighostsRow, &kPurifierFireRow, &kAvalancheRow, &kArsenalRow};
  for (const VolleyRow* row : rows) {
    SCOPED_TRACE(row->className);
    // Every spawner, the skill table's and the companion's, starts by its class and entry names.
    EXPECT_TRUE(battle::EffectRegistry::Of(b.engine).Has(row->className, row->entry));
    if (row->skill == 0) continue;  // fired by a companion, not cast from a slot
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

// Every piece a volley has made so far, counted by watching each frame, as some live shorter than
// the stream.
struct Watch {
  std::vector<engine::Object*> (*live)(VolleyFixture&);
  std::set<uint64_t> seen;
  size_t Step(VolleyFixture& b, int frames) {
    for (int i = 0; i <= frames; ++i) {
      if (i > 0) b.Step(1);
      for (engine::Object* o : live(b)) seen.insert(o->id());
    }
    return seen.size();
  }
};
template <typename Piece>
std::vector<engine::Object*> Count(VolleyFixture& b) {
  std::vector<engine::Object*> out;
  for (Piece* p : b.Live<Piece>()) out.push_back(&p->object());
  return out;
}
template <typename Spawner>
void Cut(VolleyFixture& b) {
  for (Spawner* s : b.Live<Spawner>()) b.engine.Destroy(&s->object());
}

// The streams hold their caster still: free at the moment of the last piece, at the speed it had,
// and freed too when the spawner is ended early, with no piece after that.
TEST(VolleySpawners, StreamsHoldTheirCasterUntilTheLastPieceOrTheirEnd) {
  struct Case {
    int skill;
    int pieces;
    int lastBatch;  // pieces made together at the end
    float lastAt;   // seconds after the cast
    float freeAt;   // the caster walks again
    std::vector<engine::Object*> (*live)(VolleyFixture&);
    void (*cut)(VolleyFixture&);
  };
  const Case cases[] = {
      {45, 6, 1, 1.5f, 1.5f, &Count<RockOffline>, &Cut<AvalancheOffline>},
      {46, 5, 1, 1.2f, 1.2f, &Count<Weapon>, &Cut<Arsenal>},
      {55, 20, 1, 3.8f, 4.0f, &Count<Thunderbird>, &Cut<Chidori>},
      {61, 20, 1, 3.8f, 4.0f, &Count<TiamatFlame>, &Cut<TiamatBreath>},
      {82, 15, 5, 3.0f, 3.0f, &Count<DancingSword>, &Cut<SwordDance>},
      {93, 30, 1, 4.35f, 4.5f, &Count<Superchakram>, &Cut<SteelRain>},
      {104, 30, 1, 4.35f, 4.5f, &Count<DeathSoul>, &Cut<PathToDeath>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    {
      VolleyFixture b;
      b.Start();
      b.Find("Trainer").SetActive(false);
      b.Fighter().Realspd = 7;  // its free speed, whatever it moves at now
      ASSERT_TRUE(b.Cast(c.skill));
      Watch made{c.live, {}};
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
      Watch made{c.live, {}};
      const size_t soFar = made.Step(b, 20);
      // Something clears the spawner half-way: the caster walks again and the stream stops.
      c.cut(b);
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
template <typename Piece>
void Record(VolleyFixture& b, int frame, std::set<uint64_t>& seen, std::vector<Appeared>& out) {
  for (Piece* p : b.Live<Piece>())
    if (seen.insert(p->object().id()).second)
      out.push_back({frame, p->Dir.x, p->Dmg, p->transform().Position()});
}

// The volleys in waves: each wave's fan in order, made in one frame at its time from where the
// caster stands by then, all with the cast's damage; the spawner gone right after the last wave.
// The caster keeps its speed throughout, but for the sword dance, which holds it until its third
// wave. Ended after its first wave, a volley makes no more and holds nobody.
TEST(VolleySpawners, WavesLeaveOnTimeFromWhereTheCasterStandsThen) {
  using Recorder = void (*)(VolleyFixture&, int, std::set<uint64_t>&, std::vector<Appeared>&);
  struct Case {
    int skill;
    std::vector<std::vector<float>> waves;  // dx, wave by wave
    float apart;                            // seconds between waves
    float dmg;                              // attack 10, magic 20
    bool roots;
    Recorder record;
    bool (*spawnerLives)(VolleyFixture&);
    void (*cut)(VolleyFixture&);
  };
  const std::vector<float> darts = {-0.25f, -0.55f, 0.55f, 0.25f, 0};
  const std::vector<float> swords = {0, -0.45f, 0.45f, -0.85f, 0.85f};
  const std::vector<float> right = {0.65f, 0.45f, 0.25f, 0.05f};
  const std::vector<float> left = {-0.65f, -0.45f, -0.25f, -0.05f};
  const Case cases[] = {
      {3,
       {{0, -0.55f, 0.55f}, {-0.25f, 0.25f}},
       0.85f,
       10,
       false,
       &Record<DaggerOffline>,
       &Lives<DaggerRainOffline>,
       &Cut<DaggerRainOffline>},
      {19,
       {darts, darts},
       0.85f,
       12,
       false,
       &Record<DartOffline>,
       &Lives<PiercingDartsOffline>,
       &Cut<PiercingDartsOffline>},
      {38,
       {{-0.85f, 0, -0.5f, -0.25f}, {0.85f, 0.55f, 0, 0.25f}, {-0.85f, 0, -0.55f, -0.25f}},
       0.65f,
       8,
       false,
       &Record<Needle>,
       &Lives<NeedleBarrage>,
       &Cut<NeedleBarrage>},
      {73,
       {right, left, right, left},
       1,
       14.5f,
       false,
       &Record<Chakram>,
       &Lives<ChakramsWaves>,
       &Cut<ChakramsWaves>},
      {82,
       {swords, swords, swords},
       1.5f,
       15.5f,
       true,
       &Record<DancingSword>,
       &Lives<SwordDance>,
       &Cut<SwordDance>},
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
        c.record(b, frame, seen, made);
        if (made.size() > before) {
          stood.push_back(me.transform().Position());
          me.transform().SetPosition(me.transform().Position() + walk);  // on before the next
        }
        lives.push_back(c.spawnerLives(b));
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
      c.record(b, 0, seen, made);
      c.cut(b);
      for (int frame = 1; frame <= last + 60; ++frame) {
        b.Step(1);
        c.record(b, frame, seen, made);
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
    std::vector<engine::Object*> (*live)(VolleyFixture&);
    engine::Vec3 (*aim)(engine::Object&);
    bool (*spawnerLives)(VolleyFixture&);
  };
  const Case cases[] = {
      {96, 15.5f, &Count<ArrowTeledirected>,
       [](engine::Object& o) { return o.GetComponent<ArrowTeledirected>()->Dir; },
       &Lives<Telearrows>},
      {97, 31, &Count<RayLaser>, [](engine::Object& o) { return o.GetComponent<RayLaser>()->Dir; },
       &Lives<LaserRays>},
  };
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
      const std::vector<engine::Object*> live = c.live(b);
      engine::Object* fresh = nullptr;
      for (engine::Object* o : live)
        if (seen.insert(o->id()).second) fresh = o;
      ASSERT_NE(fresh, nullptr) << "second " << second;
      EXPECT_EQ(seen.size(), size_t(second + 1));
      EXPECT_EQ(c.aim(*fresh), dummy.transform().Position());
      EXPECT_NEAR(fresh->transform().Position().x, b.Fighter().transform().Position().x, 0.2f);
      // The caster and the dummy move before the next one.
      b.Fighter().transform().SetPosition(b.Fighter().transform().Position() +
                                          engine::Vec3{0.5f, 0, 0});
      dummy.transform().SetPosition(dummy.transform().Position() + engine::Vec3{-0.4f, 0, 0});
      if (second < 4) {
        b.Step(58);
        EXPECT_EQ(c.live(b).size() + b.Dummy().hits(), size_t(second + 1));  // not yet
        b.Step(2);
      }
    }
    EXPECT_FALSE(c.spawnerLives(b));  // right after the fifth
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
  const auto things = b.Live<RottenThingOffline>();
  ASSERT_EQ(things.size(), 6u);
  const char* names[] = {"RottenThing(Clone)", "RottenThing2(Clone)", "RottenThing3(Clone)"};
  for (size_t i = 0; i < things.size(); ++i) {
    EXPECT_EQ(things[i]->object().name(), names[i % 3]);
    EXPECT_FLOAT_EQ(things[i]->Dmg, 26);
    EXPECT_GE(things[i]->Dir.x, -0.75f);
    EXPECT_LE(things[i]->Dir.x, 0.75f);
  }
  b.Step(400);
  EXPECT_TRUE(b.Live<RottenThingOffline>().empty());
  EXPECT_EQ(b.Live<RottenBreathOffline>().size(), 1u);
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
  Watch made{&Count<BubbleToxic>, {}};
  EXPECT_EQ(made.Step(b, 0), 1u);
  EXPECT_FLOAT_EQ(b.Live<BubbleToxic>()[0]->trueDmg, 33);  // 1.65 x magic 20
  EXPECT_EQ(made.Step(b, 4 * 30 - 3), 4u);
  EXPECT_EQ(made.Step(b, 6), 5u);
  EXPECT_FALSE(b.Live<ToxicBubbles>().empty());
  b.Step(30);
  EXPECT_TRUE(b.Live<ToxicBubbles>().empty());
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
    Watch made{&Count<BloodOffline>, {}};
    EXPECT_EQ(made.Step(b, 0), 1u);
    BloodOffline& drop = *b.Live<BloodOffline>()[0];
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
    EXPECT_FALSE(b.Live<BloodRainOffline>().empty());
    b.Step(int(0.95f * 60));
    EXPECT_TRUE(b.Live<BloodRainOffline>().empty());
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
  const auto horns = b.Live<Horn>();
  ASSERT_EQ(horns.size(), 3u);
  const float dx[] = {0, -0.25f, 0.25f};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(horns[i]->transform().Position(), companion);
    EXPECT_FLOAT_EQ(horns[i]->Dir.x, dx[i]);
    EXPECT_FLOAT_EQ(horns[i]->Dmg, 5);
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
