// One place's panel in the main menu: its level and the price of the next upgrade, the upgrade,
// the entry into the place's scene (locked at level 0) and its info panel.
//
// An upgrade is one profile action (profile_action.h): the store takes the charge and the new
// levels at once, so the panels, the counters, the place itself and the next action see them, and
// the outbox carries both writes (currency, then `PlaceLevels`) in the order they were made,
// from this scene and every later one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace skirmish::places {

class PlacesSetInfo;

// The four panels, shown anew together after an upgrade.
struct PlacePanels {
  std::vector<engine::ComponentRef<PlacesSetInfo>> panels;
  void RefreshAll();
};

class PlacesSetInfo : public engine::Behaviour {
 public:
  engine::ComponentRef<engine::ui::Label> lvl;
  engine::ComponentRef<engine::ui::Label> cost;
  engine::ObjectRef panelLevelUp;
  engine::ObjectRef info;  // this place's info panel
  engine::ObjectRef costIconCoins;
  engine::ObjectRef costIconGems;
  engine::ComponentRef<engine::ui::Button> upgradeButton;
  engine::ComponentRef<engine::ui::Button> entryButton;
  std::string place;  // "PlaceMine" ..
  std::shared_ptr<PlacePanels> panels = std::make_shared<PlacePanels>();

  std::string TypeName() const override { return "PlacesSetInfo"; }

  void Actualice();
  void Upgrade();
  void Go();
  void InfoShow();
  void InfoHide();
  void DisableLevelUpPanel();

 protected:
  void OnStart() override { Actualice(); }
  void OnEnable() override { Actualice(); }
};

}  // namespace skirmish::places
