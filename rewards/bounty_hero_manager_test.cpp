/*
 * Plays the hero chest through taps in its scene and checks what reaches the server and the
 * outbox. HeroWorld starts a player with no experience and no beaten hero, EnterHero opens the
 * scene for one hero, and TapThrough goes from the chest to the end while noting the texts. The
 * tests cover a full visit, one left half way and heroes that open nothing.
 */
#include "rewards/bounty_hero_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"
#include "rewards/testing/chest_world.h"

namespace skirmish::rewards {
namespace {

namespace keys = profile::keys;

class HeroWorld : public testing::ChestWorld {
 public:
  HeroWorld() {
    store().SetString(keys::kExp, "0");
    store().SetString(keys::kHeros, std::string(24, '0'));
  }
  BountyHeroManager& Manager() { return Get<BountyHeroManager>("BountyHeroManager"); }

  void EnterHero(int hero) {
    // Must be stored before the scene is entered, since the manager reads the hero only at its
    // start.
    store().SetInt(keys::kHeroID, hero);
    Enter("None", "BountyHero");
  }
  // The chest tap and every next tap up to the end; the texts shown, in order.
  std::vector<std::string> TapThrough() {
    std::vector<std::string> shown;
    Click("Chest");
    EXPECT_TRUE(RunUntil([&] { return Manager().opened(); }, 200));
    while (!Manager().ending()) {
      // Noted before the tap, because the first reward is already showing when the chest reports
      // itself opened; the last tap ends the visit and adds no text.
      shown.push_back(Get<engine::ui::Label>("rarityMat").text + " " +
                      Get<engine::ui::Label>("nameMat").text);
      Click("ShowNext");
    }
    return shown;
  }
  std::vector<profile::OutboxEntry> Pending() {
    return profile::ProfileOutbox::Of(engine).Pending();
  }
};

TEST(BountyHero, PaysExperienceGoldAndTwelveMaterialsOnceWithTheBeatenMarkLast) {
  struct Case {
    int hero;
    const char* level;
    const char* gold;
    const char* exp;  // posted
    const char* newLevel;
    const char* goldPosted;
    const char* shownExp;
    const char* tier;
  };
  // The first level-up uses 15 experience: 25 leaves 10, and 45000 leaves 44985 because one reward
  // raises only one level here. The third row is at the limits, with no experience at level 50 and
  // gold ending at 999999999.
  for (const Case& c :
       {Case{1, "1", "100", "10", "2", "350", "Experience + 25", "Common"},
        Case{24, "1", "100", "44985", "2", "450100", "Experience + 45000", "Mythic"},
        Case{17, "50", "999999000", "0", "50", "999999999", "Experience + 0", "Legendary"}}) {
    SCOPED_TRACE(c.hero);
    HeroWorld world;
    world.store().SetString(keys::kLevel, c.level);
    world.store().SetString(keys::kGold, c.gold);
    world.EnterHero(c.hero);
    const auto shown = world.TapThrough();
    // One text for the experience, one for the gold and twelve for the materials.
    ASSERT_EQ(shown.size(), 14u);
    EXPECT_EQ(shown[0], c.shownExp);
    EXPECT_EQ(shown[1].rfind("Gold + ", 0), 0u);
    for (std::size_t i = 2; i < shown.size(); ++i) EXPECT_EQ(shown[i].rfind(c.tier, 0), 0u);
    ASSERT_TRUE(world.RunUntil([&] { return world.InScene("MainMenu"); }, 200));
    world.Frames(5);
    EXPECT_EQ(world.LastWritten("Exp", "ExpPost"), c.exp);
    EXPECT_EQ(world.LastWritten("Level", "LevelPost"), c.newLevel);
    EXPECT_EQ(world.LastWritten("Gold", "GoldPost"), c.goldPosted);
    EXPECT_EQ(
        world.MaterialsAdded(world.LastWritten("Inventory_Materials", "InventorymaterialsPost")),
        12);
    std::string heroes(24, '0');
    // Hero ids count from 1, so hero 24 sets the last of the 24 marks.
    heroes[static_cast<std::size_t>(c.hero - 1)] = '1';
    EXPECT_EQ(world.LastWritten("Heros", "HerosPost"), heroes);
    // The beaten mark goes out after the reward it stands for (sent, or next in the outbox).
    EXPECT_EQ(world.LastThingWritten(), "Heros");
  }
}

TEST(BountyHero, AVisitCutShortPaysNothingAndKeepsTheRewardForNextTime) {
  HeroWorld world;
  world.EnterHero(3);
  world.Click("Chest");
  ASSERT_TRUE(world.RunUntil([&] { return world.Manager().opened(); }, 200));
  // Five taps lead from the experience past the gold to the fourth material, so rewards have been
  // collected but the End step is not reached.
  for (int i = 0; i < 5; ++i) world.Click("ShowNext");
  world.Load("MainMenu");  // the game left mid-chest
  world.Frames(5);
  EXPECT_TRUE(world.Pending().empty());
  EXPECT_TRUE(world.net().RequestsTo("PlayerData.php").empty());
}

TEST(BountyHero, AHeroOutsideTheTableOrAlreadyBeatenOpensNothing) {
  // 0, 25 and -3 lie outside heroes 1 to 24; hero 2 is in the table but already beaten.
  for (int hero : {0, 25, -3, 2}) {
    SCOPED_TRACE(hero);
    HeroWorld world;
    world.store().SetString(keys::kHeros, "010000000000000000000000");  // hero 2 beaten
    world.EnterHero(hero);
    ASSERT_TRUE(world.RunUntil([&] { return world.InScene("MainMenu"); }, 20));
    EXPECT_TRUE(world.Pending().empty());
  }
  // Two marks give no answer for hero 7, so the visit ends as it does for a beaten hero.
  HeroWorld shortMarks;
  shortMarks.store().SetString(keys::kHeros, "00");
  shortMarks.EnterHero(7);
  ASSERT_TRUE(shortMarks.RunUntil([&] { return shortMarks.InScene("MainMenu"); }, 20));
}

}  // namespace
}  // namespace skirmish::rewards
