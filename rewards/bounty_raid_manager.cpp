/*
 * Runs the raid chest as a chain of gates: the start routine flushes the outbox, reads the raid
 * stats and either leaves for the menu or lets the chest be tapped; the tap shrinks it, and each
 * later tap moves on one step. Rewards only gather in payment_ as they are shown, and the End step
 * hands them over together with the claim. The flags confirmed_, reduced, opened_ and ending_ keep
 * the taps in that order.
 */
#include "rewards/bounty_raid_manager.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "profile/outbox_sender.h"
#include "profile/profile_keys.h"
#include "profile/profile_read.h"
#include "profile/profile_store.h"
#include "profile/profile_write.h"
#include "profile/resend_backoff.h"
#include "profile/server_exchange.h"
#include "rewards/chest_kit.h"

namespace skirmish::rewards {
namespace {

namespace keys = profile::keys;
using profile::ProfileStore;

constexpr const char* kCheckingHint = "Checking the reward...";
constexpr const char* kOpenHint = "Tap to open";

// The chest's hint says whether a tap opens it yet.
void SetChestHint(const engine::ObjectRef& chest, const char* text) {
  engine::Object* box = chest.Get();
  engine::Object* hint = box != nullptr ? box->FindChild("ChestHint") : nullptr;
  if (auto* label = hint != nullptr ? hint->GetComponent<engine::ui::Label>() : nullptr)
    label->text = text;
}

}  // namespace

void BountyRaidManager::OnStart() {
  engine().time().timeScale = 1;
  ShowCover(*this);
  SetChestHint(chest, kCheckingHint);
  StartRoutine(Confirm());
}

// The stats are read after every pending write has gone through, so a claim still in the outbox
// has cleared the flag by then.
engine::Routine BountyRaidManager::Confirm() {
  co_await profile::SendPendingWrites(engine());
  ProfileStore store = ProfileStore::Of(engine());
  const std::string player = store.GetString(keys::kPlayerName);
  profile::ResendBackoff backoff;
  std::optional<profile::RaidStats> stats;
  // A fresh exchange is made on each pass, and the loop is left only with stats that parsed, so
  // stats holds a value below.
  for (;;) {
    profile::ServerExchange read(
        profile::ProfileReadRequest(player, profile::data_post::kRaidStats));
    co_await read.ResendLoop();
    stats = profile::ParseRaidStats(read.text());
    if (stats) break;
    co_await backoff.AfterFailure();  // a reply that does not read is asked for again
  }
  if (!stats->rewardWaiting) {
    ending_ = true;
    engine().LoadScene("MainMenu");
    co_return;
  }
  level_ = StoredNumber(store, keys::kLevel);
  rank = RaidTiersReached(level_, stats->damage);
  store.SetInt(keys::kRankValueRaid, rank);
  // payment_ must exist before confirmed_ is set: the reward steps dereference it without a check,
  // and confirmed_ is what lets the first tap in.
  payment_.emplace(engine());
  confirmed_ = true;
  SetChestHint(chest, kOpenHint);
  if (engine::Object* cover = backCharge.Get()) cover->SetActive(false);
}

void BountyRaidManager::ChestReduce() {
  if (!confirmed_ || reduced || ending_) return;
  reduced = true;
  StartRoutine(Scale());
}

engine::Routine BountyRaidManager::Scale() {
  return ShrinkChest(*this, [this] {
    opened_ = true;
    ShowNextBountyWin();
  });
}

void BountyRaidManager::ShowNext() {
  if (!opened_ || ending_) return;
  ShowNextBountyWin();
}

void BountyRaidManager::HideLayer() { HideRewardLayer(*this); }

void BountyRaidManager::ShowNextBountyWin() {
  switch (NextRaidStep(bountyToShow, rank)) {
    case Step::Gold:
      return GiveGold();
    case Step::End:
      // Set before the payment is handed over, so another tap on the next button cannot pay a
      // second time.
      ending_ = true;
      ShowCover(*this);
      // The gold, the materials and then the claim, at once.
      PayAndLeave(*this, *payment_, profile::RaidBountyRequest(payment_->player()));
      return;
    default:
      return SetInfo();
  }
}

void BountyRaidManager::GiveGold() {
  // Level 25 with three tiers gives 3200 x 3 = 9600, the amount the test expects.
  const int amount = RaidGoldBase(level_) * rank;
  ShowPicture(*this, kCoinSprite, 0.5f);
  ShowAmount(*this, "Gold", amount, kGoldText);
  payment_->AddTotal(keys::kGold, amount);
}

void BountyRaidManager::SetInfo() {
  // The tier follows from the level alone and only the pick inside it is random, so the materials
  // of one visit share a rarity.
  rarity = RaidMaterialTier(level_);
  selectMat = engine().random().Range(1, 13);
  const profile::Material* row = profile::MaterialOfTier(rarity, selectMat);
  ID = row->id;
  ShowMaterial(*this, *row);
  payment_->AddMaterial(ID);
}

}  // namespace skirmish::rewards
