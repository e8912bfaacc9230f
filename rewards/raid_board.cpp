/*
 * Builds the raid page's widgets and runs the routine that fills them from the server. The routine
 * polls the boss in a loop and, until one read succeeds, also asks for the player's raid stats;
 * each reply is parsed whole before its values reach the labels and the profile store. The time of
 * the last fight passes from the routine to the per-frame update through fightAt_ and setTime, and
 * the update alone drives the countdown and the fight button's lock. A restart stops the running
 * routine first, while the stats already read stay in the behaviour.
 */
#include "rewards/raid_board.h"

#include <cstdio>

#include "battle/boss_finder.h"
#include "battle/opponent_templates.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label_text.h"
#include "menu/checked_refs.h"
#include "menu/mainmenu/main_menu_manager.h"
#include "menu/mainmenu/menu_panels.h"
#include "menu/startup/scene_widgets.h"
#include "profile/civil_time.h"
#include "profile/date_time_text.h"
#include "profile/profile_formats.h"
#include "profile/profile_keys.h"
#include "profile/profile_read.h"
#include "profile/profile_store.h"
#include "profile/server_exchange.h"
#include "profile/server_requests.h"
#include "rewards/chest_kit.h"

// Objects by name: "RaidManager" with "BossObject" (child 0 the boss's picture), "nameBossObject"
// (child 0 its name plate), "BossLifeBar" with its fill "BossLife", the labels "lifeBossText",
// "daysLeftText", "yourDmgText", "timeBossFightText" and "RaidStatus", the tier row "rank" (Tier1
// .. Tier5) and the button "RaidRefresh". The page's own "GoBattleRaid" and "GoBountyRaid" are the
// fight and reward buttons.

namespace skirmish::rewards {
namespace {

namespace keys = profile::keys;
namespace widgets = menu::widgets;
using profile::ProfileStore;

// Serves both as the pause between good polls and as the delay before asking again after a reply
// that does not read.
constexpr float kBoardRefreshSeconds = 10;
constexpr int kTiers = 5;
constexpr std::string_view kUnreadable = "The raid board could not be read; asking again.";

// Changes the button's state and its face colour together, so a locked button also looks locked. A
// null object is ignored, which lets callers pass a child lookup straight in.
void SetInteractable(engine::Object* o, bool on) {
  if (o == nullptr) return;
  if (auto* button = o->GetComponent<engine::ui::Button>()) button->interactable = on;
  if (auto* face = o->GetComponent<engine::ui::Image>())
    face->color = on ? widgets::kButton : engine::Color::Bytes(110, 110, 110);
}

void BuildRaidBoard(const menu::MenuPanelSite& site) {
  engine::Object* page = site.manager.raidMenu.Get();
  if (page == nullptr) return;
  engine::Object& holder = widgets::AddGroup(*page, "RaidManager", {700, 700}, {0, 100});
  auto& board = holder.AddComponent<RaidManager>();
  const std::string bossName(battle::kBossName);

  engine::Object& pictures = widgets::AddGroup(holder, "BossObject", {180, 180}, {-220, 230});
  engine::ui::Image& picture =
      widgets::AddImage(pictures, "BossPicture1", {180, 180}, {0, 0}, engine::Color::White());
  picture.SetSprite(std::string(battle::kPortraitPrefix) + bossName);
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  // Picture and name plate start hidden; ShowBoard shows them as child 0 of their groups once the
  // server names this boss, so they must stay the first children there.
  picture.object().SetActive(false);
  engine::Object& plates = widgets::AddGroup(holder, "nameBossObject", {400, 50}, {90, 290});
  widgets::AddLabel(plates, "BossName1", bossName, {400, 50}, {0, 0}, 34).object().SetActive(false);

  engine::ui::Image& bar = widgets::AddImage(holder, "BossLifeBar", {400, 28}, {90, 235},
                                             engine::Color::Bytes(40, 20, 24));
  bar.raycastTarget = false;
  engine::ui::Image& fill = widgets::AddImage(bar.object(), "BossLife", {400, 28}, {0, 0},
                                              engine::Color::Bytes(200, 40, 50));
  fill.fillMethod = engine::ui::FillMethod::Horizontal;
  fill.raycastTarget = false;
  board.health = &fill;
  board.lifeBossText = &widgets::AddLabel(holder, "lifeBossText", "", {400, 36}, {90, 190}, 24);
  board.daysLeftText = &widgets::AddLabel(holder, "daysLeftText", "", {400, 36}, {90, 150}, 24);
  board.yourDmgText = &widgets::AddLabel(holder, "yourDmgText", "", {640, 40}, {0, 80}, 28);
  board.status = &widgets::AddLabel(holder, "RaidStatus", "", {640, 34}, {0, 35}, 22);

  engine::Object& tiers = widgets::AddGroup(holder, "rank", {640, 70}, {0, -30});
  for (int k = 1; k <= kTiers; ++k) {
    // Centred on tier 3: k = 1 sits at x = -248, k = 3 at 0 and k = 5 at 248. The tap handler is
    // empty; these buttons only show which tiers are reached, and start locked until the stats
    // arrive.
    auto& tier = widgets::AddButton(tiers, "Tier" + std::to_string(k), "Tier " + std::to_string(k),
                                    {110, 60}, {(k - 3) * 124.0f, 0}, [] {});
    SetInteractable(&tier.object(), false);
  }
  board.rank = &tiers;
  board.BossObject = &pictures;
  board.nameBossObject = &plates;
  board.timeBossFightText =
      &widgets::AddLabel(holder, "timeBossFightText", "", {400, 40}, {0, -110}, 28);

  // These two belong to the page, not to the holder built here, so they are looked up by name.
  board.fightButton = page->FindChild("GoBattleRaid");
  board.RewardButton = page->FindChild("GoBountyRaid");
  menu::Show(board.RewardButton, false);  // until the server says a reward waits
  widgets::AddButton(*page, "RaidRefresh", "Reload", {180, 70}, {240, -480},
                     menu::Checked(board, &RaidManager::Refresh));
}

// A field up to `separator`; nothing when there is none.
std::optional<std::string_view> Cut(std::string_view& text, char separator) {
  // A hit drops the field and its separator from `text`, so calls in a row walk the reply; a miss
  // leaves `text` untouched. The field is a view into the caller's characters and must not outlive
  // them.
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view field = text.substr(0, at);
  text.remove_prefix(at + 1);
  return field;
}

}  // namespace

// "Leviathan/9500000/3 and more" gives the name, the life both as text and as 9500000, and day 3.
// Only one character is read for the day. The life text is kept as sent because the label and the
// store use it directly.
std::optional<RaidBoard> ParseRaidBoard(std::string_view reply) {
  const auto name = Cut(reply, '/');
  const auto life = Cut(reply, '/');
  // The empty check has to come before reply[0], since a reply such as "Leviathan/9500000/" leaves
  // nothing after the second cut.
  if (!name || !life || reply.empty() || reply[0] < '0' || reply[0] > '9') return std::nullopt;
  const auto value = profile::ParseDecimalText(*life);
  if (!value) return std::nullopt;
  return RaidBoard{std::string(*name), std::string(*life), *value, reply[0] - '0'};
}

// Hours are not wrapped at 24. For 2707 seconds: 0 hours, 2707 / 60 = 45 minutes, 7 left over, so
// "00:45:07".
std::string CountdownText(int64_t remaining) {
  const int64_t h = remaining / 3600, m = remaining % 3600 / 60, s = remaining % 60;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(h),
                static_cast<long long>(m), static_cast<long long>(s));
  return text;
}

// Stopping the old routine before starting the next is what keeps a single poll loop, however
// often Reload is tapped. setTime is not reset, so a restart after a good stats read polls only
// the boss.
void RaidManager::Refresh() {
  StopRoutine(cycle_);
  cycle_ = StartRoutine(GetDatabaseRaid());
  if (cycle_.valid()) ++cycles_;
}

// Runs on each good board reply. A name other than the known boss leaves the picture, the plate
// and the stored boss id as they were, while the life and the days are still updated.
void RaidManager::ShowBoard(const RaidBoard& board) {
  ProfileStore store = ProfileStore::Of(engine());
  nameBoss = board.name;
  lifeBoss = board.lifeText;
  if (nameBoss == battle::kBossName) {
    menu::Show(menu::Child(BossObject, 0), true);
    menu::Show(menu::Child(nameBossObject, 0), true);
    store.SetInt(keys::kBossID, 1);
  }
  store.SetString(keys::kLifeBoss, lifeBoss);
  // Clamped so that the bar stays between empty and full even if the server sends a life out of
  // range; 9500000 fills 0.95. The label below shows the server's text unclamped.
  if (auto* bar = health.Get())
    bar->SetFillAmount(static_cast<float>(std::clamp<int64_t>(board.life, 0, kBossMaxLife)) /
                       static_cast<float>(kBossMaxLife));
  SetText(lifeBossText, lifeBoss + "/10000000");
  daysLeft = std::to_string(7 - board.day);
  SetText(daysLeftText, "Days left " + daysLeft);
}

// Has no end of its own: it runs until its handle is stopped or dropped. A failed parse waits and
// goes back to the top instead of leaving, so the page recovers without a tap.
engine::Routine RaidManager::GetDatabaseRaid() {
  for (;;) {
    profile::ServerExchange boardRead(profile::RaidBoardRequest());
    co_await boardRead.ResendLoop();
    const auto board = ParseRaidBoard(boardRead.text());
    if (!board) {
      SetText(status, std::string(kUnreadable));
      co_await engine::WaitSeconds(kBoardRefreshSeconds);
      continue;
    }
    ShowBoard(*board);
    // Skipped once setTime is set. If the stats do not read, the retry starts from the top and
    // asks for the board again as well.
    if (!setTime) {
      ProfileStore store = ProfileStore::Of(engine());
      profile::ServerExchange statsRead(profile::ProfileReadRequest(
          store.GetString(keys::kPlayerName), profile::data_post::kRaidStats));
      co_await statsRead.ResendLoop();
      const auto stats = profile::ParseRaidStats(statsRead.text());
      // Both the stats and the date inside them must read before anything is stored, so a
      // half-good reply changes no field, label or button.
      const auto fight = stats ? profile::ParseDateTimeText(stats->lastFight) : std::nullopt;
      if (!stats || !fight) {
        SetText(status, std::string(kUnreadable));
        co_await engine::WaitSeconds(kBoardRefreshSeconds);
        continue;
      }
      timeBossFight = stats->lastFight;
      yourDmg = std::to_string(stats->damage);
      rewarded = stats->rewardWaiting ? "1" : "0";
      if (stats->rewardWaiting) menu::Show(RewardButton, true);
      SetText(yourDmgText, "Your damage: " + yourDmg);
      // The tiers are unlocked from the left: with 3 reached, indexes 0 to 2 are enabled and
      // rankValue counts up to 3. Counting over the row's children keeps it from exceeding the
      // number of buttons.
      const int reached = RaidTiersReached(StoredNumber(store, keys::kLevel), stats->damage);
      rankValue = 0;
      if (engine::Object* row = rank.Get())
        for (std::size_t i = 0; i < row->ChildCount(); ++i) {
          SetInteractable(row->GetChild(i), static_cast<int>(i) < reached);
          rankValue += static_cast<int>(i) < reached ? 1 : 0;
        }
      store.SetInt(keys::kRankValueRaid, rankValue);
      // Set before setTime, with no wait between them, so the countdown never starts without a
      // fight time.
      fightAt_ = profile::ToCivilSeconds(*fight);
      setTime = true;
    }
    SetText(status, "");
    co_await engine::WaitSeconds(kBoardRefreshSeconds);
  }
}

// The label is rewritten only when the whole second changes.
void RaidManager::OnUpdate() {
  if (!setTime || !fightAt_) return;
  // With a 1800 s cooldown, 423 s elapsed leaves 1377, shown as "00:22:57". At exactly 1800 the
  // fight is still locked with 0 left; it opens one second later.
  const int64_t elapsed = profile::ToCivilSeconds(engine().clock().Now()) - *fightAt_;
  const bool ready = elapsed > kRaidFightCooldown;
  const int64_t remaining = ready ? -2 : kRaidFightCooldown - elapsed;  // -2: ready
  // A locked countdown is 0 or more and ready is -2, so neither equals the initial -1 and the
  // first pass always writes the label and the button.
  if (remaining == shownRemaining_) return;
  shownRemaining_ = remaining;
  if (engine::Object* button = fightButton.Get())
    if (auto* b = button->GetComponent<engine::ui::Button>()) b->interactable = ready;
  SetText(timeBossFightText, ready ? "fight" : CountdownText(remaining));
}

void AddRaidBoard(menu::MenuPanels& panels) { panels.Set("RaidBoard", BuildRaidBoard); }

}  // namespace skirmish::rewards
