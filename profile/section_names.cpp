/*
 * Turns a profile key into its form section name by editing one copy of it.
 */
#include "profile/section_names.h"

#include <cctype>
#include <string>

namespace skirmish::profile {

std::string SectionNameForKey(std::string_view key) {
  std::string name(key);
  constexpr std::string_view kGear = "_Gear_";
  // Must come before the underscores go, or "_Gear_" would no longer match and "Gear" would stay.
  if (const auto at = name.find(kGear); at != std::string::npos) name.erase(at, kGear.size());
  std::erase(name, '_');
  for (std::size_t i = 1; i < name.size(); ++i) {
    name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  }
  return name + "Post";
}

}  // namespace skirmish::profile
