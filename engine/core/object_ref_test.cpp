#include "engine/core/object_ref.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

struct Marker : Behaviour {};

// A handle reads its object until the destroy request, then null; the ids of freed objects are
// never handed out again, so a new object never answers an old handle.
TEST(ObjectRef, FollowsTheLifeOfItsObject) {
  Engine e;
  Object& o = e.CreateObject("Target");
  auto& marker = o.AddComponent<Marker>();
  ObjectRef ref(o);
  ComponentRef<Marker> cref(marker);
  EXPECT_EQ(ref.Get(), &o);
  EXPECT_EQ(cref.Get(), &marker);

  e.Destroy(&o);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(ref.GetEvenIfDestroying(), &o);
  EXPECT_EQ(cref.Get(), nullptr);
  e.Frame(1.0f / 60);
  EXPECT_EQ(ref.GetEvenIfDestroying(), nullptr);

  Object& fresh = e.CreateObject("Target");
  EXPECT_NE(fresh.id(), ref.id());
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_FALSE(ObjectRef().Get());
  EXPECT_FALSE(ComponentRef<Marker>().Get());
}

// A scene change frees every object of the old scene: handles into it read null after.
TEST(ObjectRef, ReadsNullAfterTheSceneChanges) {
  Engine e;
  ObjectRef ref;
  e.RegisterScene("A", [&](Engine& en) { ref = en.CreateObject("InA"); });
  e.RegisterScene("B", [](Engine& en) { en.CreateObject("InB"); });
  e.LoadSceneNow("A");
  ASSERT_TRUE(ref);
  e.LoadScene("B");
  e.Frame(1.0f / 60);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace engine
