// The stored profile of one account: which values it holds, the column of each, the form section
// that carries it, the profile writes that replace it and the order of the profile download.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "profile/section_names.h"
#include "server/value_format.h"

namespace skirmish::server {

struct ProfileField {
  std::string_view key;     // the client's profile key, e.g. "Inventory_Gear_Helmets"
  std::string_view column;  // the accounts table column (fixed names, never taken from a request)
  ValueFormat format;
  std::string_view uploadSection;  // its section in the registration's whole-profile upload
};

// Every stored profile value, the 22 mirrored keys first.
std::span<const ProfileField> ProfileFields();
const ProfileField* FindProfileField(std::string_view key);

// The section name rule of profile writes, the game's own.
using profile::SectionNameForKey;

// A one-value profile write: `thing` is the ThingPost value, `section` the value's section.
struct ProfileWrite {
  std::string_view thing;
  std::string_view section;
  const ProfileField* field;
};
// nullptr for a ThingPost that is not a one-value write ("All", "RaidStats", "RaidBounty",
// unknown).
const ProfileWrite* FindProfileWrite(std::string_view thing);

// The keys of the profile download, in its order (joined by "|").
std::span<const std::string_view> DownloadKeys();

}  // namespace skirmish::server
