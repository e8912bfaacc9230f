// The outbox of profile writes: the `PlayerData.php` posts an action has decided on, kept in the
// preferences store (committed to disk at once) before the first goes out, sent in order, each
// resent after a network or HTTP error until the server takes it, and struck off once it has.
// A purchase cut by a crash, a kill or a lost connection therefore completes at the next send
// (the main menu's loader sends what is pending before the profile download) instead of leaving
// the server with half of it. The writes go out byte for byte as they were built.
//
//   ProfileOutbox::Of(engine()).Add({ProfileWriteRequest(player, "Gold", gold, ValueFirst),
//                                    ProfileWriteRequest(player, "Inventory_Gear_Skills", ...)});
//   co_await SendPendingWrites(engine());   // resumes once nothing of this player is pending
//
// Every write carries its player (`NamePost`), and the server takes a write only from that
// player's session: a write of another account on the device waits for that account's login
// rather than being refused for ever.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/routine/routine.h"
#include "profile/server_request.h"

namespace engine {
class Engine;
class Prefs;
}  // namespace engine

namespace skirmish::profile {

struct OutboxEntry {
  uint64_t id = 0;  // unique within the device's store
  ServerRequest request;
  bool operator==(const OutboxEntry&) const = default;
};

class ProfileOutbox {
 public:
  // The store key that holds the pending writes; absent when none is pending.
  static constexpr std::string_view kKey = "ProfileOutbox";

  explicit ProfileOutbox(engine::Prefs& prefs) : prefs_(&prefs) {}
  static ProfileOutbox Of(engine::Engine& engine);

  // Queues `writes` behind those already pending and commits the store at once. False when the
  // commit failed: the writes then still go out in this run but would not outlive a kill.
  bool Add(const std::vector<ServerRequest>& writes);
  // Every pending write, oldest first. A record that does not read (edited by hand) is dropped
  // with one error line.
  std::vector<OutboxEntry> Pending() const;
  // The oldest pending write of `player` (its `NamePost`).
  std::optional<OutboxEntry> NextFor(std::string_view player) const;
  // Strikes off an acknowledged write, committed at once.
  bool Remove(uint64_t id);

 private:
  engine::Prefs* prefs_;
};

// Sends the pending writes of the logged-in player (`PlayerName`) in order, one at a time, each in
// a resend loop, and strikes each off once acknowledged; finishes when none of them is left. While
// another routine is sending the outbox this one waits for it, so nothing goes out twice.
engine::Routine SendPendingWrites(engine::Engine& engine);

}  // namespace skirmish::profile
