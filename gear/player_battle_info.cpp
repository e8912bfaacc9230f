/*
 * Fills the three strings with one read of the profile store at start; later changes to the store
 * do not reach them.
 */
#include "gear/player_battle_info.h"

#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::gear {

void PlayerBattleInfo::OnStart() {
  auto store = profile::ProfileStore::Of(engine());
  playername = store.GetString(profile::keys::kPlayerName);
  colors = store.GetString(profile::keys::kColor);
  gear = store.GetString(profile::keys::kGear);
}

}  // namespace skirmish::gear
