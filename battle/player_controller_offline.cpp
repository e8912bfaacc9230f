#include "battle/player_controller_offline.h"

#include "battle/damage_rules.h"
#include "battle/dmg_text.h"
#include "battle/skill.h"
#include "battle/skill_table.h"
#include "battle/text_sprite.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gear/battle_fighter_look.h"
#include "gear/fighter_colours.h"
#include "gear/visor_enemy_battle.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/stats_string.h"

namespace skirmish::battle {

namespace {
float Field(std::string_view stats, profile::Stat stat) {
  return static_cast<float>(profile::ReadStat(stats, stat).value_or(0));
}
void Load(engine::SpriteRenderer* r, std::string_view path) {
  if (r != nullptr) r->SetSprite(path);
}
// The integer of a three-digit field, or nothing when it is not one.
std::optional<int> IdField(std::string_view text) {
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}
}  // namespace

void PlayerControllerOffline::OnStart() {
  auto store = profile::ProfileStore::Of(engine());
  const std::string name = store.GetString(profile::keys::kPlayerName);
  object().SetName(name);
  if (engine::Object* label = object().GetChild(3)) {
    if (auto* text = label->GetComponentInChildren<engine::ui::Label>()) text->text = name;
    if (auto* tag = label->GetComponent<engine::SpriteRenderer>())
      tag->sprite = MakeTextSprite(name, engine::Color::White(), 240, 36, 24);
  }

  const std::string stats = store.GetString(profile::keys::kStats);
  store.SetString(profile::keys::kStatsFight, stats);

  if (engine::Object* rig = object().GetChild(0))
    pjAnimator = rig->GetComponent<engine::Animator>();
  Player = &object();
  health.Initialize();
  health.SetMaxVal(Field(stats, profile::Stat::Constitution) * 10);
  health.SetCurrentVal(health.MaxVal());

  atk = Field(stats, profile::Stat::Attack);
  def = Field(stats, profile::Stat::Defence);
  mag = Field(stats, profile::Stat::Magic);
  res = Field(stats, profile::Stat::Resistance);
  if (profile::IsImmobile(stats)) {
    spd = 0;
    if (engine::Object* marker = object().GetChild(4)) marker->SetActive(true);
  } else {
    spd = Field(stats, profile::Stat::Speed);
  }
  reg = Field(stats, profile::Stat::ManaRegeneration);
  col = Field(stats, profile::Stat::CooldownReduction);
  Realspd = spd > 0 ? spd / 30 + 1.2f : 0;
  spd = 0;

  ApplyLooks(store.GetString(profile::keys::kColor));

  GearAux = store.GetString(profile::keys::kGear);
  GearSection = 0;
  for (size_t i = 0; GearAux.size() >= 3 && i <= GearAux.size() - 3; i += 4) {
    GearOp = GearAux.substr(i, 3);
    Gearvalue = IdField(GearOp).value_or(0);
    switch (GearSection) {
      case 0:
        SetHelmet(Gearvalue);
        break;
      case 1:
        SetArmor(Gearvalue);
        break;
      case 2:
        SetArmorArms(Gearvalue);
        break;
      case 3:
        SetArmorLegs(Gearvalue);
        break;
      case 4:
        SetArmorWeapon(Gearvalue);
        break;
      case 5:
        SetArmorTrinket(Gearvalue);
        break;
      default:
        break;
    }
    ++GearSection;
  }

  skillsAux = store.GetString(profile::keys::kSkills);
  for (int i = 0; i < 6; ++i) PlayerSkill[i] = engine().Find("Skill" + std::to_string(i + 1));
  int slot = 1;
  for (size_t i = 0; skillsAux.size() >= 3 && i <= skillsAux.size() - 3; i += 4, ++slot) {
    skillsOp = skillsAux.substr(i, 3);
    skillsValue = IdField(skillsOp).value_or(0);
    SetSkills(skillsValue, slot);
  }

  if (engine().ActiveSceneName() == "Training") {
    spd = Realspd;
  } else if (visor != nullptr) {
    if (auto* v = visor->GetComponent<gear::VisorEnemyBattle>()) v->Set();
  }
}

void PlayerControllerOffline::ApplyLooks(const std::string& colour) {
  if (!colour.empty() && colour[0] == '2') {
    Load(PlayerHair, "Nude/HairFemale");
    Load(PlayerBackHair, "Nude/HairBackFemale");
    Load(PlayerHead, "Nude/NudeHeadFemale");
    Load(PlayerLegLeft, "Nude/NudeLegLeftFemale");
    Load(PlayerLegRight, "Nude/NudeLegRightFemale");
    Load(PlayerBody, "Nude/NudeBodyFemale");
    Load(PlayerArmRight, "Nude/NudeArmRightFemale");
    Load(PlayerArmLeft, "Nude/NudeArmLeftFemale");
  }
  engine::SpriteRenderer* const hair[] = {PlayerHair, PlayerBackHair};
  engine::SpriteRenderer* const skin[] = {PlayerHead,    PlayerBody,     PlayerArmRight,
                                          PlayerArmLeft, PlayerLegRight, PlayerLegLeft};
  gear::TintFighter(colour, hair, skin);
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
  tmpSprite = engine().assets().FindSprite(SkillIcon(IDSkill));
  if (skillSlot >= 1 && skillSlot <= 6)
    if (engine::Object* slot = PlayerSkill[skillSlot - 1]) {
      if (auto* image = slot->GetComponent<engine::ui::Image>()) image->sprite = tmpSprite;
      if (auto* s = slot->GetComponent<Skill>()) {
        s->ID = IDSkill;
        s->cost = static_cast<float>(SkillManaCost(IDSkill));
      }
    }
  for (engine::Object* slot : PlayerSkill)
    if (slot != nullptr)
      if (auto* s = slot->GetComponent<Skill>()) s->SetInfo();
}

void PlayerControllerOffline::OnUpdate() {
  const engine::Key keys[] = {engine::Key::Alpha1, engine::Key::Alpha2, engine::Key::Alpha3,
                              engine::Key::Alpha4, engine::Key::Alpha5, engine::Key::Alpha6};
  auto& input = engine().input();
  for (int i = 0; i < 6; ++i) {
    if (!input.GetKeyDown(keys[i])) continue;
    if (engine::Object* slot = PlayerSkill[i]) {
      auto* button = slot->GetComponent<engine::ui::Button>();
      // A "Buff" or "Pet" slot switched off after its cast stays off for its key too.
      if (button == nullptr || button->interactable)
        if (auto* s = slot->GetComponent<Skill>()) s->CastSkill();
    }
    break;
  }
  const float dt = engine().time().deltaTime;
  const engine::Vec2 move{input.GetAxis("Horizontal") * spd * dt,
                          input.GetAxis("Vertical") * spd * dt};
  if (pjAnimator != nullptr) pjAnimator->SetBool("isWalking", move.x != 0 || move.y != 0);
  if (spd == 0) return;
  const engine::Vec3 p = transform().Position();
  transform().SetPosition({p.x + move.x, p.y + move.y, 0});
}

void PlayerControllerOffline::GetDmg(float dmg, int type) {
  const int k = engine().random().Range(0, 3);
  const std::string colour = profile::ProfileStore::Of(engine()).GetString(profile::keys::kColor);
  const bool female = !colour.empty() && colour[0] == '2';
  const auto& clip = hurt[HurtClip(female, false, k) - 1];
  if (Audio != nullptr && clip) Audio->PlayOneShot(clip);
  ShowAmount(object(), textDmg, TakeDamage(health, DamageTarget::Fighter, dmg, type, def, res));
}

void PlayerControllerOffline::GetHeal(float heal) {
  ShowAmount(object(), textHeal, TakeHeal(health, heal));
}

}  // namespace skirmish::battle
