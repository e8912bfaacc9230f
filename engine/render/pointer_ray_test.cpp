#include "engine/render/pointer_ray.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/testing/scene_fixture.h"

namespace engine {
namespace {

class PointerRayTest : public testing::SceneFixture {
 protected:
  Object& AddBox(const std::string& name, Vec3 pos) {
    Object& o = engine_.CreateObject(name);
    o.transform().localPosition = pos;
    o.AddComponent<BoxCollider>().isTrigger = true;
    return o;
  }
};

TEST_F(PointerRayTest, FindsTheColliderUnderThePointerThroughTheCamera) {
  EXPECT_FALSE(PointerRay(engine_, {384, 640}));  // no camera, no ray
  Camera& cam = AddCamera();
  cam.transform().localPosition = {10, 0, -10};  // the view is centred on x = 10
  Object& rock = AddBox("MaterialFoundTest", {11, 1, 0});

  PointerHit hit = PointerRay(engine_, W(1, 1));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.object, &rock);
  EXPECT_NEAR(hit.worldPoint.x, 11, 1e-4);
  EXPECT_NEAR(hit.worldPoint.y, 1, 1e-4);
  EXPECT_FALSE(PointerRay(engine_, W(0, 0)));

  // The pointer's current place is used as it is; no press is needed.
  engine_.input().MovePointer(W(1.3f, 0.8f));
  EXPECT_EQ(PointerRay(engine_).object, &rock);

  // The nearer of two overlapping colliders is hit first.
  Object& front = AddBox("front", {11, 1, -1});
  EXPECT_EQ(PointerRay(engine_).object, &front);
  front.SetActive(false);
  EXPECT_EQ(PointerRay(engine_).object, &rock);
}

}  // namespace
}  // namespace engine
