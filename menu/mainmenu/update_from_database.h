// The main menu's loader on the object "UpdateDatabase": on every entry to the menu it takes off
// the penalty of a ranked battle left unfinished, downloads the whole profile, builds the
// character sheet from it (texts, experience bar, class icon, preview, the menu's stats with the
// worn gear's modifiers, skill icons) and then runs the two chest timers every frame.
//
//   auto* sheet = engine.Find("UpdateDatabase")->GetComponent<UpdateFromDatabase>();
//   sheet->SetInfo();            // rebuild from the store (the skill equip screen does this)
//   sheet->SetArmor(3);          // an equip change: stats adjusted and written to `Stats`
#pragma once

#include <array>
#include <string>

#include "engine/core/behaviour.h"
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

namespace skirmish::profile {

class UpdateFromDatabase : public engine::Behaviour {
 public:
  // Loading screen (its child 1 holds the tip objects).
  engine::Object* loadingMenu = nullptr;
  engine::ui::Label* namemat = nullptr;
  engine::ui::Label* descmat = nullptr;
  engine::ui::Label* percentageText = nullptr;
  engine::ui::Image* fillBar = nullptr;
  float loadingScreen = 0;

  // The sheet.
  engine::ui::Label* PlayerName = nullptr;
  engine::ui::Label* PlayerGold = nullptr;
  engine::ui::Label* PlayerGems = nullptr;
  engine::ui::Label* PlayerLevel = nullptr;
  engine::ui::Label* PlayerExp = nullptr;
  engine::ui::Label* PlayerCrowns = nullptr;
  engine::ui::Label* PlayerStats = nullptr;
  engine::ui::Label* PlayerLife = nullptr;
  engine::ui::Image* fillBarExp = nullptr;
  engine::ui::Image* PlayerClass = nullptr;
  engine::ui::Image* PlayerHair = nullptr;
  engine::ui::Image* PlayerBackHair = nullptr;
  engine::ui::Image* PlayerEyes = nullptr;
  engine::ui::Image* PlayerFace = nullptr;
  engine::ui::Image* PlayerHead = nullptr;
  engine::ui::Image* PlayerBody = nullptr;
  engine::ui::Image* PlayerArmRight = nullptr;
  engine::ui::Image* PlayerArmLeft = nullptr;
  engine::ui::Image* PlayerLegRight = nullptr;
  engine::ui::Image* PlayerLegLeft = nullptr;
  std::array<engine::ui::Image*, 6> PlayerSkill{};  // PlayerSkill1 .. PlayerSkill6
  std::shared_ptr<const engine::Sprite> tmpSprite;

  // The preview's gear pieces; the armour and glove pieces carry a canvas of their own, whose
  // sorting order the setters write.
  engine::ui::Image* PlayerHelmet = nullptr;
  engine::ui::Image* PlayerArmor = nullptr;
  engine::ui::Image* PlayerArmorArmRight = nullptr;
  engine::ui::Image* PlayerArmorArmLeft = nullptr;
  engine::ui::Image* PlayerArmorLegRight = nullptr;
  engine::ui::Image* PlayerArmorLegLeft = nullptr;
  engine::ui::Image* PlayerWeapon = nullptr;
  engine::ui::Image* PlayerTrinket = nullptr;
  // UI units per base pixel of the art, for sizing a preview piece to its sprite.
  float previewScale = 1;

  // Panels shown while the sheet is built and the sound object.
  engine::Object* inventoryMenu = nullptr;
  engine::Object* craftMenu = nullptr;
  engine::Object* equipMenu = nullptr;
  std::array<engine::Object*, 6> craftPanels{};  // crafthelmets .. crafttrinkets
  engine::Object* audioSource = nullptr;

  // The menu's stats and the equip adjustment.
  std::string StatsAux;
  std::string changeValues;
  std::string statsRes;
  int GearSection = 0;
  bool AdjustStats = false;

  // Chest timers.
  engine::ui::Label* chest1dayTime = nullptr;
  engine::ui::Label* chest4hourTime = nullptr;
  engine::ui::Image* chest1dayButton = nullptr;
  engine::ui::Image* chest4hourButton = nullptr;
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
};

}  // namespace skirmish::profile
