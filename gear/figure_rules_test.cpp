#include "gear/figure_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "gear/figure_layout.h"

namespace skirmish::gear {
namespace {

// The orders each dresser writes, and where the figures' own pieces lie between them.
TEST(FigureRules, SortOrderTable) {
  struct Row {
    Dresser dresser;
    Slot slot;
    int id;
    int order;  // -1: none written
  };
  const Row rows[] = {
      // Menu figure: lowered 24 / standard 26, raised 27 / standard 23.
      {Dresser::MenuFigure, Slot::Armour, 0, 26},
      {Dresser::MenuFigure, Slot::Armour, 3, 24},
      {Dresser::MenuFigure, Slot::Armour, 60, 24},
      {Dresser::MenuFigure, Slot::Armour, 61, 26},
      {Dresser::MenuFigure, Slot::Arms, 57, 27},
      {Dresser::MenuFigure, Slot::Arms, 56, 23},
      {Dresser::MenuFigure, Slot::Arms, -1, 23},
      {Dresser::MenuFigure, Slot::Legs, 3, -1},
      // Battle fighters, both views: 52 / 59, 60 / 57.
      {Dresser::BattleFront, Slot::Armour, 46, 52},
      {Dresser::BattleBack, Slot::Armour, 51, 52},
      {Dresser::BattleBack, Slot::Armour, 47, 59},
      {Dresser::BattleFront, Slot::Armour, 61, 59},
      {Dresser::BattleFront, Slot::Arms, 57, 60},
      {Dresser::BattleBack, Slot::Arms, 8, 60},
      {Dresser::BattleBack, Slot::Arms, 58, 57},
      {Dresser::BattleFront, Slot::Arms, -1, 57},
      {Dresser::BattleBack, Slot::Legs, 3, -1},
      // Search card: the menu's orders, its lists ending with the Legendary tier.
      {Dresser::SearchCard, Slot::Armour, 46, 24},
      {Dresser::SearchCard, Slot::Armour, 51, 26},
      {Dresser::SearchCard, Slot::Arms, 49, 27},
      {Dresser::SearchCard, Slot::Arms, 57, 23},
      {Dresser::SearchCard, Slot::Arms, 61, 23},
      // Arena: no armour or glove order; 55 on the boots of lowered-armour ids up to 20.
      {Dresser::ArenaFront, Slot::Armour, 3, -1},
      {Dresser::ArenaBack, Slot::Arms, 8, -1},
      {Dresser::ArenaFront, Slot::Legs, 3, 55},
      {Dresser::ArenaBack, Slot::Legs, 18, 55},
      {Dresser::ArenaBack, Slot::Legs, 5, -1},
      {Dresser::ArenaFront, Slot::Legs, 24, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(static_cast<int>(row.dresser)) + " slot " +
                 std::to_string(static_cast<int>(row.slot)) + " id " + std::to_string(row.id));
    const SlotDress plan = PlanSlot(row.dresser, row.slot, row.id);
    EXPECT_EQ(plan.orderedPieces.empty() ? -1 : plan.order, row.order);
  }

  // The figures' own pieces lie between the written orders as the draw classes mean them.
  using namespace layout;
  const auto ui = [](profile::BodyPart p) { return kUiBodyOrders[static_cast<std::size_t>(p)]; };
  EXPECT_LT(ui(profile::BodyPart::RightArm), 23);  // gloves over the arms
  EXPECT_LT(ui(profile::BodyPart::Body), 24);      // every armour over the body
  EXPECT_GT(ui(profile::BodyPart::Head), 24);      // lowered armour beneath the neck ...
  EXPECT_LT(ui(profile::BodyPart::Head), 26);      // ... standard armour over it
  const auto world = [](profile::BodyPart p) {
    return kFrontBodyOrders[static_cast<std::size_t>(p)];
  };
  EXPECT_LT(world(profile::BodyPart::Body), 52);
  EXPECT_GT(world(profile::BodyPart::RightArm), 52);  // lowered armour beneath the arms ...
  EXPECT_LT(world(profile::BodyPart::RightArm), 57);  // ... every glove over them
  EXPECT_EQ(kBackBodyOrders[static_cast<std::size_t>(profile::BodyPart::RightArm)],
            world(profile::BodyPart::RightArm));
}

TEST(FigureRules, ModifiersOnlyForTheMenuAndOnlyForKnownIds) {
  EXPECT_EQ(PlanSlot(Dresser::MenuFigure, Slot::Helmet, 21).modifiers,
            "004,003,010,000,005,0-2,000,000");
  EXPECT_EQ(PlanSlot(Dresser::MenuFigure, Slot::Legs, 1).modifiers,
            "000,000,000,000,000,000,000,000");
  EXPECT_FALSE(PlanSlot(Dresser::MenuFigure, Slot::Helmet, 61).modifiers);
  EXPECT_FALSE(PlanSlot(Dresser::MenuFigure, Slot::Weapon, -1).modifiers);
  EXPECT_FALSE(PlanSlot(Dresser::BattleFront, Slot::Helmet, 21).modifiers);
}

TEST(FigureRules, BackKeys) {
  EXPECT_EQ(BackKey("Sets/HunterChest"), "Sets/HunterChestBack");
  EXPECT_EQ(BackKey("Sets/Empty"), "Sets/Empty");
}

}  // namespace
}  // namespace skirmish::gear
