// The skills string: six three-digit skill ids joined by "," (23 characters) for skill slots 1 to
// 6; "000" is an empty slot.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "profile/field_list.h"

namespace skirmish::profile {

inline constexpr int kSkillSlotCount = 6;
inline constexpr FieldList kSkillsStringFormat{kSkillSlotCount, 3, true};

inline bool IsSkillsString(std::string_view skills) {
  return IsWellFormed(kSkillsStringFormat, skills);
}

// `slot` 1..6.
inline std::optional<int> ReadSkillInSlot(std::string_view skills, int slot) {
  return ReadField(kSkillsStringFormat, skills, slot - 1);
}

inline bool WriteSkillInSlot(std::string& skills, int slot, int skillId) {
  return WriteField(kSkillsStringFormat, skills, slot - 1, skillId);
}

}  // namespace skirmish::profile
