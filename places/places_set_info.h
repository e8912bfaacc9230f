// One place's panel in the main menu: its level and the price of the next upgrade, the upgrade,
// the entry into the place's scene (locked at level 0) and its info panel.
//
// An upgrade stores the charge and the new levels at once, so the panel, the counters and the
// place itself see them, and puts both writes (currency, then `PlaceLevels`) into the profile
// outbox, which sends them in the order they were made: a late resend of an earlier value never
// overwrites a later one, and writes cut by entering a place or a kill go out at the next send.
// One upgrade's writes are out at a time over the four panels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace skirmish::places {

class PlacesSetInfo;

// Shared by the four panels: an upgrade's writes are on their way, and every panel shows it.
struct UpgradeGate {
  bool busy = false;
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
  engine::ObjectRef waiting;  // shown while an upgrade's writes are out
  engine::ObjectRef host;     // runs the upload, so closing the panel does not cut it
  std::string place;          // "PlaceMine" ..
  std::shared_ptr<UpgradeGate> gate = std::make_shared<UpgradeGate>();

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
