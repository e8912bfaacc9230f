/*
 * Runs the hero chest from entry to payment. OnStart finds the reward and opens the payment,
 * ChestReduce shrinks the chest, and ShowNext then moves on one step at a time. Each step shows
 * its reward and adds it to payment_, which the End step hands over. The flags reduced, opened_
 * and ending_ keep taps from running a step too early or twice.
 */
#include "rewards/bounty_hero_manager.h"

#include "engine/core/engine.h"
#include "profile/heroes_string.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/profile_write.h"
#include "rewards/chest_kit.h"

namespace skirmish::rewards {
namespace {

namespace keys = profile::keys;
using profile::ProfileStore;

}  // namespace

void BountyHeroManager::OnStart() {
  engine().time().timeScale = 1;
  ProfileStore store = ProfileStore::Of(engine());
  heroStates = store.GetString(keys::kHeros);
  const int hero = store.GetInt(keys::kHeroID);
  // Only a hero that reads as not yet beaten opens the chest; any other id opens nothing.
  reward_ = HeroRewardFor(hero);
  // Comparing with false also turns away marks that cannot be read: "00" holds no mark for hero 7,
  // and no answer is not equal to false.
  if (!reward_ || profile::IsHeroBeaten(heroStates, hero) != false) {
    reward_.reset();
    ending_ = true;
    ShowCover(*this);
    engine().LoadScene("MainMenu");
    return;
  }
  // Changes only this copy of the marks; the stored key gets it with the payment at the end.
  profile::WriteHeroBeaten(heroStates, hero, true);
  payment_.emplace(engine());
  level = payment_->Number(keys::kLevel);
}

void BountyHeroManager::ChestReduce() {
  // ending_ matters here too, because OnStart may have left without a reward and the chest must
  // stay shut.
  if (reduced || ending_) return;
  reduced = true;
  StartRoutine(Scale());
}

engine::Routine BountyHeroManager::Scale() {
  return ShrinkChest(*this, [this] {
    opened_ = true;
    ShowNextBountyWin();
  });
}

void BountyHeroManager::ShowNext() {
  if (!opened_ || ending_) return;
  ShowNextBountyWin();
}

void BountyHeroManager::HideLayer() { HideRewardLayer(*this); }

void BountyHeroManager::ShowNextBountyWin() {
  switch (NextHeroStep(bountyToShow)) {
    case Step::Experience:
      return GiveExp();
    case Step::Gold:
      return GiveGold();
    case Step::End:
      // Set before paying, so taps made while the scene is leaving cannot reach this step again.
      ending_ = true;
      ShowCover(*this);
      // The whole reward, the materials and then the beaten mark, at once.
      payment_->Set(keys::kHeros, heroStates);
      PayAndLeave(*this, *payment_,
                  profile::ProfileWriteRequest(payment_->player(), keys::kHeros, heroStates));
      return;
    default:
      return SetInfo();
  }
}

void BountyHeroManager::GiveExp() {
  // At the highest level the step is still shown, but with 0: hero 17 at level 50 gives
  // "Experience + 0".
  const int amount = level == kMaxLevel ? 0 : reward_->exp;
  ShowAmount(*this, "Experience", amount, kExperienceText);
  payment_->AddExperience(level, amount);
}

void BountyHeroManager::GiveGold() {
  ShowPicture(*this, kCoinSprite, 0.5f);
  ShowAmount(*this, "Gold", reward_->gold, kGoldText);
  payment_->AddTotal(keys::kGold, reward_->gold);
}

void BountyHeroManager::SetInfo() {
  rarity = reward_->tier;
  // Each material is a new draw, so the same one can come up more than once among the twelve.
  selectMat = engine().random().Range(1, 13);
  const profile::Material* row = profile::MaterialOfTier(rarity, selectMat);
  ID = row->id;
  ShowMaterial(*this, *row);
  payment_->AddMaterial(ID);
}

}  // namespace skirmish::rewards
