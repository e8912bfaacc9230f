#include "profile/profile_action.h"

#include "engine/core/engine.h"
#include "engine/core/events.h"
#include "profile/amount_counter.h"
#include "profile/outbox_sender.h"
#include "profile/profile_outbox.h"
#include "profile/profile_store.h"

namespace skirmish::profile {

uint64_t CommitAction(engine::Engine& engine, const std::vector<StoredValue>& values,
                      const std::vector<ServerRequest>& writes) {
  ProfileStore store = ProfileStore::Of(engine);
  for (const StoredValue& v : values) store.SetString(v.key, v.value);
  // Add commits every waiting write of the store: the values above and the outbox together.
  const uint64_t action = ProfileOutbox::Of(engine).Add(writes);
  if (action == 0) store.Commit();
  KeepSending(engine);
  ShowStoredAmounts(engine);
  engine::Raise(engine, ActionCommitted{values});
  return action;
}

}  // namespace skirmish::profile
