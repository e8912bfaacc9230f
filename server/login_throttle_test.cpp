// The throttle's counts, with addresses of our choosing: a guesser slows itself, not its target.
#include "server/login_throttle.h"

#include <gtest/gtest.h>

namespace skirmish::server {
namespace {

ThrottleLimits Limits() {
  ThrottleLimits limits;
  limits.freePerPair = 3;
  limits.freePerAddress = 8;
  limits.freePerName = 20;
  return limits;
}

// However often one address guesses at a name, the name's owner elsewhere logs in at once; the
// guesser waits, at that name and, past the address's free failures, at every name.
TEST(LoginThrottle, AGuesserAtOneNameSlowsOnlyItself) {
  LoginThrottle throttle(Limits());
  const std::int64_t now = 1000;
  for (int i = 0; i < 7; ++i) throttle.Failed("alice", "10.0.0.66", now);
  EXPECT_GT(throttle.WaitFor("alice", "10.0.0.66", now), 0);
  EXPECT_EQ(throttle.WaitFor("alice", "192.168.1.5", now), 0) << "the owner was locked out";
  EXPECT_EQ(throttle.WaitFor("bob", "10.0.0.66", now), 0);
  throttle.Failed("bob", "10.0.0.66", now);
  EXPECT_GT(throttle.WaitFor("carol", "10.0.0.66", now), 0) << "the address kept guessing";
  EXPECT_EQ(throttle.WaitFor("carol", "192.168.1.5", now), 0);
  // The owner's success clears nothing of the guesser's.
  throttle.Succeeded("alice", "192.168.1.5");
  EXPECT_GT(throttle.WaitFor("alice", "10.0.0.66", now), 0);
}

// Many addresses guessing at one name slow it for everyone only far past what a player mistyping
// meets; the owner's success gives it its free failures back.
TEST(LoginThrottle, ANameWaitsForEveryoneOnlyPastItsHighLimit) {
  LoginThrottle throttle(Limits());
  const std::int64_t now = 1000;
  for (int i = 0; i < 19; ++i) throttle.Failed("alice", "10.0.1." + std::to_string(i), now);
  EXPECT_EQ(throttle.WaitFor("alice", "192.168.1.5", now), 0);
  throttle.Failed("alice", "10.0.1.99", now);
  EXPECT_EQ(throttle.WaitFor("alice", "192.168.1.5", now), 1);
  throttle.Succeeded("alice", "192.168.1.5");
  EXPECT_EQ(throttle.WaitFor("alice", "192.168.1.5", now), 0);
}

// Past the free failures each one doubles the wait up to its longest; failures older than the
// memory no longer count; a success clears the pair.
TEST(LoginThrottle, WaitsDoubleUpToTheLongestAndAreForgotten) {
  LoginThrottle throttle(Limits());
  std::int64_t now = 1000;
  const struct {
    int failures;  // in all, for one name from one address
    std::int64_t wait;
  } steps[] = {{2, 0}, {3, 1}, {4, 2}, {5, 4}, {9, 60}, {20, 60}};
  int failed = 0;
  for (const auto& step : steps) {
    for (; failed < step.failures; ++failed) throttle.Failed("alice", "10.0.0.66", now);
    EXPECT_EQ(throttle.WaitFor("alice", "10.0.0.66", now), step.wait) << step.failures;
  }
  EXPECT_EQ(throttle.WaitFor("alice", "10.0.0.66", now + 30), 30);
  EXPECT_EQ(throttle.WaitFor("alice", "10.0.0.66", now + 15 * 60), 0);
  now += 15 * 60;
  throttle.Failed("alice", "10.0.0.66", now);
  EXPECT_EQ(throttle.WaitFor("alice", "10.0.0.66", now), 0) << "old failures still counted";
  throttle.Failed("alice", "10.0.0.66", now);
  throttle.Failed("alice", "10.0.0.66", now);
  throttle.Succeeded("alice", "10.0.0.66");
  EXPECT_EQ(throttle.WaitFor("alice", "10.0.0.66", now), 0);
}

}  // namespace
}  // namespace skirmish::server
