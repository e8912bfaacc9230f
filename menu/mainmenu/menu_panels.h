// The main menu's panels as a registry: each folder that brings a panel hands its builder in from
// `RegisterGame`, and the "MainMenu" scene builds them in order, under its own top bar, navigation
// bar and loading screen. A registry belongs to the scene registration it is given to, so two
// engines can hold different panels.
//
//   MenuPanels panels = StandardMenuPanels();
//   panels.Set("Shop", [](const MenuPanelSite& site) {
//     site.manager.shopmenu = &BuildShop(site.canvas);
//   });
//   RegisterMainMenu(engine, std::move(panels));
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Object;
}

namespace skirmish::menu {

class MainMenuManager;
class UpdateFromDatabase;

// Where a panel is built: the menu's canvas and the two behaviours whose fields its objects fill.
struct MenuPanelSite {
  engine::Object& canvas;
  MainMenuManager& manager;
  UpdateFromDatabase& sheet;
};

using MenuPanelBuilder = std::function<void(const MenuPanelSite&)>;

class MenuPanels {
 public:
  // A new name goes after the others (drawn over them); a known one keeps its place and gets the
  // new builder, so a folder replaces a stand-in frame where it stood.
  void Set(std::string name, MenuPanelBuilder build);
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;
  void BuildAll(const MenuPanelSite& site) const;

 private:
  std::vector<std::pair<std::string, MenuPanelBuilder>> panels_;
};

}  // namespace skirmish::menu
