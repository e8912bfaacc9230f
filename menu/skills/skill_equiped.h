// A button of the skill equip screen: one of the six slot buttons (`slot` 1..6), which asks the
// server for the skill's texts and chooses the slot, or an entry of the list of owned skills
// (`slot` 0), which equips its skill into the slot chosen last.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"
#include "menu/busy_button.h"

namespace engine {
class Object;
}

namespace skirmish::menu {

class SkillEquiped : public engine::Behaviour {
 public:
  int ID = 0;
  int slot = 0;
  std::string skillName;
  std::string cost;
  std::string skillText;
  std::string dmgFormula;
  engine::ObjectRef changeButton;

  std::string TypeName() const override { return "SkillEquiped"; }

  // A list entry shows itself only while its skill is owned and in no slot; the list runs this
  // again each time it opens.
  void Refresh();
  // Slot buttons: the info routine, then `SlotSkill` = `slot`.
  void OnClick();
  // List entries: equip this skill into slot `SlotSkill`.
  void ChangeSkill();
  // The four item info queries, one after another, shown on the info panel; the slots stay busy
  // until the last answer.
  engine::Routine SetInfo(BusyButton busy);
  // Stores the new skills string, tells the menu (SkillsEquipped: the sheet is rebuilt, the equip
  // page shown again) and uploads it.
  engine::Routine SetDBSkills(std::string skillsToUpdate);

 protected:
  void OnStart() override { Refresh(); }
};

// The six slot icons of the equip panel (child 2 of "SkillsMenu") at its first showing, and the
// refresh of the skills screen's first page on entry to the skills screen and after an equip (the
// sheet rebuilds itself on SkillsEquipped).
class SkillsEquipManager : public engine::Behaviour {
 public:
  engine::ObjectRef skill1Player;
  engine::ObjectRef skill2Player;
  engine::ObjectRef skill3Player;
  engine::ObjectRef skill4Player;
  engine::ObjectRef skill5Player;
  engine::ObjectRef skill6Player;
  int auxID = 0;

  std::string TypeName() const override { return "SkillsEquipManager"; }
  void UpdateSkills();

 protected:
  void OnStart() override;
};

}  // namespace skirmish::menu
