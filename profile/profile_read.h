// The profile read: POST GetData.php with `NamePost` and `DataPost`, and the checked reading of
// its replies. A reply that does not have the expected form is reported, never stored, so a short
// or garbled reply leaves the stored profile as it was.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "profile/server_request.h"

namespace skirmish::profile {

class ProfileStore;

namespace data_post {
inline constexpr std::string_view kAll = "All";
inline constexpr std::string_view kRaidStats = "RaidStats";
inline constexpr std::string_view kShop = "Shop";
}  // namespace data_post

// `data` is "All", "RaidStats" or a profile key (for example "Inventory_Materials").
ServerRequest ProfileReadRequest(std::string_view playerName, std::string_view data);
// The shop's offer: `NamePost` "None", `DataPost` "Shop".
ServerRequest ShopOfferRequest();

// The profile download: the 22 mirrored values, in the order of keys::kMirroredKeys.
struct ProfileDownload {
  std::array<std::string, 22> values;
};

// Exactly 22 parts joined by "|", each in the format of its key; nothing otherwise.
std::optional<ProfileDownload> ParseProfileDownload(std::string_view reply);
// Writes all 22 values to their keys and commits them to disk in one transaction, so a kill never
// leaves the stored profile part old, part new.
void StoreProfileDownload(ProfileStore& store, const ProfileDownload& download);

// The reply of a one-value read of a mirrored key, when it has that key's format.
std::optional<std::string> ParseProfileValue(std::string_view key, std::string_view reply);

// The raid stats reply: the date-time text of the last raid fight, ",", the damage then dealt,
// ",", the reward flag (1 a raid reward waits to be claimed).
struct RaidStats {
  std::string lastFight;
  int64_t damage = 0;
  bool rewardWaiting = false;
};
std::optional<RaidStats> ParseRaidStats(std::string_view reply);

}  // namespace skirmish::profile
