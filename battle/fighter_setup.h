// The set-up steps both fighter classes share: reading a stats string into the contract's fields,
// the gear and skill loops over their strings, filling a skill slot, the name label, the female
// body sprites and the hurt sound. Templates over the fighter class, since the classes share no
// base.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "battle/stat.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "gear/fighter_colours.h"
#include "profile/appearance.h"
#include "profile/stats_string.h"

namespace engine {
class AudioSource;
class Engine;
class SpriteRenderer;
}  // namespace engine

namespace skirmish::battle {

// A stats field as a float; 0 when unreadable.
float StatField(std::string_view stats, profile::Stat stat);
// The integer of a three-digit field, or nothing when it is not one.
std::optional<int> IdField(std::string_view text);
void LoadSprite(engine::SpriteRenderer* r, std::string_view path);

// The speed a fighter runs at once released: `spd` / 30 + `base` when it moves at all.
inline float RunningSpeed(float spd, float base) { return spd > 0 ? spd / 30 + base : 0; }

// Health with its bar: full at `maxVal`.
inline void StartHealth(Stat& health, float maxVal) {
  health.Initialize();
  health.SetMaxVal(maxVal);
  health.SetCurrentVal(health.MaxVal());
}

// Attack, defence, magic, resistance, speed (immobile: 0 and child 4 shown), regeneration and
// cooldown from `stats`.
template <typename T>
void ReadFighterStats(T& f, std::string_view stats) {
  f.atk = StatField(stats, profile::Stat::Attack);
  f.def = StatField(stats, profile::Stat::Defence);
  f.mag = StatField(stats, profile::Stat::Magic);
  f.res = StatField(stats, profile::Stat::Resistance);
  if (profile::IsImmobile(stats)) {
    f.spd = 0;
    if (engine::Object* marker = f.object().GetChild(4)) marker->SetActive(true);
  } else {
    f.spd = StatField(stats, profile::Stat::Speed);
  }
  f.reg = StatField(stats, profile::Stat::ManaRegeneration);
  f.col = StatField(stats, profile::Stat::CooldownReduction);
}

// The gear loop: each three-character field of `gear` to the setter of its slot, in slot order.
template <typename T>
void DressGear(T& f, const std::string& gear) {
  f.GearAux = gear;
  f.GearSection = 0;
  for (size_t i = 0; f.GearAux.size() >= 3 && i <= f.GearAux.size() - 3; i += 4) {
    f.GearOp = f.GearAux.substr(i, 3);
    f.Gearvalue = IdField(f.GearOp).value_or(0);
    switch (f.GearSection) {
      case 0:
        f.SetHelmet(f.Gearvalue);
        break;
      case 1:
        f.SetArmor(f.Gearvalue);
        break;
      case 2:
        f.SetArmorArms(f.Gearvalue);
        break;
      case 3:
        f.SetArmorLegs(f.Gearvalue);
        break;
      case 4:
        f.SetArmorWeapon(f.Gearvalue);
        break;
      case 5:
        f.SetArmorTrinket(f.Gearvalue);
        break;
      default:
        break;
    }
    ++f.GearSection;
  }
}

// The skill loop: each three-character field of `skills` to `SetSkills` for slot 1, 2, ...
template <typename T>
void FillSkills(T& f, const std::string& skills) {
  f.skillsAux = skills;
  int slot = 1;
  for (size_t i = 0; f.skillsAux.size() >= 3 && i <= f.skillsAux.size() - 3; i += 4, ++slot) {
    f.skillsOp = f.skillsAux.substr(i, 3);
    f.skillsValue = IdField(f.skillsOp).value_or(0);
    f.SetSkills(f.skillsValue, slot);
  }
}

// `SetSkills` of either fighter: skill `IDSkill` with its icon and cost into slot `skillSlot`
// (1..6; others fill nothing), then every slot refreshed.
void PutSkill(engine::Engine& e, const std::array<engine::ObjectRef, 6>& slots,
              std::shared_ptr<const engine::Sprite>& tmpSprite, int IDSkill, int skillSlot);

// The fighter's name on its label (child 3).
void ShowName(engine::Object& fighter, const std::string& name);

// The body parts the female sprites replace; a view without face or eyes leaves them null.
struct BodySprites {
  engine::SpriteRenderer *hair = nullptr, *backHair = nullptr, *head = nullptr, *face = nullptr,
                         *eyes = nullptr, *body = nullptr, *armRight = nullptr, *armLeft = nullptr,
                         *legRight = nullptr, *legLeft = nullptr;
};
void LoadFemaleBody(const BodySprites& parts);

// A fighter's body by its colour string: the female sprites for gender 2, hair and skin tints, and
// for a fighter seen from the front (one with face and eyes) the eye colour of digit 1.
template <typename Fighter>
void DressFighterBody(Fighter& f, const std::string& colour) {
  constexpr bool kFront = requires {
    f.PlayerFace;
    f.PlayerEyes;
  };
  if (!colour.empty() && colour[0] == '2') {
    BodySprites parts;
    parts.hair = f.PlayerHair.Get();
    parts.backHair = f.PlayerBackHair.Get();
    parts.head = f.PlayerHead.Get();
    if constexpr (kFront) {
      parts.face = f.PlayerFace.Get();
      parts.eyes = f.PlayerEyes.Get();
    }
    parts.body = f.PlayerBody.Get();
    parts.armRight = f.PlayerArmRight.Get();
    parts.armLeft = f.PlayerArmLeft.Get();
    parts.legRight = f.PlayerLegRight.Get();
    parts.legLeft = f.PlayerLegLeft.Get();
    LoadFemaleBody(parts);
  }
  engine::SpriteRenderer* const hair[] = {f.PlayerHair.Get(), f.PlayerBackHair.Get()};
  engine::SpriteRenderer* const skin[] = {f.PlayerHead.Get(),     f.PlayerBody.Get(),
                                          f.PlayerArmRight.Get(), f.PlayerArmLeft.Get(),
                                          f.PlayerLegRight.Get(), f.PlayerLegLeft.Get()};
  gear::TintFighter(colour, hair, skin);
  if constexpr (kFront) {
    if (colour.size() > 1 && f.PlayerEyes && colour[1] >= '0' && colour[1] <= '9')
      if (auto c = profile::EyeOrHairColour(colour[1] - '0')) f.PlayerEyes->color = *c;
  }
}

// Plays the hurt clip of draw `k` (0..2) by the hurt sound table.
void PlayHurt(engine::AudioSource* audio, const std::array<engine::AudioClipPtr, 6>& hurt,
              bool female, bool raidBoss, int k);

}  // namespace skirmish::battle
