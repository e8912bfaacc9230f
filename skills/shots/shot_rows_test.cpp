// Each plain shot's damage, type and motion from its caster's stats, and every shot's template.
#include "skills/shots/shot_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "battle/battle_tuning.h"
#include "battle/cast_context.h"
#include "battle/effect_registry.h"
#include "battle/radius_damage.h"
#include "battle/testing/battle_fixture.h"
#include "engine/physics/collider.h"
#include "skills/kit/flight.h"
#include "skills/shots/shot_templates.h"

namespace skirmish::shots {
namespace {

using battle::testing::BattleFixture;
namespace keys = profile::keys;

// A shot a companion fires: made from its template at `at` (else where the fighter stands) with
// no rotation, and started by its names as a companion would, for the fighter, from there.
using SpikeOffline = Shot<23>;     // the wombat's
using MagicDartOffline = Shot<9>;  // the egg fairy's

template <typename S>
S& Fire(BattleFixture& b, std::optional<engine::Vec3> at = std::nullopt) {
  const engine::Vec3 from = at ? *at : b.Fighter().transform().Position();
  engine::Object& o = b.engine.Instantiate(S::kRow.templatePath, from);
  const battle::CastContext cast =
      battle::MakeCastContext(b.engine, BattleFixture::kPlayer).From(b.engine, from);
  const bool started =
      battle::EffectRegistry::Of(b.engine).Start(o, S::kRow.className, S::kRow.startMethod, cast);
  if (!started) throw std::runtime_error("no starter");
  return *o.GetComponent<S>();
}
SpikeOffline& Spike(BattleFixture& b, std::optional<engine::Vec3> at = std::nullopt) {
  return Fire<SpikeOffline>(b, at);
}
MagicDartOffline& Dart(BattleFixture& b, std::optional<engine::Vec3> at = std::nullopt) {
  return Fire<MagicDartOffline>(b, at);
}

// The fields of the newest flying effect in the scene: what the last cast made.
const kit::Flight& Newest(BattleFixture& b) {
  const kit::Flight* newest = nullptr;
  for (const engine::Object* o : b.engine.Objects())
    for (const auto& c : o->components())
      if (const auto* f = dynamic_cast<const kit::Flight*>(c.get())) newest = f;
  if (newest == nullptr) throw std::runtime_error("no flying effect");
  return *newest;
}

TEST(PlainShots, DamageFromTheCastersBattleStats) {
  BattleFixture b(shots::RegisterShots);
  b.Start();
  // Atk 10, Mag 20 in the battle copy; the profile copy does not count.
  b.profile().SetString(keys::kStatsFight, "005,010,005,020,005,010,001,001");
  struct Case {
    int id;
    float Dmg;
  };
  const Case cases[] = {{7, 32},  {10, 14}, {22, 17},     {28, 16},  {32, 36},
                        {36, 36}, {52, 50}, {57, 125},    {65, 12},  {72, 24},
                        {78, 20}, {99, 33}, {101, 18.5f}, {105, 37}, {107, 18.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_TRUE(b.Cast(c.id));
    EXPECT_FLOAT_EQ(Newest(b).Dmg, c.Dmg);
  }
  EXPECT_FLOAT_EQ(Spike(b).Dmg, 4);
  EXPECT_FLOAT_EQ(Dart(b).Dmg, 6);
}

TEST(PlainShots, NegativeStatsStillHitForOne) {
  BattleFixture b(shots::RegisterShots);
  b.Start();
  b.profile().SetString(keys::kStatsFight, "005,-12,005,0-5,005,010,001,001");
  auto& axe = b.CastLive<Shot<10>>(10);
  EXPECT_FLOAT_EQ(axe.playerAtk, -12);
  EXPECT_LT(axe.Dmg, 0);
  EXPECT_FLOAT_EQ(b.CastLive<Shot<7>>(7).playerMag, -5);
  b.Step(150);
  EXPECT_EQ(b.Dummy().hits(), 2);  // each shot once, for the least damage
  EXPECT_FLOAT_EQ(b.Dummy().lastShown(), 1);
}

TEST(PlainShots, MotionsPerClass) {
  BattleFixture b(shots::RegisterShots);
  b.Start();
  b.Find("Trainer").SetActive(false);
  auto& axe = b.CastLive<Shot<10>>(10);
  auto& light = b.CastLive<Shot<36>>(36);
  auto& soul = b.CastLive<Shot<32>>(32);
  const float soulSpeed = soul.spd;
  b.Step(2);
  EXPECT_NEAR(std::fmod(axe.transform().EulerAngles().z + 360, 360), 48, 1e-2);  // 24 a frame
  EXPECT_NEAR(light.transform().EulerAngles().z, 0, 1e-4);  // straight: keeps its rotation
  b.Step(118);
  EXPECT_NEAR(soul.spd - soulSpeed, 8, 0.01f);  // 4 units per second each second

  // The sun cast from the far end is drawn half a turn round; from the near end it is not.
  b.Fighter().transform().SetPosition(battle::tuning::kPointUp);
  auto& far = b.CastLive<Shot<72>>(72);
  EXPECT_EQ(far.pos, 1);
  EXPECT_NEAR(std::fabs(far.transform().EulerAngles().z), 180, 1e-2);
  b.Fighter().transform().SetPosition(battle::tuning::kLocalFighterStart);
  auto& near = b.CastLive<Shot<72>>(72);
  EXPECT_NEAR(near.transform().EulerAngles().z, 0, 1e-4);
}

TEST(PlainShots, TheirTypesReachTheDummy) {
  struct Case {
    int id;       // cast from a slot, unless `fire` starts it directly
    float shown;  // against the dummy's def 5 and res 5
    void (*fire)(BattleFixture&) = nullptr;
    std::string_view stats = "005,010,005,020,005,010,001,001";  // Atk 10, Mag 20
  };
  constexpr std::string_view kStrong = "005,050,005,050,005,010,001,001";  // Atk 50, Mag 50
  const Case cases[] = {
      {7, 28},
      {36, 27},
      {52, 41},
      {57, 125},
      {65, 8},
      {0, 16, [](BattleFixture& b) { Spike(b); }, kStrong},
      {0, 11, [](BattleFixture& b) { Dart(b); }, kStrong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.id << " shows " << c.shown);
    BattleFixture b(shots::RegisterShots);
    b.Start();
    b.profile().SetString(keys::kStatsFight, c.stats);
    if (c.fire)
      c.fire(b);
    else
      ASSERT_TRUE(b.Cast(c.id));
    b.Step(200);
    EXPECT_EQ(b.Dummy().hits(), 1);
    EXPECT_FLOAT_EQ(b.Dummy().lastShown(), c.shown);
  }
}

// A companion's shot takes its side from where the companion stands, its stats from the
// companion's caster: from the far end it flies back toward the caster's own end, nose first.
template <typename S>
void CheckSideFromItsStart(S& (*fire)(BattleFixture&, std::optional<engine::Vec3>), float dmg) {
  BattleFixture b(shots::RegisterShots);
  b.Start();
  b.Find("Trainer").SetActive(false);
  b.profile().SetString(keys::kStatsFight, "005,010,005,020,005,010,001,001");
  b.profile().SetString(keys::kEnemyStats, "005,090,005,090,005,010,001,001");
  struct Case {
    engine::Vec3 at;
    int pos;
    float way;  // along y
    float angle;
  };
  const Case cases[] = {{battle::tuning::kTrainerStart, 1, -1, 180},
                        {battle::tuning::kLocalFighterStart, 2, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos);
    S& shot = fire(b, c.at);
    EXPECT_EQ(shot.pos, c.pos);
    EXPECT_FLOAT_EQ(shot.Dmg, dmg);  // the fighter's battle stats, not the opponent's
    b.Step(30);
    EXPECT_NEAR(shot.transform().Position().y - c.at.y, c.way * shot.spd / 2, 1e-3);
    EXPECT_NEAR(std::fmod(shot.transform().EulerAngles().z + 360, 360), c.angle, 1e-2);
  }
}

TEST(PlainShots, CompanionShotsTakeTheirSideFromWhereTheyStart) {
  CheckSideFromItsStart<SpikeOffline>(&Spike, 4);
  CheckSideFromItsStart<MagicDartOffline>(&Dart, 6);
}

TEST(Shots, TemplatesCarryTheirDangerRadius) {
  BattleFixture b(shots::RegisterShots);
  b.Start();
  for (const ShotRow& look : rows::kShots) {
    SCOPED_TRACE(look.templatePath);
    engine::Object& o = b.engine.Instantiate(look.templatePath);
    const auto* danger = o.GetComponent<battle::RadiusDamage>();
    ASSERT_NE(danger, nullptr);
    EXPECT_FLOAT_EQ(danger->radius, look.radius);
    EXPECT_FLOAT_EQ(danger->radius, o.GetComponent<engine::CircleCollider>()->radius);
    b.engine.Destroy(&o);
  }
}

}  // namespace
}  // namespace skirmish::shots
