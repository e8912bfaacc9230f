#include "rewards/chest_kit.h"

#include <cstdint>

#include "profile/profile_formats.h"
#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"
#include "profile/profile_write.h"

namespace skirmish::rewards {

void Pay(engine::Behaviour& owner, const std::vector<profile::ServerRequest>& writes) {
  if (writes.empty()) return;
  profile::ProfileOutbox::Of(owner.engine()).Add(writes);
  owner.StartRoutine(profile::SendPendingWrites(owner.engine()));
}

std::vector<profile::ServerRequest> ExperienceWrites(std::string_view player, const LevelUp& up) {
  std::vector<profile::ServerRequest> writes{
      profile::ProfileWriteRequest(player, profile::keys::kExp, std::to_string(up.exp))};
  if (up.level != 0)
    writes.push_back(
        profile::ProfileWriteRequest(player, profile::keys::kLevel, std::to_string(up.level)));
  return writes;
}

profile::ServerRequest CappedTotalWrite(const profile::ProfileStore& store, std::string_view key,
                                        int amount) {
  return profile::ProfileWriteRequest(
      store.GetString(profile::keys::kPlayerName), key,
      std::to_string(CappedTotal(StoredNumber(store, key), amount)));
}

void PayAndLeave(engine::Behaviour& owner, std::vector<profile::ServerRequest> writes,
                 const std::optional<std::string>& materials, std::string_view player,
                 profile::ServerRequest mark) {
  if (materials) {
    writes.push_back(
        profile::ProfileWriteRequest(player, profile::keys::kInventoryMaterials, *materials));
    profile::ProfileStore::Of(owner.engine())
        .SetString(profile::keys::kInventoryMaterials, *materials);
  }
  writes.push_back(std::move(mark));
  Pay(owner, writes);
  owner.engine().LoadScene("MainMenu");
}

int StoredNumber(const profile::ProfileStore& store, std::string_view key) {
  const auto value = profile::ParseDecimalText(store.GetString(key));
  if (!value || *value < 0 || *value > INT32_MAX) return 0;
  return static_cast<int>(*value);
}

}  // namespace skirmish::rewards
