// The reward chest of "BountyBattle" (after a ranked battle, won or lost), "BountyDaily" and
// "Bounty4Hours" (the menu's timer chests): a closed chest that shrinks away when tapped, then one
// reward per tap of the next button, each paid as it is shown; after the last the loading cover
// and "MainMenu". The profile store's `Result` tells the four cases apart.
//
// Every payment is a profile write through the durable outbox, so a write cut by a lost
// connection or a closed game goes out at the next send rather than being lost or sent twice, and
// the writes reach the server in the order they were shown (the level after the experience).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "profile/server_request.h"
#include "rewards/reward_rules.h"

namespace engine {
class AudioSource;
}

namespace skirmish::rewards {

class BountySceneManager : public engine::Behaviour {
 public:
  int bountyToShow = 0;
  int receptChance = 60;
  int maxPrices = 15;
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
  int rarity = 0;
  engine::ObjectRef backCharge;

  std::string TypeName() const override { return "BountySceneManager"; }

  void ChestReduce();
  // Does nothing before the chest has opened or once the visit is ending.
  void ShowNext();
  void HideLayer();

  // The chest has opened and the first reward is shown.
  bool opened() const { return opened_; }
  // The last reward was passed; the cover is up until every material is queued.
  bool ending() const { return ending_; }

 protected:
  void OnStart() override;

 private:
  void ShowStep(Step step);
  void GiveExp();
  void GiveGold();
  void GiveGems();
  void GiveRecept();
  void SetInfo();
  engine::Routine Scale();
  engine::Routine AppearLayer();
  engine::Routine Finish();

  ChestPlan plan_;
  bool opened_ = false;
  bool ending_ = false;
  // Materials shown but not yet queued as writes, oldest first, and the inventory they are added
  // to: read from the server once per visit, after every earlier write has gone through, so no
  // step builds on a stale copy.
  std::deque<int> materialsToPay_;
  std::optional<std::string> materials_;
  bool paying_ = false;
};

}  // namespace skirmish::rewards
