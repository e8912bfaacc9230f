#include "engine/core/component_type.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

// An interface beside Component, as a game class might mix in.
struct Hearing {
  virtual ~Hearing() = default;
};
struct Plain : Behaviour {};
struct Listener : Behaviour, Hearing {};
struct FinalOne final : Behaviour {};

// Every query asks the same of each object, in an order that fills the tables from different
// exact types first: an answer kept for one exact type must never be handed to another.
TEST(ComponentType, QueriesByExactTypeAndByBaseAnswerAsTheTypesDo) {
  Engine e;
  Object& circle = e.CreateObject("circle");
  auto& cc = circle.AddComponent<CircleCollider>();
  auto& plain = circle.AddComponent<Plain>();
  Object& box = e.CreateObject("box");
  auto& listener = box.AddComponent<Listener>();
  auto& bc = box.AddComponent<BoxCollider>();
  auto& fin = box.AddComponent<FinalOne>();

  for (int pass = 0; pass < 2; ++pass) {  // the second pass reads the filled tables
    SCOPED_TRACE(pass);
    EXPECT_EQ(circle.GetComponent<Collider>(), &cc);
    EXPECT_EQ(box.GetComponent<Collider>(), &bc);
    EXPECT_EQ(circle.GetComponent<CircleCollider>(), &cc);
    EXPECT_EQ(box.GetComponent<CircleCollider>(), nullptr);
    EXPECT_EQ(circle.GetComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(circle.GetComponent<Behaviour>(), &plain);
    EXPECT_EQ(box.GetComponent<Behaviour>(), &listener);
    EXPECT_EQ(box.GetComponent<Component>(), &listener);
    EXPECT_EQ(box.GetComponent<FinalOne>(), &fin);
    EXPECT_EQ(circle.GetComponent<FinalOne>(), nullptr);
    EXPECT_EQ(box.GetComponent<Hearing>(), static_cast<Hearing*>(&listener));
    EXPECT_EQ(circle.GetComponent<Hearing>(), nullptr);
    EXPECT_EQ(box.GetComponents<Behaviour>(), (std::vector<Behaviour*>{&listener, &fin}));
    EXPECT_EQ(circle.GetComponents<Collider>(), (std::vector<Collider*>{&cc}));
    EXPECT_EQ(e.FindComponent<BoxCollider>(), &bc);
    EXPECT_EQ(e.FindComponent<Hearing>(), static_cast<Hearing*>(&listener));
    EXPECT_TRUE(IsComponentKind<Behaviour>(fin));
    EXPECT_FALSE(IsComponentKind<Collider>(plain));
  }
}

TEST(ComponentType, ChildrenAreSearchedDepthFirstAndInactiveOnesAreSkippedByFind) {
  Engine e;
  Object& root = e.CreateObject("root");
  Object& a = e.CreateObject("a", &root);
  Object& deep = e.CreateObject("deep", &a);
  Object& b = e.CreateObject("b", &root);
  auto& deepCollider = deep.AddComponent<CircleCollider>();
  b.AddComponent<BoxCollider>();
  EXPECT_EQ(root.GetComponentInChildren<Collider>(), &deepCollider);
  a.SetActive(false);
  EXPECT_EQ(e.FindComponent<CircleCollider>(), nullptr);
  EXPECT_NE(e.FindComponent<Collider>(), nullptr);
}

}  // namespace
}  // namespace engine
