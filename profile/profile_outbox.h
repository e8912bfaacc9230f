// The outbox of profile writes: the `PlayerData.php` posts an action has decided on, kept in the
// preferences store before the first goes out, sent in order, each resent after a network or HTTP
// error until the server takes it, and struck off once it has. The writes of one `Add` are one
// action: they are committed in one transaction together with every store value the action wrote
// before the call, so a kill at any moment leaves the action's values and its writes both old or
// both new, and whatever of it the server has not yet taken goes out at the next send (the sender
// of outbox_sender.h, which every scene keeps going). The writes go out byte for byte as built.
//
//   store.SetString(keys::kGold, gold);                      // the device's side, at once
//   ProfileOutbox::Of(engine()).Add({ProfileWriteRequest(player, "Gold", gold, ValueFirst),
//                                    ProfileWriteRequest(player, "Inventory_Gear_Skills", ...)});
//
// Every write carries its player (`NamePost`), and the server takes a write only from that
// player's session: a write of another account on the device waits for that account's login
// rather than being refused for ever.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "profile/server_request.h"

namespace engine {
class Engine;
class Prefs;
}  // namespace engine

namespace skirmish::profile {

struct OutboxEntry {
  uint64_t id = 0;      // unique within the device's store
  uint64_t action = 0;  // the id of the action's first write: shared by the writes of one Add
  ServerRequest request;
  bool operator==(const OutboxEntry&) const = default;
};

class ProfileOutbox {
 public:
  // The store key that holds the pending writes; absent when none is pending.
  static constexpr std::string_view kKey = "ProfileOutbox";

  explicit ProfileOutbox(engine::Prefs& prefs) : prefs_(&prefs) {}
  static ProfileOutbox Of(engine::Engine& engine);

  // Queues `writes` as one action behind those already pending and commits the store at once,
  // with every waiting write of it in the same transaction. Returns the action's number (0 for no
  // writes). When the commit fails the writes still go out in this run; the store retries the
  // commit at its next one.
  uint64_t Add(const std::vector<ServerRequest>& writes);
  // Every pending write, oldest first. A record that does not read (edited by hand) is dropped
  // with one error line.
  std::vector<OutboxEntry> Pending() const;
  // The oldest pending write of `player` (its `NamePost`).
  std::optional<OutboxEntry> NextFor(std::string_view player) const;
  // Whether a write of action `action` is still pending.
  bool Holds(uint64_t action) const;
  // Strikes off an acknowledged write. Not committed at once: until the store's next commit a kill
  // only makes the write go out once more, in its place in the order, which changes nothing on
  // the server; so the frame that hears a reply never waits for the disk.
  void Remove(uint64_t id);
  // Strikes off write `id`, which the server refused, with the rest of its action (which makes no
  // sense without it) and every later action of its player that writes a value one of those
  // wrote: planned on the refused values, it would carry them to the server. Committed at once.
  void RemoveRefused(uint64_t id);

 private:
  engine::Prefs* prefs_;
};

}  // namespace skirmish::profile
