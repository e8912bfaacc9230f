/*
 * Builds the opponent from the profile store and then steers it. `SetupEnemy` picks a path by
 * `isHero` and `isBoss`; the ranked path first writes the record's pieces to the store under their
 * own keys, because the steps after it read them from there. A set-up that succeeds leaves
 * `isReady` true and `spd` at 0, so `OnUpdate` runs but covers no ground until `spd` is raised.
 * `SeeObject` and `LoseObject` keep `attackObjects`, and whether that list is empty decides
 * between following and dodging.
 */
#include "battle/player_controller.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/battle_tuning.h"
#include "battle/damage_rules.h"
#include "battle/dmg_text.h"
#include "battle/effect_registry.h"
#include "battle/fighter_setup.h"
#include "battle/mana_bar_enemy.h"
#include "battle/radius_damage.h"
#include "battle/skill_table.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "gear/battle_fighter_look.h"
#include "gear/visor_enemy_battle.h"
#include "profile/gear_string.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/skills_string.h"
#include "profile/stats_string.h"

namespace skirmish::battle {

namespace {
namespace keys = profile::keys;

// The opponent record's pieces: gear, skills, stats, colours, then the name to the end.
constexpr size_t kGearAt = 0, kGearLength = 23;
// Each piece starts where the one before it ends: 0 + 23 = 23, 23 + 23 = 46, 46 + 31 = 77, 77 + 4
// = 81. Changing one length shifts all the offsets after it.
constexpr size_t kSkillsAt = 23, kSkillsLength = 23;
constexpr size_t kStatsAt = 46, kStatsLength = 31;
constexpr size_t kColorAt = 77, kColorLength = 4;
constexpr size_t kNameAt = 81;

constexpr float kRankedSpeedBase = 1.2f;
constexpr float kTemplateSpeedBase = 1.0f;
constexpr float kBossMaxHealth = 10'000'000;
constexpr float kBossBodyRadius = 5;
constexpr float kVisionRadius = 11;

using tuning::kSidestepX;
using tuning::kSidestepY;

// A zero vector stays zero instead of being divided by its zero length, so standing still is a
// valid direction.
engine::Vec2 Unit(engine::Vec2 v) {
  const float l = v.Length();
  return l > 0 ? engine::Vec2{v.x / l, v.y / l} : engine::Vec2{0, 0};
}

// The whole text has to be a number: "", "12a" and values too big for `long long` give 0.
// Negatives become 0 too, and 3000000000 becomes 2000000000, which still fits an `int`.
int IntegerOf(std::string_view text) {
  long long v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size()) return 0;
  return static_cast<int>(std::clamp<long long>(v, 0, 2'000'000'000));
}
}  // namespace

bool PlayerController::IsOpponentRecord(std::string_view record) {
  // The length test comes first because `substr` throws when its start lies past the end. Colour
  // and name are not checked, and exactly 81 characters means an empty name.
  return record.size() >= kNameAt && profile::IsGearString(record.substr(kGearAt, kGearLength)) &&
         profile::IsSkillsString(record.substr(kSkillsAt, kSkillsLength)) &&
         profile::IsStatsString(record.substr(kStatsAt, kStatsLength));
}

// The pieces are views into `record`, so its characters must outlive them.
PlayerController::RecordPieces PlayerController::CutRecord(std::string_view record) {
  return {record.substr(kGearAt, kGearLength), record.substr(kSkillsAt, kSkillsLength),
          record.substr(kStatsAt, kStatsLength), record.substr(kColorAt, kColorLength),
          record.substr(kNameAt)};
}

std::vector<std::string> PlayerController::RecordPictures(std::string_view record) {
  const RecordPieces p = CutRecord(record);
  std::vector<std::string> keys =
      gear::BattleLookPictures(gear::FighterView::Front, p.gear, p.colour);
  for (int id : SkillIds(p.skills)) {
    std::string icon(SkillIcon(id));
    // Two slots with the same skill add their icon once.
    if (std::find(keys.begin(), keys.end(), icon) == keys.end()) keys.push_back(std::move(icon));
  }
  return keys;
}

bool PlayerController::SetupEnemy() {
  if (isHero) {
    // With both flags set the boss steps run last, so their health and body radius replace the
    // hero's.
    HeroSteps();
    if (isBoss) BossSteps();
    return true;
  }
  if (isBoss) {
    BossSteps();
    return true;
  }
  return RankedSteps();
}

// `EnemyStats` must already hold this opponent's stats, since they are copied here. The vision
// circle and the animated rig are found by child position (6 and 0), so reordering the children
// breaks both.
void PlayerController::CommonSteps() {
  auto store = profile::ProfileStore::Of(engine());
  rangeVision = kVisionRadius;
  if (engine::Object* vision = object().GetChild(6))
    if (auto* circle = vision->GetComponent<engine::CircleCollider>()) circle->radius = rangeVision;
  store.SetString(keys::kEnemyStatsFight, store.GetString(keys::kEnemyStats));
  if (engine::Object* rig = object().GetChild(0))
    pjAnimator = rig->GetComponent<engine::Animator>();
  Player = &object();
}

void PlayerController::StatsSteps(float speedBase) {
  ReadFighterStats(*this, profile::ProfileStore::Of(engine()).GetString(keys::kEnemyStats));
  // `RunningSpeed` needs the `spd` read from the stats, so `Realspd` has to be worked out before
  // `spd` is cleared.
  Realspd = RunningSpeed(spd, speedBase);
  spd = 0;  // frozen until the battle begins
}

bool PlayerController::RankedSteps() {
  auto store = profile::ProfileStore::Of(engine());
  const std::string record = store.GetString(keys::kEnemyData);
  // Returning before the first write is what leaves the store and the opponent untouched on a bad
  // record.
  if (!IsOpponentRecord(record)) return false;
  enemyData = record;
  const RecordPieces pieces = CutRecord(record);
  gearData = pieces.gear;
  skillsData = pieces.skills;
  statsData = pieces.stats;
  colorsData = pieces.colour;
  nameData = pieces.name;
  store.SetString(keys::kEnemyGear, gearData);
  store.SetString(keys::kEnemySkills, skillsData);
  store.SetString(keys::kEnemyStats, statsData);
  store.SetString(keys::kEnemyColor, colorsData);
  store.SetString(keys::kEnemyName, nameData);

  if (auto* animator = object().GetComponentInChildren<engine::Animator>())
    animator->SetBool("isWalking", true);
  const std::string name = store.GetString(keys::kEnemyName);
  object().SetName(name);
  ShowName(object(), name);
  CommonSteps();
  const std::string stats = store.GetString(keys::kEnemyStats);
  // Ten health per point of Constitution: 12 gives 120.
  StartHealth(health, StatField(stats, profile::Stat::Constitution) * 10);
  StatsSteps(kRankedSpeedBase);
  const std::string colour = store.GetString(keys::kEnemyColor);
  rankedFemale_ = !colour.empty() && colour[0] == '2';
  ApplyLooks(colour);
  DressGear(*this, store.GetString(keys::kEnemyGear));
  FillSkills(*this, store.GetString(keys::kEnemySkills));
  if (engine::Object* bar = manaBar.Get())
    if (auto* enemyBar = bar->GetComponent<ManaBarEnemy>()) enemyBar->StartEnemyBar();
  isReady = true;
  if (engine::Object* visor = visorEnemy.Get())
    if (auto* v = visor->GetComponent<gear::VisorEnemyBattle>()) v->Set();
  return true;
}

void PlayerController::TemplateSteps() {
  auto store = profile::ProfileStore::Of(engine());
  // The local fighter is looked up by the name `PlayerControllerOffline::OnStart` gives its
  // object, so the lookup relies on that rename. If nothing is found, `OnUpdate` patrols without
  // following.
  otherPlayer = engine().Find(store.GetString(keys::kPlayerName));
  store.SetString(keys::kEnemyName, object().name());
  if (auto* animator = object().GetComponentInChildren<engine::Animator>())
    animator->SetBool("isWalking", true);
  CommonSteps();
}

// `childNumber` counts from 1: 3 turns on child 2.
void PlayerController::ShowPortrait(int childNumber) {
  visorEnemy = engine().Find("PlayerVisorEnemy");
  engine::Object* visor = visorEnemy.Get();
  if (visor == nullptr) return;
  if (engine::Object* portrait = visor->GetChild(childNumber - 1)) portrait->SetActive(true);
}

void PlayerController::HeroSteps() {
  TemplateSteps();
  const std::string stats = profile::ProfileStore::Of(engine()).GetString(keys::kEnemyStats);
  StartHealth(health, StatField(stats, profile::Stat::Constitution) * 10);
  StatsSteps(kTemplateSpeedBase);
  if (engine::Object* bar = manaBar.Get())
    if (auto* enemyBar = bar->GetComponent<ManaBarEnemy>()) enemyBar->StartEnemyBar();
  isReady = true;
  ShowPortrait(profile::ProfileStore::Of(engine()).GetInt(keys::kHeroID));
}

void PlayerController::BossSteps() {
  auto store = profile::ProfileStore::Of(engine());
  radiusBody = kBossBodyRadius;
  TemplateSteps();
  health.Initialize();
  health.SetMaxVal(kBossMaxHealth);
  // The boss's health comes from the store, not from Constitution; unreadable text starts it at 0.
  // Whole numbers up to the 10,000,000 maximum are exact in a `float`, which holds them all up to
  // 16,777,216.
  health.SetCurrentVal(static_cast<float>(IntegerOf(store.GetString(keys::kLifeBoss))));
  StatsSteps(kTemplateSpeedBase);
  if (engine::Object* bar = manaBar.Get())
    if (auto* enemyBar = bar->GetComponent<ManaBarEnemy>()) enemyBar->StartEnemyBar();
  isReady = true;
  ShowPortrait(store.GetInt(keys::kBossID));
}

void PlayerController::ApplyLooks(const std::string& colour) { DressFighterBody(*this, colour); }

// Without a `look` the id is dropped, not kept for later. The other gear setters do the same.
void PlayerController::SetHelmet(int id) {
  if (look) look->SetHelmet(id);
}
void PlayerController::SetArmor(int id) {
  if (look) look->SetArmor(id);
}
void PlayerController::SetArmorArms(int id) {
  if (look) look->SetArmorArms(id);
}
void PlayerController::SetArmorLegs(int id) {
  if (look) look->SetArmorLegs(id);
}
void PlayerController::SetArmorWeapon(int id) {
  if (look) look->SetArmorWeapon(id);
}
void PlayerController::SetArmorTrinket(int id) {
  if (look) look->SetArmorTrinket(id);
}

void PlayerController::SetSkills(int IDSkill, int skillSlot) {
  PutSkill(engine(), PlayerSkill, tmpSprite, IDSkill, skillSlot);
}

void PlayerController::GetDmg(float dmg, int type) {
  const int k = engine().random().Range(0, 3);
  // A boss never counts as female here, even when `heroFemale` is set.
  const bool female = !isBoss && (isHero ? heroFemale : rankedFemale_);
  PlayHurt(Audio.Get(), hurt, female, isBoss, k);
  const float amount = TakeDamage(health, isBoss ? DamageTarget::RaidBoss : DamageTarget::Fighter,
                                  dmg, type, def, res);
  // Every hit adds to the store's value (read, add, write back): a memory write, kept on the
  // disk with the store's next commit.
  if (!raidBattleDamage_)
    raidBattleDamage_ = profile::ProfileStore::Of(engine()).HoldInt(keys::kRaidBattleDamage);
  // The fraction is cut off on each hit before adding, so three hits of 12.9 add 36, not 38. The
  // total grows for heroes and ranked opponents too, not just the boss.
  raidBattleDamage_.Set(raidBattleDamage_.Get() + static_cast<int>(amount));
  dmgNumber_.Show(object(), textDmg, amount);
}

void PlayerController::GetHeal(float heal) {
  healNumber_.Show(object(), textHeal, TakeHeal(health, heal));
}

void PlayerController::SeeObject(engine::Object& o) {
  if (!o.CompareTag("AttackObject") || o.layer() == 8 || o.layer() == 9) return;
  // Objects are matched by id, because one listed twice would push twice as hard in `OnUpdate`.
  const bool known = std::any_of(attackObjects.begin(), attackObjects.end(),
                                 [&o](const Seen& s) { return s.object.id() == o.id(); });
  if (!known) attackObjects.push_back({&o});
}

void PlayerController::LoseObject(engine::Object& o) {
  std::erase_if(attackObjects, [&o](const Seen& s) { return s.object.id() == o.id(); });
}

void PlayerController::OnCollisionEnter(engine::Collider& other) {
  // Touching a "Respawn" object turns the up and down patrol around.
  if (other.object().CompareTag("Respawn")) rev = -rev;
}

void PlayerController::OnUpdate() {
  if (!isReady) return;
  const float dt = engine().time().deltaTime;
  const engine::Vec3 at = transform().Position();
  if (attackObjects.empty()) {
    move = {0, 0};
    // Halves go to the even neighbour.
    const engine::Object* other = otherPlayer.Get();
    const float dx = other != nullptr ? std::nearbyint(other->transform().Position().x - at.x) : 0;
    // Only the direction matters here, as the length is set again below. A `dx` of 3 gives a
    // mostly sideways path, while a fighter less than half a unit to the side rounds to 0 and
    // leaves a purely vertical patrol.
    center = engine::Vec2{dx, static_cast<float>(rev)} * (spd * dt);
  } else {
    // `move` carries on from the previous frame's step.
    std::vector<Seen> kept;
    kept.reserve(attackObjects.size());
    for (const Seen& s : attackObjects) {
      const engine::Object* seen = s.object.GetEvenIfDestroying();
      // Objects that are gone, or farther off than `rangeVision`, are left out of `kept` and so
      // forgotten until `SeeObject` reports them again.
      if (seen == nullptr) continue;
      const engine::Vec3 p = seen->transform().Position();
      const float d = engine::Distance(engine::Vec2{at.x, at.y}, engine::Vec2{p.x, p.y});
      if (d > rangeVision) continue;
      kept.push_back(s);
      const auto* danger = seen->GetComponent<RadiusDamage>();
      const float r = danger != nullptr ? danger->radius : 0;
      // With a damage radius of 3 and a body of 2, the sidestep starts below a distance of 5; for
      // the boss's body of 5 it starts below 8.
      if (r != 0 && d < r + radiusBody) {
        // The step goes along the axis with the smaller gap: an object 1 away in x and 4 in y is
        // dodged in x. Equal gaps use y. Which way to go depends on the side of a fixed line the
        // object is on, not on the opponent's own position.
        if (std::abs(at.x - p.x) < std::abs(at.y - p.y))
          move = move + engine::Vec2{p.x > kSidestepX ? -spd : spd, 0};
        else
          move = move + engine::Vec2{0, p.y > kSidestepY ? -spd : spd};
      } else {
        // Adds the full offset away from the object, so a gap of 3 and 4 adds a push of length 5,
        // against `spd` for a sidestep.
        move = move + engine::Vec2{at.x - p.x, at.y - p.y};
      }
    }
    // Swapped in after the loop, which still walks the old list. If nothing was kept, `move` holds
    // just the last step, and the opponent goes on that way for this one frame.
    attackObjects = std::move(kept);
    center = {0, 0};
  }
  move = Unit(move) * (spd * dt);
  center = Unit(center) * (spd * dt);
  // One of the two is zero in either branch, so the sum never exceeds one step of `spd * dt`.
  steering = move + center;
  transform().SetPosition({at.x + steering.x, at.y + steering.y, 0});
}

}  // namespace skirmish::battle
