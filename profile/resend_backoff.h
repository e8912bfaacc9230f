// The wait between the tries of a resend loop: one frame after the first failure, twice as long
// after each further one, at most kLongestDelay seconds of real time, and one frame again once a
// try has gone through. So a client whose server is down asks again at once for a short outage
// but only every couple of seconds for a long one.
//
//   ResendBackoff backoff;
//   for (;;) {
//     ...send, await the reply...
//     if (usable) { backoff.Succeeded(); break; }
//     co_await backoff.AfterFailure();   // real time; the frame loop runs on meanwhile
//   }
#pragma once

#include "engine/routine/routine.h"

namespace engine {
class Engine;
}

namespace skirmish::profile {

class ResendBackoff {
 public:
  static constexpr double kFirstDelay = 1.0 / 60;  // one frame at 60 a second
  static constexpr double kLongestDelay = 2.0;

  // Counts a failed try made at `now` (seconds of real time); the next is due after Delay().
  void Failed(double now);
  void Succeeded() { failures_ = 0; }
  // The next try may go: the delay after the last failure has passed (always, with none).
  bool Due(double now) const;
  // The wait after the failures so far: 0 with none.
  double Delay() const;
  int failures() const { return failures_; }

  // Tells `engine`'s web client that the next try is due once the delay after the last failure
  // has passed, so those who wait on the server's answers wait out the pause too.
  void HoldOff(engine::Engine& engine) const;
  // Counts a failure now and waits its delay out in real time.
  engine::WaitAwaiter AfterFailure();

 private:
  int failures_ = 0;
  double failedAt_ = 0;
};

}  // namespace skirmish::profile
