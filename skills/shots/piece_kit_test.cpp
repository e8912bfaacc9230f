// The pieces a volley fires: side, flight, look, damage type, one hit, lifetime; the homing and
// the seeking pieces.
#include "skills/shots/piece_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_tuning.h"
#include "battle/radius_damage.h"
#include "engine/core/object_ref.h"
#include "engine/math/quat.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "profile/profile_keys.h"
#include "skills/kit/prepared_art.h"
#include "skills/kit/rows.h"
#include "skills/shots/piece_rows.h"
#include "skills/shots/testing/volley_fixture.h"

namespace skirmish::shots {
namespace {

using testing::VolleyFixture;
namespace bt = battle::tuning;
using DaggerOffline = Piece<3>;
using ArrowOffline = Piece<4>;
using GhostOffline = Piece<15>;
using GhoulOffline = Piece<68>;
using CrimsonDagger = Piece<92>;
using ArrowTeledirected = Piece<96>;
using RayLaser = Piece<97>;

// A piece made from the template `name` under "SkillsPrefabsOffline/" (or at the path `name`).
template <typename P>
P& Make(VolleyFixture& b, std::string_view name, engine::Vec3 at, float dmg = 20,
        engine::Vec3 dir = {0.55f, 1, 0}, const std::string& caster = VolleyFixture::kPlayer) {
  const std::string path = name.find('/') == std::string_view::npos
                               ? "SkillsPrefabsOffline/" + std::string(name)
                               : std::string(name);
  engine::Object& o = b.engine.Instantiate(path, at);
  P& piece = *o.GetComponent<P>();
  piece.Start(dmg, dir, caster);
  return piece;
}

float Heading(const engine::Transform& t) { return std::fmod(t.EulerAngles().z + 720, 360); }

// A battle of the two fighters standing still, each with 1,000 health, defence 10 and
// resistance 5; one of them casts at the other.
struct Duel {
  VolleyFixture b;
  battle::PlayerControllerOffline* me = nullptr;
  battle::PlayerController* rival = nullptr;
  bool byOpponent = false;

  // False when the opponent could not be set up.
  bool Open(bool opponentCasts) {
    byOpponent = opponentCasts;
    b.Start();
    b.Find("Trainer").SetActive(false);
    if (!b.AddOpponent()) return false;
    me = &b.Fighter();
    rival = &b.Opponent();
    me->spd = 0;
    rival->spd = rival->Realspd = 0;  // no sidestep
    for (battle::Stat* health : {&me->health, &rival->health}) {
      health->maxVal = 1000;
      health->SetCurrentVal(1000);
    }
    me->def = rival->def = 10;
    me->res = rival->res = 5;
    return true;
  }
  engine::Transform& Caster() { return byOpponent ? rival->transform() : me->transform(); }
  engine::Transform& Victim() { return byOpponent ? me->transform() : rival->transform(); }
  std::string CasterName() {
    return byOpponent ? rival->object().name() : std::string(VolleyFixture::kPlayer);
  }
  float VictimLost() { return 1000 - (byOpponent ? me->health : rival->health).CurrentVal(); }
  float CasterHealth() { return (byOpponent ? rival->health : me->health).CurrentVal(); }
};

struct PieceCase {
  std::string_view name;  // its template's path
  void (*check)(const PieceCase&);
};

// Made at both ends of the arena: side, the way it flies, how it is drawn by its row (turned, or
// spinning its row's degrees a frame), its hit on the dummy with its row's damage type, and that
// it is gone after that one hit.
template <typename Piece>
void CheckPiece(const PieceCase& c) {
  SCOPED_TRACE(c.name);
  constexpr int kType = Piece::kRow.type;
  constexpr float kSpin = Piece::kRow.extra.spin;
  struct End {
    engine::Vec3 at;
    int pos;
    float way;  // +1 up the arena along (dx, 1), -1 down it along -(dx, 1)
    float turned;
  };
  const End ends[] = {{bt::kLocalFighterStart, 2, 1, 61.189f - 90 + 360},  // atan2(1, 0.55) - 90
                      {bt::kTrainerStart + engine::Vec3{0, 0.5f, 0}, 1, -1, 61.189f + 90}};
  for (const End& end : ends) {
    VolleyFixture b;
    b.Start();
    b.Find("Trainer").SetActive(false);
    Piece& p = Make<Piece>(b, c.name, end.at);
    EXPECT_EQ(p.pos, end.pos);
    b.Step(30);
    const engine::Vec3 moved = p.transform().Position() - end.at;
    const float len = std::sqrt(0.55f * 0.55f + 1);
    EXPECT_NEAR(moved.x, end.way * 0.55f / len * p.spd / 2, 1e-3);
    EXPECT_NEAR(moved.y, end.way * 1 / len * p.spd / 2, 1e-3);
    if (kSpin == 0)
      EXPECT_NEAR(Heading(p.transform()), std::fmod(end.turned, 360), 0.05f);
    else
      EXPECT_NEAR(Heading(p.transform()), std::fmod(kSpin * 30, 360), 0.05f);
  }
  // Against a dummy with def 10 and res 5 each damage type shows its own amount.
  VolleyFixture b;
  b.Start();
  b.Dummy().def = 10;
  b.Dummy().res = 5;
  Make<Piece>(b, c.name, bt::kArenaCentre - engine::Vec3{0, 0.5f, 0}, 20, {0, 1, 0});
  b.Step(120);
  EXPECT_EQ(b.Dummy().hits(), 1);
  const float shown[] = {20, 11, 16, 6};  // true; less def; less res; less both (each + 1)
  EXPECT_FLOAT_EQ(b.Dummy().lastShown(), shown[kType]);
  EXPECT_TRUE(b.Live<Piece>().empty());
  // The fighters take the same amounts: the opponent's piece through the local fighter's own
  // controller, the local fighter's through the opponent's, once, flying past its own caster.
  for (const bool byOpponent : {true, false}) {
    SCOPED_TRACE(byOpponent ? "the opponent's piece" : "the local fighter's piece");
    Duel d;
    ASSERT_TRUE(d.Open(byOpponent));
    // The piece starts on the caster's side of the victim and must cross the caster first.
    const engine::Vec3 start = bt::kArenaCentre + engine::Vec3{0, byOpponent ? 0.5f : -0.5f, 0};
    d.Victim().SetPosition(bt::kArenaCentre);
    d.Caster().SetPosition(start);
    Make<Piece>(d.b, c.name, start, 20, {0, 1, 0}, d.CasterName());
    d.b.Step(120);
    EXPECT_FLOAT_EQ(d.VictimLost(), shown[kType]);
    EXPECT_FLOAT_EQ(d.CasterHealth(), 1000);
    EXPECT_TRUE(d.b.Live<Piece>().empty());
  }
}

// One test a look of each plain piece, so each is its own CTest entry: a check builds five
// battle scenes.
template <std::size_t I>
void AddPlainPiece(std::vector<PieceCase>& out) {
  using P = Piece<rows::kPieces[I].id, rows::kPieces[I].n>;
  constexpr const PieceExtra& x = P::kRow.extra;
  if constexpr (x.rule == PieceRule::Straight && x.ownAtk == 0 && !x.reversed) {
    out.push_back({P::kRow.look.templatePath, &CheckPiece<P>});
    for (const PieceLook& look : x.more) out.push_back({look.templatePath, &CheckPiece<P>});
  }
}
std::vector<PieceCase> PlainPieceCases() {
  std::vector<PieceCase> out;
  kit::ForEachRow<rows::kPieces>([&out](auto i) { AddPlainPiece<decltype(i)::value>(out); });
  return out;
}

class ShotPieceMembers : public ::testing::TestWithParam<PieceCase> {};

TEST_P(ShotPieceMembers, FliesDrawsAndHitsByItsRow) { GetParam().check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, ShotPieceMembers, ::testing::ValuesIn(PlainPieceCases()),
                         [](const ::testing::TestParamInfo<PieceCase>& row) {
                           return std::string(kit::TemplateName(row.param.name));
                         });

// A crimson dagger ignores the damage it is handed: it reads its caster's attack at its own start
// and deals 1.75 times it as true damage, never healing a fighter when the attack is negative.
TEST(ShotPieces, CrimsonDaggersWorkOutTheirOwnTrueDamage) {
  VolleyFixture b;
  b.Start();
  b.Dummy().def = 10;
  b.Dummy().res = 5;
  b.profile().SetString(profile::keys::kStatsFight, "005,020,005,005,005,010,001,001");
  const engine::Vec3 below = bt::kArenaCentre - engine::Vec3{0, 0.5f, 0};
  auto& first = Make<CrimsonDagger>(b, "CrimsonDagger", below, 99, {0, 1, 0});
  EXPECT_FLOAT_EQ(first.Dmg, 35);
  b.profile().SetString(profile::keys::kStatsFight, "005,040,005,005,005,010,001,001");
  EXPECT_FLOAT_EQ(Make<CrimsonDagger>(b, "CrimsonDagger", below, 99, {0, 1, 0}).Dmg, 70);
  b.Step(120);
  EXPECT_EQ(b.Dummy().hits(), 2);
  EXPECT_FLOAT_EQ(b.Dummy().lastShown(), 70);  // unreduced by defence or resistance

  // The opponent's negative attack: its dagger takes nothing from the fighter and gives nothing.
  b.Find("Trainer").SetActive(false);
  ASSERT_TRUE(b.AddOpponent());
  b.profile().SetString(profile::keys::kEnemyStats, "005,-12,005,005,005,010,001,001");
  b.Fighter().spd = 0;
  const float before = b.Fighter().health.CurrentVal();
  Make<CrimsonDagger>(b, "CrimsonDagger",
                      b.Fighter().transform().Position() + engine::Vec3{0, 1.5f, 0}, 99, {0, 1, 0},
                      b.Opponent().object().name());
  b.Step(60);
  EXPECT_TRUE(b.Live<CrimsonDagger>().empty());
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), before);
}

TEST(ShotPieces, PassThroughTheirCasterAndHitOnceEach) {
  VolleyFixture b;
  b.Start();
  const engine::Vec3 at = b.Fighter().transform().Position();
  // Made inside the caster's own body, two side by side: both fly on to the dummy.
  Make<DaggerOffline>(b, "Dagger", at, 20, {0, 1, 0});
  Make<DaggerOffline>(b, "Dagger", at, 20, {0, 1, 0});
  b.Step(5);
  EXPECT_EQ(b.Live<DaggerOffline>().size(), 2u);
  b.Step(120);
  EXPECT_EQ(b.Dummy().hits(), 2);  // one each, never a second
  EXPECT_TRUE(b.Live<DaggerOffline>().empty());
}

TEST(ShotPieces, LifetimeInGameTime) {
  VolleyFixture b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  auto& p = Make<ArrowOffline>(b, "Arrow", bt::kLocalFighterStart);
  const int frames = p.Duration * 60;
  b.Step(frames - 2);
  EXPECT_EQ(b.Live<ArrowOffline>().size(), 1u);
  // A finished battle freezes it: no flight, no end.
  b.engine.time().timeScale = 0;
  const engine::Vec3 still = p.transform().Position();
  b.Step(300);
  EXPECT_EQ(b.Live<ArrowOffline>().size(), 1u);
  EXPECT_EQ(p.transform().Position(), still);
  b.engine.time().timeScale = 1;
  b.Step(4);
  EXPECT_TRUE(b.Live<ArrowOffline>().empty());
}

// A battle scene draws the pictures of the pieces of the volleys in play as it is built, each
// once: the pieces a cast makes carry them, and no cast draws.
TEST(ShotPieces, PicturesOfThePiecesInPlayAreDrawnWhenTheSceneIsBuilt) {
  VolleyFixture b;
  std::multiset<std::string> drawn;
  b.engine.assets().RegisterSpriteFamily(
      std::string(kPieceSpritePrefix),
      [&drawn](std::string_view path) -> std::optional<engine::Sprite> {
        drawn.emplace(path);
        engine::Sprite s;
        s.image = std::make_shared<engine::Image>(2, 2);
        s.path = std::string(path);
        return s;
      });
  b.profile().SetString(profile::keys::kSkills, "046,071,000,000,000,000");  // arsenal, runes
  b.Start();
  const std::multiset<std::string> prepared = drawn;
  EXPECT_EQ(prepared.size(), 3u + 5u);  // the three weapons, the five runes
  for (const std::string& path : prepared) EXPECT_EQ(prepared.count(path), 1u) << path;
  b.Find("Trainer").SetActive(false);
  ASSERT_TRUE(b.Cast(71));
  ASSERT_TRUE(b.Cast(46));
  b.Step(120);  // the arsenal's stream
  EXPECT_EQ(drawn, prepared);
  for (const auto* r : b.Live<engine::SpriteRenderer>())
    if (r->object().CompareTag("AttackObject")) {
      const std::string& name = r->object().name();  // its template's, and "(Clone)"
      ASSERT_NE(r->sprite, nullptr) << name;
      EXPECT_EQ(r->sprite->path, std::string(kPieceSpritePrefix) + name.substr(0, name.find('(')));
    }
}

TEST(ShotPieces, TemplatesCarryTheirDangerRadiusAndValues) {
  VolleyFixture b;
  b.Start();
  for (const PieceRow& row : rows::kPieces)
    for (std::size_t k = 0; k <= row.extra.more.size(); ++k) {
      const PieceLook& look = k == 0 ? row.look : row.extra.more[k - 1];
      SCOPED_TRACE(look.templatePath);
      engine::Object& o = b.engine.Instantiate(look.templatePath);
      EXPECT_TRUE(o.CompareTag("AttackObject"));
      const auto* danger = o.GetComponent<battle::RadiusDamage>();
      ASSERT_NE(danger, nullptr);
      EXPECT_FLOAT_EQ(danger->radius, look.radius);
      EXPECT_FLOAT_EQ(danger->radius, o.GetComponent<engine::CircleCollider>()->radius);
      // Only pieces that end on other skill effects meet one another; the raid boss's shards,
      // which clear them, sit on a layer the clearing spares.
      const std::string_view name = kit::TemplateName(look.templatePath);
      const bool endsOnEffects = name == "Ghost" || name == "Ghoul" || name == "ArrowTeledirected";
      const bool clears = name == "IceShardHell";
      EXPECT_EQ(o.layer() == kPieceLayer, !endsOnEffects && !clears);
      if (clears) {
        EXPECT_EQ(o.layer(), kClearingLayer);
      }
      b.engine.Destroy(&o);
    }
}

template <typename P = GhostOffline>
P& MakeHomingAt(VolleyFixture& b, engine::Vec3 at,
                const std::string& caster = VolleyFixture::kPlayer) {
  engine::Object& o = b.engine.Instantiate(P::kRow.look.templatePath, at);
  P& g = *o.GetComponent<P>();
  g.Start(20, {}, caster);
  return g;
}
GhostOffline& MakeGhostAt(VolleyFixture& b, engine::Vec3 at,
                          const std::string& caster = VolleyFixture::kPlayer) {
  return MakeHomingAt<GhostOffline>(b, at, caster);
}

TEST(Ghosts, HomeOnTheDummyAndHitItOnceWithMagic) {
  VolleyFixture b;
  b.Start();
  b.Dummy().def = 60;  // blows would show 1
  b.Dummy().res = 0;
  // Beside the dummy, far off its line: it still comes to it, and hurts it once by magic.
  GhostOffline& g = MakeGhostAt(b, b.Dummy().transform().Position() + engine::Vec3{3, -2, 0});
  EXPECT_EQ(g.playerTarget.Get(), &b.Find("Trainer"));
  b.Step(240);
  EXPECT_EQ(b.Dummy().hits(), 1);
  EXPECT_FLOAT_EQ(b.Dummy().lastShown(), 21);  // 20 - res 0 + 1
  EXPECT_TRUE(b.Live<GhostOffline>().empty());
}

template <typename P>
P& MakeSeeker(VolleyFixture& b, std::string_view name, engine::Vec3 at, engine::Vec3 point) {
  return Make<P>(b, name, at, 20, point);
}

// Which pieces another skill effect ends: ghosts pass through ghosts and ghouls through ghouls, a
// ghost and a ghoul end each other, any other effect ends either; the seeking arrow ends on any
// effect but another seeking arrow; the laser and the plain pieces fly through them all. The
// piece that ends one is unhurt and unspent.
TEST(ShotPieces, WhichPiecesOtherSkillEffectsEnd) {
  struct Left {
    size_t ghosts, ghouls, arrows, lasers, daggers;
  };
  struct Case {
    const char* what;
    void (*make)(VolleyFixture&, engine::Vec3);
    Left left;
  };
  const Case cases[] = {
      {"two ghosts",
       [](VolleyFixture& b, engine::Vec3 at) {
         MakeHomingAt<GhostOffline>(b, at);
         MakeHomingAt<GhostOffline>(b, at);
       },
       {2, 0, 0, 0, 0}},
      {"two ghouls",
       [](VolleyFixture& b, engine::Vec3 at) {
         MakeHomingAt<GhoulOffline>(b, at);
         MakeHomingAt<GhoulOffline>(b, at);
       },
       {0, 2, 0, 0, 0}},
      {"a ghost and a ghoul",
       [](VolleyFixture& b, engine::Vec3 at) {
         MakeHomingAt<GhostOffline>(b, at);
         MakeHomingAt<GhoulOffline>(b, at);
       },
       {0, 0, 0, 0, 0}},
      {"two ghosts and a dagger",
       [](VolleyFixture& b, engine::Vec3 at) {
         MakeHomingAt<GhostOffline>(b, at);
         MakeHomingAt<GhostOffline>(b, at);
         Make<DaggerOffline>(b, "Dagger", at - engine::Vec3{0, 0.3f, 0}, 20, {0, 1, 0});
       },
       {0, 0, 0, 0, 1}},
      {"two arrows",
       [](VolleyFixture& b, engine::Vec3 at) {
         MakeSeeker<ArrowTeledirected>(b, "ArrowTeledirected", at, at);
         MakeSeeker<ArrowTeledirected>(b, "ArrowTeledirected", at, at);
       },
       {0, 0, 2, 0, 0}},
      {"an arrow and a dagger",
       [](VolleyFixture& b, engine::Vec3 at) {
         MakeSeeker<ArrowTeledirected>(b, "ArrowTeledirected", at, at);
         Make<DaggerOffline>(b, "Dagger", at);
       },
       {0, 0, 0, 0, 1}},
      {"a laser and a dagger",
       [](VolleyFixture& b, engine::Vec3 at) {
         MakeSeeker<RayLaser>(b, "RayLaser", at, at);
         Make<DaggerOffline>(b, "Dagger", at);
       },
       {0, 0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VolleyFixture b;
    b.Start();
    b.Find("Trainer").SetActive(false);  // nothing to chase: the homing ones stand
    c.make(b, bt::kArenaCentre);
    b.Step(20);
    EXPECT_EQ(b.Live<GhostOffline>().size(), c.left.ghosts);
    EXPECT_EQ(b.Live<GhoulOffline>().size(), c.left.ghouls);
    EXPECT_EQ(b.Live<ArrowTeledirected>().size(), c.left.arrows);
    EXPECT_EQ(b.Live<RayLaser>().size(), c.left.lasers);
    const auto daggers = b.Live<DaggerOffline>();
    EXPECT_EQ(daggers.size(), c.left.daggers);
    for (DaggerOffline* dagger : daggers) EXPECT_FALSE(dagger->dmgDone);
  }
}

// Without a dummy each chases the other fighter, told by the caster's name; a ghoul the opponent
// sends is drawn half a turn round, toward the local fighter's end.
TEST(Ghosts, WithoutADummyTheyChaseTheCastersOpponent) {
  VolleyFixture b;
  b.Start();
  b.Find("Trainer").SetActive(false);
  ASSERT_TRUE(b.AddOpponent());
  const std::string rival = b.Opponent().object().name();
  auto& mine = MakeHomingAt<GhoulOffline>(b, bt::kArenaCentre);
  auto& theirs = MakeHomingAt<GhoulOffline>(b, bt::kArenaCentre + engine::Vec3{2, 0, 0}, rival);
  auto& ghost = MakeHomingAt<GhostOffline>(b, bt::kArenaCentre - engine::Vec3{2, 0, 0}, rival);
  EXPECT_EQ(mine.playerTarget.Get(), &b.Opponent().object());
  EXPECT_EQ(theirs.playerTarget.Get(), &b.Fighter().object());
  EXPECT_EQ(ghost.playerTarget.Get(), &b.Fighter().object());
  EXPECT_NEAR(mine.transform().EulerAngles().z, 0, 1e-3);
  EXPECT_NEAR(std::fabs(theirs.transform().EulerAngles().z), 180, 1e-3);
  EXPECT_NEAR(ghost.transform().EulerAngles().z, 0, 1e-3);
}

// It chases its target wherever it goes, and turns toward one fixed attitude at most `spd`
// degrees a second; handed a point at x 0, that attitude is no rotation at all.
TEST(Seekers, ChaseTheTargetAndTurnAtTheirRate) {
  VolleyFixture b;
  b.Start();
  engine::Object& dummy = b.Find("Trainer");
  dummy.transform().SetPosition(bt::kArenaCentre + engine::Vec3{2, 2, 0});
  auto& arrow =
      MakeSeeker<ArrowTeledirected>(b, "ArrowTeledirected", bt::kArenaCentre, {-20, 0, 0});
  b.Step(30);
  const float turned = engine::Quat::Angle(arrow.transform().Rotation(), engine::Quat{});
  EXPECT_NEAR(turned, arrow.spd / 2, 0.05f);  // half a second of turning
  EXPECT_EQ(b.Dummy().hits(), 0);
  dummy.transform().SetPosition(bt::kArenaCentre + engine::Vec3{-2, 2, 0});  // it moves away
  b.Step(240);
  EXPECT_EQ(b.Dummy().hits(), 1);

  b.Find("Trainer").SetActive(false);
  auto& level = MakeSeeker<RayLaser>(b, "RayLaser", bt::kArenaCentre, {0, 5, 0});
  level.transform().SetEulerAngles({0, 0, 30});
  // Its turning never gives a NaN attitude while it flies; it may end within the ten seconds.
  const engine::ComponentRef<RayLaser> laser(level);
  for (int frame = 0; frame < 600 && laser; ++frame) {
    const engine::Quat r = laser->transform().Rotation();
    ASSERT_FALSE(std::isnan(r.x) || std::isnan(r.w)) << "frame " << frame;
    b.Step(1);
  }
}

// In a battle the chasing pieces go after the caster's opponent, from either side, made off to
// one side of it, and hurt it once by their type, never their own caster on the way.
TEST(ShotPieces, ChasersHurtTheOtherFighterOnceByTheirType) {
  struct Case {
    const char* what;
    void (*make)(VolleyFixture&, engine::Vec3 at, engine::Vec3 aim, const std::string& caster);
    float shown;  // 20 against def 10, res 5
  };
  const Case cases[] = {
      {"ghost",
       [](VolleyFixture& b, engine::Vec3 at, engine::Vec3, const std::string& caster) {
         MakeHomingAt<GhostOffline>(b, at, caster);
       },
       16},
      {"ghoul",
       [](VolleyFixture& b, engine::Vec3 at, engine::Vec3, const std::string& caster) {
         MakeHomingAt<GhoulOffline>(b, at, caster);
       },
       16},
      {"seeking arrow",
       [](VolleyFixture& b, engine::Vec3 at, engine::Vec3 aim, const std::string& caster) {
         Make<ArrowTeledirected>(b, "ArrowTeledirected", at, 20, aim, caster);
       },
       11},
      {"laser",
       [](VolleyFixture& b, engine::Vec3 at, engine::Vec3 aim, const std::string& caster) {
         Make<RayLaser>(b, "RayLaser", at, 20, aim, caster);
       },
       16},
  };
  for (const Case& c : cases) {
    for (const bool byOpponent : {true, false}) {
      SCOPED_TRACE(::testing::Message() << c.what << (byOpponent ? " of the opponent" : " of ann"));
      Duel d;
      ASSERT_TRUE(d.Open(byOpponent));
      d.Victim().SetPosition(bt::kArenaCentre + engine::Vec3{-1.5f, 0, 0});
      d.Caster().SetPosition(bt::kArenaCentre + engine::Vec3{1.5f, 0, 0});
      // Made inside its caster, the other fighter to its left.
      c.make(d.b, d.Caster().Position(), d.Victim().Position(), d.CasterName());
      d.b.Step(240);
      EXPECT_FLOAT_EQ(d.VictimLost(), c.shown);
      EXPECT_FLOAT_EQ(d.CasterHealth(), 1000);
    }
  }
}

// Ghosts and ghouls have no lifetime: a long chase still ends in its hit, and one whose target
// is gone stays until the battle scene ends.
TEST(Ghosts, ChaseUntilTheyHitHoweverLongItTakes) {
  VolleyFixture b;
  b.Start();
  b.Dummy().def = 60;
  b.Dummy().res = 0;
  // 45 units off, from either side (a ghost and a ghoul that meet end each other): some 18 s
  // for the ghost, 22.5 s for the ghoul.
  const engine::Vec3 at = b.Dummy().transform().Position();
  MakeHomingAt<GhostOffline>(b, at + engine::Vec3{-45, 0, 0});
  MakeHomingAt<GhoulOffline>(b, at + engine::Vec3{45, 0, 0});
  b.Step(60 * 17);
  EXPECT_EQ(b.Dummy().hits(), 0);
  EXPECT_EQ(b.Live<GhostOffline>().size() + b.Live<GhoulOffline>().size(), 2u);
  b.Step(60 * 7);
  EXPECT_EQ(b.Dummy().hits(), 2);
  EXPECT_FLOAT_EQ(b.Dummy().lastShown(), 21);
  EXPECT_TRUE(b.Live<GhostOffline>().empty() && b.Live<GhoulOffline>().empty());

  b.Find("Trainer").SetActive(false);  // nothing left to chase
  MakeGhostAt(b, bt::kArenaCentre + engine::Vec3{-3, 0, 0});
  MakeHomingAt<GhoulOffline>(b, bt::kArenaCentre + engine::Vec3{3, 0, 0});
  b.Step(60 * 90);
  EXPECT_EQ(b.Live<GhostOffline>().size() + b.Live<GhoulOffline>().size(), 2u);
}

// The degenerate starts: a piece with no direction, a seeker handed a point at x 0 or started on
// its target's spot, a ghoul on its target's spot. Each stays a finite place and rotation (kept
// alive past its hit to watch it).
TEST(ShotPieces, DegenerateStartsLeaveNoNaN) {
  struct Case {
    const char* what;
    engine::Behaviour& (*make)(VolleyFixture&, engine::Vec3 target);
  };
  const Case cases[] = {
      {"a dagger with no direction",
       [](VolleyFixture& b, engine::Vec3 t) -> engine::Behaviour& {
         return Make<DaggerOffline>(b, "Dagger", t + engine::Vec3{0, -2, 0}, 20, {0, 0, 0});
       }},
      {"a laser handed x 0 on its target",
       [](VolleyFixture& b, engine::Vec3 t) -> engine::Behaviour& {
         auto& p = MakeSeeker<RayLaser>(b, "RayLaser", t, {0, 0, 0});
         p.dmgDone = true;
         return p;
       }},
      {"a seeking arrow on its target",
       [](VolleyFixture& b, engine::Vec3 t) -> engine::Behaviour& {
         auto& p = MakeSeeker<ArrowTeledirected>(b, "ArrowTeledirected", t, t);
         p.dmgDone = true;
         return p;
       }},
      {"a ghoul on its target",
       [](VolleyFixture& b, engine::Vec3 t) -> engine::Behaviour& {
         auto& p = MakeHomingAt<GhoulOffline>(b, t);
         p.dmgDone = true;
         return p;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VolleyFixture b;
    b.Start();
    engine::Behaviour& piece = c.make(b, b.Find("Trainer").transform().Position());
    for (int frame = 0; frame < 30; ++frame) {
      b.Step(1);
      const engine::Vec3 p = piece.transform().Position();
      const engine::Quat r = piece.transform().Rotation();
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
      ASSERT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z) &&
                  std::isfinite(r.w));
    }
  }
}

TEST(Ghosts, ReachingItsTargetsSpotLeavesNoNaN) {
  VolleyFixture b;
  b.Start();
  // A ghost started on its target's very spot: the step toward it has no direction.
  engine::Object& target = b.Find("Trainer");
  GhostOffline& g = MakeGhostAt(b, target.transform().Position());
  g.dmgDone = true;  // keep it alive to watch its motion
  b.Step(3);
  const engine::Vec3 p = g.transform().Position();
  EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
  EXPECT_EQ(p, target.transform().Position());
}

}  // namespace
}  // namespace skirmish::shots
