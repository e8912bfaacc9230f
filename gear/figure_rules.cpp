#include "gear/figure_rules.h"

#include <array>

namespace skirmish::gear {
namespace {

constexpr int kLastLegendaryId = 50;
// Boots of ids up to here keep their "Left" key on the left leg in the battle front view and on
// the search card; above it the pair swaps.
constexpr int kLastLeftFirstBootId = 40;
// In the battle back view the swap starts with the Mythic tier instead (44 follows 41..50).
constexpr int kLastLeftFirstBackBootId = 50;
constexpr int kArenaLastId = 20;

// In Dresser order.
const std::array<DresserRules, 6> kRules = {{
    // Menu figure: lowered armour 24 / standard 26, raised gloves 27 / standard 23.
    {ClassOrders{24, 26}, ClassOrders{27, 23}, kLastItemId, false, std::nullopt, true},
    // Battle fighters, both views: lowered 52 / standard 59, raised 60 / standard 57.
    {ClassOrders{52, 59}, ClassOrders{60, 57}, kLastItemId, false, std::nullopt, true},
    {ClassOrders{52, 59}, ClassOrders{60, 57}, kLastItemId, false, std::nullopt, true},
    // Search card: the menu's orders, with class lists that stop at the Legendary tier.
    {ClassOrders{24, 26}, ClassOrders{27, 23}, kLastItemId, true, std::nullopt, false},
    // Two-player arena: ids 0..20 only, no armour or glove orders, 55 on lowered-armour boots.
    {std::nullopt, std::nullopt, kArenaLastId, false, 55, false},
    {std::nullopt, std::nullopt, kArenaLastId, false, 55, false},
}};

bool IsBack(Dresser d) { return d == Dresser::BattleBack || d == Dresser::ArenaBack; }

bool NameHoldsLeft(std::string_view key) {
  return key.substr(key.find('/') + 1).find("Left") != std::string_view::npos;
}

// The boot pair of an entry as (the key naming a left boot, the one naming a right boot).
std::pair<std::string, std::string> LeftAndRight(const GearItem& boots) {
  const std::string& a = boots.spriteKeys[0];
  const std::string& b = boots.spriteKeys[1];
  if (NameHoldsLeft(a) || a == kEmptyKey) return {a, b};
  return {b, a};
}

// The boot key on the left leg (first) and on the right leg (second) for a dresser.
std::pair<std::string, std::string> BootPlacement(Dresser d, const GearItem& boots) {
  const auto [left, right] = LeftAndRight(boots);
  switch (d) {
    case Dresser::MenuFigure:
      return {boots.spriteKeys[0], boots.spriteKeys[1]};
    case Dresser::BattleFront:
    case Dresser::SearchCard:
      if (boots.id <= kLastLeftFirstBootId) return {left, right};
      return {right, left};
    case Dresser::BattleBack:
      if (boots.id <= kLastLeftFirstBackBootId) return {BackKey(left), BackKey(right)};
      return {BackKey(right), BackKey(left)};
    case Dresser::ArenaFront:
      return {left, right};
    case Dresser::ArenaBack:
      return {BackKey(left), BackKey(right)};
  }
  return {left, right};
}

// The glove keys of an entry for a dresser: right arm, left arm.
std::pair<std::string, std::string> GlovePair(Dresser d, const GearItem& gloves) {
  // The arena's own table names the Barbarian gloves differently from the catalogue.
  constexpr int kBarbarianId = 10;
  if ((d == Dresser::ArenaFront || d == Dresser::ArenaBack) && gloves.id == kBarbarianId)
    return {"Sets/BarbarianGloveRight", "Sets/BarbarianGloveLeft"};
  return {gloves.spriteKeys[0], gloves.spriteKeys[1]};
}

DrawClass ClassFor(const DresserRules& rules, const GearItem* item) {
  if (item == nullptr) return DrawClass::Standard;
  if (rules.mythicIsStandard && item->id > kLastLegendaryId) return DrawClass::Standard;
  return item->drawClass;
}

void WriteOrder(SlotDress& plan, const std::optional<ClassOrders>& orders, bool special,
                std::vector<Piece> pieces) {
  if (!orders) return;
  plan.orderedPieces = std::move(pieces);
  plan.order = special ? orders->special : orders->standard;
}

}  // namespace

std::string_view PieceName(Piece piece) {
  static constexpr std::array<std::string_view, kPieceCount> kNames = {
      "PlayerHelmet",        "PlayerArmor",        "PlayerArmorArmRight", "PlayerArmorArmLeft",
      "PlayerArmorLegRight", "PlayerArmorLegLeft", "PlayerWeapon",        "PlayerTrinket"};
  return kNames[static_cast<std::size_t>(piece)];
}

const DresserRules& RulesOf(Dresser dresser) { return kRules[static_cast<std::size_t>(dresser)]; }

std::string BackKey(std::string_view frontKey) {
  if (frontKey == kEmptyKey) return std::string(frontKey);
  return std::string(frontKey) + "Back";
}

SlotDress PlanSlot(Dresser dresser, Slot slot, int id, const GearCatalogue& catalogue) {
  const DresserRules& rules = RulesOf(dresser);
  const bool inRange = id >= 0 && id <= rules.lastId;
  const GearItem* item = inRange ? catalogue.Find(slot, id) : nullptr;
  const bool back = IsBack(dresser);
  SlotDress plan;
  if (item != nullptr && dresser == Dresser::MenuFigure) plan.modifiers = item->modifiers;

  switch (slot) {
    case Slot::Helmet:
      if (item)
        plan.sprites.emplace_back(Piece::Helmet,
                                  back ? BackKey(item->spriteKeys[0]) : item->spriteKeys[0]);
      break;
    case Slot::Armour:
      if (item)
        plan.sprites.emplace_back(Piece::Armor,
                                  back ? BackKey(item->spriteKeys[0]) : item->spriteKeys[0]);
      WriteOrder(plan, rules.armour, ClassFor(rules, item) == DrawClass::Lowered, {Piece::Armor});
      break;
    case Slot::Arms:
      if (item) {
        auto [right, left] = GlovePair(dresser, *item);
        plan.sprites.emplace_back(Piece::ArmRight, std::move(right));
        plan.sprites.emplace_back(Piece::ArmLeft, std::move(left));
      }
      WriteOrder(plan, rules.gloves, ClassFor(rules, item) == DrawClass::Raised,
                 {Piece::ArmRight, Piece::ArmLeft});
      break;
    case Slot::Legs:
      if (item) {
        auto [left, right] = BootPlacement(dresser, *item);
        plan.sprites.emplace_back(Piece::LegLeft, std::move(left));
        plan.sprites.emplace_back(Piece::LegRight, std::move(right));
        // The arena's boot order follows the armour of the same id.
        const GearItem* armour = catalogue.Find(Slot::Armour, id);
        if (rules.loweredBootOrder && armour && armour->drawClass == DrawClass::Lowered) {
          plan.orderedPieces = {Piece::LegRight, Piece::LegLeft};
          plan.order = *rules.loweredBootOrder;
        }
      }
      break;
    case Slot::Weapon:
      if (item) plan.sprites.emplace_back(Piece::Weapon, item->spriteKeys[0]);
      break;
    case Slot::Trinket:
      if (!rules.trinket || !item) break;
      // An amulet hangs on the chest: from behind the local fighter shows none.
      plan.sprites.emplace_back(Piece::Trinket,
                                back ? std::string(kEmptyKey) : item->spriteKeys[0]);
      break;
  }
  return plan;
}

}  // namespace skirmish::gear
