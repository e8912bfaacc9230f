// The gear string: six three-digit item ids joined by "," (23 characters) for helmet, armour,
// arms, legs, weapon and trinket; "000" is an empty slot.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "profile/field_list.h"

namespace skirmish::profile {

enum class GearSlot { Helmet = 0, Armour, Arms, Legs, Weapon, Trinket };
inline constexpr int kGearSlotCount = 6;
inline constexpr FieldList kGearStringFormat{kGearSlotCount, 3, true};

inline bool IsGearString(std::string_view gear) { return IsWellFormed(kGearStringFormat, gear); }

inline std::optional<int> ReadGearItem(std::string_view gear, GearSlot slot) {
  return ReadField(kGearStringFormat, gear, static_cast<int>(slot));
}

inline bool WriteGearItem(std::string& gear, GearSlot slot, int itemId) {
  return WriteField(kGearStringFormat, gear, static_cast<int>(slot), itemId);
}

}  // namespace skirmish::profile
