// A pre-battle portrait: a still, front-view paper doll of 17 UI image children that repeats a
// battle fighter's colours and the gear it wears at the moment of `Set`. The player's portrait
// (`isPlayer`) turns the local fighter's back-view helmet and armour into their front forms.
//
// Children by index: 0 right leg, 1 left leg, 2 back hair, 3 head, 4 body, 5 left arm,
// 6 right arm, 7 face, 8 eyes, 9 hair, 10 right boot, 11 left boot, 12 left glove,
// 13 right glove, 14 armour, 15 helmet, 16 weapon. The male body sprites are the scene's.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace skirmish::gear {

class VisorEnemyBattle : public engine::Behaviour {
 public:
  VisorEnemyBattle();

  bool isPlayer = false;
  // The portrayed fighter's gear pieces, on another object: weak handles, so a fighter gone
  // before `Set` leaves its pieces' pictures as they are.
  engine::ComponentRef<engine::SpriteRenderer> PlayerHelmet;
  engine::ComponentRef<engine::SpriteRenderer> PlayerArmor;
  engine::ComponentRef<engine::SpriteRenderer> PlayerArmorArmRight;
  engine::ComponentRef<engine::SpriteRenderer> PlayerArmorArmLeft;
  engine::ComponentRef<engine::SpriteRenderer> PlayerArmorLegRight;
  engine::ComponentRef<engine::SpriteRenderer> PlayerArmorLegLeft;
  engine::ComponentRef<engine::SpriteRenderer> PlayerWeapon;

  // The appearance palette (skin tones 1..3, eye and hair colours 1..6).
  const engine::Color skinWhite, skinBrown, skinBlack;
  const engine::Color White, Green, Blue, Brown, Red, Yellow;

  float unitsPerBasePixel = 1;

  std::string TypeName() const override { return "VisorEnemyBattle"; }

  // Builds the portrait from `Color` (player) or `EnemyColor` (opponent) and the pieces.
  void Set();
};

}  // namespace skirmish::gear
