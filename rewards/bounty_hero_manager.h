// The hero chest of "BountyHero": the reward for the first victory over hero `HeroID`, from the
// hero reward table: its experience (with the level-up rule), its gold, then twelve materials of
// the hero's tier. Nothing is paid while the chest is shown: the whole reward and the hero's
// beaten mark go into the outbox together when the last reward has been passed, so a visit cut
// short pays nothing and keeps the hero's reward for its next victory, and a finished one pays
// exactly once.
#pragma once

#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rewards/chest_kit.h"
#include "rewards/reward_rules.h"

namespace engine {
class AudioSource;
}

namespace skirmish::rewards {

class BountyHeroManager : public engine::Behaviour {
 public:
  int bountyToShow = 0;
  engine::ObjectRef chest;
  bool reduced = false;
  engine::ComponentRef<engine::ui::Image> imageMat;
  engine::ComponentRef<engine::ui::Image> shineMat;
  engine::ComponentRef<engine::ui::Label> nameMat;
  engine::ComponentRef<engine::ui::Label> rarityMat;
  engine::ComponentRef<engine::AudioSource> audioS;
  int selectMat = 0;
  int ID = 0;
  int level = 0;
  std::string heroStates;
  int rarity = 0;
  engine::ObjectRef backCharge;

  std::string TypeName() const override { return "BountyHeroManager"; }

  void ChestReduce();
  // Does nothing before the chest has opened or once the visit is ending.
  void ShowNext();
  void HideLayer();

  bool opened() const { return opened_; }
  bool ending() const { return ending_; }

 protected:
  void OnStart() override;

 private:
  void ShowNextBountyWin();
  void GiveExp();
  void GiveGold();
  void SetInfo();
  engine::Routine Scale();

  std::optional<HeroReward> reward_;
  bool opened_ = false;
  bool ending_ = false;
  // The visit's reward, paid only at its end.
  std::optional<ChestPayment> payment_;
};

}  // namespace skirmish::rewards
