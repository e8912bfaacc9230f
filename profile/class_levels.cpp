/*
 * Reads and edits the class levels string in place. Every access first checks the whole string, so
 * a garbled one is neither read nor changed.
 */
#include "profile/class_levels.h"

#include <algorithm>

#include "profile/field_edit.h"
#include "profile/field_list.h"
#include "profile/player_classes.h"

namespace skirmish::profile {
namespace {

constexpr FieldList kLevelFields{kClassCount, 4, true};

bool ValidClass(int classId) { return classId >= 1 && classId <= kClassCount; }

}  // namespace

// The length is tested first because the later checks index the text. Six fields and five commas
// fill 0 to 28, leaving the comma at 29 and the class digit at 30.
bool IsClassLevels(std::string_view levels) {
  return levels.size() == kClassLevelsLength &&
         IsWellFormed(kLevelFields, levels.substr(0, kLevelFields.Length())) &&
         levels[kLevelFields.Length()] == ',' && ReadDigits(levels, kCurrentClassPosition, 1);
}

std::optional<int> ReadClassLevel(std::string_view levels, int classId) {
  if (!ValidClass(classId) || !IsClassLevels(levels)) return std::nullopt;
  return ReadDigits(levels, kLevelFields.Position(classId - 1), 4);
}

bool WriteClassLevel(std::string& levels, int classId, int level) {
  if (!ValidClass(classId) || !IsClassLevels(levels)) return false;
  // Clamping keeps the number within four digits, so the padded text exists and fits the field:
  // 1001 is written as 1000.
  return ReplaceField(levels, kLevelFields.Position(classId - 1),
                      *PadDigits(std::clamp(level, 0, kMaxClassLevel), 4));
}

std::optional<int> ReadCurrentClass(std::string_view levels) {
  if (!IsClassLevels(levels)) return std::nullopt;
  const int digit = levels[kCurrentClassPosition] - '0';
  if (!ValidClass(digit)) return std::nullopt;
  return digit;
}

bool WriteCurrentClass(std::string& levels, int classId) {
  if (!ValidClass(classId) || !IsClassLevels(levels)) return false;
  return ReplaceField(levels, kCurrentClassPosition, std::to_string(classId));
}

}  // namespace skirmish::profile
