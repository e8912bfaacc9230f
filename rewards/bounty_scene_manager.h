// The reward chest of "BountyBattle" (after a ranked battle, won or lost), "BountyDaily" and
// "Bounty4Hours" (the menu's timer chests): a closed chest that shrinks away when tapped, then one
// reward per tap of the next button; after the last the loading cover and "MainMenu". The profile
// store's `Result` tells the four cases apart.
//
// Every payment is one profile action (the store and the outbox in one commit), so the next
// reward and the next screen build on it at once, and the writes reach the server in the order
// drawn (the level after the experience) whatever scene follows. After a battle the class level
// point is paid as the scene starts and each reward as it is shown, so a visit cut short pays what
// it showed. A timer chest draws its whole visit as the scene starts and pays it there together
// with its opening time, before anything is shown: cut short at any moment it has paid all it
// drew, once, and quitting never draws it again. Every step draws from the level the visit started
// with: a level-up in the experience step counts from the next visit on.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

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
  // The last reward was passed; the cover is up and the menu loads.
  bool ending() const { return ending_; }

 protected:
  void OnStart() override;

 private:
  // One reward as drawn: its step and what it drew.
  struct Drawn {
    Step step = Step::End;
    int amount = 0;  // experience, gold, gems
    RecipePick recipe{};
    MaterialPick material{};
    int next = 0;  // the step counter after it
  };
  // Draws the reward of `step` and adds its payment; nothing is shown.
  Drawn DrawReward(Step step, ChestPayment& payment);
  void Show(const Drawn& reward);
  // The next step of the step list, drawn (after a battle: and paid).
  void ShowNextStep();
  engine::Routine Scale();

  ChestPlan plan_;
  int visitLevel_ = 0;
  bool opened_ = false;
  bool ending_ = false;
  // A timer chest's whole visit, drawn and paid at the start, and the next one to show.
  bool drawnAtStart_ = false;
  std::vector<Drawn> drawn_;
  std::size_t nextShown_ = 0;
};

}  // namespace skirmish::rewards
