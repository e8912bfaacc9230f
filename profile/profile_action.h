// One action that spends or pays (a purchase, a craft, a chest's rewards), whole: its new values go
// into the profile store and its writes into the outbox in one store commit, so a kill at any
// moment leaves both old or both new, and the next action plans from these values at once while
// the outbox carries the server's side in order. Then the sender goes on (in this scene and every
// later one), every counter shows the new amounts and the engine raises `ActionCommitted`, so a
// screen that shows what the action changed (the forge's craft pages after a recipe bought in the
// shop) brings itself up to date without the acting screen reaching into it.
//
//   CommitAction(engine(), {{keys::kGold, gold}, {keys::kInventorySkills, inventory}},
//                {ProfileWriteRequest(player, "Gold", gold, SectionOrder::ValueFirst), ...});
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "profile/server_request.h"

namespace engine {
class Engine;
}

namespace skirmish::profile {

struct StoredValue {
  std::string_view key;
  std::string value;
};

// The event an action raises once its values are stored (engine/core/events.h).
struct ActionCommitted {
  std::span<const StoredValue> values;

  bool Wrote(std::string_view key) const {
    return std::any_of(values.begin(), values.end(),
                       [key](const StoredValue& v) { return v.key == key; });
  }
};

// Returns the action's number in the outbox (0 when it has no writes), for ProfileOutbox::Holds.
uint64_t CommitAction(engine::Engine& engine, const std::vector<StoredValue>& values,
                      const std::vector<ServerRequest>& writes);

}  // namespace skirmish::profile
