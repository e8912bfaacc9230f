// The hero selection of the main menu's hero page: a button per hero (`HeroMenuID`: the beaten
// mark, and a lock on heroes above the player's level) and the hero panel "Heros" (`HeroSetInfo`:
// the chosen hero's picture, name, tier and beaten state), which stores the choice as `HeroID`
// for the hero battle and the hero chest.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/ui/label.h"

namespace skirmish::menu {
class MenuPanels;
}

namespace skirmish::rewards {

class HeroMenuID : public engine::Behaviour {
 public:
  int ID = 1;     // the hero, 1..24
  int Level = 1;  // the player level the hero needs
  bool rewarded = false;
  engine::ObjectRef info;

  std::string TypeName() const override { return "HeroMenuID"; }
  void SetInfoHero();

 protected:
  void OnStart() override;
};

class HeroSetInfo : public engine::Behaviour {
 public:
  engine::ObjectRef img;  // child k - 1 pictures hero k
  engine::ComponentRef<engine::ui::Label> nameHero;
  engine::ComponentRef<engine::ui::Label> rarity;
  engine::ComponentRef<engine::ui::Label> state;
  int IDHeroToFight = 1;
  std::string heroStates;

  std::string TypeName() const override { return "HeroSetInfo"; }
  void SetHeroInfo(int ID, bool defeated, const std::string& nameH);

 protected:
  void OnStart() override;
};

// The player level hero `id` needs: one more hero every second level.
int HeroLevelNeeded(int id);

// Plugs the hero list and panel into the main menu's hero page.
void AddHeroSelection(menu::MenuPanels& panels);

}  // namespace skirmish::rewards
