#include "server/hash_gate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace skirmish::server {
namespace {

using namespace std::chrono_literals;

TEST(HashGate, QueuedHashesWaitTheirTurnAndTheRestAreRefused) {
  HashGate gate({.running = 2, .waiting = 1, .wait = 2s});
  auto first = gate.Enter();
  auto second = gate.Enter();
  ASSERT_TRUE(first && second);
  // The third waits in the queue; with the queue full, a fourth is refused at once.
  auto queued = std::async(std::launch::async, [&] { return gate.Enter().has_value(); });
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(gate.Enter().has_value());
  first.reset();  // a hash ends: the queued one runs
  EXPECT_TRUE(queued.get());
}

TEST(HashGate, AQueuedHashIsRefusedWhenItsWaitRunsOut) {
  HashGate gate({.running = 1, .waiting = 4, .wait = 50ms});
  auto running = gate.Enter();
  ASSERT_TRUE(running);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(gate.Enter().has_value());
  EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
  running.reset();
  EXPECT_TRUE(gate.Enter().has_value());
}

}  // namespace
}  // namespace skirmish::server
