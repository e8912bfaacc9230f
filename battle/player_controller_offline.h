// The local fighter: builds itself from the profile when the scene starts (name, stats, health,
// speed, looks, gear, skill slots), casts the slot of a pressed digit key and runs by the
// on-screen joystick. Effects reach it through `FighterRef` (battle/fighter_ref.h).
#pragma once

#include <array>
#include <string>

#include "battle/dmg_text.h"
#include "battle/stat.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"
#include "gear/fighter_colours.h"

namespace engine {
class Animator;
class AudioSource;
class Object;
class SpriteRenderer;
}  // namespace engine
namespace skirmish::gear {
class BattleFighterLook;
}

namespace skirmish::battle {

class PlayerControllerOffline : public engine::Behaviour {
 public:
  engine::ComponentRef<engine::AudioSource> Audio;
  std::array<engine::AudioClipPtr, 6> hurt{};  // hurt1 .. hurt6
  std::string textDmg;                         // object template of the damage number
  engine::ComponentRef<engine::SpriteRenderer> PlayerHair, PlayerBackHair, PlayerHead, PlayerBody,
      PlayerArmRight, PlayerArmLeft, PlayerLegRight, PlayerLegLeft;
  engine::ComponentRef<gear::BattleFighterLook> look;  // holds the eight gear pieces
  std::array<engine::ObjectRef, 6> PlayerSkill{};      // PlayerSkill1 .. PlayerSkill6
  std::string GearAux, GearOp;
  int Gearvalue = 0;
  int GearSection = 0;
  std::string skillsAux, skillsOp;
  int skillsValue = 0;
  std::shared_ptr<const engine::Sprite> tmpSprite;
  engine::Color skinWhite = gear::Palette().skin[0], skinBrown = gear::Palette().skin[1],
                skinBlack = gear::Palette().skin[2];
  engine::Color White = gear::Palette().hair[0], Green = gear::Palette().hair[1],
                Blue = gear::Palette().hair[2], Brown = gear::Palette().hair[3],
                Red = gear::Palette().hair[4], Yellow = gear::Palette().hair[5];
  Stat health;
  float atk = 0, def = 0, res = 0, mag = 0, reg = 0, col = 0;
  float spd = 0;      // current speed, units per second; 0 while frozen or rooted
  float Realspd = 0;  // running speed, units per second
  engine::ObjectRef Player;
  engine::ComponentRef<engine::Animator> pjAnimator;
  std::string textHeal;
  engine::ObjectRef visor;

  std::string TypeName() const override { return "PlayerControllerOffline"; }

  void GetDmg(float dmg, int type);
  void GetHeal(float heal);
  void SetSkills(int IDSkill, int skillSlot);

  void SetHelmet(int id);
  void SetArmor(int id);
  void SetArmorArms(int id);
  void SetArmorLegs(int id);
  void SetArmorWeapon(int id);
  void SetArmorTrinket(int id);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ApplyLooks(const std::string& colour);

  bool female_ = false;  // digit 0 of `Color` is "2": the female hurt sounds
  FloatingNumber dmgNumber_, healNumber_;
};

}  // namespace skirmish::battle
