// Every menu screen a player can reach keeps the layout rules: no caption overflows its box, no two
// visible buttons or fields overlap, every label on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/layout_check.h"
#include "menu/mainmenu/main_menu_test_world.h"
#include "profile/profile_keys.h"

namespace skirmish::profile {
namespace {

using testing::MainMenuWorld;

struct Screen {
  const char* name;
  const char* scene;
  std::vector<std::string> clicks;  // from the scene's first screen
};

const Screen kScreens[] = {
    {"Login", "Login", {}},
    {"Register", "Login", {"StartSwapLeft"}},
    {"Sheet", "MainMenu", {}},
    {"ClassMenu", "MainMenu", {"GoClassMenu"}},
    {"Fight", "MainMenu", {"FightMenu"}},
    {"Heroes", "MainMenu", {"FightMenu", "HeroMenu"}},
    {"Raid", "MainMenu", {"FightMenu", "RaidMenu"}},
    {"Forge", "MainMenu", {"ForgeMenu"}},
    {"Craft", "MainMenu", {"ForgeMenu", "ForgeMenuCraft"}},
    {"Equipment", "MainMenu", {"EquipMenu"}},
    {"Skills", "MainMenu", {"SkillsMenu2"}},
    {"EquipSkills", "MainMenu", {"SkillsMenu2", "SkillsToEquipMenu"}},
    {"SkillList", "MainMenu", {"SkillsMenu2", "SkillsToEquipMenu", "SkillsToEquipMenuChange"}},
    {"UnlockSkills", "MainMenu", {"SkillsMenu2", "SkillsToUnlockMenu", "SetSkillInfo19"}},
    {"Social", "MainMenu", {"SocialMenu"}},
    {"Ranking", "MainMenu", {"SocialMenu", "RankingMenuEnable"}},
    {"Credits", "MainMenu", {"SocialMenu", "CreditsMenuEnable"}},
    {"Shop", "MainMenu", {"ShopMenu"}},
    {"Places", "MainMenu", {"PlacesMenu"}},
};

TEST(MenuLayout, EveryScreenKeepsTheLayoutRules) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    MainMenuWorld world;
    // The longest name of the widest letters: the widest text the sheet shows.
    world.store().SetString(keys::kPlayerName, std::string(20, 'W'));
    if (std::string(screen.scene) == "MainMenu") {
      world.EnterMenu();
    } else {
      world.Load(screen.scene);
      world.Frames(2);
    }
    for (const std::string& click : screen.clicks) {
      world.Click(click);
      world.Frames(2);
    }
    for (const engine::ui::LayoutFault& fault : engine::ui::CheckLayout(world.engine))
      ADD_FAILURE() << fault.key << " (" << fault.detail << ")";
  }
}

}  // namespace
}  // namespace skirmish::profile
