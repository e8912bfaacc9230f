// The section name rule of profile writes: remove "_Gear_" and every other underscore, keep the
// first letter, lower-case every following letter and append "Post" ("PlaceLevels" gives
// "PlacelevelsPost", "Inventory_Gear_Helmets" gives "InventoryhelmetsPost").
#pragma once

#include <string>
#include <string_view>

namespace skirmish::profile {

std::string SectionNameForKey(std::string_view key);

}  // namespace skirmish::profile
