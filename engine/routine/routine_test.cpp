#include "engine/routine/routine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/testing/contained_errors.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

struct Host : Behaviour {
  Log log;

  Routine Steps() {
    log.push_back("a");
    co_await NextFrame();
    log.push_back("b");
    co_await WaitSeconds(1.0f);
    log.push_back("c");
  }
  Routine Realtime() {
    co_await WaitRealtime(0.5f);
    log.push_back("real");
  }
  Routine Forever() {
    for (;;) {
      log.push_back("tick");
      co_await NextFrame();
    }
  }
  Routine Child() {
    log.push_back("child-1");
    co_await NextFrame();
    log.push_back("child-2");
  }
  Routine Parent() {
    log.push_back("parent-1");
    co_await Child();
    log.push_back("parent-2");
  }
  Routine SwitchesOwnerOff() {
    log.push_back("before");
    object().SetActive(false);
    log.push_back("after");  // runs on to the next wait, then ends
    co_await NextFrame();
    log.push_back("never");
  }
};

struct Fixture : ::testing::Test {
  Engine e;
  Host& host = e.CreateObject("host").AddComponent<Host>();
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) e.Frame(dt);
  }
};

TEST_F(Fixture, LazyUntilStartedThenRunsAtOnceToFirstWait) {
  Routine r = host.Steps();
  EXPECT_TRUE(host.log.empty());
  host.StartRoutine(std::move(r));
  EXPECT_EQ(host.log, (Log{"a"}));
  Frames(1);
  EXPECT_EQ(host.log, (Log{"a", "b"}));
  Frames(9);  // 0.9 s of game time after the wait began
  EXPECT_EQ(host.log, (Log{"a", "b"}));
  Frames(1);
  EXPECT_EQ(host.log, (Log{"a", "b", "c"}));
  EXPECT_EQ(e.routines().Count(), 0u);
}

TEST_F(Fixture, GameTimeWaitsFreezeAtTimeScaleZeroButRealTimeWaitsDoNot) {
  host.StartRoutine(host.Steps());
  host.StartRoutine(host.Realtime());
  Frames(1);
  e.time().timeScale = 0;
  Frames(30);
  EXPECT_EQ(host.log, (Log{"a", "b", "real"}));
  e.time().timeScale = 1;
  Frames(11);
  EXPECT_EQ(host.log.back(), "c");
}

TEST_F(Fixture, EndsSilentlyWhenOwnerSwitchedOffOrDestroyed) {
  host.StartRoutine(host.Forever());
  Frames(2);
  host.object().SetActive(false);
  Frames(3);
  EXPECT_EQ(host.log.size(), 3u);
  EXPECT_EQ(e.routines().Count(), 0u);
  host.object().SetActive(true);  // not resumed by coming back
  Frames(2);
  EXPECT_EQ(host.log.size(), 3u);

  host.StartRoutine(host.Forever());
  host.enabled() ? host.SetEnabled(false) : void();
  EXPECT_EQ(e.routines().Count(), 0u);
  host.SetEnabled(true);
  host.StartRoutine(host.Forever());
  e.Destroy(&host.object());
  EXPECT_EQ(e.routines().Count(), 0u);  // stopped at the request, not at the end of the frame
}

TEST_F(Fixture, StartRefusedWhileOwnerInactive) {
  host.object().SetActive(false);
  EXPECT_FALSE(host.StartRoutine(host.Steps()).valid());
  EXPECT_TRUE(host.log.empty());
}

TEST_F(Fixture, StopOneAndStopAll) {
  RoutineHandle a = host.StartRoutine(host.Forever());
  host.StartRoutine(host.Steps());
  host.StopRoutine(a);
  EXPECT_FALSE(e.routines().IsRunning(a));
  Frames(1);
  EXPECT_EQ(host.log, (Log{"tick", "a", "b"}));
  host.StopAllRoutines();
  Frames(20);
  EXPECT_EQ(host.log, (Log{"tick", "a", "b"}));
}

// A handle outlives its routine: once the routine is gone and its place reused, the old
// handle neither reports nor stops the routine that took the place.
TEST_F(Fixture, HandleToAnEndedRoutineNamesNothingAfterItsPlaceIsReused) {
  RoutineHandle old = host.StartRoutine(host.Child());
  Frames(2);  // ends, then its place is swept free
  RoutineHandle next = host.StartRoutine(host.Forever());
  EXPECT_NE(old, next);
  EXPECT_FALSE(e.routines().IsRunning(old));
  host.StopRoutine(old);
  EXPECT_TRUE(e.routines().IsRunning(next));
  Frames(1);
  EXPECT_EQ(host.log.back(), "tick");
  EXPECT_EQ(e.routines().Count(), 1u);
  host.StopRoutine(next);
  EXPECT_FALSE(e.routines().IsRunning(next));
}

// A wave of destroys over hosts running loops, children awaited by parents and routines
// stopped by hand: each host's own routines end, the others' run on, and the count agrees.
TEST(RoutineOwners, DestroyingSomeHostsEndsExactlyTheirRoutines) {
  Engine e;
  std::vector<Host*> hosts;
  for (int i = 0; i < 12; ++i) {
    Host& h = e.CreateObject("host").AddComponent<Host>();
    h.StartRoutine(h.Forever());
    h.StartRoutine(h.Parent());  // a parent and the child it waits for
    RoutineHandle stopped = h.StartRoutine(h.Forever());
    if (i % 3 == 0) h.StopRoutine(stopped);
    hosts.push_back(&h);
  }
  const size_t before = e.routines().Count();
  for (size_t i = 0; i < hosts.size(); i += 2) e.Destroy(&hosts[i]->object());
  size_t dying = 0;
  for (size_t i = 0; i < hosts.size(); i += 2) dying += i % 3 == 0 ? 3 : 4;
  EXPECT_EQ(e.routines().Count(), before - dying);
  std::vector<size_t> ticks;
  for (Host* h : hosts) ticks.push_back(h->log.size());
  e.Frame(0.1f);  // the destroyed hosts go: only the others are looked at again
  for (size_t i = 1; i < hosts.size(); i += 2) {
    Host& h = *hosts[i];
    EXPECT_GT(h.log.size(), ticks[i]) << i;
    h.StopAllRoutines();
  }
  EXPECT_EQ(e.routines().Count(), 0u);
}

// A wait for the next frame begun anywhere in a frame (here in OnUpdate, before routines resume)
// lasts until the next frame; one begun as routines resume, until the next frame too.
TEST_F(Fixture, NextFrameWaitsLastOneFrameWhereverTheyBegin) {
  struct Starter : Behaviour {
    Host* host = nullptr;
    void OnUpdate() override {
      if (host->log.empty()) host->StartRoutine(host->Forever());
    }
  };
  e.CreateObject("starter").AddComponent<Starter>().host = &host;
  Frames(1);  // the routine starts in the starter's first OnUpdate and ticks once at its start
  EXPECT_EQ(host.log.size(), 1u);
  Frames(1);
  EXPECT_EQ(host.log.size(), 2u);
  Frames(3);
  EXPECT_EQ(host.log.size(), 5u);
}

TEST_F(Fixture, AwaitingARoutineRunsItAsAChild) {
  host.StartRoutine(host.Parent());
  EXPECT_EQ(host.log, (Log{"parent-1", "child-1"}));
  Frames(1);
  EXPECT_EQ(host.log, (Log{"parent-1", "child-1", "child-2", "parent-2"}));
}

TEST_F(Fixture, RoutineThatSwitchesItsOwnerOffEndsAtItsNextWait) {
  host.StartRoutine(host.SwitchesOwnerOff());
  EXPECT_EQ(host.log, (Log{"before", "after"}));
  host.object().SetActive(true);
  Frames(2);
  EXPECT_EQ(host.log, (Log{"before", "after"}));
  EXPECT_EQ(e.routines().Count(), 0u);
}

TEST_F(Fixture, WaitUntilPollsOncePerFrame) {
  struct Req {
    bool done = false;
    bool IsDone() const { return done; }
  };
  auto req = std::make_shared<Req>();
  struct Waiter : Behaviour {
    int resumed = 0;
    Routine Go(std::shared_ptr<Req> r) {
      co_await WaitRequest(r);
      ++resumed;
    }
  };
  auto& w = e.CreateObject("w").AddComponent<Waiter>();
  w.StartRoutine(w.Go(req));
  e.time().timeScale = 0;  // web waits are not timed
  Frames(3);
  EXPECT_EQ(w.resumed, 0);
  req->done = true;
  Frames(1);
  EXPECT_EQ(w.resumed, 1);
}

// Routines that throw: on their own, after a wait, from a child that fails at once or later, and
// from a wait condition.
struct Breaking : Behaviour {
  Log log;
  std::string TypeName() const override { return "Breaking"; }
  Routine Breaks() {
    log.push_back("breaks");
    co_await NextFrame();
    throw std::runtime_error("shot fell apart");
  }
  Routine BreaksAtOnce() {
    throw std::runtime_error("at once");
    co_return;
  }
  Routine Catches(bool atOnce) {
    try {
      if (atOnce)
        co_await BreaksAtOnce();
      else
        co_await Breaks();
    } catch (const std::exception& e) {
      log.push_back(std::string("caught ") + e.what());
    }
    co_await NextFrame();
    log.push_back("went on");
  }
  Routine LetsThrough() {
    co_await Breaks();
    log.push_back("never");
  }
  Routine BadCondition() {
    co_await WaitUntil([]() -> bool { throw std::runtime_error("no such fighter"); });
    log.push_back("never");
  }
  Routine Ticks() {
    for (;;) {
      co_await NextFrame();
      log.push_back("tick");
    }
  }
};

TEST(RoutineErrors, AnExceptionEndsItsRoutineWithOneLineOrComesOutOfTheAwaitingOne) {
  struct Case {
    const char* name;
    Routine (*start)(Breaking&);
    Log log;            // besides the ticks
    std::string error;  // the one line, empty for none
  };
  const Case cases[] = {
      {"alone", [](Breaking& b) { return b.Breaks(); }, {"breaks"}, "shot fell apart"},
      {"child later, caught",
       [](Breaking& b) { return b.Catches(false); },
       {"breaks", "caught shot fell apart", "went on"},
       ""},
      {"child at once, caught",
       [](Breaking& b) { return b.Catches(true); },
       {"caught at once", "went on"},
       ""},
      {"child, not caught",
       [](Breaking& b) { return b.LetsThrough(); },
       {"breaks"},
       "shot fell apart"},
      {"wait condition", [](Breaking& b) { return b.BadCondition(); }, {}, "no such fighter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ExpectContainedErrors expected;
    Engine e;
    auto& b = e.CreateObject("Volley").AddComponent<Breaking>();
    ::testing::internal::CaptureStderr();
    e.Frame(0.1f);
    b.StartRoutine(b.Ticks());
    b.StartRoutine(c.start(b));
    for (int i = 0; i < 4; ++i) e.Frame(0.1f);
    const std::string err = ::testing::internal::GetCapturedStderr();
    Log log;
    for (const std::string& line : b.log)
      if (line != "tick") log.push_back(line);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(std::count(b.log.begin(), b.log.end(), "tick"), 4);  // the other routine goes on
    EXPECT_TRUE(b.enabled());
    EXPECT_EQ(e.routines().Count(), 1u);
    if (c.error.empty()) {
      EXPECT_EQ(err, "");
      EXPECT_EQ(expected.count(), 0);
    } else {
      EXPECT_EQ(err, "error: Breaking on \"Volley\", in a routine: " + c.error + "\n");
      EXPECT_EQ(expected.count(), 1);
    }
  }
}

}  // namespace
}  // namespace engine
