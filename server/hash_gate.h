// Bounds the password hashes made at once: each takes tens of megabytes and a core for a moment,
// so a burst of logins waits its turn briefly, and beyond that is refused rather than let grow.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace skirmish::server {

struct HashLimits {
  int running = 2;                        // hashes made at once
  int waiting = 8;                        // hashes queued behind them; more are refused at once
  std::chrono::milliseconds wait{2'000};  // the longest a queued hash waits before its refusal
};

class HashGate {
 public:
  explicit HashGate(HashLimits limits) : limits_(limits) {}

  class Pass {
   public:
    explicit Pass(HashGate& gate) : gate_(&gate) {}
    Pass(Pass&& other) noexcept : gate_(other.gate_) { other.gate_ = nullptr; }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    Pass& operator=(Pass&&) = delete;
    ~Pass() {
      if (gate_) gate_->Leave();
    }

   private:
    HashGate* gate_;
  };

  // A pass to hash now, or nullopt when the queue is full or the wait ran out.
  std::optional<Pass> Enter();

 private:
  void Leave();

  HashLimits limits_;
  std::mutex mutex_;
  std::condition_variable free_;
  int running_ = 0;
  int waiting_ = 0;
};

}  // namespace skirmish::server
