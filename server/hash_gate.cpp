/*
 * Counts running and waiting hashes under one mutex: Enter takes a running slot or queues for one,
 * and the Pass it returns gives the slot back through Leave.
 */
#include "server/hash_gate.h"

namespace skirmish::server {

std::optional<HashGate::Pass> HashGate::Enter() {
  std::unique_lock lock(mutex_);
  if (running_ >= limits_.running) {
    if (waiting_ >= limits_.waiting) return std::nullopt;
    ++waiting_;
    const bool turn =
        free_.wait_for(lock, limits_.wait, [this] { return running_ < limits_.running; });
    --waiting_;
    if (!turn) return std::nullopt;
  }
  ++running_;
  return Pass(*this);
}

void HashGate::Leave() {
  {
    std::lock_guard lock(mutex_);
    --running_;
  }
  free_.notify_one();
}

}  // namespace skirmish::server
