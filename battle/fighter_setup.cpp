/*
 * Applies stored ids, names and stats fields to a fighter's scene objects: skill icons and costs,
 * the name label, body sprites and the hurt sound. The functions keep no state; each works on the
 * objects and slots passed in, and the header's templates call several of them for either fighter
 * class. Missing objects or components are skipped, so a fighter without some of the parts can
 * still be set up.
 */
#include "battle/fighter_setup.h"

#include "battle/battle_tuning.h"
#include "battle/damage_rules.h"
#include "battle/skill.h"
#include "battle/skill_table.h"
#include "battle/text_sprite.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace skirmish::battle {

float StatField(std::string_view stats, profile::Stat stat) {
  return static_cast<float>(profile::ReadStat(stats, stat).value_or(0));
}

// Builds the number digit by digit: "012" goes 0, 1, 12. A minus sign or other non-digit gives
// nothing, which the gear and skill loops turn into id 0.
std::optional<int> IdField(std::string_view text) {
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// Accepting null lets `LoadFemaleBody` run on a view that left its face and eyes unset.
void LoadSprite(engine::SpriteRenderer* r, std::string_view path) {
  if (r != nullptr) r->SetSprite(path);
}

void PutSkill(engine::Engine& e, const std::array<engine::ObjectRef, 6>& slots,
              std::shared_ptr<const engine::Sprite>& tmpSprite, int IDSkill, int skillSlot) {
  tmpSprite = e.assets().FindSprite(SkillIcon(IDSkill));
  // Slots count from 1 and the array from 0, so slot 6 is index 5. Outside 1..6 only `tmpSprite`
  // changes before the refresh below.
  if (skillSlot >= 1 && skillSlot <= 6)
    if (engine::Object* slot = slots[static_cast<size_t>(skillSlot - 1)].Get()) {
      if (auto* image = slot->GetComponent<engine::ui::Image>()) image->sprite = tmpSprite;
      if (auto* s = slot->GetComponent<Skill>()) {
        s->ID = IDSkill;
        s->cost = static_cast<float>(SkillManaCost(IDSkill));
      }
    }
  for (const engine::ObjectRef& ref : slots)
    if (engine::Object* slot = ref.Get())
      if (auto* s = slot->GetComponent<Skill>()) s->SetInfo();
}

void ShowName(engine::Object& fighter, const std::string& name) {
  if (engine::Object* label = fighter.GetChild(3)) {
    if (auto* text = label->GetComponentInChildren<engine::ui::Label>()) text->text = name;
    if (auto* tag = label->GetComponent<engine::SpriteRenderer>())
      tag->sprite = MakeTextSprite(fighter.engine(), name, engine::Color::White(), 240,
                                   static_cast<int>(tuning::kNameTagHeight * 100), 24);
  }
}

void LoadFemaleBody(const BodySprites& p) {
  LoadSprite(p.hair, "Nude/HairFemale");
  LoadSprite(p.head, "Nude/NudeHeadFemale");
  LoadSprite(p.face, "Nude/FaceFemale");
  LoadSprite(p.eyes, "Nude/EyesFemale");
  LoadSprite(p.legLeft, "Nude/NudeLegLeftFemale");
  LoadSprite(p.legRight, "Nude/NudeLegRightFemale");
  LoadSprite(p.body, "Nude/NudeBodyFemale");
  LoadSprite(p.armRight, "Nude/NudeArmRightFemale");
  LoadSprite(p.armLeft, "Nude/NudeArmLeftFemale");
  LoadSprite(p.backHair, "Nude/HairBackFemale");
}

void PlayHurt(engine::AudioSource* audio, const std::array<engine::AudioClipPtr, 6>& hurt,
              bool female, bool raidBoss, int k) {
  // `HurtClip` counts clips from 1, hence the -1. Its result must stay within 1..6, since the
  // array access is unchecked.
  const auto& clip = hurt[static_cast<size_t>(HurtClip(female, raidBoss, k) - 1)];
  if (audio != nullptr && clip) audio->PlayOneShot(clip);
}

}  // namespace skirmish::battle
