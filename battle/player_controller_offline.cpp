/*
 * Builds the local fighter from the profile and drives it by player input. `OnStart` reads the
 * stored strings once and fills the stats, looks, gear and slots; `OnUpdate` then handles at most
 * one skill key per frame before it moves the fighter. `spd` gates movement but not casting: at 0
 * the keys still reach the slots while the fighter stays put. Damage and healing change `health`
 * and show the resulting amount as a floating number.
 */
#include "battle/player_controller_offline.h"

#include "battle/damage_rules.h"
#include "battle/dmg_text.h"
#include "battle/fighter_setup.h"
#include "battle/skill.h"
#include "battle/skill_table.h"
#include "battle/text_sprite.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gear/battle_fighter_look.h"
#include "gear/fighter_colours.h"
#include "gear/visor_enemy_battle.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/stats_string.h"

namespace skirmish::battle {

void PlayerControllerOffline::OnStart() {
  auto store = profile::ProfileStore::Of(engine());
  const std::string name = store.GetString(profile::keys::kPlayerName);
  // The opponent's `TemplateSteps` finds this object by the same stored name, so the rename has to
  // stay.
  object().SetName(name);
  ShowName(object(), name);

  const std::string stats = store.GetString(profile::keys::kStats);
  store.SetString(profile::keys::kStatsFight, stats);

  if (engine::Object* rig = object().GetChild(0))
    pjAnimator = rig->GetComponent<engine::Animator>();
  Player = &object();
  StartHealth(health, StatField(stats, profile::Stat::Constitution) * 10);

  ReadFighterStats(*this, stats);
  // The same base of 1.2 as a ranked opponent's `kRankedSpeedBase`; changing one alone makes equal
  // stats run at different speeds.
  Realspd = RunningSpeed(spd, 1.2f);
  spd = 0;

  const std::string colour = store.GetString(profile::keys::kColor);
  female_ = !colour.empty() && colour[0] == '2';
  ApplyLooks(colour);

  DressGear(*this, store.GetString(profile::keys::kGear));

  // The slots are looked up before `FillSkills`, so `PlayerSkill` already holds them when the
  // skills are placed.
  for (int i = 0; i < 6; ++i) PlayerSkill[i] = engine().Find("Skill" + std::to_string(i + 1));
  FillSkills(*this, store.GetString(profile::keys::kSkills));

  if (engine().ActiveSceneName() == "Training") {
    // Training lets the fighter run at once; in other scenes `spd` stays 0 here, and the portrait
    // is set up instead.
    spd = Realspd;
  } else if (engine::Object* portrait = visor.Get()) {
    if (auto* v = portrait->GetComponent<gear::VisorEnemyBattle>()) v->Set();
  }
}

void PlayerControllerOffline::ApplyLooks(const std::string& colour) {
  DressFighterBody(*this, colour);
}

void PlayerControllerOffline::SetHelmet(int id) {
  if (look) look->SetHelmet(id);
}
void PlayerControllerOffline::SetArmor(int id) {
  if (look) look->SetArmor(id);
}
void PlayerControllerOffline::SetArmorArms(int id) {
  if (look) look->SetArmorArms(id);
}
void PlayerControllerOffline::SetArmorLegs(int id) {
  if (look) look->SetArmorLegs(id);
}
void PlayerControllerOffline::SetArmorWeapon(int id) {
  if (look) look->SetArmorWeapon(id);
}
void PlayerControllerOffline::SetArmorTrinket(int id) {
  if (look) look->SetArmorTrinket(id);
}

void PlayerControllerOffline::SetSkills(int IDSkill, int skillSlot) {
  PutSkill(engine(), PlayerSkill, tmpSprite, IDSkill, skillSlot);
}

void PlayerControllerOffline::OnUpdate() {
  const engine::Key keys[] = {engine::Key::Alpha1, engine::Key::Alpha2, engine::Key::Alpha3,
                              engine::Key::Alpha4, engine::Key::Alpha5, engine::Key::Alpha6};
  auto& input = engine().input();
  for (int i = 0; i < 6; ++i) {
    // The lowest slot wins: with 2 and 5 pressed in the same frame, only slot 2 is tried, and the
    // loop ends even if it has no `Skill`.
    if (!input.GetKeyDown(keys[i])) continue;
    // A key casts directly: a "Buff" or "Pet" slot switched off for taps after its cast still
    // casts by its key when mana and cooldown allow.
    if (engine::Object* slot = PlayerSkill[i].Get())
      if (auto* s = slot->GetComponent<Skill>()) s->CastSkill();
    break;
  }
  const float dt = engine().time().deltaTime;
  const engine::Vec2 move{input.GetAxis("Horizontal") * spd * dt,
                          input.GetAxis("Vertical") * spd * dt};
  // Set before the early return below, so a fighter whose `spd` drops to 0 also stops its walking
  // animation: `move` is then zero whatever the joystick says.
  if (pjAnimator) pjAnimator->SetBool("isWalking", move.x != 0 || move.y != 0);
  if (spd == 0) return;
  const engine::Vec3 p = transform().Position();
  transform().SetPosition({p.x + move.x, p.y + move.y, 0});
}

void PlayerControllerOffline::GetDmg(float dmg, int type) {
  const int k = engine().random().Range(0, 3);
  PlayHurt(Audio.Get(), hurt, female_, false, k);
  // The number shown is what `TakeDamage` returns, not the raw `dmg`. Unlike the opponent's
  // `GetDmg`, this adds nothing to the stored raid damage.
  dmgNumber_.Show(object(), textDmg,
                  TakeDamage(health, DamageTarget::Fighter, dmg, type, def, res));
}

void PlayerControllerOffline::GetHeal(float heal) {
  healNumber_.Show(object(), textHeal, TakeHeal(health, heal));
}

}  // namespace skirmish::battle
