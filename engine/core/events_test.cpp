// Typed events on an engine: listeners in order, subscriptions that end with their owner, and a
// list that a listener may change while it is being told.
#include "engine/core/events.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"

namespace engine {
namespace {

struct Bought {
  int item = 0;
};
struct Crafted {
  int item = 0;
};

// A behaviour that listens for as long as it lives.
class Listener : public Behaviour {
 public:
  std::vector<int> heard;
  Subscription bought;

  std::string TypeName() const override { return "Listener"; }

 protected:
  void OnCreate() override {
    bought = Subscribe<Bought>(engine(), [self = ComponentRef<Listener>(this)](const Bought& e) {
      if (Listener* l = self.Get()) l->heard.push_back(e.item);
    });
  }
};

TEST(Events, ListenersHearTheirOwnTypeOnTheirOwnEngineInOrder) {
  Engine a;
  Engine b;
  Raise(a, Bought{1});  // nobody listens yet: nothing happens
  std::vector<std::string> heard;
  Subscription first = Subscribe<Bought>(
      a, [&](const Bought& e) { heard.push_back("1:" + std::to_string(e.item)); });
  Subscription second = Subscribe<Bought>(
      a, [&](const Bought& e) { heard.push_back("2:" + std::to_string(e.item)); });
  Subscription crafted = Subscribe<Crafted>(a, [&](const Crafted&) { heard.push_back("craft"); });
  Subscription other = Subscribe<Bought>(b, [&](const Bought&) { heard.push_back("b"); });
  Raise(a, Bought{7});
  EXPECT_EQ(heard, (std::vector<std::string>{"1:7", "2:7"}));
  Raise(a, Crafted{});
  EXPECT_EQ(heard.back(), "craft");

  // Cancelled, moved away, or replaced: each place is taken off exactly once.
  heard.clear();
  first.Cancel();
  EXPECT_FALSE(first);
  Subscription moved = std::move(second);
  EXPECT_TRUE(moved);
  Raise(a, Bought{8});
  EXPECT_EQ(heard, (std::vector<std::string>{"2:8"}));
  moved = Subscribe<Bought>(a, [&](const Bought&) { heard.push_back("new"); });
  heard.clear();
  Raise(a, Bought{9});
  EXPECT_EQ(heard, (std::vector<std::string>{"new"}));
  EXPECT_EQ(a.services().Get<EventListeners<Bought>>().size(), 1u);
}

TEST(Events, ABehavioursSubscriptionEndsWithItsObject) {
  Engine engine;
  Object& shop = engine.CreateObject("Page");
  Listener& page = shop.AddComponent<Listener>();
  Raise(engine, Bought{3});
  EXPECT_EQ(page.heard, std::vector<int>{3});
  engine.Destroy(&shop);
  Raise(engine, Bought{4});  // destroy requested: the weak handle is null already
  EXPECT_EQ(page.heard, std::vector<int>{3});
  engine.Frame(1.0f / 60);  // freed, its subscription with it
  EXPECT_EQ(engine.services().Get<EventListeners<Bought>>().size(), 0u);
  Raise(engine, Bought{5});
}

TEST(Events, AListenerMayChangeTheListWhileItIsTold) {
  Engine engine;
  std::vector<std::string> heard;
  std::optional<Subscription> later;
  Subscription third;
  Subscription first = Subscribe<Bought>(engine, [&](const Bought&) {
    heard.push_back("first");
    third.Cancel();  // not told this time, nor after
    if (!later) later = Subscribe<Bought>(engine, [&](const Bought&) { heard.push_back("later"); });
  });
  Subscription self;
  self = Subscribe<Bought>(engine, [&](const Bought&) {
    heard.push_back("self");
    self.Cancel();  // its own call runs to its end
  });
  third = Subscribe<Bought>(engine, [&](const Bought&) { heard.push_back("third"); });
  Raise(engine, Bought{});
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "self"}));
  heard.clear();
  Raise(engine, Bought{});  // the one subscribed during the first raise is told from now on
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "later"}));
}

TEST(Events, ASubscriptionMayOutliveItsEngine) {
  Subscription kept;
  {
    auto engine = std::make_unique<Engine>();
    kept = Subscribe<Bought>(*engine, [](const Bought&) {});
    EXPECT_TRUE(kept);
  }
  EXPECT_FALSE(kept);
  kept.Cancel();  // touches nothing that has gone
}

}  // namespace
}  // namespace engine
