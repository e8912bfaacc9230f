/*
 * Decides at scene start, from the stored result, which rewards a chest may give, and then plays
 * them out one tap at a time. Both kinds of visit use the same pair: DrawReward picks a reward and
 * adds it to a ChestPayment, and Show only puts it on screen. A timer chest runs the draw for the
 * whole visit in OnStart and its taps walk through drawn_, while a battle chest draws, commits and
 * shows within each tap. The flags reduced, opened_ and ending_ keep a tap from acting too early
 * or twice.
 */
#include "rewards/bounty_scene_manager.h"

#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "profile/date_time_text.h"
#include "profile/material_catalogue.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "rewards/chest_kit.h"
#include "rewards/recipe_names.h"
#include "rewards/reward_art.h"

namespace skirmish::rewards {
namespace {

namespace keys = profile::keys;
namespace values = profile::values;
using profile::ProfileStore;

}  // namespace

void BountySceneManager::OnStart() {
  engine().time().timeScale = 1;
  ProfileStore store = ProfileStore::Of(engine());
  const std::string result = store.GetString(keys::kResult);
  visitLevel_ = StoredNumber(store, keys::kLevel);
  ChestPayment payment(engine());
  // Set changes the store without queueing a post: a timer chest's opening time is still the first
  // entry in the outbox.
  payment.Set(keys::kCrownsAltered, std::string(values::kCrownsCorrect));
  const bool timerChest =
      result == values::kResultBountyDaily || result == values::kResultBounty4Hours;
  if (result == values::kResultVictory || result == values::kResultLose) {
    // A class levels string that does not read is not posted: the server would refuse it.
    if (auto raised = RaiseClassLevel(store.GetString(keys::kClasesLevels)))
      payment.Write(keys::kClasesLevels, *std::move(raised));
  } else if (timerChest) {
    const bool daily = result == values::kResultBountyDaily;
    // Starting at 1 passes over the experience step, so a timer chest shows gold first.
    bountyToShow = 1;
    if (daily) {
      receptChance = 50;
      maxPrices = 20;
    }
    payment.Write(daily ? keys::kDailyChest10 : keys::kHoursChest4,
                  profile::FormatDateTimeText(engine().clock().Now()));
  }
  // Built after the branch above because the daily chest has just replaced the default 60 and 15
  // with 50 and 20.
  plan_ = {result == values::kResultLose, receptChance, maxPrices};
  if (timerChest) {
    // The whole visit, drawn in the order its taps would draw it, paid with the opening time.
    drawnAtStart_ = true;
    // A copy counts the steps, so bountyToShow stays at the visit's beginning until a reward is
    // shown; each entry keeps the count that followed it.
    int n = bountyToShow;
    for (Step step = NextStep(plan_, n, DrawFrom(engine().random())); step != Step::End;
         step = NextStep(plan_, n, DrawFrom(engine().random()))) {
      drawn_.push_back(DrawReward(step, payment));
      drawn_.back().next = n;
    }
  }
  payment.Commit();
}

void BountySceneManager::ChestReduce() {
  if (reduced) return;
  reduced = true;
  StartRoutine(Scale());
}

engine::Routine BountySceneManager::Scale() {
  return ShrinkChest(*this, [this] {
    opened_ = true;
    ShowNextStep();
  });
}

void BountySceneManager::ShowNext() {
  if (!opened_ || ending_) return;
  ShowNextStep();
}

void BountySceneManager::ShowNextStep() {
  if (drawnAtStart_) {
    if (nextShown_ < drawn_.size()) {
      const Drawn& reward = drawn_[nextShown_++];
      bountyToShow = reward.next;
      return Show(reward);
    }
  } else if (const Step step = NextStep(plan_, bountyToShow, DrawFrom(engine().random()));
             step != Step::End) {
    // One payment per tap, committed before the reward is shown: the next tap's payment then
    // starts from totals that include this one.
    ChestPayment payment(engine());
    const Drawn reward = DrawReward(step, payment);
    payment.Commit();
    return Show(reward);
  }
  // Reached when drawn_ is used up or the battle draw gives End. Setting the flag first stops a
  // further tap from loading the menu again.
  ending_ = true;
  ShowCover(*this);
  engine().LoadScene("MainMenu");
}

void BountySceneManager::HideLayer() { HideRewardLayer(*this); }

BountySceneManager::Drawn BountySceneManager::DrawReward(Step step, ChestPayment& payment) {
  const Draw draw = DrawFrom(engine().random());
  Drawn reward;
  reward.step = step;
  switch (step) {
    case Step::Experience:
      reward.amount = ExperienceAmount(visitLevel_, draw);
      // Experience beyond the level's need carries over: at level 1 with 14 of 15, a gain of 5
      // stores 4 and level 2.
      payment.AddExperience(visitLevel_, reward.amount);
      break;
    case Step::Gold:
      reward.amount = GoldAmount(visitLevel_, draw);
      payment.AddTotal(keys::kGold, reward.amount);
      break;
    case Step::Gems:
      reward.amount = GemsAmount(visitLevel_, draw);
      payment.AddTotal(keys::kGems, reward.amount);
      break;
    case Step::Recipe: {
      reward.recipe = DrawRecipe(visitLevel_, draw);
      const std::string_view key = GearInventoryKey(reward.recipe.kind);
      if (auto owned = OwnRecipe(payment.Value(key), reward.recipe.item))
        payment.Write(key, *std::move(owned));
      break;
    }
    case Step::Material:
      reward.material = DrawMaterial(visitLevel_, draw);
      // Value includes materials added earlier in this same payment, which is how a daily chest's
      // 16 add up before its one commit.
      if (payment.AddMaterial(reward.material.id))
        payment.Write(keys::kInventoryMaterials, payment.Value(keys::kInventoryMaterials));
      break;
    case Step::End:
      break;
  }
  return reward;
}

void BountySceneManager::Show(const Drawn& reward) {
  switch (reward.step) {
    case Step::Experience:
      // No picture is set here, because the scene is built with the experience sprite already in
      // place.
      level = visitLevel_;
      return ShowAmount(*this, "Experience", reward.amount, kExperienceText);
    case Step::Gold:
      ShowPicture(*this, kCoinSprite, 0.5f);
      return ShowAmount(*this, "Gold", reward.amount, kGoldText);
    case Step::Gems:
      ShowPicture(*this, kGemSprite, 0.5f);
      return ShowAmount(*this, "Gems", reward.amount, kGemsText);
    case Step::Recipe: {
      rarity = reward.recipe.tier;
      ShowPicture(*this, kRecipeSprite, 0.5f);
      const TierLook& tier = Tier(reward.recipe.tier);
      return ShowLayer(*this, tier.name,
                       std::string(RecipeName(reward.recipe.kind, reward.recipe.item)) + " recipe",
                       tier.colour);
    }
    case Step::Material:
      selectMat = reward.material.pick;
      rarity = reward.material.tier;
      ID = reward.material.id;
      return ShowMaterial(*this, *profile::FindMaterial(reward.material.id));
    case Step::End:
      return;
  }
}

}  // namespace skirmish::rewards
