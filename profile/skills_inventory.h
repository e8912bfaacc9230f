// The skills inventory string: one digit per skill id 1 to 108 joined by "," (215 characters);
// 1 owned, 0 not owned.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "profile/field_list.h"

namespace skirmish::profile {

inline constexpr int kPlayerSkillCount = 108;
inline constexpr FieldList kSkillsInventoryFormat{kPlayerSkillCount, 1, true};

inline bool IsSkillsInventory(std::string_view inventory) {
  return IsWellFormed(kSkillsInventoryFormat, inventory);
}

// `skillId` 1..108; owned when its digit is not 0.
inline std::optional<bool> IsSkillOwned(std::string_view inventory, int skillId) {
  const auto digit = ReadField(kSkillsInventoryFormat, inventory, skillId - 1);
  if (!digit) return std::nullopt;
  return *digit != 0;
}

inline bool WriteSkillOwned(std::string& inventory, int skillId, bool owned) {
  return WriteField(kSkillsInventoryFormat, inventory, skillId - 1, owned ? 1 : 0);
}

}  // namespace skirmish::profile
