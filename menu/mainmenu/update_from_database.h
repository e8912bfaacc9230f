// The main menu's loader on the object "UpdateDatabase": on every entry to the menu it takes off
// the penalty of a ranked battle left unfinished, downloads the whole profile, builds the
// character sheet from it (texts, experience bar, class icon, preview, the menu's stats with the
// worn gear's modifiers, skill icons) and then runs the two chest timers every frame.
//
// It rebuilds the sheet from the store after a skill equip (SkillsEquipped) as well.
//
//   auto* sheet = engine.Find("UpdateDatabase")->GetComponent<UpdateFromDatabase>();
//   sheet->SetInfo();            // rebuild from the store
//   sheet->SetArmor(3);          // an equip change: stats adjusted and written to `Stats`
#pragma once

#include <array>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/events.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "gear/figure_pieces.h"
#include "gear/gear_catalogue.h"

namespace engine {
class Object;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace skirmish::menu {

class UpdateFromDatabase : public engine::Behaviour {
 public:
  // Loading screen (its child 1 holds the tip objects).
  engine::ObjectRef loadingMenu;
  engine::ComponentRef<engine::ui::Label> namemat;
  engine::ComponentRef<engine::ui::Label> descmat;
  engine::ComponentRef<engine::ui::Label> percentageText;
  engine::ComponentRef<engine::ui::Image> fillBar;
  float loadingScreen = 0;

  // The sheet.
  engine::ComponentRef<engine::ui::Label> PlayerName;
  engine::ComponentRef<engine::ui::Label> PlayerGold;
  engine::ComponentRef<engine::ui::Label> PlayerGems;
  engine::ComponentRef<engine::ui::Label> PlayerLevel;
  engine::ComponentRef<engine::ui::Label> PlayerExp;
  engine::ComponentRef<engine::ui::Label> PlayerCrowns;
  engine::ComponentRef<engine::ui::Label> PlayerStats;
  // The eight stat values, each under its caption; PlayerStats keeps the one-line text, not drawn.
  std::array<engine::ComponentRef<engine::ui::Label>, 8> PlayerStatColumns;
  engine::ComponentRef<engine::ui::Label> PlayerLife;
  engine::ComponentRef<engine::ui::Image> fillBarExp;
  engine::ComponentRef<engine::ui::Image> PlayerClass;
  engine::ComponentRef<engine::ui::Image> PlayerHair;
  engine::ComponentRef<engine::ui::Image> PlayerBackHair;
  engine::ComponentRef<engine::ui::Image> PlayerEyes;
  engine::ComponentRef<engine::ui::Image> PlayerFace;
  engine::ComponentRef<engine::ui::Image> PlayerHead;
  engine::ComponentRef<engine::ui::Image> PlayerBody;
  engine::ComponentRef<engine::ui::Image> PlayerArmRight;
  engine::ComponentRef<engine::ui::Image> PlayerArmLeft;
  engine::ComponentRef<engine::ui::Image> PlayerLegRight;
  engine::ComponentRef<engine::ui::Image> PlayerLegLeft;
  std::array<engine::ComponentRef<engine::ui::Image>, 6>
      PlayerSkill{};  // PlayerSkill1 .. PlayerSkill6
  std::shared_ptr<const engine::Sprite> tmpSprite;

  // The preview's gear pieces; the armour and glove pieces carry a canvas of their own, whose
  // sorting order the setters write.
  engine::ComponentRef<engine::ui::Image> PlayerHelmet;
  engine::ComponentRef<engine::ui::Image> PlayerArmor;
  engine::ComponentRef<engine::ui::Image> PlayerArmorArmRight;
  engine::ComponentRef<engine::ui::Image> PlayerArmorArmLeft;
  engine::ComponentRef<engine::ui::Image> PlayerArmorLegRight;
  engine::ComponentRef<engine::ui::Image> PlayerArmorLegLeft;
  engine::ComponentRef<engine::ui::Image> PlayerWeapon;
  engine::ComponentRef<engine::ui::Image> PlayerTrinket;
  // UI units per base pixel of the art, for sizing a preview piece to its sprite.
  float previewScale = 1;

  // Panels shown while the sheet is built and the sound object.
  engine::ObjectRef inventoryMenu;
  engine::ObjectRef craftMenu;
  engine::ObjectRef equipMenu;
  std::array<engine::ObjectRef, 6> craftPanels{};  // crafthelmets .. crafttrinkets
  engine::ObjectRef audioSource;

  // The menu's stats and the equip adjustment.
  std::string StatsAux;
  std::string changeValues;
  std::string statsRes;
  int GearSection = 0;
  bool AdjustStats = false;

  // Chest timers.
  engine::ComponentRef<engine::ui::Label> chest1dayTime;
  engine::ComponentRef<engine::ui::Label> chest4hourTime;
  engine::ComponentRef<engine::ui::Image> chest1dayButton;
  engine::ComponentRef<engine::ui::Image> chest4hourButton;
  std::string timeElapsed1day;
  std::string timeElapsed4hours;
  bool setTime = false;

  std::string TypeName() const override { return "UpdateFromDatabase"; }

  // The profile sync: the leave penalty, then the download, then the sheet.
  engine::Routine GetDatabase();
  // Builds the whole sheet from the store.
  void SetInfo();
  // Adds `changeValues` to the menu's stats. After the first build it also takes off
  // `StatsToSustract`, stores the result as `Stats` and shows the life; with nothing (or a garbled
  // text) to take off, the stored stats and the life stay. Then it refreshes the stats text. A
  // garbled menu stats text changes nothing; the call always returns.
  void ChangeStats();
  // The icon of skill `IDSkill` on sheet slot 1..6.
  void SetSkills(int IDSkill, int skillSlot);

  // The gear setters: dress the preview piece from the gear catalogue (an id outside 0..60 keeps
  // the sprites, armour and gloves take their standard order) and hand the item's modifiers to
  // `ChangeStats` (such an id hands on none).
  void SetHelmet(int Gearvalue);
  void SetArmor(int Gearvalue);
  void SetArmorArms(int Gearvalue);
  void SetArmorLegs(int Gearvalue);
  void SetArmorWeapon(int Gearvalue);
  // Also shows ten times the constitution of `StatsAux` as the life.
  void SetArmorTrinket(int Gearvalue);

  // The gear pieces in the fighter look's piece order.
  gear::UiPieces GearPieces() const;

  void openDailyChest();
  void open4HoursChest();

  // True once the download has been stored (the sheet is built at the same moment).
  bool synced() const { return synced_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ShowTip();
  engine::Routine TakeLeavePenalty();
  void SetGear(gear::Slot slot, int itemId);
  void ShowLife();
  void BuildPreviewBody();
  void RunChests();
  void OpenChest(engine::ui::Label* label, std::string_view scene);

  bool synced_ = false;
  engine::Subscription equipped_;
};

}  // namespace skirmish::menu
