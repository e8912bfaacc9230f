// A skill slot: holds one skill id with its mana cost, casts it from the side's mana bar and puts
// all six slots of its side on one shared cooldown.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"

namespace engine::ui {
class Image;
}

namespace engine {
class Object;
}

namespace skirmish::battle {

class Skill : public engine::Behaviour {
 public:
  int ID = 0;
  float cost = 0;
  bool isReloading = false;
  bool isPlayer = true;
  std::string type;
  std::string getStats;
  std::string caster;
  bool isUsed = false;
  float timeReload = 0;
  engine::ObjectRef skillsManager;
  engine::ObjectRef Skill1;
  engine::ObjectRef Skill2;
  engine::ObjectRef Skill3;
  engine::ObjectRef Skill4;
  engine::ObjectRef Skill5;
  engine::ObjectRef Skill6;
  engine::ObjectRef manaBar;
  float cooldown = 0;
  // The caster's object, held so a cast finds no name: the local fighter, found by `caster`
  // at the first cast (and again only when it is gone or `caster` names another), or the opponent
  // two levels above its slot.
  engine::ObjectRef casterObject;

  std::string TypeName() const override { return "Skill"; }

  void SetInfo();
  void CastSkill();
  void StartCooldown();
  engine::Routine Reload();

  // The cooldown length for a cooldown-reduction stat: 3 - col / 100 seconds, never shorter than
  // the tuning table's floor (so a large stat gives no zero or negative reload).
  static float ReloadSeconds(float cooldownStat);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void FindSide();
  // The slot's cooldown shade (its second child), found at its first use.
  engine::ui::Image* Overlay();
  engine::Object* SlotAt(int index) const;
  engine::Object* CasterObject();

  engine::ComponentRef<engine::ui::Image> overlay_;
  bool overlaySought_ = false;
};

}  // namespace skirmish::battle
