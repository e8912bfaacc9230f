// The player search page of the main menu: a name typed into the field, the server's card of that
// player (level, gear, colours, name) shown as a level line, the name and a dressed front-view
// figure, or a notice (a toast of its own) when no player has the name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace skirmish::gear {
class SearchCardFigure;
}
namespace skirmish::menu {
class MenuPanels;
}

namespace skirmish::rewards {

// The player card: a two-digit level, the 23-character gear string, the four colour digits, then
// the name (may be empty).
struct SearchCard {
  int level = 0;
  std::string gear;
  int gender = 1, eyes = 1, hair = 1, skin = 1;
  std::string name;
};
// Nothing for a reply that is not a whole card (short, or a field that does not read).
std::optional<SearchCard> ParseSearchCard(std::string_view reply);

class SearchPlayer : public engine::Behaviour {
 public:
  engine::ComponentRef<engine::ui::InputField> searchPlayer;
  engine::ComponentRef<engine::ui::Label> levelPlayer;
  engine::ComponentRef<engine::ui::Label> namePlayer;
  engine::ComponentRef<engine::ui::Label> notice;  // searching, a card that does not read
  engine::ComponentRef<gear::SearchCardFigure> figure;
  std::string enemyData;
  // The template of the not-found notice, created at the top of the scene by the panel.
  std::string mess;

  std::string TypeName() const override { return "SearchPlayer"; }
  // The search button; a tap while a search is out does nothing.
  void Search();
  bool searching() const { return searching_; }

 private:
  engine::Routine GetDatabase(std::string name);
  void Show(const SearchCard& card);

  bool searching_ = false;
};

// Plugs the search field, card and figure into the main menu's search page.
void AddPlayerSearch(menu::MenuPanels& panels);

}  // namespace skirmish::rewards
