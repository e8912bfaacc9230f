// Per-engine services: one instance per type and engine, kept for the engine's life or shared
// while held.
#include "engine/core/services.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"

namespace engine {
namespace {

struct Counter {
  int n = 0;
};
struct Name {
  std::string text;
};

TEST(Services, OneInstancePerTypeAndEngine) {
  Engine a;
  Engine b;
  EXPECT_EQ(a.services().Find<Counter>(), nullptr);
  a.services().Get<Counter>().n = 3;
  a.services().Get<Name>().text = "a";
  EXPECT_EQ(a.services().Get<Counter>().n, 3);  // the same instance again
  EXPECT_EQ(a.services().Find<Counter>(), &a.services().Get<Counter>());
  EXPECT_EQ(a.services().Get<Name>().text, "a");
  // Another engine has its own.
  EXPECT_EQ(b.services().Find<Counter>(), nullptr);
  EXPECT_EQ(b.services().Get<Counter>().n, 0);
}

// Made with the engine that owns the slot; counts the instances alive.
struct Notice {
  explicit Notice(Engine& e) : engine(&e) { ++alive; }
  ~Notice() { --alive; }
  Notice(const Notice&) = delete;
  Notice& operator=(const Notice&) = delete;
  Engine* engine;
  int holds = 0;
  static inline int alive = 0;
};

TEST(Services, ASharedEntryLivesWhileHeldAndComesBackFresh) {
  Engine a;
  {
    std::shared_ptr<Notice> first = a.services().Shared<Notice>();
    EXPECT_EQ(first->engine, &a);
    first->holds = 2;
    std::shared_ptr<Notice> second = a.services().Shared<Notice>();
    EXPECT_EQ(second, first);  // one per engine while held
    EXPECT_EQ(Notice::alive, 1);
    EXPECT_EQ(a.services().Find<Notice>(), nullptr);  // not a kept entry
  }
  EXPECT_EQ(Notice::alive, 0);  // gone with its last holder
  EXPECT_EQ(a.services().Shared<Notice>()->holds, 0);

  // Engines made one after another, even at one address, never share one.
  std::shared_ptr<Notice> held;
  for (int i = 0; i < 2; ++i) {
    Engine e;
    std::shared_ptr<Notice> mine = e.services().Shared<Notice>();
    EXPECT_NE(mine, held);
    EXPECT_EQ(mine->engine, &e);
    held = mine;
  }
}

TEST(Services, KeptEntriesAreMadeWithTheEngineAndDroppedWithIt) {
  {
    Engine a;
    EXPECT_EQ(a.services().Get<Notice>().engine, &a);
    EXPECT_EQ(Notice::alive, 1);
  }
  EXPECT_EQ(Notice::alive, 0);
}

TEST(Services, ATypeIsKeptOneWayOnly) {
  Engine a;
  a.services().Get<Counter>();
  EXPECT_THROW(a.services().Shared<Counter>(), std::logic_error);
  auto held = a.services().Shared<Name>();
  EXPECT_THROW(a.services().Get<Name>(), std::logic_error);
}

}  // namespace
}  // namespace engine
