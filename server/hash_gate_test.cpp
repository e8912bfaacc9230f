#include "server/hash_gate.h"

#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <string>
#include <thread>

namespace skirmish::server {
namespace {

using namespace std::chrono_literals;

// True once thread `tid` of this process sleeps (as it does waiting in the gate's queue) within
// `limit`: a loaded machine may start it late, so a fixed pause cannot tell.
bool SleepsWithin(pid_t tid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  const std::string stat = "/proc/self/task/" + std::to_string(tid) + "/stat";
  do {
    std::ifstream in(stat);
    std::string line;
    std::getline(in, line);
    // The state follows the name, which is in parentheses and may hold spaces.
    if (const auto close = line.rfind(')'); close != std::string::npos && close + 2 < line.size()) {
      if (line[close + 2] == 'S') return true;
    }
    std::this_thread::sleep_for(1ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

TEST(HashGate, QueuedHashesWaitTheirTurnAndTheRestAreRefused) {
  HashGate gate({.running = 2, .waiting = 1, .wait = 10s});  // room for a stalled test thread
  auto first = gate.Enter();
  auto second = gate.Enter();
  ASSERT_TRUE(first && second);
  // The third waits in the queue; with the queue full, a fourth is refused at once.
  std::atomic<pid_t> queuedTid{0};
  auto queued = std::async(std::launch::async, [&] {
    queuedTid = ::gettid();
    return gate.Enter().has_value();
  });
  while (queuedTid == 0) std::this_thread::yield();
  ASSERT_TRUE(SleepsWithin(queuedTid, 10s)) << "the third never came to wait";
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
