// Per-engine services: one instance per type and engine, made on first use.
#include "engine/core/services.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
