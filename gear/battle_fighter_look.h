// A battle fighter's gear: eight sprites in the scene that the fighter's set-up dresses from its
// gear string, one setter per slot. The view is fixed when the look is made: the ranked opponent
// is seen from the front, the local fighter from behind (helmet, armour and boots then draw
// their "Back" sprites). The setters change the look only; the fighter's stats come from its
// stats string.
//
//   auto& look = fighter.AddComponent<gear::BattleFighterLook>(gear::FighterView::Back);
//   look.PlayerArmor = &armourRenderer; ...
//   look.SetArmor(3);   // "Sets/HunterChestBack", sorting order 52
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "gear/figure_pieces.h"

namespace skirmish::gear {

enum class FighterView { Front, Back };

class BattleFighterLook : public engine::Behaviour {
 public:
  explicit BattleFighterLook(FighterView view = FighterView::Front) : view_(view) {}

  engine::SpriteRenderer* PlayerHelmet = nullptr;
  engine::SpriteRenderer* PlayerArmor = nullptr;
  engine::SpriteRenderer* PlayerArmorArmRight = nullptr;
  engine::SpriteRenderer* PlayerArmorArmLeft = nullptr;
  engine::SpriteRenderer* PlayerArmorLegRight = nullptr;
  engine::SpriteRenderer* PlayerArmorLegLeft = nullptr;
  engine::SpriteRenderer* PlayerWeapon = nullptr;
  engine::SpriteRenderer* PlayerTrinket = nullptr;

  std::string TypeName() const override { return "BattleFighterLook"; }
  FighterView view() const { return view_; }

  void SetHelmet(int Gearvalue);
  void SetArmor(int Gearvalue);
  void SetArmorArms(int Gearvalue);
  void SetArmorLegs(int Gearvalue);
  void SetArmorWeapon(int Gearvalue);
  void SetArmorTrinket(int Gearvalue);

  WorldPieces Pieces() const;

 private:
  void Dress(Slot slot, int id);
  FighterView view_;
};

// The pictures a battle fighter seen from `view` shows in `gear` and `colour`, by key, each once:
// its pieces, the body a female colour string gives it, and for the local fighter (seen from
// behind) the front pieces of its portrait.
std::vector<std::string> BattleLookPictures(FighterView view, std::string_view gear,
                                            std::string_view colour);
// Draws them all. For a scene's load, so dressing the fighter in a frame draws nothing.
void PrepareBattleLook(engine::Engine& engine, FighterView view, std::string_view gear,
                       std::string_view colour);

}  // namespace skirmish::gear
