/*
 * Maps a class id to its name and its three starter skills, and builds a new fighter's skills
 * string from those.
 */
#include "profile/player_classes.h"

#include "profile/field_edit.h"

namespace skirmish::profile {
namespace {

constexpr std::array<std::string_view, kClassCount> kClassNames = {
    "Assassin", "Hunter", "Mage", "Warrior", "Necromancer", "Paladin"};

int ValidOrFirst(int classId) { return classId >= 1 && classId <= kClassCount ? classId : 1; }

}  // namespace

std::string_view ClassName(int classId) {
  if (classId < 1 || classId > kClassCount) return {};
  return kClassNames[static_cast<std::size_t>(classId - 1)];
}

std::array<int, 3> StarterSkills(int classId) {
  const int k = ValidOrFirst(classId);
  // Class 4 gives 10, 11 and 12; ids 0 and 9 fall back to 1, 2 and 3.
  return {3 * k - 2, 3 * k - 1, 3 * k};
}

std::string StarterSkillsString(int classId) {
  std::string skills;
  for (int id : StarterSkills(classId)) skills += PadToThree(id) + ",";
  return skills + "000,000,000";
}

}  // namespace skirmish::profile
