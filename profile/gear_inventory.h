// A gear inventory string: one state digit per item id 1 to 60 joined by "," (119 characters).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "profile/field_list.h"

namespace skirmish::profile {

enum class GearState { NotOwned = 0, RecipeOwned = 1, Crafted = 2 };
inline constexpr int kGearItemCount = 60;
inline constexpr FieldList kGearInventoryFormat{kGearItemCount, 1, true};

inline bool IsGearInventory(std::string_view inventory) {
  return IsWellFormed(kGearInventoryFormat, inventory);
}

// `itemId` 1..60; nothing for a garbled string or a digit that is no state.
inline std::optional<GearState> ReadGearState(std::string_view inventory, int itemId) {
  const auto digit = ReadField(kGearInventoryFormat, inventory, itemId - 1);
  if (!digit || *digit > 2) return std::nullopt;
  return static_cast<GearState>(*digit);
}

inline bool WriteGearState(std::string& inventory, int itemId, GearState state) {
  return WriteField(kGearInventoryFormat, inventory, itemId - 1, static_cast<int>(state));
}

}  // namespace skirmish::profile
