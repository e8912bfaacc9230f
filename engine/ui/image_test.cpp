#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/test_scene.h"
#include "engine/ui/image_fill.h"

namespace engine::ui {
namespace {

class ImageWidget : public engine::testing::SceneFixture {};

TEST_F(ImageWidget, FillAmountIsKeptWithinZeroAndOne) {
  Object& canvas = AddCanvas("Canvas", 0);
  auto& img = AddWidget("bar", canvas, {0, 0}, {100, 10}).AddComponent<Image>();
  const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {-0.45f, 0}, {1.5f, 1},    {1, 1},
                                           {0, 0},       {NAN, 0},    {INFINITY, 1}};
  for (auto [in, out] : cases) {
    img.SetFillAmount(in);
    EXPECT_EQ(img.fillAmount(), out) << in;
  }
  // A bar drained by a step each frame stops at empty instead of going below.
  img.SetFillAmount(0.01f);
  img.SetFillAmount(img.fillAmount() - 0.45f * 0.1f);
  EXPECT_EQ(img.fillAmount(), 0);
}

TEST_F(ImageWidget, SetNativeSizeTakesTheSpritesPixelSize) {
  Object& canvas = AddCanvas("Canvas", 0);
  Object& o = AddWidget("icon", canvas, {0, 0}, {10, 10});
  auto& r = *o.GetComponent<UiRect>();
  r.SetAnchors({0, 0}, {1, 1});  // even a stretched rectangle gets exactly the sprite's size
  auto& img = o.AddComponent<Image>();
  img.sprite = Solid("Test/Wide", PackRGBA(1, 2, 3), 64, 32);
  img.SetNativeSize();
  EXPECT_EQ(r.Size(), (Vec2{64, 32}));
  img.sprite = nullptr;
  img.SetNativeSize();  // nothing to measure: unchanged
  EXPECT_EQ(r.Size(), (Vec2{64, 32}));
}

TEST(ImageFill, TrianglesCoverTheFilledShare) {
  // The covered area of the unit square equals the fill amount, for every method.
  auto area = [](const std::vector<Vec2>& t) {
    float sum = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3)
      sum += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) -
                       (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) /
             2;
    return sum;
  };
  for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical})
    for (float a : {0.0f, 0.1f, 0.5f, 0.99f, 1.0f}) EXPECT_NEAR(area(FillTriangles(m, a)), a, 1e-5);
  // Radial sweeps cover the share of the square their angle cuts off, exactly at the corners.
  for (float a : {0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 1.0f})
    EXPECT_NEAR(area(FillTriangles(FillMethod::Radial, a)), a, 1e-5) << a;
  EXPECT_TRUE(FillTriangles(FillMethod::Radial, 0).empty());
  EXPECT_NEAR(area(FillTriangles(FillMethod::None, 0)), 1, 1e-6);  // no fill method: whole
}

}  // namespace
}  // namespace engine::ui
