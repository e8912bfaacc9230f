// The profile sync of the main-menu loader: tip, leave penalty, download.
#include <charconv>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/label_text.h"
#include "menu/checked_refs.h"
#include "menu/mainmenu/menu_widgets.h"
#include "menu/mainmenu/update_from_database.h"
#include "menu/skills/skill_events.h"
#include "profile/outbox_sender.h"
#include "profile/profile_action.h"
#include "profile/profile_keys.h"
#include "profile/profile_read.h"
#include "profile/profile_store.h"
#include "profile/profile_write.h"
#include "profile/resend_backoff.h"
#include "profile/retry_notice.h"
#include "profile/server_exchange.h"

namespace skirmish::menu {

namespace keys = profile::keys;
namespace values = profile::values;
using profile::ProfileStore;
using profile::SendPendingWrites;

namespace {

constexpr int kTipCount = 72;
constexpr int kLeavePenalty = 40;
constexpr std::string_view kFullLoad = "100 %";

std::optional<int> ReadInt(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void UpdateFromDatabase::OnStart() {
  ShowTip();
  ProfileStore::Of(engine()).SetString(keys::kResult, values::kResultNone);
  StartRoutine(GetDatabase());
  engine().time().timeScale = 1;
  equipped_ = engine::Subscribe<SkillsEquipped>(
      engine(), [self = engine::ComponentRef<UpdateFromDatabase>(this)](const SkillsEquipped&) {
        if (UpdateFromDatabase* sheet = self.Get()) sheet->SetInfo();
      });
}

void UpdateFromDatabase::ShowTip() {
  const int index = engine().random().Range(0, kTipCount);
  engine::Object* tips = Child(loadingMenu, 1);
  engine::Object* tip = tips != nullptr ? tips->GetChild(static_cast<std::size_t>(index)) : nullptr;
  if (tip == nullptr) return;
  tip->SetActive(true);
  if (auto* text = tip->GetComponent<TextForLoading>()) {
    SetText(namemat, text->nameObject);
    SetText(descmat, text->desc);
  }
}

engine::Routine UpdateFromDatabase::TakeLeavePenalty() {
  ProfileStore store = ProfileStore::Of(engine());
  if (store.GetString(keys::kCrownsAltered) != values::kCrownsIncorrect) co_return;
  // Crowns that do not read are never posted over the server's total as 0; the penalty waits for
  // the next entry instead.
  const auto crowns = ReadInt(store.GetString(keys::kCrowns));
  if (!crowns) co_return;
  // The penalty, its mark as taken and its write in one commit: a kill cannot make it taken twice.
  const std::string penalised =
      std::to_string(*crowns > kLeavePenalty ? *crowns - kLeavePenalty : 0);
  profile::CommitAction(
      engine(),
      {{keys::kCrowns, penalised}, {keys::kCrownsAltered, std::string(values::kCrownsCorrect)}},
      {profile::ProfileWriteRequest(store.GetString(keys::kPlayerName), "Crowns", penalised)});
  co_await SendPendingWrites(engine());
}

engine::Routine UpdateFromDatabase::GetDatabase() {
  // Writes left over from an action cut short (a purchase, a penalty) reach the server before
  // the download, so the profile it sends back holds them.
  co_await SendPendingWrites(engine());
  co_await TakeLeavePenalty();
  ProfileStore store = ProfileStore::Of(engine());
  // A reply without the 22 parts of the download (an error page, a cut-off text) is asked for
  // again like a failed one, so the stored profile is never replaced by garbage; the player is
  // told meanwhile.
  profile::ResendBackoff unusable;
  profile::UnreadableReplyNotice notice;
  for (;;) {
    profile::ServerExchange download(
        profile::ProfileReadRequest(store.GetString(keys::kPlayerName), profile::data_post::kAll));
    co_await download.ResendLoop();
    const auto parsed = profile::ParseProfileDownload(download.text());
    if (parsed) {
      profile::StoreProfileDownload(store, *parsed);
      break;
    }
    notice.Show(engine());
    co_await unusable.AfterFailure();
  }
  notice.Hide();
  synced_ = true;
  loadingScreen = 1;
  SetText(percentageText, std::string(kFullLoad));
  if (auto* bar = fillBar.Get()) bar->SetFillAmount(loadingScreen);
  SetInfo();
}

}  // namespace skirmish::menu
