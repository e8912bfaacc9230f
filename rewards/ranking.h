// The ranking page of the main menu: twenty rows of a name and the server's ranking number (the
// crowns, most first), fetched when the page is first shown and again by its reload button.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/label.h"

namespace skirmish::menu {
class MenuPanels;
}

namespace skirmish::rewards {

inline constexpr int kRankingRows = 20;

struct RankingRow {
  std::string name;
  long long number = 0;
};

// The ranking reply: up to twenty entries of a name, "/", a decimal number, "/"; anything after
// the twentieth is ignored. Nothing when an entry is cut short or its number does not read, so
// a damaged reply is never shown as a list.
std::optional<std::vector<RankingRow>> ParseRanking(std::string_view reply);

class Ranking : public engine::Behaviour {
 public:
  engine::ObjectRef RankingObjects;  // child i is row i + 1: child 1 the name, 2 the number
  std::string rankingData;
  engine::ComponentRef<engine::ui::Label> status;  // "Loading..." while a reply is awaited

  std::string TypeName() const override { return "Ranking"; }
  // The reload button; a tap while a fetch is out does nothing.
  void Recharge();
  bool fetching() const { return fetching_; }

 protected:
  void OnStart() override { Recharge(); }

 private:
  engine::Routine GetDatabase();
  void Refresh(const std::vector<RankingRow>& rows);

  bool fetching_ = false;
};

// Plugs the ranking rows into the main menu's ranking page.
void AddRanking(menu::MenuPanels& panels);

}  // namespace skirmish::rewards
