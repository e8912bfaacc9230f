// The computer-steered opponent: its set-up from the opponent record or a template, its steering
// and its skill choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_tuning.h"
#include "battle/detect_trigger_fields.h"
#include "battle/effect_registry.h"
#include "battle/fighter_ref.h"
#include "battle/radius_damage.h"
#include "battle/skill_table.h"
#include "battle/testing/battle_fixture.h"
#include "battle/testing/test_shot.h"
#include "battle/vision_circle.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gear/battle_fighter_look.h"
#include "gear/fighter_colours.h"

namespace skirmish::battle {
namespace {

using testing::BattleFixture;
using testing::kStep;
namespace keys = profile::keys;

std::string Record(std::string_view gear, std::string_view skills, std::string_view stats,
                   std::string_view colour, std::string_view name) {
  return std::string(gear) + std::string(skills) + std::string(stats) + std::string(colour) +
         std::string(name);
}
constexpr std::string_view kGear = "001,002,000,001,003,000";
constexpr std::string_view kStats = "010,005,003,005,004,010,001,001";

// A skill id the slot can cast in this build: an effect class not built yet gets a stand-in
// that creates an empty object.
void EnsureCastable(BattleFixture& b, int id) {
  const SkillRow& row = *FindSkill(id);
  EffectRegistry& effects = EffectRegistry::Of(b.engine);
  if (!effects.Has(row.behaviourClass, row.startMethod))
    effects.Add(row.behaviourClass, row.startMethod, [](engine::Object&, const CastContext&) {});
  if (!b.engine.assets().HasTemplate(row.templatePath))
    b.engine.assets().RegisterTemplate(std::string(row.templatePath), [](engine::Object&) {});
}

TEST(OpponentSetup, TheRecordBuildsTheRankedOpponent) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  ASSERT_TRUE(b.AddOpponent());
  PlayerController& o = b.Opponent();
  auto store = b.profile();
  EXPECT_EQ(store.GetString(keys::kEnemyGear), kGear);
  EXPECT_EQ(store.GetString(keys::kEnemySkills), "007,001,000,000,000,000");
  EXPECT_EQ(store.GetString(keys::kEnemyStats), kStats);
  EXPECT_EQ(store.GetString(keys::kEnemyStatsFight), kStats);
  EXPECT_EQ(store.GetString(keys::kEnemyColor), "1322");
  EXPECT_EQ(store.GetString(keys::kEnemyName), "rival");
  EXPECT_EQ(o.object().name(), "rival");
  EXPECT_EQ(o.object().GetChild(3)->GetComponent<engine::ui::Label>()->text, "rival");
  EXPECT_TRUE(o.isReady);
  EXPECT_FLOAT_EQ(o.health.MaxVal(), 100);
  EXPECT_FLOAT_EQ(o.health.CurrentVal(), 100);
  EXPECT_FLOAT_EQ(o.atk, 5);
  EXPECT_FLOAT_EQ(o.def, 3);
  EXPECT_FLOAT_EQ(o.res, 4);
  EXPECT_FLOAT_EQ(o.Realspd, 10.0f / 30 + 1.2f);
  EXPECT_EQ(o.spd, 0);  // frozen until the battle begins
  EXPECT_FLOAT_EQ(o.rangeVision, 11);
  EXPECT_FLOAT_EQ(o.object().GetChild(6)->GetComponent<engine::CircleCollider>()->radius, 11);
  EXPECT_EQ(o.Player, &o.object());
  EXPECT_TRUE(o.object().GetComponentInChildren<engine::Animator>()->GetBool("isWalking"));
  // Eyes blue (3), hair green (2), skin brown (2); digit 0 "1" keeps the male sprites.
  EXPECT_EQ(o.PlayerEyes->color, gear::Palette().hair[2]);
  EXPECT_EQ(o.PlayerHair->color, gear::Palette().hair[1]);
  EXPECT_EQ(o.PlayerBackHair->color, gear::Palette().hair[1]);
  EXPECT_EQ(o.PlayerHead->color, gear::Palette().skin[1]);
  EXPECT_NE(o.PlayerHair->sprite, b.engine.assets().FindSprite("Nude/HairFemale"));
  // Skill slots from the skills piece, costs read from the opponent's stats.
  EXPECT_EQ(b.EnemySlot(1).ID, 7);
  EXPECT_EQ(b.EnemySlot(1).cost, SkillManaCost(7));
  EXPECT_EQ(b.EnemySlot(2).ID, 1);
  EXPECT_EQ(b.EnemySlot(3).ID, 0);
  EXPECT_EQ(b.EnemySlot(1).getStats, kStats);
  EXPECT_TRUE(b.EnemyBar().started);
  EXPECT_FLOAT_EQ(b.EnemyBar().manaReg, 0.051f);
  // Effects find it as the opponent.
  const FighterRef f = FighterOf(o.object());
  EXPECT_EQ(f.controller, &o);
  EXPECT_FALSE(f.local);
  EXPECT_TRUE(OpponentFighterOf(o.object()));
}

TEST(OpponentSetup, FemaleAndImmobileRecords) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  ASSERT_TRUE(b.AddOpponent(
      Record(kGear, "000,000,000,000,000,000", "010,005,003,005,004,-05,001,001", "2111", "")));
  PlayerController& o = b.Opponent();
  EXPECT_EQ(o.PlayerHair->sprite, b.engine.assets().FindSprite("Nude/HairFemale"));
  EXPECT_EQ(o.PlayerEyes->sprite, b.engine.assets().FindSprite("Nude/EyesFemale"));
  EXPECT_TRUE(o.object().GetChild(4)->activeSelf());
  EXPECT_EQ(o.Realspd, 0);
  EXPECT_EQ(b.profile().GetString(keys::kEnemyName), "");  // an 81-character record: no name
}

// Whatever the set-up shows of a ranked opponent is among the pictures its finder draws before
// it arrives (each once), so the frame it arrives in draws none.
TEST(OpponentSetup, ItShowsOnlyTheRecordsPictures) {
  const std::string record =
      Record("044,001,009,051,044,000", "007,009,000,036,000,000", kStats, "2111", "rival");
  const std::vector<std::string> pictures = PlayerController::RecordPictures(record);
  EXPECT_EQ(std::set<std::string>(pictures.begin(), pictures.end()).size(), pictures.size());
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  ASSERT_TRUE(b.AddOpponent(record));
  PlayerController& o = b.Opponent();
  std::vector<const engine::SpriteRenderer*> renderers = {
      o.PlayerHair.Get(),     o.PlayerFace.Get(),   o.PlayerBackHair.Get(), o.PlayerEyes.Get(),
      o.PlayerHead.Get(),     o.PlayerBody.Get(),   o.PlayerArmRight.Get(), o.PlayerArmLeft.Get(),
      o.PlayerLegRight.Get(), o.PlayerLegLeft.Get()};
  for (const engine::SpriteRenderer* piece : o.look->Pieces()) renderers.push_back(piece);
  std::vector<std::string> shown;
  for (const engine::SpriteRenderer* r : renderers)
    if (r != nullptr && r->sprite) shown.push_back(r->sprite->path);
  for (int n = 1; n <= 6; ++n)
    if (auto* icon = b.EnemySlot(n).object().GetComponent<engine::ui::Image>();
        icon && icon->sprite)
      shown.push_back(icon->sprite->path);
  ASSERT_GE(shown.size(), 10u + 6u);
  for (const std::string& path : shown)
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), path), pictures.end()) << path;
}

TEST(OpponentSetup, NoOpponentRecordChangesNothing) {
  const std::string good = Record(kGear, "007,001,000,000,000,000", kStats, "1322", "rival");
  const std::string cases[] = {
      good.substr(0, 80),
      "",
      Record("001,0x2,000,001,003,000", "007,001,000,000,000,000", kStats, "1322", "rival"),
      Record(kGear, "007,001,000,00?,000,000", kStats, "1322", "rival"),
      Record(kGear, "007,001,000,000,000,000", "010,005,003,0a5,004,010,001,001", "1322", "r"),
  };
  for (const std::string& record : cases) {
    SCOPED_TRACE(record);
    BattleFixture b(testing::RegisterTestShots);
    b.Start();
    auto store = b.profile();
    store.SetString(keys::kEnemyName, "before");
    store.SetString(keys::kEnemyStats, kStats);
    EXPECT_FALSE(PlayerController::IsOpponentRecord(record));
    EXPECT_FALSE(b.AddOpponent(record));
    PlayerController& o = b.Opponent();
    EXPECT_FALSE(o.isReady);
    EXPECT_EQ(o.object().name(), "Opponent");
    EXPECT_EQ(store.GetString(keys::kEnemyName), "before");
    EXPECT_EQ(store.GetString(keys::kEnemyGear), "");
    EXPECT_EQ(store.GetString(keys::kEnemyStatsFight), "");
    EXPECT_EQ(b.EnemySlot(1).ID, 0);
    EXPECT_FALSE(b.EnemyBar().started);
    // Not ready: it neither steers nor casts.
    o.spd = 3;
    const engine::Vec3 at = o.transform().Position();
    b.profile().SetInt(keys::kManaBarRun, 1);
    b.Step(5);
    EXPECT_EQ(o.transform().Position().x, at.x);
    EXPECT_EQ(o.transform().Position().y, at.y);
    EXPECT_EQ(b.EnemyManaImage().fillAmount(), 0);
  }
}

// A hero or boss opponent: the template flags set before set-up, the stats in `EnemyStats`.
PlayerController& AddTemplateOpponent(BattleFixture& b, bool hero, bool boss) {
  engine::Object& visor = b.engine.CreateObject("PlayerVisorEnemy");
  for (int i = 0; i < 3; ++i) b.engine.CreateObject("Portrait", &visor).SetActive(false);
  engine::Object& o = BuildOpponent(b.engine, {-2, 1, 0}, b.Find("Canvas"));
  o.SetName("Knight(Clone)");
  auto& c = *o.GetComponent<PlayerController>();
  c.isHero = hero;
  c.isBoss = boss;
  b.Step(1);
  EXPECT_TRUE(c.SetupEnemy());
  return c;
}

TEST(OpponentSetup, HeroesAndTheBossReadOnlyTheirStats) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  auto store = b.profile();
  store.SetString(keys::kEnemyStats, kStats);
  store.SetInt(keys::kHeroID, 2);
  PlayerController& hero = AddTemplateOpponent(b, true, false);
  EXPECT_TRUE(hero.isReady);
  EXPECT_EQ(hero.otherPlayer, &b.Fighter().object());
  EXPECT_EQ(store.GetString(keys::kEnemyName), "Knight(Clone)");
  EXPECT_EQ(store.GetString(keys::kEnemyStatsFight), kStats);
  EXPECT_FLOAT_EQ(hero.Realspd, 10.0f / 30 + 1.0f);
  EXPECT_FLOAT_EQ(hero.health.MaxVal(), 100);
  EXPECT_FLOAT_EQ(hero.radiusBody, 2);
  EXPECT_TRUE(b.Find("PlayerVisorEnemy").GetChild(1)->activeSelf());
  EXPECT_EQ(b.EnemySlot(1).ID, 0);  // the template's slots are left alone

  struct Case {
    const char* life;
    float health;
  };
  for (const Case& c : {Case{"5000", 5000}, Case{"12000000", 10'000'000}}) {
    SCOPED_TRACE(c.life);
    BattleFixture r(testing::RegisterTestShots);
    r.Start();
    r.profile().SetString(keys::kEnemyStats, kStats);
    r.profile().SetString(keys::kLifeBoss, c.life);
    r.profile().SetInt(keys::kBossID, 1);
    PlayerController& boss = AddTemplateOpponent(r, false, true);
    EXPECT_FLOAT_EQ(boss.health.MaxVal(), 10'000'000);
    EXPECT_FLOAT_EQ(boss.health.CurrentVal(), c.health);
    EXPECT_FLOAT_EQ(boss.radiusBody, 5);
    EXPECT_FLOAT_EQ(boss.Realspd, 10.0f / 30 + 1.0f);
    EXPECT_TRUE(r.Find("PlayerVisorEnemy").GetChild(0)->activeSelf());
    // True damage does not touch the boss; other hits do and count as raid damage.
    boss.GetDmg(50, 0);
    EXPECT_FLOAT_EQ(boss.health.CurrentVal(), c.health);
    boss.GetDmg(50, 1);  // 50 - 3 + 1
    EXPECT_FLOAT_EQ(boss.health.CurrentVal(), c.health - 48);
    EXPECT_EQ(r.profile().GetInt(keys::kRaidBattleDamage), 48);
  }
}

TEST(OpponentSetup, DamageAndHealOfTheRankedOpponent) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  ASSERT_TRUE(b.AddOpponent());
  PlayerController& o = b.Opponent();
  o.GetDmg(10.7f, 0);
  EXPECT_FLOAT_EQ(o.health.CurrentVal(), 100 - 10.7f);
  EXPECT_EQ(b.profile().GetInt(keys::kRaidBattleDamage), 10);
  o.GetHeal(0.2f);  // heals at least 1
  EXPECT_FLOAT_EQ(o.health.CurrentVal(), 100 - 9.7f);
}

// --- Steering -------------------------------------------------------------------------------

struct Steered {
  BattleFixture b{testing::RegisterTestShots};
  PlayerController* o = nullptr;
  explicit Steered(engine::Vec3 at = {-2, 1, 0}) {
    b.Start();
    b.Find("Trainer").SetActive(false);
    EXPECT_TRUE(b.AddOpponent(BattleFixture::kOpponentRecord, at));
    o = &b.Opponent();
    o->spd = 3;
  }
  // One frame's step.
  engine::Vec2 Step() {
    const engine::Vec3 before = o->transform().Position();
    b.Step(1);
    const engine::Vec3 after = o->transform().Position();
    return {after.x - before.x, after.y - before.y};
  }
  engine::Object& Threat(engine::Vec3 at, float radius, int layer = 0) {
    engine::Object& t = b.engine.CreateObject("Threat");
    t.SetTag("AttackObject");
    t.SetLayer(layer);
    t.transform().localPosition = at;
    t.AddComponent<RadiusDamage>().radius = radius;
    o->SeeObject(t);
    return t;
  }
};

TEST(OpponentSteering, NothingInSightFollowsSidewaysAndPatrols) {
  struct Case {
    float offset;  // local fighter's x minus the opponent's
    float dx;      // rounded, halves to even
  };
  for (const Case& c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{-2.5f, -2}, Case{2.6f, 3}}) {
    SCOPED_TRACE(c.offset);
    Steered s;
    const float fx = s.b.Fighter().transform().Position().x;
    s.o->transform().SetPosition({fx - c.offset, 1, 0});
    const engine::Vec2 step = s.Step();
    const float len = 3 * kStep;
    EXPECT_NEAR(std::hypot(step.x, step.y), len, 1e-5f);
    const float n = std::hypot(c.dx, 1.0f);
    EXPECT_NEAR(step.x, c.dx / n * len, 1e-5f);
    EXPECT_NEAR(step.y, 1 / n * len, 1e-5f);
  }
  // Frozen: stands still.
  Steered s;
  s.o->spd = 0;
  const engine::Vec2 step = s.Step();
  EXPECT_EQ(step.x, 0);
  EXPECT_EQ(step.y, 0);
}

TEST(OpponentSteering, SidestepsWhatIsAboutToHitAndMovesAwayFromTheRest) {
  const float len = 3 * kStep;
  {
    Steered s;  // from above, right of x = -20: steps left
    s.Threat({-2, 2.5f, 0}, 1);
    const engine::Vec2 step = s.Step();
    EXPECT_NEAR(step.x, -len, 1e-5f);
    EXPECT_NEAR(step.y, 0, 1e-5f);
  }
  {
    Steered s;  // from the side, above y = -34: steps down
    s.Threat({-0.5f, 1, 0}, 1);
    const engine::Vec2 step = s.Step();
    EXPECT_NEAR(step.x, 0, 1e-5f);
    EXPECT_NEAR(step.y, -len, 1e-5f);
  }
  {
    Steered s;  // harmless (no radius) on the right: moves away from it
    s.Threat({0, 1, 0}, 0);
    const engine::Vec2 step = s.Step();
    EXPECT_NEAR(step.x, -len, 1e-5f);
    EXPECT_NEAR(step.y, 0, 1e-5f);
  }
}

// A danger radius below 0 (a puddle shrunk past it) shrinks the reach the opponent sidesteps
// within, radius plus its body's 2: inside it, it sidesteps; outside, it moves away; never a
// step that is not a number.
TEST(OpponentSteering, ANegativeDangerRadiusShrinksTheReach) {
  struct Case {
    engine::Vec3 threat;
    float radius;
    engine::Vec2 step;  // in units of one frame's length
  };
  const Case cases[] = {
      {{-2, 2.5f, 0}, -0.2f, {-1, 0}},  // 1.5 away, within 1.8: sidesteps left
      {{-2, 2.5f, 0}, -1, {0, -1}},     // 1.5 away, beyond 1: moves away, down
      {{-2, 2.5f, 0}, -30, {0, -1}},    // no reach at all
      {{-2, 1, 0}, -5, {0, 0}},         // on its very spot, no reach: nowhere to move away to
  };
  const float len = 3 * kStep;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    Steered s;
    s.Threat(c.threat, c.radius);
    for (int frame = 0; frame < 3; ++frame) {
      const engine::Vec2 step = s.Step();
      ASSERT_TRUE(std::isfinite(step.x) && std::isfinite(step.y));
      if (frame > 0) continue;
      EXPECT_NEAR(step.x, c.step.x * len, 1e-5f);
      EXPECT_NEAR(step.y, c.step.y * len, 1e-5f);
    }
  }
}

TEST(OpponentSteering, TheVisionList) {
  Steered s;
  s.Threat({-2, 3, 0}, 1, 8);
  s.Threat({-2, 3, 0}, 1, 9);
  EXPECT_TRUE(s.o->attackObjects.empty());
  engine::Object& plain = s.b.engine.CreateObject("Plain");
  s.o->SeeObject(plain);  // not tagged "AttackObject"
  EXPECT_TRUE(s.o->attackObjects.empty());
  engine::Object& t = s.Threat({-2, 3, 0}, 1);
  s.o->SeeObject(t);  // once only
  EXPECT_EQ(s.o->attackObjects.size(), 1u);
  s.o->LoseObject(t);
  EXPECT_TRUE(s.o->attackObjects.empty());

  // Out of range: dropped; destroyed: dropped the frame after.
  s.Threat({-2, 13, 0}, 1);  // beyond the vision radius
  engine::Object& doomed = s.Threat({-2, 4, 0}, 1);
  s.b.Step(1);
  ASSERT_EQ(s.o->attackObjects.size(), 1u);
  EXPECT_EQ(s.o->attackObjects[0].object, &doomed);
  s.b.engine.Destroy(&doomed);
  s.b.Step(2);
  EXPECT_TRUE(s.o->attackObjects.empty());

  // A real contact of the vision circle: a trigger tagged "AttackObject" in the arena.
  engine::Object& shot = s.b.engine.CreateObject("Shot");
  shot.SetTag("AttackObject");
  shot.transform().localPosition = {1, 2, 0};
  shot.AddComponent<engine::CircleCollider>().isTrigger = true;
  s.b.Step(2);
  ASSERT_EQ(s.o->attackObjects.size(), 1u);
  EXPECT_EQ(s.o->attackObjects[0].object, &shot);
}

TEST(OpponentSteering, WallsAndPatrolFieldsReverseThePatrol) {
  Steered s;
  s.o->OnCollisionEnter(*s.b.Find("WallLeft").GetComponent<engine::Collider>());
  EXPECT_EQ(s.o->rev, -1);
  s.o->OnCollisionEnter(*s.b.Fighter().object().GetComponent<engine::Collider>());
  EXPECT_EQ(s.o->rev, -1);
  engine::Object& field = s.b.engine.CreateObject("Field");
  field.SetTag("Finish");
  auto& fieldBox = field.AddComponent<engine::BoxCollider>();
  auto& sensor = *s.o->object().GetChild(5)->GetComponent<DetectTriggerFields>();
  int flips = 0;
  for (int i = 0; i < 440; ++i) {
    const int rev = s.o->rev;
    sensor.OnTriggerEnter(fieldBox);
    EXPECT_EQ(s.o->rev == -rev, sensor.rndChange <= 3);
    EXPECT_GE(sensor.rndChange, 0);
    EXPECT_LE(sensor.rndChange, 10);
    if (s.o->rev != rev) ++flips;
  }
  EXPECT_GT(flips, 100);  // about 160
  EXPECT_LT(flips, 220);
}

// --- Skill choice ---------------------------------------------------------------------------

TEST(OpponentSkillChoice, BuffsThenCompanionsThenAttacks) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  EnsureCastable(b, 5);
  EnsureCastable(b, 9);
  ASSERT_EQ(KindOfSkill(5), SkillKind::Buff);
  ASSERT_EQ(KindOfSkill(9), SkillKind::Pet);
  ASSERT_TRUE(b.AddOpponent(Record(kGear, "007,009,005,000,000,000", kStats, "1322", "rival")));
  auto& fill = b.EnemyManaImage();
  fill.SetFillAmount(1);
  b.Step(3);  // not running before the battle begins
  EXPECT_FALSE(b.EnemySlot(3).isUsed);
  b.profile().SetInt(keys::kManaBarRun, 1);
  b.Step(1);  // picks the buff
  EXPECT_EQ(b.EnemyBar().skillToCast, &b.EnemySlot(3).object());
  b.Step(1);  // casts it
  EXPECT_TRUE(b.EnemySlot(3).isUsed);
  EXPECT_TRUE(b.EnemySlot(1).isReloading);
  EXPECT_LT(fill.fillAmount(), 0.01f);
  b.Step(200);  // cooldown over; the companion waits for 9 mana
  EXPECT_FALSE(b.EnemySlot(2).isUsed);
  EXPECT_EQ(b.EnemyBar().skillToCast, &b.EnemySlot(2).object());
  fill.SetFillAmount(0.9f);
  b.Step(1);
  EXPECT_TRUE(b.EnemySlot(2).isUsed);
  b.Step(200);
  fill.SetFillAmount(0.4f);
  const size_t objects = b.engine.Objects().size();
  b.Step(2);  // only the attack is left
  EXPECT_TRUE(b.EnemySlot(1).isReloading);
  EXPECT_LT(fill.fillAmount(), 0.01f);
  EXPECT_GT(b.engine.Objects().size(), objects);  // its effect
}

TEST(OpponentSkillChoice, EmptySlotsNeverCastAndTheBarFills) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  ASSERT_TRUE(b.AddOpponent(Record(kGear, "000,000,000,000,000,000", kStats, "1322", "rival")));
  b.profile().SetInt(keys::kManaBarRun, 1);
  b.Step(60 * 25);
  EXPECT_FLOAT_EQ(b.EnemyManaImage().fillAmount(), 1);
  EXPECT_EQ(b.EnemyBar().skillToCast, nullptr);
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(b.EnemySlot(n).isReloading);
}

// The bar keeps its slots and its pick by weak handles: a slot gone from the scene is dropped
// from the pick and never chosen again, instead of being cast through a dead object.
TEST(OpponentSkillChoice, ASlotThatIsGoneIsDroppedNotCast) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  ASSERT_TRUE(b.AddOpponent(Record(kGear, "007,010,000,000,000,000", kStats, "1322", "rival")));
  b.profile().SetInt(keys::kManaBarRun, 1);
  b.EnemyManaImage().SetFillAmount(0);
  b.Step(1);  // a pick of an attack, waiting for its mana
  ASSERT_TRUE(b.EnemyBar().skillSelected);
  engine::Object* picked = b.EnemyBar().skillToCast.Get();
  ASSERT_NE(picked, nullptr);
  const int other = picked == &b.EnemySlot(1).object() ? 2 : 1;
  b.engine.Destroy(picked);
  b.Step(1);
  EXPECT_FALSE(b.EnemyBar().skillToCast);
  b.EnemyManaImage().SetFillAmount(1);
  b.Step(2);  // the slot left is picked and cast
  EXPECT_TRUE(b.EnemySlot(other).isReloading);
}

TEST(OpponentSkillChoice, TheCooldownFloorHoldsForTheOpponentToo) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  ASSERT_TRUE(b.AddOpponent(
      Record(kGear, "007,000,000,000,000,000", "010,005,003,005,004,010,001,999", "1322", "r")));
  b.EnemyManaImage().SetFillAmount(1);
  b.EnemySlot(1).CastSkill();
  ASSERT_TRUE(b.EnemySlot(1).isReloading);
  EXPECT_FLOAT_EQ(b.EnemySlot(1).timeReload, tuning::kShortestReload);
  b.Step(static_cast<int>(tuning::kShortestReload * 60) + 2);
  EXPECT_FALSE(b.EnemySlot(1).isReloading);
  EXPECT_FALSE(b.Slot(1).isReloading);  // the local side has its own cooldown
}

}  // namespace
}  // namespace skirmish::battle
