// The raid chest of "BountyRaid": gold for each raid reward tier reached, then 3 x tiers + 3
// materials of the player's level band. It opens only after the server's raid stats say a reward
// waits (the cover shows the wait), and it takes its tiers from the damage in that same reply.
// Nothing is paid while the chest is shown: the gold, the materials and then the claim are one
// profile action (the store and the outbox in one commit) once the last reward is passed, so a
// visit cut short leaves the reward waiting and a finished one pays once (a later visit finds the
// flag cleared and opens nothing).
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

class BountyRaidManager : public engine::Behaviour {
 public:
  int bountyToShow = 0;
  int rank = 0;
  engine::ObjectRef chest;
  bool reduced = false;
  engine::ComponentRef<engine::ui::Image> imageMat;
  engine::ComponentRef<engine::ui::Image> shineMat;
  engine::ComponentRef<engine::ui::Label> nameMat;
  engine::ComponentRef<engine::ui::Label> rarityMat;
  engine::ComponentRef<engine::AudioSource> audioS;
  int selectMat = 0;
  int ID = 0;
  int rarity = 0;
  engine::ObjectRef backCharge;

  std::string TypeName() const override { return "BountyRaidManager"; }

  // Does nothing until the server has confirmed the reward.
  void ChestReduce();
  void ShowNext();
  void HideLayer();

  bool confirmed() const { return confirmed_; }
  bool opened() const { return opened_; }
  bool ending() const { return ending_; }

 protected:
  void OnStart() override;

 private:
  engine::Routine Confirm();
  engine::Routine Scale();
  void ShowNextBountyWin();
  void GiveGold();
  void SetInfo();

  int level_ = 0;
  bool confirmed_ = false;
  bool opened_ = false;
  bool ending_ = false;
  // The visit's reward, paid only at its end.
  std::optional<ChestPayment> payment_;
};

}  // namespace skirmish::rewards
