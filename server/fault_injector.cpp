/*
 * Turns the current settings into faults: counted ones are used up one by one across threads,
 * while the delay stays until Set changes it.
 */
#include "server/fault_injector.h"

#include <chrono>
#include <thread>

namespace skirmish::server {

void FaultInjector::Set(const FaultSettings& settings) {
  failMode_ = settings.failMode;
  delayMs_ = settings.delayMs;
  truncateNext_ = settings.truncateNext;
  failNext_ = settings.failNext;
}

bool FaultInjector::TakeOne(std::atomic<int>& counter) {
  int left = counter.load();
  while (left > 0) {
    // A failed exchange reloads `left`, so the loop tests for zero again and two threads can't
    // both take the last fault.
    if (counter.compare_exchange_weak(left, left - 1)) return true;
  }
  return false;
}

FaultInjector::Action FaultInjector::BeforeRequest() {
  if (const int delay = delayMs_.load(); delay > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
  }
  if (!TakeOne(failNext_)) return Action::Serve;
  return failMode_.load() == FailMode::Network ? Action::DropConnection : Action::Fail500;
}

bool FaultInjector::TakeTruncation() { return TakeOne(truncateNext_); }

}  // namespace skirmish::server
