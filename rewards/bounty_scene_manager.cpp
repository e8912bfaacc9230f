#include "rewards/bounty_scene_manager.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "profile/date_time_text.h"
#include "profile/material_table.h"
#include "profile/profile_formats.h"
#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"
#include "profile/profile_read.h"
#include "profile/profile_store.h"
#include "profile/profile_write.h"
#include "profile/resend_backoff.h"
#include "profile/server_exchange.h"
#include "rewards/recipe_names.h"
#include "rewards/reward_art.h"

namespace skirmish::rewards {
namespace {

namespace keys = profile::keys;
namespace values = profile::values;
using profile::ProfileStore;

constexpr engine::Color kWhite = engine::Color::White();
constexpr engine::Color kGoldText{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr engine::Color kGemsText{0, 1, 0, 1};
constexpr float kShrinkSpeed = 1.5f;  // of the chest's scale, a second of game time
constexpr int kLayerChildren = 4;     // glow, picture, texts, next button
constexpr int kHiddenChildren = 5;

// A stored number (decimal text); one that does not read counts as 0 rather than failing the step.
int Number(const ProfileStore& store, std::string_view key) {
  const auto value = profile::ParseDecimalText(store.GetString(key));
  if (!value || *value < 0 || *value > INT32_MAX) return 0;
  return static_cast<int>(*value);
}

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
      Pay({profile::ProfileWriteRequest(player, keys::kClasesLevels, *raised)});
  } else if (result == values::kResultBountyDaily || result == values::kResultBounty4Hours) {
    const bool daily = result == values::kResultBountyDaily;
    bountyToShow = 1;
    if (daily) {
      receptChance = 50;
      maxPrices = 20;
    }
    const std::string now = profile::FormatDateTimeText(engine().clock().Now());
    Pay({profile::ProfileWriteRequest(player, daily ? keys::kDailyChest10 : keys::kHoursChest4,
                                      now)});
  }
  plan_ = {result == values::kResultLose, receptChance, maxPrices};
}

void BountySceneManager::ChestReduce() {
  if (reduced) return;
  reduced = true;
  StartRoutine(Scale());
}

engine::Routine BountySceneManager::Scale() {
  float p = 0;
  for (;;) {
    engine::Object* c = chest.Get();
    if (p > 1) {
      if (c != nullptr) c->SetActive(false);
      opened_ = true;
      ShowStep(NextStep(plan_, bountyToShow, DrawFrom(engine().random())));
      co_return;
    }
    if (c != nullptr) c->transform().localScale = {2 * (1 - p), 2 * (1 - p), 0};
    p += kShrinkSpeed * engine().time().deltaTime;
    co_await engine::NextFrame();
  }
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
      if (engine::Object* cover = backCharge.Get()) cover->SetActive(true);
      StartRoutine(Finish());
      return;
  }
}

void BountySceneManager::HideLayer() {
  for (int i = 0; i < kHiddenChildren; ++i)
    if (engine::Object* child = object().GetChild(static_cast<std::size_t>(i)))
      child->SetActive(false);
}

void BountySceneManager::ShowLayer(std::string_view kind, std::string amountOrName,
                                   engine::Color colour) {
  if (auto* glow = shineMat.Get()) glow->SetNativeSize();
  for (int i = 0; i < kLayerChildren; ++i)
    if (engine::Object* child = object().GetChild(static_cast<std::size_t>(i)))
      child->SetActive(true);
  if (auto* label = rarityMat.Get()) {
    label->text = std::string(kind);
    label->color = colour;
  }
  if (auto* label = nameMat.Get()) {
    label->text = std::move(amountOrName);
    label->color = colour;
  }
  if (auto* source = audioS.Get()) source->PlayOneShot(RewardSound());
}

void BountySceneManager::Picture(std::string_view path, float scale) {
  engine::ui::Image* image = imageMat.Get();
  if (image == nullptr) return;
  image->object().transform().localScale = {scale, scale, scale};
  image->SetSprite(path);
  image->SetNativeSize();
}

void BountySceneManager::Pay(std::vector<profile::ServerRequest> writes) {
  profile::ProfileOutbox::Of(engine()).Add(writes);
  StartRoutine(profile::SendPendingWrites(engine()));
}

void BountySceneManager::GiveExp() {
  ProfileStore store = ProfileStore::Of(engine());
  level = Number(store, keys::kLevel);
  const int amount = ExperienceAmount(level, DrawFrom(engine().random()));
  ShowLayer("Experience", "+ " + std::to_string(amount), kWhite);
  const LevelUp up = ApplyExperience(level, Number(store, keys::kExp), amount);
  const std::string player = store.GetString(keys::kPlayerName);
  std::vector<profile::ServerRequest> writes{
      profile::ProfileWriteRequest(player, keys::kExp, std::to_string(up.exp))};
  if (up.level != 0)
    writes.push_back(profile::ProfileWriteRequest(player, keys::kLevel, std::to_string(up.level)));
  Pay(std::move(writes));
}

void BountySceneManager::GiveGold() {
  const int amount =
      GoldAmount(Number(ProfileStore::Of(engine()), keys::kLevel), DrawFrom(engine().random()));
  GiveCapped(keys::kGold, amount, kCoinSprite, kGoldText);
}

void BountySceneManager::GiveGems() {
  const int amount =
      GemsAmount(Number(ProfileStore::Of(engine()), keys::kLevel), DrawFrom(engine().random()));
  GiveCapped(keys::kGems, amount, kGemSprite, kGemsText);
}

// Shows the amount in full and posts the new total, capped.
void BountySceneManager::GiveCapped(std::string_view key, int amount, std::string_view picture,
                                    engine::Color colour) {
  ProfileStore store = ProfileStore::Of(engine());
  Picture(picture, 0.5f);
  ShowLayer(key, "+ " + std::to_string(amount), colour);
  Pay({profile::ProfileWriteRequest(store.GetString(keys::kPlayerName), key,
                                    std::to_string(CappedTotal(Number(store, key), amount)))});
}

void BountySceneManager::GiveRecept() {
  ProfileStore store = ProfileStore::Of(engine());
  const RecipePick recipe = DrawRecipe(Number(store, keys::kLevel), DrawFrom(engine().random()));
  rarity = recipe.tier;
  Picture(kRecipeSprite, 0.5f);
  const TierLook& tier = Tier(recipe.tier);
  ShowLayer(tier.name, std::string(RecipeName(recipe.kind, recipe.item)) + " recipe", tier.colour);
  const std::string_view key = GearInventoryKey(recipe.kind);
  if (auto owned = OwnRecipe(store.GetString(key), recipe.item))
    Pay({profile::ProfileWriteRequest(store.GetString(keys::kPlayerName), key, *owned)});
}

void BountySceneManager::SetInfo() {
  ProfileStore store = ProfileStore::Of(engine());
  const MaterialPick pick = DrawMaterial(Number(store, keys::kLevel), DrawFrom(engine().random()));
  selectMat = pick.pick;
  rarity = pick.tier;
  ID = pick.id;
  const profile::MaterialRow* row = profile::FindMaterial(pick.id);
  Picture(row->picture, 1);
  const TierLook& tier = Tier(pick.tier);
  ShowLayer(tier.name, std::string(row->name), tier.colour);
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
      ProfileStore store = ProfileStore::Of(engine());
      profile::ServerExchange read(profile::ProfileReadRequest(store.GetString(keys::kPlayerName),
                                                               keys::kInventoryMaterials));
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
    Pay({profile::ProfileWriteRequest(ProfileStore::Of(engine()).GetString(keys::kPlayerName),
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
