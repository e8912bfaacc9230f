/*
 * Builds the requests that read a profile and turns the replies into checked values. Parsing and
 * storing are separate steps: a parser returns nothing at the first part that fails its check, and
 * only a complete download can be handed on to be stored. List position ties a part of the reply
 * to its key, in parsing and storing alike.
 */
#include "profile/profile_read.h"

#include "profile/date_time_text.h"
#include "profile/profile_formats.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::profile {
ServerRequest ProfileReadRequest(std::string_view playerName, std::string_view data) {
  return PostRequest(paths::kGetData, {Section("NamePost", playerName), Section("DataPost", data)});
}

ServerRequest ShopOfferRequest() { return ProfileReadRequest("None", data_post::kShop); }

std::optional<ProfileDownload> ParseProfileDownload(std::string_view reply) {
  ProfileDownload download;
  std::string_view rest = reply;
  for (std::size_t i = 0; i < keys::kMirroredKeys.size(); ++i) {
    const bool last = i + 1 == keys::kMirroredKeys.size();
    const std::size_t bar = rest.find('|');
    // Every part but the last needs a bar after it and the last must have none: a reply of 21
    // parts fails at its 21st, one of 23 at the 22nd.
    if (last ? bar != std::string_view::npos : bar == std::string_view::npos) return std::nullopt;
    const std::string_view part = last ? rest : rest.substr(0, bar);
    if (!IsValidMirroredValue(keys::kMirroredKeys[i], part)) return std::nullopt;
    // The array has 22 places and is indexed by key position, so the key list must not outgrow it.
    download.values[i] = std::string(part);
    if (!last) rest.remove_prefix(bar + 1);
  }
  return download;
}

void StoreProfileDownload(ProfileStore& store, const ProfileDownload& download) {
  for (std::size_t i = 0; i < keys::kMirroredKeys.size(); ++i) {
    store.SetString(keys::kMirroredKeys[i], download.values[i]);
  }
  store.Commit();
}

std::optional<std::string> ParseProfileValue(std::string_view key, std::string_view reply) {
  if (!IsValidMirroredValue(key, reply)) return std::nullopt;
  return std::string(reply);
}

std::optional<RaidStats> ParseRaidStats(std::string_view reply) {
  // The date-time text holds no ",", so the last two commas cut the reply.
  const std::size_t flagComma = reply.rfind(',');
  // A comma at position 0 is turned away here because flagComma - 1 would wrap round and make the
  // next search cover the whole text.
  if (flagComma == std::string_view::npos || flagComma == 0) return std::nullopt;
  const std::size_t damageComma = reply.rfind(',', flagComma - 1);
  if (damageComma == std::string_view::npos) return std::nullopt;

  const std::string_view time = reply.substr(0, damageComma);
  // In "5/3/2024 18:4:9,12345,1" the commas are at 15 and 21, so the damage is the 5 characters
  // from 16.
  const std::string_view damage = reply.substr(damageComma + 1, flagComma - damageComma - 1);
  const std::string_view flag = reply.substr(flagComma + 1);
  const auto damageValue = ParseDecimalText(damage);
  if (!IsDateTimeText(time) || !damageValue || (flag != "0" && flag != "1")) return std::nullopt;
  RaidStats stats;
  stats.lastFight = std::string(time);
  stats.damage = *damageValue;
  stats.rewardWaiting = flag == "1";
  return stats;
}

}  // namespace skirmish::profile
