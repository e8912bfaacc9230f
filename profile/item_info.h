// The item info query: POST CraftingInfo.php with `TypePost`, `IDPost` and `DataPost`; the reply is
// the bare value asked for.
#pragma once

#include <string_view>

#include "profile/server_request.h"

namespace skirmish::profile {

enum class ItemKind { Helmets, Armors, Gauntlets, Grebes, Weapons, Trinkets, Skills };

// For gear: Name, Stats (a stats string of the item's modifiers) or Mats (the recipe); for
// skills: Name, Cost, Text or Damage.
enum class ItemInfo { Name, Stats, Mats, Cost, Text, Damage };

std::string_view ItemKindText(ItemKind kind);
std::string_view ItemInfoText(ItemInfo info);

// `id` goes out in decimal without leading zeros ("0" for an empty slot).
ServerRequest ItemInfoRequest(ItemKind kind, int id, ItemInfo info);

}  // namespace skirmish::profile
