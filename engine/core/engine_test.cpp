#include "engine/core/engine.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/testing/contained_errors.h"
#include "engine/testing/event_log.h"

namespace engine {
namespace {

using testing::EventLog;
using testing::LoggingBehaviour;

constexpr float kDt = 1.0f / 60;

// Logs only the events that do not repeat every frame.
EventLog Milestones(const EventLog& log) {
  EventLog out;
  for (auto& e : log)
    if (e.find(":update") == std::string::npos) out.push_back(e);
  return out;
}

TEST(EngineLifecycle, StartIsDeferredToTheNextFrameAndRunsOnce) {
  EventLog log;  // outlives the engine, whose shutdown still logs
  Engine e;
  Object& o = e.CreateObject("a");
  o.AddComponent<LoggingBehaviour>(log);
  EXPECT_EQ(log, (EventLog{"a:create", "a:enable"}));  // never started inside the create call
  e.Frame(kDt);
  e.Frame(kDt);
  EXPECT_EQ(log, (EventLog{"a:create", "a:enable", "a:start", "a:update", "a:update"}));
}

TEST(EngineLifecycle, ObjectCreatedDuringAFrameActsFromTheNextFrame) {
  struct Spawner : Behaviour {
    EventLog* log;
    LoggingBehaviour* child = nullptr;
    void OnUpdate() override {
      if (child == nullptr)
        child = &engine().CreateObject("b").AddComponent<LoggingBehaviour>(*log);
    }
  };
  EventLog log;  // outlives the engine, whose shutdown still logs
  Engine e;
  auto& s = e.CreateObject("spawner").AddComponent<Spawner>();
  s.log = &log;
  e.Frame(kDt);  // spawner starts and creates b
  EXPECT_EQ(log, (EventLog{"b:create", "b:enable"}));
  e.Frame(kDt);
  EXPECT_EQ(log, (EventLog{"b:create", "b:enable", "b:start", "b:update"}));
}

TEST(EngineLifecycle, UpdatesRunInCreationOrder) {
  EventLog log;  // outlives the engine, whose shutdown still logs
  Engine e;
  for (const char* n : {"first", "second", "third"})
    e.CreateObject(n).AddComponent<LoggingBehaviour>(log);
  e.Frame(kDt);
  log.clear();
  e.Frame(kDt);
  EXPECT_EQ(log, (EventLog{"first:update", "second:update", "third:update"}));
}

TEST(EngineLifecycle, InactiveObjectStartsWhenFirstActivated) {
  EventLog log;  // outlives the engine, whose shutdown still logs
  Engine e;
  Object& o = e.CreateObject("a");
  o.SetActive(false);
  auto& b = o.AddComponent<LoggingBehaviour>(log);
  e.Frame(kDt);
  EXPECT_TRUE(log.empty());
  o.SetActive(true);
  EXPECT_EQ(log, (EventLog{"a:create", "a:enable"}));  // start waits for the next frame
  e.Frame(kDt);
  EXPECT_EQ(b.updates, 1);
  o.SetActive(false);
  o.SetActive(true);
  e.Frame(kDt);
  EXPECT_EQ(Milestones(log),
            (EventLog{"a:create", "a:enable", "a:start", "a:disable", "a:enable"}));
}

TEST(EngineLifecycle, BatchDefersCreateUntilClosedSoBuildersCanWire) {
  EventLog log;  // outlives the engine, whose shutdown still logs
  Engine e;
  {
    Engine::Batch batch(e);
    Object& p = e.CreateObject("p");
    p.AddComponent<LoggingBehaviour>(log);
    e.CreateObject("c", &p).AddComponent<LoggingBehaviour>(log);
    EXPECT_TRUE(log.empty());
  }
  EXPECT_EQ(log, (EventLog{"p:create", "p:enable", "c:create", "c:enable"}));
}

TEST(EngineHierarchy, ChildrenFollowParentActivationAndPosition) {
  Engine e;
  Object& p = e.CreateObject("p");
  Object& c = e.CreateObject("c", &p);
  Object& d = e.CreateObject("d", &p);
  EXPECT_EQ(p.GetChild(0), &c);
  EXPECT_EQ(p.GetChild(1), &d);
  EXPECT_EQ(p.GetChild(2), nullptr);
  p.transform().localPosition = {1, 2, 0};
  c.transform().localPosition = {1, 0, 0};
  EXPECT_EQ(c.transform().Position(), (Vec3{2, 2, 0}));
  p.transform().localRotation = Quat::Euler(0, 0, 90);
  Vec3 w = c.transform().Position();
  EXPECT_NEAR(w.x, 1, 1e-5);
  EXPECT_NEAR(w.y, 3, 1e-5);
  p.SetActive(false);
  EXPECT_TRUE(c.activeSelf());
  EXPECT_FALSE(c.activeInHierarchy());
  EXPECT_EQ(e.Find("c"), nullptr);  // find by name sees only active objects
  p.SetActive(true);
  EXPECT_EQ(e.Find("c"), &c);
}

TEST(EngineHierarchy, ReparentKeepsWorldPlacement) {
  Engine e;
  Object& p = e.CreateObject("p");
  p.transform().localPosition = {5, 0, 0};
  p.transform().localScale = {2, 2, 1};
  Object& c = e.CreateObject("c");
  c.transform().localPosition = {7, 1, 0};
  c.SetParent(&p);
  Vec3 w = c.transform().Position();
  EXPECT_NEAR(w.x, 7, 1e-5);
  EXPECT_NEAR(w.y, 1, 1e-5);
  EXPECT_NEAR(c.transform().localPosition.x, 1, 1e-5);
}

TEST(EngineFind, ByNameTagAndComponent) {
  Engine e;
  Object& a = e.CreateObject("fighter");
  a.SetTag("Player");
  Object& b = e.CreateObject("fighter");
  b.SetTag("PlayerBattleEnemy");
  EXPECT_EQ(e.Find("fighter"), &a);  // the first in creation order
  a.SetActive(false);
  EXPECT_EQ(e.Find("fighter"), &b);
  EXPECT_EQ(e.FindWithTag("Player"), nullptr);
  EXPECT_EQ(e.FindWithTag("PlayerBattleEnemy"), &b);
  b.SetName("renamed");
  EXPECT_EQ(e.Find("fighter"), nullptr);
  EXPECT_EQ(e.Find("renamed"), &b);
  EXPECT_EQ(b.GetComponent<LoggingBehaviour>(), nullptr);
}

// Random switching off and on, parenting under switched-off parents, renaming, destroying and
// making anew over a few names: Find always agrees with the oldest active object of the name.
TEST(EngineFind, AgreesWithTheOldestActiveObjectThroughChurn) {
  Engine e;
  std::mt19937 rng(5);
  const char* names[] = {"shot", "piece", "dagger"};
  std::vector<Object*> live;
  auto oldest = [&](std::string_view name) -> Object* {
    for (Object* o : e.Objects())
      if (o->name() == name && o->activeInHierarchy()) return o;
    return nullptr;
  };
  for (int step = 0; step < 3000; ++step) {
    const int what = static_cast<int>(rng() % 6);
    Object* some = live.empty() ? nullptr : live[rng() % live.size()];
    if (what == 0 || some == nullptr) {
      live.push_back(&e.CreateObject(names[rng() % 3], rng() % 4 == 0 ? some : nullptr));
    } else if (what == 1) {
      some->SetActive(!some->activeSelf());
    } else if (what == 2) {
      some->SetName(names[rng() % 3]);
    } else if (what == 3) {
      Object* parent = live[rng() % live.size()];
      some->SetParent(rng() % 3 == 0 ? nullptr : parent);
    } else if (what == 4) {
      e.Destroy(some);
    } else {
      e.Frame(1.0f / 60);  // the destroyed go
      live.clear();
      for (Object* o : e.Objects()) live.push_back(o);
    }
    for (const char* name : names) ASSERT_EQ(e.Find(name), oldest(name)) << step << " " << name;
  }
}

TEST(EngineDestroy, DeferredToEndOfFrameButNoMoreUpdates) {
  struct Killer : Behaviour {
    Object* victim = nullptr;
    bool sawAfterRequest = false;
    void OnUpdate() override {
      engine().Destroy(victim);
      sawAfterRequest = victim->IsDestroyRequested();
    }
  };
  EventLog log;  // outlives the engine, whose shutdown still logs
  Engine e;
  auto& k = e.CreateObject("killer").AddComponent<Killer>();
  Object& v = e.CreateObject("victim");
  v.AddComponent<LoggingBehaviour>(log);
  e.CreateObject("child", &v).AddComponent<LoggingBehaviour>(log);
  k.victim = &v;
  e.Frame(kDt);
  EXPECT_TRUE(k.sawAfterRequest);
  // Created before the frame, but the destroy was requested before its turn came.
  EXPECT_EQ(std::count(log.begin(), log.end(), "victim:update"), 0);
  EXPECT_EQ(e.Find("victim"), nullptr);
  EXPECT_EQ(e.Find("child"), nullptr);
  EXPECT_EQ(Milestones(log),
            (EventLog{"victim:create", "victim:enable", "child:create", "child:enable",
                      "victim:start", "child:start", "victim:disable", "child:disable",
                      "victim:destroy", "child:destroy"}));
  EXPECT_EQ(e.Objects().size(), 1u);
}

TEST(EngineDestroy, DelayCountsGameTime) {
  Engine e;
  Object& o = e.CreateObject("o");
  e.Destroy(&o, 0.5f);
  for (int i = 0; i < 20; ++i) e.Frame(0.02f);  // 0.4 s
  EXPECT_EQ(e.Find("o"), &o);
  e.time().timeScale = 0;
  for (int i = 0; i < 50; ++i) e.Frame(0.02f);
  EXPECT_EQ(e.Find("o"), &o);
  e.time().timeScale = 1;
  for (int i = 0; i < 6; ++i) e.Frame(0.02f);
  EXPECT_EQ(e.Find("o"), nullptr);
}

TEST(EngineScenes, LoadIsDeferredAndEndsTheOldScene) {
  EventLog log;  // outlives the engine, whose shutdown still logs
  Engine e;
  e.RegisterScene("One",
                  [&](Engine& en) { en.CreateObject("one").AddComponent<LoggingBehaviour>(log); });
  e.RegisterScene("Two",
                  [&](Engine& en) { en.CreateObject("two").AddComponent<LoggingBehaviour>(log); });
  e.LoadSceneNow("One");
  EXPECT_EQ(e.ActiveSceneName(), "One");
  e.Frame(kDt);
  e.LoadScene("Two");
  EXPECT_EQ(e.ActiveSceneName(), "One");
  EXPECT_NE(e.Find("one"), nullptr);
  e.Frame(kDt);
  EXPECT_EQ(e.ActiveSceneName(), "Two");
  EXPECT_EQ(e.Find("one"), nullptr);
  EXPECT_NE(e.Find("two"), nullptr);
  EXPECT_EQ(Milestones(log), (EventLog{"one:create", "one:enable", "one:start", "one:disable",
                                       "one:destroy", "two:create", "two:enable"}));
  EXPECT_THROW(e.LoadScene("Nowhere"), AssetError);
}

TEST(EngineTemplates, InstanceNamedAfterLastSegmentWithClone) {
  EventLog log;  // outlives the engine, whose shutdown still logs
  Engine e;
  Vec3 seenAtCreate;
  struct Probe : Behaviour {
    Vec3* seen;
    void OnCreate() override { *seen = transform().Position(); }
  };
  e.assets().RegisterTemplate("SkillsPrefabsOffline/Atk+++", [&](Object& root) {
    root.AddComponent<Probe>().seen = &seenAtCreate;
    e.CreateObject("part", &root);
  });
  e.assets().RegisterTemplate("Skills/Nidhogg'sClaw", [](Object&) {});
  Object& o = e.Instantiate("SkillsPrefabsOffline/Atk+++", {3, 4, 0});
  EXPECT_EQ(o.name(), "Atk+++(Clone)");
  EXPECT_EQ(seenAtCreate, (Vec3{3, 4, 0}));  // placed before its components wake
  EXPECT_EQ(o.ChildCount(), 1u);
  EXPECT_EQ(e.Instantiate("Skills/Nidhogg'sClaw").name(), "Nidhogg'sClaw(Clone)");
  try {
    e.Instantiate("Skills/Missing");
    FAIL();
  } catch (const AssetError& err) {
    EXPECT_NE(std::string(err.what()).find("Skills/Missing"), std::string::npos);
  }
  // A template found once is made again by what was found, and a later registration of its path
  // reaches what was found.
  const TemplateFactory* found = e.assets().FindTemplate("Skills/Nidhogg'sClaw");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(e.assets().FindTemplate("Skills/Missing"), nullptr);
  e.assets().RegisterTemplate("Skills/Nidhogg'sClaw",
                              [&](Object& root) { e.CreateObject("claw", &root); });
  Object& again = e.Instantiate(*found, "Nidhogg'sClaw(Clone)", {1, 2, 0});
  EXPECT_EQ(again.name(), "Nidhogg'sClaw(Clone)");
  EXPECT_EQ(again.transform().Position(), (Vec3{1, 2, 0}));
  EXPECT_EQ(again.ChildCount(), 1u);
}

TEST(EngineTime, ScaledDeltaAndFixedSteps) {
  EventLog log;
  Engine e(EngineConfig{.fixedDeltaTime = 0.02f});
  auto& b = e.CreateObject("a").AddComponent<LoggingBehaviour>(log);
  for (int i = 0; i < 10; ++i) e.Frame(0.02f);
  EXPECT_EQ(b.fixedSteps, 10);  // starts run before the fixed step, so frame 1 has one
  e.time().timeScale = 0;
  e.Frame(0.02f);
  EXPECT_EQ(e.time().deltaTime, 0.0f);
  EXPECT_EQ(e.time().unscaledDeltaTime, 0.02f);
  EXPECT_EQ(b.updates, 11);  // per-frame calls go on at time scale 0
  EXPECT_EQ(b.fixedSteps, 10);
  EXPECT_EQ(e.time().frameCount, 11u);
}

// A behaviour that throws from one chosen callback.
struct Thrower : Behaviour {
  std::string in;
  int updates = 0;
  std::string TypeName() const override { return "Thrower"; }
  void Maybe(const char* where) {
    if (in == where) throw std::runtime_error(std::string("broke in ") + where);
  }
  void OnStart() override { Maybe("OnStart"); }
  void OnFixedStep() override { Maybe("OnFixedStep"); }
  void OnUpdate() override {
    ++updates;
    Maybe("OnUpdate");
  }
  void OnTriggerEnter(Collider&) override { Maybe("OnTriggerEnter"); }
};

// Whichever callback throws, that behaviour alone is switched off with one line naming it; its
// neighbours on the same object and elsewhere go on, and so does the frame loop.
TEST(EngineErrors, AnExceptionInACallbackSwitchesThatBehaviourOffWithOneLine) {
  for (const char* where : {"OnStart", "OnFixedStep", "OnUpdate", "OnTriggerEnter"}) {
    SCOPED_TRACE(where);
    testing::ExpectContainedErrors expected;
    Engine e;
    Object& o = e.CreateObject("Fireball(Clone)");
    o.AddComponent<CircleCollider>().isTrigger = true;
    auto& bad = o.AddComponent<Thrower>();
    bad.in = where;
    auto& neighbour = o.AddComponent<Thrower>();
    Object& target = e.CreateObject("target");
    target.AddComponent<CircleCollider>();
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i) e.Frame(kDt);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, std::string("error: Thrower on \"Fireball(Clone)\", in ") + where +
                       ": broke in " + where + " (switched off)\n");
    EXPECT_EQ(expected.count(), 1);
    EXPECT_EQ(e.ContainedErrors(), 1u);
    EXPECT_FALSE(bad.enabled());
    EXPECT_TRUE(neighbour.enabled());
    EXPECT_EQ(neighbour.updates, 5);
  }
}

// The test guard: a contained error nobody expects fails the test it happened in.
TEST(EngineErrors, AnUnexpectedContainedErrorFailsTheTest) {
  Engine e;
  e.CreateObject("o").AddComponent<Thrower>().in = "OnUpdate";
  ::testing::internal::CaptureStderr();
  EXPECT_NONFATAL_FAILURE(e.Frame(kDt), "an error was contained: error: Thrower on \"o\"");
  ::testing::internal::GetCapturedStderr();
}

// A real-time source (the shell's steady clock) drives `realtime` and the real-time waits alone:
// game time still advances by the frame time given, however many frames pass.
TEST(EngineTime, ARealtimeSourceDrivesRealTimeButNotGameTime) {
  Engine e;
  double clock = 100;
  e.SetRealtimeSource([&clock] { return clock; });
  struct Waiter : Behaviour {
    std::string TypeName() const override { return "Waiter"; }
    bool woke = false;
    Routine Wait() {
      co_await WaitRealtime(2);
      woke = true;
    }
  };
  auto& waiter = e.CreateObject("w").AddComponent<Waiter>();
  e.Frame(kDt);
  waiter.StartRoutine(waiter.Wait());
  for (int i = 0; i < 600; ++i) e.Frame(kDt);  // ten seconds of frames, no time on the clock
  EXPECT_FALSE(waiter.woke);
  EXPECT_DOUBLE_EQ(e.time().realtime, 100);
  EXPECT_NEAR(e.time().time, 601 * kDt, 1e-3);
  EXPECT_EQ(e.time().deltaTime, kDt);
  clock = 102.5;
  e.Frame(kDt);
  EXPECT_TRUE(waiter.woke);
  EXPECT_DOUBLE_EQ(e.time().realtime, 102.5);
}

}  // namespace
}  // namespace engine
