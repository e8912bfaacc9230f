// The two-player arena's dresser: waits until it has read the data holders of both fighters
// tagged "Player", dresses each once (front view when it stands nearer "PointUp" than
// "PointDown", else back view) and then lets the mana bars run (`ManaBarRun` := 1). It has its
// own gear table for item ids 0..20; any other id leaves a slot as it is.
//
// A fighter is addressed by child index: child 0 is the rig, whose children 0..5 are head, right
// leg, left leg, body, right arm and left arm. Head child 0 is the hair, head child 1 the helmet;
// each leg's child 0 its boot; body child 0 the armour; each arm's child 0 its glove, right arm
// child 1 the weapon.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/sprite.h"
#include "gear/fighter_colours.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

namespace skirmish::gear {

class BattleManager : public engine::Behaviour {
 public:
  std::string name1, colors1, gear1;
  std::string name2, colors2, gear2;

  const engine::Color skinWhite = Palette().skin[0], skinBrown = Palette().skin[1],
                      skinBlack = Palette().skin[2];
  const engine::Color White = Palette().hair[0], Green = Palette().hair[1],
                      Blue = Palette().hair[2], Brown = Palette().hair[3], Red = Palette().hair[4],
                      Yellow = Palette().hair[5];

  bool dir = false;   // the view of the fighter being dressed: true front, false back
  int32_t state = 0;  // 1 once both fighters are dressed
  std::vector<engine::Object*> objects;

  std::string TypeName() const override { return "BattleManager"; }

  void SetSets();
  void SetHelmet(int32_t Gearvalue, engine::SpriteRenderer* PlayerHelmet, bool front);
  void SetArmor(int32_t Gearvalue, engine::SpriteRenderer* PlayerArmor, bool front);
  void SetArmorArms(int32_t Gearvalue, engine::SpriteRenderer* PlayerArmorArmRight,
                    engine::SpriteRenderer* PlayerArmorArmLeft, bool front);
  void SetArmorLegs(int32_t Gearvalue, engine::SpriteRenderer* PlayerArmorLegRight,
                    engine::SpriteRenderer* PlayerArmorLegLeft, bool front);
  void SetArmorWeapon(int32_t Gearvalue, engine::SpriteRenderer* PlayerWeapon, bool front);
  void StartBattle();

 protected:
  void OnUpdate() override;

 private:
  void Dress(engine::Object& fighter, const std::string& colours, const std::string& gear);
};

}  // namespace skirmish::gear
