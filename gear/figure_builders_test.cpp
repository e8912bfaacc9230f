/*
 * Creates figures from the registered templates, and the menu doll directly through BuildUiFigure,
 * then inspects the object trees they leave. No item is put on, so the sprite keys and sorting
 * orders read here are the builders' starting values. Child counts and positions are checked along
 * with the wiring.
 */
#include "gear/figure_builders.h"

#include <gtest/gtest.h>

#include "gear/player_battle_info.h"
#include "gear/search_card_figure.h"
#include "gear/testing/gear_world.h"
#include "gear/visor_enemy_battle.h"

namespace skirmish::gear {
namespace {

using testing::CanvasOrderOf;
using testing::KeyOf;

class FigureTemplatesTest : public ::testing::Test {
 protected:
  // Registration must come before Make instantiates a path; world already exists here, since
  // members are initialised before the constructor body.
  FigureTemplatesTest() { RegisterFigureTemplates(world.engine); }
  engine::Object& Make(const char* path, engine::Object* parent = nullptr) {
    return world.engine.Instantiate(path, {}, {}, parent);
  }
  testing::GearWorld world;
};

TEST_F(FigureTemplatesTest, UiFiguresComeWiredWithTheirBaseOrders) {
  engine::Object& canvas = world.Canvas();
  // The main menu's preview.
  engine::Object& menu = world.engine.CreateObject("ThePlayer", &canvas);
  const UiFigureParts parts = BuildUiFigure(menu, 2, true);
  for (engine::ui::Image* piece : parts.gear) {
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(KeyOf(piece), "Sets/Empty");
  }
  for (engine::ui::Image* part : parts.body) ASSERT_NE(part, nullptr);
  // Undressed pieces start at the standard orders: armour 26 lies over the head's 25, gloves 23
  // just over the arms' 22.
  EXPECT_EQ(CanvasOrderOf(parts.gear[static_cast<std::size_t>(Piece::Armor)]), 26);
  EXPECT_EQ(CanvasOrderOf(parts.gear[static_cast<std::size_t>(Piece::ArmLeft)]), 23);

  auto* card = Make("Figures/SearchCardFigure", &canvas).GetComponent<SearchCardFigure>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Pieces()[static_cast<std::size_t>(Piece::Trinket)], nullptr);
  EXPECT_EQ(card->object().FindChild("PlayerTrinket"), nullptr);

  engine::Object& portrait = Make("Figures/Portrait", &canvas);
  ASSERT_NE(portrait.GetComponent<VisorEnemyBattle>(), nullptr);
  // Ten body parts plus seven gear pieces, with no trinket; the assertion also keeps index 16
  // below in range.
  ASSERT_EQ(portrait.ChildCount(), 17u);
  EXPECT_EQ(KeyOf(portrait.GetChild(3)->GetComponent<engine::ui::Image>()), "Nude/NudeHead");
  EXPECT_EQ(KeyOf(portrait.GetChild(16)->GetComponent<engine::ui::Image>()), "Sets/Empty");
}

TEST_F(FigureTemplatesTest, FightersComeWithTheirViewAndPieces) {
  auto* front = Make("Figures/OpponentFighter").GetComponent<BattleFighterLook>();
  auto* back = Make("Figures/LocalFighter").GetComponent<BattleFighterLook>();
  ASSERT_TRUE(front && back);
  EXPECT_EQ(front->view(), FighterView::Front);
  EXPECT_EQ(back->view(), FighterView::Back);
  // From behind the face and eyes are absent, but the trinket piece still exists: PlanSlot gives
  // it Sets/Empty in that view.
  for (auto* piece : back->Pieces()) ASSERT_NE(piece, nullptr);
  EXPECT_NE(front->object().FindChild("PlayerFace"), nullptr);
  EXPECT_EQ(back->object().FindChild("PlayerFace"), nullptr);

  engine::Object& arena = Make("Figures/ArenaFighter");
  EXPECT_EQ(arena.tag(), "Player");
  EXPECT_NE(arena.GetComponent<PlayerBattleInfo>(), nullptr);
  engine::Object* rig = arena.GetChild(0);
  // Stops the test before GetChild(4) if the rig is short.
  ASSERT_EQ(rig->ChildCount(), 6u);
  EXPECT_EQ(rig->GetChild(0)->ChildCount(), 2u);  // hair, helmet
  EXPECT_EQ(rig->GetChild(4)->ChildCount(), 2u);  // glove, weapon
}

}  // namespace
}  // namespace skirmish::gear
