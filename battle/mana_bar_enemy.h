// The opponent's mana bar: refills the opponent's mana once the battle has begun and picks which
// of its six slots to cast next: every stat buff once, then every companion once, then random
// attacks, each cast as soon as the mana covers it. Casts go through the slot's own `CastSkill`,
// so the opponent pays and reloads like the player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/prefs/prefs.h"

namespace engine {
class Object;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace skirmish::battle {

class ManaBarEnemy : public engine::Behaviour {
 public:
  bool started = false;
  float manaReg = 0;
  engine::ComponentRef<engine::ui::Label> manaAmount;  // present, never written
  std::string sceneName;
  float mana = 0;  // whole mana of the frame
  engine::ObjectRef skill1, skill2, skill3, skill4, skill5, skill6;
  std::vector<engine::ObjectRef> skillsList;
  std::vector<engine::ObjectRef> skillsBuff;
  engine::ObjectRef skillToCast;
  std::vector<engine::ObjectRef> skillsPets;
  std::vector<engine::ObjectRef> randomSkill;
  bool skillsVerified = false;
  bool skillSelected = false;

  std::string TypeName() const override { return "ManaBarEnemy"; }

  // Reads the regeneration from `EnemyStats` and lets the bar run.
  void StartEnemyBar();

 protected:
  void OnUpdate() override;

 private:
  void Pick(const engine::ObjectRef& slot);
  // The run flag every frame reads and the bar's own image, found at the first frame.
  void FindOnce();
  // The first slot of `list` of kind `kind` not used yet becomes the pick; it leaves the list.
  void PickFrom(std::vector<engine::ObjectRef>& list, std::string_view kind);

  bool found_ = false;
  engine::Prefs::IntKey manaBarRun_;
  engine::ComponentRef<engine::ui::Image> image_;
};

}  // namespace skirmish::battle
