// The skill unlock screen: an entry per skill (`SkillToUnlock`) fills the detail view and chooses
// the skill; the buy button (`UnlockSkill`) sells the chosen skill for its tier's gold to a
// current class of the tier's level, or shows the refusal toast. A purchase is one profile action
// (profile_action.h): the store holds the new Gold and skill at once and the outbox carries the
// Gold write and then the skills-inventory write to the server.
#pragma once

#include <string>
#include <vector>

#include "data/skill_texts.h"
#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"

namespace engine {
class Object;
}

namespace skirmish::menu {

class SkillToUnlock : public engine::Behaviour {
 public:
  int ID = 0;
  int cost = 0;
  std::string skillName;
  std::string skillFormula;
  std::string skillText;
  engine::ObjectRef nameSkill;
  engine::ObjectRef formulaSkill;
  engine::ObjectRef costSkill;
  engine::ObjectRef textSkill;
  engine::ObjectRef imageSkill;

  std::string TypeName() const override { return "SkillToUnlock"; }
  void SetSkillInfo();
  // The entry's name, damage formula and text, from its skill's texts: the ones the server
  // serves the equip screen, so both screens say the same.
  void SetTexts(const SkillText& texts);
};

// Every player skill's texts (skill id - 1 to its texts) from the data folder's skill texts
// file; none, after one line on stderr, when the file cannot be read.
std::vector<SkillText> ReadUnlockTexts();

class UnlockSkill : public engine::Behaviour {
 public:
  int ID = 0;

  std::string TypeName() const override { return "UnlockSkill"; }
  void Unlock();

 protected:
  void OnStart() override;

 private:
  void Refuse();
};

// The price area "PriceSkill": hides children 0..3, then shows the owned mark (child 3) or, for a
// skill for sale, its price (children 0 and 1).
void ShowSkillPrice(engine::Object* priceSkill, int skillId, bool owned);

}  // namespace skirmish::menu
