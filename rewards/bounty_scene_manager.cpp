#include "rewards/bounty_scene_manager.h"

#include <utility>

#include "engine/core/engine.h"
#include "profile/date_time_text.h"
#include "profile/material_catalogue.h"
#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"
#include "profile/profile_read.h"
#include "profile/profile_store.h"
#include "profile/profile_write.h"
#include "profile/resend_backoff.h"
#include "profile/server_exchange.h"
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
  store.SetString(keys::kCrownsAltered, "Correct");
  const std::string result = store.GetString(keys::kResult);
  const std::string player = store.GetString(keys::kPlayerName);
  if (result == values::kResultVictory || result == values::kResultLose) {
    // A class levels string that does not read is not posted: the server would refuse it for
    // ever and hold up every write behind it.
    if (auto raised = RaiseClassLevel(store.GetString(keys::kClasesLevels)))
      Pay(*this, {profile::ProfileWriteRequest(player, keys::kClasesLevels, *raised)});
  } else if (result == values::kResultBountyDaily || result == values::kResultBounty4Hours) {
    const bool daily = result == values::kResultBountyDaily;
    bountyToShow = 1;
    if (daily) {
      receptChance = 50;
      maxPrices = 20;
    }
    const std::string now = profile::FormatDateTimeText(engine().clock().Now());
    Pay(*this, {profile::ProfileWriteRequest(
                   player, daily ? keys::kDailyChest10 : keys::kHoursChest4, now)});
  }
  plan_ = {result == values::kResultLose, receptChance, maxPrices};
}

void BountySceneManager::ChestReduce() {
  if (reduced) return;
  reduced = true;
  StartRoutine(Scale());
}

engine::Routine BountySceneManager::Scale() {
  return ShrinkChest(*this, [this] {
    opened_ = true;
    ShowStep(NextStep(plan_, bountyToShow, DrawFrom(engine().random())));
  });
}

void BountySceneManager::ShowNext() {
  if (!opened_ || ending_) return;
  ShowStep(NextStep(plan_, bountyToShow, DrawFrom(engine().random())));
}

void BountySceneManager::ShowStep(Step step) {
  switch (step) {
    case Step::Experience:
      return GiveExp();
    case Step::Gold:
      return GiveGold();
    case Step::Gems:
      return GiveGems();
    case Step::Recipe:
      return GiveRecept();
    case Step::Material:
      return SetInfo();
    case Step::End:
      ending_ = true;
      ShowCover(*this);
      StartRoutine(Finish());
      return;
  }
}

void BountySceneManager::HideLayer() { HideRewardLayer(*this); }

void BountySceneManager::GiveExp() {
  ProfileStore store = ProfileStore::Of(engine());
  level = StoredNumber(store, keys::kLevel);
  const int amount = ExperienceAmount(level, DrawFrom(engine().random()));
  ShowAmount(*this, "Experience", amount, kExperienceText);
  Pay(*this, ExperienceWrites(store.GetString(keys::kPlayerName),
                              ApplyExperience(level, StoredNumber(store, keys::kExp), amount)));
}

void BountySceneManager::GiveGold() {
  const int amount = GoldAmount(StoredNumber(ProfileStore::Of(engine()), keys::kLevel),
                                DrawFrom(engine().random()));
  ShowPicture(*this, kCoinSprite, 0.5f);
  ShowAmount(*this, "Gold", amount, kGoldText);
  Pay(*this, {CappedTotalWrite(ProfileStore::Of(engine()), keys::kGold, amount)});
}

void BountySceneManager::GiveGems() {
  const int amount = GemsAmount(StoredNumber(ProfileStore::Of(engine()), keys::kLevel),
                                DrawFrom(engine().random()));
  ShowPicture(*this, kGemSprite, 0.5f);
  ShowAmount(*this, "Gems", amount, kGemsText);
  Pay(*this, {CappedTotalWrite(ProfileStore::Of(engine()), keys::kGems, amount)});
}

void BountySceneManager::GiveRecept() {
  ProfileStore store = ProfileStore::Of(engine());
  const RecipePick recipe =
      DrawRecipe(StoredNumber(store, keys::kLevel), DrawFrom(engine().random()));
  rarity = recipe.tier;
  ShowPicture(*this, kRecipeSprite, 0.5f);
  const TierLook& tier = Tier(recipe.tier);
  ShowLayer(*this, tier.name, std::string(RecipeName(recipe.kind, recipe.item)) + " recipe",
            tier.colour);
  const std::string_view key = GearInventoryKey(recipe.kind);
  if (auto owned = OwnRecipe(store.GetString(key), recipe.item))
    Pay(*this, {profile::ProfileWriteRequest(store.GetString(keys::kPlayerName), key, *owned)});
}

void BountySceneManager::SetInfo() {
  const MaterialPick pick = DrawMaterial(StoredNumber(ProfileStore::Of(engine()), keys::kLevel),
                                         DrawFrom(engine().random()));
  selectMat = pick.pick;
  rarity = pick.tier;
  ID = pick.id;
  ShowMaterial(*this, *profile::FindMaterial(pick.id));
  materialsToPay_.push_back(pick.id);
  if (!paying_) StartRoutine(AppearLayer());
}

// Pays the shown materials one after another. The inventory is read once, after every earlier
// write (of this visit or one cut short before it) has gone through, and each material is then
// added to that copy and written whole, so two steps never build on the same stale base.
engine::Routine BountySceneManager::AppearLayer() {
  paying_ = true;
  profile::ResendBackoff backoff;
  while (!materialsToPay_.empty()) {
    if (!materials_) {
      co_await profile::SendPendingWrites(engine());
      profile::ServerExchange read(profile::ProfileReadRequest(
          ProfileStore::Of(engine()).GetString(keys::kPlayerName), keys::kInventoryMaterials));
      co_await read.ResendLoop();
      // A reply that is not an inventory changes nothing and is asked for again.
      if (!RaiseMaterial(read.text(), 1)) {
        co_await backoff.AfterFailure();
        continue;
      }
      backoff.Succeeded();
      materials_ = read.text();
      ProfileStore::Of(engine()).SetString(keys::kInventoryMaterials, *materials_);
    }
    const int id = materialsToPay_.front();
    materialsToPay_.pop_front();
    materials_ = RaiseMaterial(*materials_, id);
    Pay(*this,
        {profile::ProfileWriteRequest(ProfileStore::Of(engine()).GetString(keys::kPlayerName),
                                      keys::kInventoryMaterials, *materials_)});
  }
  paying_ = false;
}

// The cover stays up until every shown material is queued in the outbox; the main menu sends
// whatever is still pending before it downloads the profile.
engine::Routine BountySceneManager::Finish() {
  co_await engine::WaitUntil([this] { return !paying_ && materialsToPay_.empty(); });
  engine().LoadScene("MainMenu");
}

}  // namespace skirmish::rewards
