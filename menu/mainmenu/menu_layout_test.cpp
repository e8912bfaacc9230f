// Every menu screen a player can reach keeps the layout rules: no caption overflows its box, no two
// visible buttons or fields overlap, every label on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/skill_texts.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/ui_walk.h"
#include "menu/mainmenu/loading_tips.h"
#include "menu/skills/skill_equip_panel.h"
#include "menu/skills/skill_tiers.h"
#include "menu/testing/main_menu_world.h"
#include "profile/player_classes.h"
#include "profile/profile_keys.h"

namespace skirmish::menu {

using profile::kClassCount;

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

// One test a screen, so each stays well inside the time limit under the sanitizers.
class EveryScreen : public ::testing::TestWithParam<Screen> {};

TEST_P(EveryScreen, KeepsTheLayoutRules) {
  const Screen& screen = GetParam();
  MainMenuWorld world;
  // The longest name of the widest letters: the widest text the sheet shows.
  world.store().SetString(profile::keys::kPlayerName, std::string(20, 'W'));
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

INSTANTIATE_TEST_SUITE_P(MenuLayout, EveryScreen, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& row) {
                           return std::string(row.param.name);
                         });

// The loading screen with each of its tips, while the download waits: the fighter figure of the
// menu behind it draws over none of the tip's text.
TEST(MenuLayout, EveryLoadingTipShowsWholeAboveTheMenu) {
  MainMenuWorld world;
  world.net().ScriptAlways("GetData.php", engine::ScriptedReply::Text("").Delay(1'000'000));
  world.Load("MainMenu");
  world.Frames(2);
  ASSERT_TRUE(world.Shown("loadingMenu"));
  for (const LoadingTip& tip : LoadingTips()) {
    SCOPED_TRACE(tip.title);
    world.Get<engine::ui::Label>("namemat").text = std::string(tip.title);
    world.Get<engine::ui::Label>("descmat").text = std::string(tip.text);
    for (const engine::ui::LayoutFault& fault : engine::ui::CheckLayout(world.engine))
      ADD_FAILURE() << fault.key << " (" << fault.detail << ")";
  }
}

// The screen rectangle of the drawn widget so named (min and max corners).
std::pair<engine::Vec2, engine::Vec2> Bounds(engine::Engine& engine, std::string_view name) {
  std::pair<engine::Vec2, engine::Vec2> box{};
  bool found = false;
  engine::ui::WalkCanvases(engine.ui(), [&](const engine::ui::UiNode& node) {
    if (node.object->name() != name) return;
    const engine::ui::Rect r = node.LocalRect();
    const engine::Vec2 a = node.placement.Apply(engine::Vec3(r.x, r.y, 0)).xy();
    const engine::Vec2 b =
        node.placement.Apply(engine::Vec3(r.x + r.width, r.y + r.height, 0)).xy();
    box = {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    found = true;
  });
  EXPECT_TRUE(found) << name;
  return box;
}

bool Overlap(const std::pair<engine::Vec2, engine::Vec2>& a,
             const std::pair<engine::Vec2, engine::Vec2>& b) {
  return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y &&
         b.first.y < a.second.y;
}

TEST(MenuLayout, TheClassBadgeLeavesTheSheetsCountersAndButtonsClear) {
  MainMenuWorld world;
  world.EnterMenu();
  const auto badge = Bounds(world.engine, "PlayerClass");
  for (const char* other : {"PlayerGold", "PlayerGoldCaption", "PlayerLevel", "GoClassMenu"})
    EXPECT_FALSE(Overlap(badge, Bounds(world.engine, other))) << other;
}

// Every skill's texts fit the boxes of both screens that show them: the unlock page's detail, each
// entry tapped on its class's page, and the equip screen's info, written as its info routine
// writes the texts the server serves from the same file.
TEST(MenuLayout, EverySkillsTextsFitBothSkillScreens) {
  const std::vector<SkillText> texts = ReadSkillTexts(SkillTextsPath());
  MainMenuWorld world;
  world.EnterMenu();
  world.Click("SkillsMenu2");
  world.Click("SkillsToUnlockMenu");
  world.Frames(2);
  engine::Object& unlock = *world.engine.Find("unlockskillsMenu");
  auto label = [&world](std::string_view name) {
    return world.engine.Find(name)->GetComponent<engine::ui::Label>()->text;
  };
  for (int k = 1; k <= kClassCount; ++k) {
    for (int page = 1; page <= kClassCount; ++page)
      unlock.GetChild(6 + static_cast<std::size_t>(page))->SetActive(page == k);
    for (int tier = 1; tier <= 6; ++tier)
      for (int i = 0; i < 3; ++i) {
        const int id = ClassSkill(k, tier, i);
        SCOPED_TRACE(::testing::Message() << "unlock page, skill " << id);
        world.Click("SetSkillInfo" + std::to_string(id));
        const SkillText& t = texts[static_cast<std::size_t>(id - 1)];
        EXPECT_EQ(label("nameSkillText"), t.name);
        EXPECT_EQ(label("formulaSkillText"), "Damage = " + t.damage);
        EXPECT_EQ(label("costSkillText"), t.cost);
        EXPECT_EQ(label("textSkillText"), t.text);
        for (const engine::ui::LayoutFault& fault : engine::ui::CheckLayout(world.engine))
          ADD_FAILURE() << fault.key << " (" << fault.detail << ")";
      }
  }
  world.Click("SkillsMenu4");
  world.Click("SkillsToEquipMenu");
  world.Frames(2);
  engine::Object& panel = *equip_panel::Panel(world.engine);
  for (int id = 1; id <= kTextedSkills; ++id) {
    SCOPED_TRACE(::testing::Message() << "equip screen, skill " << id);
    const SkillText& t = texts[static_cast<std::size_t>(id - 1)];
    equip_panel::SetHolderText(panel.GetChild(equip_panel::kInfoName), t.name);
    equip_panel::SetHolderText(panel.GetChild(equip_panel::kInfoText), t.text);
    equip_panel::SetHolderText(panel.GetChild(equip_panel::kInfoCost), t.cost);
    equip_panel::SetHolderText(panel.GetChild(equip_panel::kInfoDamage),
                               std::string(equip_panel::kDamagePrefix) + t.damage);
    for (const engine::ui::LayoutFault& fault : engine::ui::CheckLayout(world.engine))
      ADD_FAILURE() << fault.key << " (" << fault.detail << ")";
  }
}

}  // namespace
}  // namespace skirmish::menu
