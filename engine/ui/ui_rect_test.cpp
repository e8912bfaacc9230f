/*
 * Checks UiRect's layout against hand-computed rectangles on a 768 x 1280 logical screen, whose
 * centre is (384, 640). Tests build a small hierarchy with the fixture's helpers, change it
 * through UiRect's setters or through the Transform, and compare ScreenRect with the expected
 * bounds. Some compare transform positions as well, because the two sides must agree whichever one
 * was changed.
 */
#include "engine/ui/ui_rect.h"

#include <gtest/gtest.h>

#include "engine/testing/scene_fixture.h"

namespace engine::ui {
namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3);
  EXPECT_NEAR(r.y, y, 1e-3);
  EXPECT_NEAR(r.width, w, 1e-3);
  EXPECT_NEAR(r.height, h, 1e-3);
}

class UiLayout : public engine::testing::SceneFixture {};

TEST_F(UiLayout, RootCanvasCoversTheScreenCentredOnIt) {
  Object& canvas = AddCanvas("Canvas", 0);
  canvas.transform().localPosition = {10, 10, 0};  // a root canvas is put back over the screen
  // This call also syncs the rectangle, which moves the canvas from (10, 10) back to the centre,
  // so it comes before the position check below.
  ExpectRect(canvas.GetComponent<UiRect>()->ScreenRect(), 0, 0, 768, 1280);
  EXPECT_EQ(canvas.transform().Position(), (Vec3{384, 640, 0}));
}

// For "stretched across the top" the anchor area is 200 wide and 0 high, and sizeDelta adds (0,
// 30) to give 200 x 30. The pivot (.5, 1) sits on the parent's top edge at (384, 690), so the
// corner is (384 - 100, 690 - 30) = (284, 660).
TEST_F(UiLayout, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
    Rect expected;
  };
  // Parent: 200 x 100 at the screen centre, so its rectangle is (284, 590) .. (484, 690).
  const Case cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {40, 20}, {364, 630, 40, 20}},
      {"offset from centre",
       {.5f, .5f},
       {.5f, .5f},
       {.5f, .5f},
       {10, -5},
       {40, 20},
       {374, 625, 40, 20}},
      {"top right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 20}, {464, 670, 20, 20}},
      {"bottom left, pivot corner", {0, 0}, {0, 0}, {0, 0}, {5, 7}, {30, 10}, {289, 597, 30, 10}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {-20, -10},
       {294, 595, 180, 90}},
      {"stretched across the top", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 30}, {284, 660, 200, 30}},
  };
  Object& canvas = AddCanvas("Canvas", 0);
  Object& parent = AddWidget("parent", canvas, {0, 0}, {200, 100});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object& o = engine_.CreateObject(c.what, &parent);
    auto& r = o.AddComponent<UiRect>();
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    r.SetSizeDelta(c.sizeDelta);
    r.SetAnchoredPosition(c.pos);
    ExpectRect(r.ScreenRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    // The transform holds the pivot's place on the screen.
    Vec3 p = o.transform().Position();
    EXPECT_NEAR(p.x, c.expected.x + c.pivot.x * c.expected.width, 1e-3);
    EXPECT_NEAR(p.y, c.expected.y + c.pivot.y * c.expected.height, 1e-3);
  }
}

TEST_F(UiLayout, ResizingAParentMovesAnchoredChildrenAndStretchesStretchedOnes) {
  Object& canvas = AddCanvas("Canvas", 0);
  Object& panel = AddWidget("panel", canvas, {0, 0}, {200, 100});
  Object& corner = AddWidget("corner", panel, {0, 0}, {10, 10});
  auto& cr = *corner.GetComponent<UiRect>();
  cr.SetAnchors({1, 1}, {1, 1});
  Object& fill = AddWidget("fill", panel, {0, 0}, {-10, -10});
  fill.GetComponent<UiRect>()->SetAnchors({0, 0}, {1, 1});
  Object& inner = AddWidget("inner", fill, {0, 0}, {0, 0});
  inner.GetComponent<UiRect>()->SetAnchors({0, 0}, {1, 1});

  // fill becomes 390 x 290 about the same centre, so it starts at 384 - 195 = 189 and 640 - 145 =
  // 495. inner has a zero sizeDelta and takes fill's whole area, which shows that the resize
  // reaches grandchildren.
  panel.GetComponent<UiRect>()->SetSizeDelta({400, 300});
  // Read through the transforms, as game code does: they moved with the resize at once.
  EXPECT_NEAR(corner.transform().Position().x, 384 + 200, 1e-3);
  EXPECT_NEAR(corner.transform().Position().y, 640 + 150, 1e-3);
  ExpectRect(fill.GetComponent<UiRect>()->ScreenRect(), 189, 495, 390, 290);
  ExpectRect(inner.GetComponent<UiRect>()->ScreenRect(), 189, 495, 390, 290);
}

TEST_F(UiLayout, MovesThroughTheTransformAreReadBack) {
  Object& canvas = AddCanvas("Canvas", 0);
  Object& o = AddWidget("w", canvas, {0, 0}, {50, 50});
  auto& r = *o.GetComponent<UiRect>();
  o.transform().Translate({0, 18, 0});
  // The pivot is now at 640 + 18 = 658, so the 50-high rectangle starts at 633; growing it to 60
  // below keeps the pivot there and moves the edge to 628.
  EXPECT_NEAR(r.anchoredPosition().y, 18, 1e-4);
  ExpectRect(r.ScreenRect(), 359, 633, 50, 50);
  r.SetSizeDelta({60, 60});  // a later layout change keeps the move
  ExpectRect(r.ScreenRect(), 354, 628, 60, 60);
  o.transform().SetPosition({100, 200, 0});
  ExpectRect(r.ScreenRect(), 70, 170, 60, 60);
}

// A message toast: made from a template at a screen position with no parent, moved under the
// canvas keeping its place, then put at the canvas's position and risen along its own axes.
TEST_F(UiLayout, WidgetMadeAtAScreenPositionShowsThereAndSurvivesReparenting) {
  Object& canvas = AddCanvas("Canvas", 0);
  Object& toast = engine_.CreateObject("UserMessage(Clone)");
  // The position is set before the UiRect exists, so the new rectangle has to take its place from
  // the transform rather than reset it.
  toast.transform().SetPosition({385, 600, 0});
  auto& r = toast.AddComponent<UiRect>();
  r.SetSizeDelta({300, 80});
  ExpectRect(r.ScreenRect(), 235, 560, 300, 80);
  toast.SetParent(&canvas, true);
  ExpectRect(r.ScreenRect(), 235, 560, 300, 80);
  // The same screen point is now measured from the canvas centre: 385 - 384 = 1.
  EXPECT_NEAR(r.anchoredPosition().x, 1, 1e-4);
  toast.transform().SetPosition(canvas.transform().Position());
  ExpectRect(r.ScreenRect(), 234, 600, 300, 80);
  toast.transform().Translate(toast.transform().Up() * 18);
  ExpectRect(r.ScreenRect(), 234, 618, 300, 80);
}

TEST_F(UiLayout, ScaleAndRotationApplyAboutThePivot) {
  Object& canvas = AddCanvas("Canvas", 0);
  Object& panel = AddWidget("panel", canvas, {0, 0}, {100, 100});
  Object& child = AddWidget("child", panel, {25, 0}, {50, 50});
  panel.transform().localScale = {2, 2, 1};
  ExpectRect(panel.GetComponent<UiRect>()->ScreenRect(), 284, 540, 200, 200);
  // The panel's scale doubles the child's offset as well as its size: its centre goes to 384 + 50
  // = 434, and the 100-wide rectangle starts at 384.
  ExpectRect(child.GetComponent<UiRect>()->ScreenRect(), 384, 590, 100, 100);
  panel.transform().localScale = {1, 1, 1};
  panel.transform().SetLocalEulerAngles({0, 0, 90});
  // A quarter turn carries the child's offset from (25, 0) to (0, 25), so its centre is (384,
  // 665). The two points below depend on the turn: without it the first would be outside and the
  // second inside.
  ExpectRect(child.GetComponent<UiRect>()->ScreenRect(), 359, 640, 50, 50);
  EXPECT_TRUE(child.GetComponent<UiRect>()->ContainsScreenPoint({384, 680}));
  EXPECT_FALSE(child.GetComponent<UiRect>()->ContainsScreenPoint({420, 640}));
}

TEST_F(UiLayout, OfAddsARectOnlyWhenMissing) {
  Object& o = engine_.CreateObject("o");
  UiRect& a = UiRect::Of(o);
  EXPECT_EQ(&UiRect::Of(o), &a);
  EXPECT_EQ(o.GetComponents<UiRect>().size(), 1u);
}

}  // namespace
}  // namespace engine::ui
