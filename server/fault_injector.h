// Injected faults for tests of the client's error handling: failed exchanges, slow replies and
// cut-short replies. Settable at start and at run time from any thread.
#pragma once

#include <atomic>

namespace skirmish::server {

enum class FailMode {
  Network,  // the connection drops before the reply is complete
  Http500,  // the reply is an HTTP 500
};

struct FaultSettings {
  int failNext = 0;  // this many coming requests fail (nothing of them is stored)
  FailMode failMode = FailMode::Network;
  int delayMs = 0;       // every reply waits this long
  int truncateNext = 0;  // this many coming successful replies lose the second half of their body
};

class FaultInjector {
 public:
  enum class Action { Serve, DropConnection, Fail500 };

  void Set(const FaultSettings& settings);
  // Runs before a request is handled: waits out the delay and takes one failure, if any are left.
  Action BeforeRequest();
  // True when this reply is to be cut short (takes one).
  bool TakeTruncation();

 private:
  static bool TakeOne(std::atomic<int>& counter);

  std::atomic<int> failNext_{0};
  std::atomic<FailMode> failMode_{FailMode::Network};
  std::atomic<int> delayMs_{0};
  std::atomic<int> truncateNext_{0};
};

}  // namespace skirmish::server
