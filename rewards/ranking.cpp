/*
 * Builds the ranking page with its twenty fixed rows and fills them from one server reply per tap
 * of Reload. A tap sets the fetching flag and starts a routine; the routine waits for the reply,
 * clears the flag, parses the whole list and only then writes the rows. A reply that does not
 * parse changes the status line alone, so the rows shown before stay. Rows are found again by
 * child position, so the build order and the lookups must agree.
 */
#include "rewards/ranking.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label_text.h"
#include "menu/checked_refs.h"
#include "menu/mainmenu/main_menu_manager.h"
#include "menu/mainmenu/menu_panels.h"
#include "menu/startup/scene_widgets.h"
#include "profile/profile_formats.h"
#include "profile/resend_backoff.h"
#include "profile/server_exchange.h"
#include "profile/server_requests.h"

// Objects by name: "Ranking" (the behaviour) with "RankingObjects" (rows RankingRow1 ..
// RankingRow20, each with RankPlace<k>, RankName<k>, RankNumber<k>), "RankingStatus" and the
// reload button "Recharge".

namespace skirmish::rewards {
namespace {

namespace widgets = menu::widgets;
using engine::Vec2;

// Row i sits at 400 - 40 * i, from 400 for the first down to -360 for the twentieth.
constexpr float kFirstRow = 400;
constexpr float kRowStep = 40;
constexpr int kRowText = 24;
constexpr std::string_view kLoading = "Loading...";
constexpr std::string_view kUnreadable = "The ranking could not be read. Tap Reload.";

// `child` follows the order in which BuildRanking adds the labels: 0 place, 1 name, 2 number. A
// missing list, row or label gives null, which callers must check.
engine::ui::Label* RowLabel(engine::Object* rows, int row, int child) {
  engine::Object* r = rows != nullptr ? rows->GetChild(static_cast<std::size_t>(row)) : nullptr;
  engine::Object* c = r != nullptr ? r->GetChild(static_cast<std::size_t>(child)) : nullptr;
  return c != nullptr ? c->GetComponent<engine::ui::Label>() : nullptr;
}

void BuildRanking(const menu::MenuPanelSite& site) {
  engine::Object* page = site.manager.rankingmenu.Get();
  if (page == nullptr) return;
  engine::Object& holder = widgets::AddGroup(*page, "Ranking", {700, 900}, {0, 0});
  auto& ranking = holder.AddComponent<Ranking>();
  engine::Object& rows = widgets::AddGroup(holder, "RankingObjects", {640, 820}, {0, 0});
  for (int i = 0; i < kRankingRows; ++i) {
    const std::string k = std::to_string(i + 1);
    engine::Object& row =
        widgets::AddGroup(rows, "RankingRow" + k, {640, kRowStep}, {0, kFirstRow - i * kRowStep});
    widgets::AddLabel(row, "RankPlace" + k, k + ".", {70, kRowStep}, {-270, 0}, kRowText);
    widgets::AddLabel(row, "RankName" + k, "", {380, kRowStep}, {-30, 0}, kRowText);
    widgets::AddLabel(row, "RankNumber" + k, "", {160, kRowStep}, {240, 0}, kRowText);
  }
  ranking.RankingObjects = &rows;
  ranking.status = &widgets::AddLabel(holder, "RankingStatus", "", {640, 34}, {0, -420}, 22);
  widgets::AddButton(*page, "Recharge", "Reload", {180, 70}, {240, -480},
                     menu::Checked(ranking, &Ranking::Recharge));
}

}  // namespace

// "abc/120/def/90/" gives two rows; the slash after the last number is required. One bad row
// refuses the whole reply, but an empty reply is a valid empty list. Reading stops after twenty
// rows, and whatever follows is not checked.
std::optional<std::vector<RankingRow>> ParseRanking(std::string_view reply) {
  std::vector<RankingRow> rows;
  while (!reply.empty() && static_cast<int>(rows.size()) < kRankingRows) {
    const std::size_t nameEnd = reply.find('/');
    if (nameEnd == std::string_view::npos) return std::nullopt;
    const std::size_t numberEnd = reply.find('/', nameEnd + 1);
    if (numberEnd == std::string_view::npos) return std::nullopt;
    const auto number =
        profile::ParseDecimalText(reply.substr(nameEnd + 1, numberEnd - nameEnd - 1));
    if (!number) return std::nullopt;
    rows.push_back({std::string(reply.substr(0, nameEnd)), *number});
    reply.remove_prefix(numberEnd + 1);
  }
  return rows;
}

void Ranking::Recharge() {
  // The flag is set before the routine starts, so further taps do nothing until the reply is in
  // and two fetches cannot overlap.
  if (fetching_) return;
  fetching_ = true;
  SetText(status, std::string(kLoading));
  StartRoutine(GetDatabase());
}

engine::Routine Ranking::GetDatabase() {
  profile::ServerExchange fetch(profile::RankingRequest());
  co_await fetch.ResendLoop();
  // Cleared before the parse, so that Reload works again after an unreadable reply too.
  fetching_ = false;
  const auto rows = ParseRanking(fetch.text());
  if (!rows) {
    SetText(status, std::string(kUnreadable));
    co_return;
  }
  rankingData = fetch.text();
  SetText(status, "");
  Refresh(*rows);
}

// A list shorter than twenty (a server with fewer players) leaves the rows below it empty.
void Ranking::Refresh(const std::vector<RankingRow>& rows) {
  // Writes all twenty rows each time, so names from a longer earlier list do not linger. The place
  // numbers were set when the rows were built and are left alone.
  engine::Object* list = RankingObjects.Get();
  for (int i = 0; i < kRankingRows; ++i) {
    const bool filled = i < static_cast<int>(rows.size());
    if (auto* name = RowLabel(list, i, 1))
      name->text = filled ? rows[static_cast<std::size_t>(i)].name : "";
    if (auto* number = RowLabel(list, i, 2))
      number->text = filled ? std::to_string(rows[static_cast<std::size_t>(i)].number) : "";
  }
}

void AddRanking(menu::MenuPanels& panels) { panels.Set("Ranking", BuildRanking); }

}  // namespace skirmish::rewards
