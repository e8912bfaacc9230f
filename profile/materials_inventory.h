// The materials inventory string: one three-digit amount per material id 1 to 72 joined by ","
// (287 characters).
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "profile/field_list.h"

namespace skirmish::profile {

inline constexpr int kMaterialCount = 72;
inline constexpr int kMaxMaterialAmount = 999;
inline constexpr FieldList kMaterialsInventoryFormat{kMaterialCount, 3, true};

inline bool IsMaterialsInventory(std::string_view inventory) {
  return IsWellFormed(kMaterialsInventoryFormat, inventory);
}

// `materialId` 1..72.
inline std::optional<int> ReadMaterialAmount(std::string_view inventory, int materialId) {
  return ReadField(kMaterialsInventoryFormat, inventory, materialId - 1);
}

// Amounts stop at 0 and 999, the most a field holds.
inline bool WriteMaterialAmount(std::string& inventory, int materialId, int amount) {
  return WriteField(kMaterialsInventoryFormat, inventory, materialId - 1,
                    std::clamp(amount, 0, kMaxMaterialAmount));
}

}  // namespace skirmish::profile
