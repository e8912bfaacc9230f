// Whole profiles made by the server itself: the starting profile a new account holds until its
// client's first upload arrives, and the profiles of the seeded rival fighters.
#pragma once

#include <string>
#include <vector>

#include "gear/gear_catalogue.h"
#include "server/account_store.h"
#include "server/server_content.h"

namespace skirmish::server {

// The values the registration upload of a class-1 fighter with the untouched creator sends;
// `stamp` is the date-time text for both chests and the last raid fight.
std::vector<FieldValue> StartingProfile(const std::string& stamp);

// A rival's profile: the starting profile with the rival's level, crowns, class, look, skills and
// gear, its stats its own (a new fighter's unless given) plus the gear's modifiers from the
// catalogue.
std::vector<FieldValue> RivalProfileValues(const RivalProfile& rival,
                                           const gear::GearCatalogue& catalogue,
                                           const std::string& stamp);

}  // namespace skirmish::server
