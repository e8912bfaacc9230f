#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/scene_fixture.h"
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

// A picture set to draw when shown is drawn the first time its image shows, once, whether that
// is at once, when a parent page opens, or when code asks for it.
TEST_F(ImageWidget, APictureWaitingForItsShowIsDrawnOnlyWhenItShows) {
  std::vector<std::string> drawn;
  engine_.assets().RegisterSpriteFamily("Art/", [&drawn](std::string_view path) {
    drawn.emplace_back(path);
    return std::optional<Sprite>(
        engine::testing::MakeSprite(4, 4, [](int, int) { return PackRGBA(9, 9, 9); }));
  });
  Object& canvas = AddCanvas("Canvas", 0);
  Object& page = AddWidget("page", canvas, {0, 0}, {100, 100});
  page.SetActive(false);
  auto& hidden = AddWidget("hidden", page, {0, 0}, {10, 10}).AddComponent<Image>();
  auto& asked = AddWidget("asked", page, {0, 0}, {10, 10}).AddComponent<Image>();
  auto& replaced = AddWidget("replaced", page, {0, 0}, {10, 10}).AddComponent<Image>();
  auto& shown = AddWidget("shown", canvas, {0, 0}, {10, 10}).AddComponent<Image>();
  engine_.Frame(engine::testing::kFrame);

  hidden.SetSpriteWhenShown("Art/Hidden");
  asked.SetSpriteWhenShown("Art/Asked");
  replaced.SetSpriteWhenShown("Art/Replaced");
  shown.SetSpriteWhenShown("Art/Shown");
  EXPECT_EQ(drawn, std::vector<std::string>{"Art/Shown"});  // only the one that shows
  ASSERT_TRUE(shown.sprite);
  EXPECT_FALSE(hidden.sprite);

  // Code that needs a waiting picture draws it.
  ASSERT_TRUE(asked.DrawnSprite());
  EXPECT_EQ(asked.sprite->path, "Art/Asked");
  // A sprite put on meanwhile wins over the waiting one.
  replaced.sprite = shown.sprite;

  page.SetActive(true);
  EXPECT_EQ(drawn, (std::vector<std::string>{"Art/Shown", "Art/Asked", "Art/Hidden"}));
  ASSERT_TRUE(hidden.sprite);
  EXPECT_EQ(hidden.sprite->path, "Art/Hidden");
  EXPECT_EQ(replaced.sprite, shown.sprite);
  // Shown again later, nothing is drawn anew.
  page.SetActive(false);
  page.SetActive(true);
  EXPECT_EQ(drawn.size(), 3u);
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
