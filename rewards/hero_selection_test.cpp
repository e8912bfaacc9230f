#include "rewards/hero_selection.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/opponent_templates.h"
#include "engine/ui/button.h"
#include "profile/profile_keys.h"
#include "rewards/chest_kit.h"
#include "rewards/testing/panel_world.h"

namespace skirmish::rewards {
namespace {

namespace keys = profile::keys;

class HeroMenuWorld : public testing::PanelWorld {
 public:
  HeroMenuWorld() : PanelWorld(AddHeroSelection) {
    battle::RegisterOpponentTemplates(engine);  // the portraits
  }
  void OpenHeroPage(const std::string& heroes, const std::string& level) {
    profile.Set(keys::kHeros, heroes);
    profile.Set(keys::kLevel, level);
    store().SetInt(keys::kHeroID, 9);  // chosen in an earlier visit
    EnterMenu();
    Click("FightMenu");
    Click("HeroMenu");
    Frames(2);
  }
};

TEST(HeroSelection, MarksLocksAndChoosesTheTappedHero) {
  HeroMenuWorld world;
  std::string heroes(24, '0');
  heroes[4] = '1';
  world.OpenHeroPage(heroes, "10");
  // The panel's first showing chooses hero 1, whatever was chosen before.
  EXPECT_EQ(world.store().GetInt(keys::kHeroID), 1);
  EXPECT_EQ(world.Text("HeroRarity"), "Common");
  EXPECT_EQ(world.Text("HeroState"), "Undefeated");
  EXPECT_TRUE(world.Shown("HeroBeaten5"));
  EXPECT_FALSE(world.Shown("HeroBeaten1"));

  world.Click("HeroButton5");
  EXPECT_EQ(world.store().GetInt(keys::kHeroID), 5);
  EXPECT_EQ(world.Text("HeroRarity"), "Uncommon");
  EXPECT_EQ(world.Get<engine::ui::Label>("HeroRarity").color, Tier(2).colour);
  EXPECT_EQ(world.Text("HeroState"), "Defeated");
  EXPECT_TRUE(world.Shown("HeroPicture5"));
  EXPECT_FALSE(world.Shown("HeroPicture1"));

  // Level 10 reaches hero 5 (level 9) but not hero 6 (level 11): its tap does nothing.
  EXPECT_FALSE(world.Get<engine::ui::Button>("HeroButton6").interactable);
  world.Click("HeroButton6");
  EXPECT_EQ(world.store().GetInt(keys::kHeroID), 5);
}

TEST(HeroSelection, TierNamesByHero) {
  HeroMenuWorld world;
  world.OpenHeroPage(std::string(24, '0'), "50");
  for (auto [hero, tier] :
       {std::pair{16, "Epic"}, {17, "Legendary"}, {21, "Mythic"}, {4, "Common"}}) {
    world.Click("HeroButton" + std::to_string(hero));
    EXPECT_EQ(world.Text("HeroRarity"), tier) << hero;
  }
}

// The download refuses such a string; one left in the store from before must not crash the page.
TEST(HeroSelection, AShortHeroesStringMarksNothing) {
  HeroMenuWorld world;
  world.EnterMenu();
  world.store().SetString(keys::kHeros, "1");
  world.Click("FightMenu");
  world.Click("HeroMenu");
  world.Frames(2);
  EXPECT_FALSE(world.Shown("HeroBeaten1"));
  EXPECT_EQ(world.store().GetInt(keys::kHeroID), 1);
}

}  // namespace
}  // namespace skirmish::rewards
