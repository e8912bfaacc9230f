#include "menu/mainmenu/menu_panels.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "menu/mainmenu/main_menu_manager.h"
#include "menu/mainmenu/main_menu_scene.h"
#include "menu/startup/scene_widgets.h"
#include "menu/testing/main_menu_world.h"

namespace skirmish::menu {
namespace {

using testing::MainMenuWorld;

// The canvas's children by name, from `first` up to (not including) `last`.
std::vector<std::string> CanvasRun(engine::Engine& engine, std::string_view first,
                                   std::string_view last) {
  engine::Object* canvas = engine.Find("Canvas");
  std::vector<std::string> names;
  bool in = false;
  for (std::size_t i = 0; canvas != nullptr && i < canvas->ChildCount(); ++i) {
    const std::string& name = canvas->GetChild(i)->name();
    if (name == last) break;
    in = in || name == first;
    if (in) names.push_back(name);
  }
  return names;
}

// A folder's panel takes a stand-in's place (and its navigation button); a new one goes after the
// others, under the menu's own bars; an engine registered with other panels does not see them.
TEST(MenuPanels, AFolderReplacesAStandInWhereItStoodAndAddsItsOwnAfterTheOthers) {
  MainMenuWorld world;
  MainMenuWorld plain;
  MenuPanels panels = StandardMenuPanels();
  panels.Set("Shop", [](const MenuPanelSite& site) {
    engine::Object& shop = widgets::AddGroup(site.canvas, "shopmenu", {768, 1060}, {0, 0});
    widgets::AddLabel(shop, "ShopOffer", "Today's offer", {600, 60}, {0, 0});
    shop.SetActive(false);
    site.manager.shopmenu = &shop;
  });
  panels.Set("Rewards", [](const MenuPanelSite& site) {
    widgets::AddGroup(site.canvas, "rewardsmenu", {0, 0}, {0, 0}).SetActive(false);
  });
  RegisterMainMenu(world.engine, std::move(panels));
  world.EnterMenu();
  plain.EnterMenu();

  EXPECT_EQ(CanvasRun(world.engine, "placesmenu", "forgemenu"),
            (std::vector<std::string>{"placesmenu", "shopmenu"}));
  EXPECT_EQ(CanvasRun(world.engine, "creditsmenu", "MenuBar"),
            (std::vector<std::string>{"creditsmenu", "rewardsmenu", "TopBar"}));
  world.Click("ShopMenu");
  world.Frames(1);
  EXPECT_TRUE(world.Shown("ShopOffer"));
  EXPECT_FALSE(world.Shown("shopmenuTitle"));

  EXPECT_EQ(CanvasRun(plain.engine, "creditsmenu", "MenuBar"),
            (std::vector<std::string>{"creditsmenu", "TopBar"}));
  plain.Click("ShopMenu");
  plain.Frames(1);
  EXPECT_TRUE(plain.Shown("shopmenuTitle"));
  EXPECT_FALSE(plain.Shown("ShopOffer"));
}

}  // namespace
}  // namespace skirmish::menu
