/*
 * Looks up the words for an item kind and a wanted value by enum index, and builds one request
 * from them and the id.
 */
#include "profile/item_info.h"

#include <array>
#include <string>

namespace skirmish::profile {
namespace {

// The order must follow ItemKind, as the enum value is the index: Grebes is 3. A kind added there
// needs its word here, or the lookup reads past the end.
constexpr std::array<std::string_view, 7> kKinds = {"Helmets", "Armors",   "Gauntlets", "Grebes",
                                                    "Weapons", "Trinkets", "Skills"};
// Indexed by ItemInfo in the same way, so Mats is 2.
constexpr std::array<std::string_view, 6> kInfos = {"Name", "Stats", "Mats",
                                                    "Cost", "Text",  "Damage"};

}  // namespace

std::string_view ItemKindText(ItemKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

std::string_view ItemInfoText(ItemInfo info) { return kInfos[static_cast<std::size_t>(info)]; }

ServerRequest ItemInfoRequest(ItemKind kind, int id, ItemInfo info) {
  return PostRequest(paths::kCraftingInfo, {{"TypePost", std::string(ItemKindText(kind))},
                                            {"IDPost", std::to_string(id)},
                                            {"DataPost", std::string(ItemInfoText(info))}});
}

}  // namespace skirmish::profile
