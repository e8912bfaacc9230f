// What each dresser of the game does with one gear slot and one item id: which sprite goes on
// which piece, which sorting order the armour or glove pieces take, and (menu figure only) the
// modifier string handed to the stats. Every figure reads its rules here, so the differences
// between the menu, battle, search and arena figures stand in one table.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gear/gear_catalogue.h"

namespace skirmish::gear {

// The eight gear pieces of a paper doll, named alike in every figure.
enum class Piece { Helmet, Armor, ArmRight, ArmLeft, LegRight, LegLeft, Weapon, Trinket };
inline constexpr int kPieceCount = 8;

// "PlayerHelmet", "PlayerArmor", "PlayerArmorArmRight", ... as the figures' fields are named.
std::string_view PieceName(Piece piece);

enum class Dresser {
  MenuFigure,   // main-menu figure: front view, canvas orders, modifiers applied
  BattleFront,  // the ranked opponent, seen from the front
  BattleBack,   // the local fighter, seen from behind
  SearchCard,   // player-search card: front view, its own order lists, no trinket
  ArenaFront,   // two-player arena, fighter nearer the top marker
  ArenaBack,    // two-player arena, fighter nearer the bottom marker
};

// The sorting orders a dresser writes for the two draw classes of a slot.
struct ClassOrders {
  int special = 0;   // lowered armour or raised gloves
  int standard = 0;  // every other id, out-of-range ids included
};

struct DresserRules {
  std::optional<ClassOrders> armour;
  std::optional<ClassOrders> gloves;
  int lastId = kLastItemId;  // ids above it (or negative) change no sprite
  // The search card's class lists end with the Legendary tier: Mythic items draw standard.
  bool mythicIsStandard = false;
  // The arena puts this order on both boots of the lowered-armour ids it covers.
  std::optional<int> loweredBootOrder;
  bool trinket = true;  // the dresser has a trinket piece
};

const DresserRules& RulesOf(Dresser dresser);

struct SlotDress {
  // In the order the setter sets them.
  std::vector<std::pair<Piece, std::string>> sprites;
  // Pieces whose sorting order is written, and the order; empty when none is written.
  std::vector<Piece> orderedPieces;
  int order = 0;
  // Menu figure and ids 0..60 only: the item's modifier string.
  std::optional<std::string> modifiers;
};

SlotDress PlanSlot(Dresser dresser, Slot slot, int id,
                   const GearCatalogue& catalogue = GearCatalogue::Default());

// The back view's key: the front key followed by "Back"; "Sets/Empty" stays as it is.
std::string BackKey(std::string_view frontKey);

inline constexpr std::string_view kEmptyKey = "Sets/Empty";
// The arena's front-view hair, and our own name for its back-view form.
inline constexpr std::string_view kArenaHairKey = "Sets/Hair";
inline constexpr std::string_view kArenaHairBackKey = "Sets/HairBack";

}  // namespace skirmish::gear
