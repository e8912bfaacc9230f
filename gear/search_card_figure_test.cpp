/*
 * Dresses a search card figure by gear id and reads back what its images show: the sprite path of
 * each piece and the sorting order of the canvases on armour and arms. The fixture builds one
 * figure per test, so calls within a test build on the state left by the earlier ones.
 */
#include "gear/search_card_figure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gear/figure_builders.h"
#include "gear/testing/gear_world.h"

namespace skirmish::gear {
namespace {

using testing::CanvasOrderOf;
using testing::GearWorld;
using testing::KeyOf;

class SearchCardFigureTest : public ::testing::Test {
 protected:
  GearWorld world;
  // `world` has to be declared first, because this initialiser builds the card inside its engine.
  SearchCardFigure& figure =
      BuildSearchCardFigure(world.engine.CreateObject("Card", &world.Canvas()));

  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    // The null trinket entry is skipped, so the list holds seven keys, right before left for arms
    // and legs.
    for (auto* piece : figure.Pieces())
      if (piece) keys.push_back(KeyOf(piece));
    return keys;
  }
  void Dress(const std::vector<int>& ids) {
    figure.SetHelmet(ids[0]);
    figure.SetArmor(ids[1]);
    figure.SetArmorArms(ids[2]);
    figure.SetArmorLegs(ids[3]);
    figure.SetArmorWeapon(ids[4]);
  }
};

TEST_F(SearchCardFigureTest, OrdersFollowTheCardsOwnLists) {
  struct Case {
    int id, armour, gloves;
  };
  // 3 lowered / 8 raised; 46 and 49 the last of the lists; the Mythic 51, 55, 60 and 57 draw
  // standard on the card; unknown ids take the standard orders.
  for (const Case c : {Case{0, 26, 23}, Case{1, 26, 23}, Case{3, 24, 23}, Case{8, 26, 27},
                       Case{46, 24, 23}, Case{49, 26, 27}, Case{51, 26, 23}, Case{55, 26, 23},
                       Case{57, 26, 23}, Case{60, 26, 23}, Case{61, 26, 23}, Case{-1, 26, 23}}) {
    SCOPED_TRACE(c.id);
    // The same figure runs through all the cases, so an id after a lowered or raised one also
    // proves that the standard order is put back: 46 sets armour to 24, and 51 later has to return
    // it to 26.
    figure.SetArmor(c.id);
    figure.SetArmorArms(c.id);
    EXPECT_EQ(CanvasOrderOf(figure.PlayerArmor), c.armour);
    EXPECT_EQ(CanvasOrderOf(figure.PlayerArmorArmRight), c.gloves);
    EXPECT_EQ(CanvasOrderOf(figure.PlayerArmorArmLeft), c.gloves);
  }
}

TEST_F(SearchCardFigureTest, SpritesByIdAndUnknownIdsKeepThem) {
  Dress({0, 0, 0, 0, 0});
  EXPECT_EQ(Keys(), std::vector<std::string>(7, "Sets/Empty"));

  figure.SetArmorLegs(28);
  EXPECT_EQ(KeyOf(figure.PlayerArmorLegLeft), "Sets/PokkariLeftAnkle");
  EXPECT_EQ(KeyOf(figure.PlayerArmorLegRight), "Sets/PokkariRightAnkle");
  // For 41 and 44 the left leg shows art whose name says "Right"; the names are expected as they
  // stand.
  figure.SetArmorLegs(41);
  EXPECT_EQ(KeyOf(figure.PlayerArmorLegLeft), "Sets/FirebornGrebeRight");
  figure.SetArmorLegs(44);
  EXPECT_EQ(KeyOf(figure.PlayerArmorLegLeft), "Sets/AsuraBootRight");

  Dress({1, 3, 8, 1, 1});
  const std::vector<std::string> dressed = Keys();
  EXPECT_EQ(dressed, (std::vector<std::string>{"Sets/BasicBucket", "Sets/HunterChest",
                                               "Sets/SaplingGloveRight", "Sets/SaplingGloveLeft",
                                               "Sets/BasicBootRight", "Sets/BasicBootLeft",
                                               "Weapons/Knife"}));
  // Both ends are tried, an id past the lists and a negative one, and neither may clear or change
  // a sprite.
  Dress({61, 61, 61, 61, 61});
  Dress({-1, -1, -1, -1, -1});
  EXPECT_EQ(Keys(), dressed);
}

TEST_F(SearchCardFigureTest, DressingTwiceEqualsOnce) {
  Dress({33, 60, 57, 28, 44});
  const std::vector<std::string> once = Keys();
  // The order is compared as well, since a repeat that shifted it step by step would leave the
  // sprites equal.
  const int armour = CanvasOrderOf(figure.PlayerArmor);
  Dress({33, 60, 57, 28, 44});
  EXPECT_EQ(Keys(), once);
  EXPECT_EQ(CanvasOrderOf(figure.PlayerArmor), armour);
}

}  // namespace
}  // namespace skirmish::gear
