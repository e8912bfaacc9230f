/*
 * Draws small scenes of solid or two-coloured sprites and checks single pixels of the resulting
 * image, so placement, turns, flips, draw order, tint, camera choice and texture caching are all
 * judged by what reaches the screen. The fixture supplies the engine and a main camera, a test
 * adds sprites and changes their components in place, and a new render shows the effect of each
 * change. Sample points are mostly world positions turned into screen points by W, chosen a little
 * inside or outside an expected edge. The last test builds its own engines instead, because it
 * needs one platform to outlive them.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/testing/scene_fixture.h"

namespace engine {
namespace {

using testing::Near;
using testing::Rgba;

constexpr uint32_t kRed = PackRGBA(255, 0, 0);
constexpr uint32_t kGreen = PackRGBA(0, 255, 0);
constexpr uint32_t kBlue = PackRGBA(0, 0, 255);
constexpr uint32_t kBlack = PackRGBA(0, 0, 0);

class WorldDrawing : public testing::SceneFixture {
 protected:
  // The camera is made before anything a test adds, which makes it the first live one and so the
  // main camera. Without it the renderer would skip the world and leave the screen black.
  WorldDrawing() { AddCamera(); }

  // A null sprite is allowed: the component then exists but DrawWorld passes over it until a
  // sprite is set. The returned reference lets a test alter the sprite between renders.
  SpriteRenderer& AddSprite(const std::string& name, std::shared_ptr<const Sprite> sprite,
                            Vec3 pos = {}) {
    Object& o = engine_.CreateObject(name);
    o.transform().localPosition = pos;
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = std::move(sprite);
    return sr;
  }

  // 100 x 100 pixels: the left half red, the right half green.
  std::shared_ptr<const Sprite> Halves() {
    // The colours meet at column 50, which lies on the pivot, so a mirror swaps the colours on the
    // two sides without moving the sprite's outline.
    engine_.assets().AddSprite("Test/Halves", testing::MakeSprite(100, 100, [](int x, int) {
                                 return x < 50 ? kRed : kGreen;
                               }));
    return engine_.assets().GetSprite("Test/Halves");
  }
};

TEST_F(WorldDrawing, SpriteCoversItsRectangleAtItsPosition) {
  // A 100 pixel sprite is 1 unit wide and centred on its position, so here it covers 0.5 to 1.5 on
  // both axes. The samples at 1.45 and 1.55 sit 0.05 either side of the right edge.
  AddSprite("a", Solid("Test/Red", kRed), {1, 1, 0});
  Image img = Render();
  // The pixel positions written out in later tests, such as the centre (384, 640), hold only for
  // this image size.
  ASSERT_EQ(img.width, 768);
  ASSERT_EQ(img.height, 1280);
  EXPECT_EQ(Rgba(At(img, W(1, 1))), Rgba(kRed));
  EXPECT_EQ(Rgba(At(img, W(1.45f, 0.55f))), Rgba(kRed));
  EXPECT_EQ(Rgba(At(img, W(1.55f, 1))), Rgba(kBlack));
  EXPECT_EQ(Rgba(At(img, W(0, 0))), Rgba(kBlack));
}

// A turn about x or y tilts the sprite out of the screen: its projection shrinks along the other
// axis and vanishes at 90 degrees (drawn edge-on).
TEST_F(WorldDrawing, TurnsOutOfThePlaneForeshortenTheSprite) {
  // With visible false the two points are not read; a fixed grid is checked instead.
  struct Case {
    Vec3 euler;
    Vec2 inside;   // world points that must still show the sprite (or nothing when empty)
    Vec2 outside;  // and one that no longer does
    bool visible;
  };
  const Case cases[] = {
      {{90, 0, 0}, {0, 0}, {0, 0}, false},
      {{0, 90, 0}, {0, 0}, {0, 0}, false},
      {{60, 0, 0}, {0.45f, 0.2f}, {0, 0.3f}, true},     // height halves: +-0.25
      {{0, 60, 0}, {0.2f, 0.45f}, {0.3f, 0}, true},     // width halves
      {{180, 0, 0}, {0.45f, 0.45f}, {0.55f, 0}, true},  // seen from behind: full size
  };
  SpriteRenderer& sr = AddSprite("a", Solid("Test/Red", kRed));
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "euler " << c.euler.x << "," << c.euler.y);
    sr.transform().SetLocalEulerAngles(c.euler);
    Image img = Render();
    if (c.visible) {
      EXPECT_EQ(Rgba(At(img, W(c.inside.x, c.inside.y))), Rgba(kRed));
      EXPECT_EQ(Rgba(At(img, W(c.outside.x, c.outside.y))), Rgba(kBlack));
    } else {
      // The grid takes in the line onto which an edge-on sprite collapses, y = 0 for a turn about
      // x and x = 0 for one about y, so a leftover sliver there would be caught too.
      for (float x : {-0.4f, 0.0f, 0.4f})
        for (float y : {-0.4f, 0.0f, 0.4f})
          EXPECT_EQ(Rgba(At(img, W(x, y))), Rgba(kBlack)) << x << "," << y;
    }
  }
}

TEST_F(WorldDrawing, TurnAboutZRotatesTheSprite) {
  SpriteRenderer& sr = AddSprite("a", Solid("Test/Red", kRed));
  // The half diagonal is 0.5 * sqrt(2), about 0.707, so 0.65 along either axis is inside the
  // turned square. The point (0.45, 0.45) is outside, because its coordinates add up to 0.9, more
  // than 0.707.
  sr.transform().SetLocalEulerAngles({0, 0, 45});
  Image img = Render();
  EXPECT_EQ(Rgba(At(img, W(0.65f, 0))), Rgba(kRed));  // a corner now points along +x
  EXPECT_EQ(Rgba(At(img, W(0, 0.65f))), Rgba(kRed));
  EXPECT_EQ(Rgba(At(img, W(0.45f, 0.45f))), Rgba(kBlack));  // where the old corner was
}

TEST_F(WorldDrawing, NegativeScaleAndFlipsMirrorAboutThePivot) {
  // The picture is mirrored when exactly one of a negative x scale and flipX applies, since each
  // reverses the rectangle's x direction once.
  struct Case {
    Vec3 scale;
    bool flipX;
    bool mirrored;
  };
  const Case cases[] = {
      {{1, 1, 1}, false, false},    {{-1, 1, 1}, false, true},
      {{1, 1, 1}, true, true},      {{-1, 1, 1}, true, false},  // both cancel out
      {{-0.5f, 1, 1}, false, true},
  };
  SpriteRenderer& sr = AddSprite("a", Halves());
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scale " << c.scale.x << " flipX " << c.flipX);
    sr.transform().localScale = c.scale;
    sr.flipX = c.flipX;
    Image img = Render();
    // The sample moves with the size to stay within the sprite: at scale -0.5 the half width is
    // 0.25 and the sample lies at 0.1. The sign is dropped because the mirrored flag already
    // accounts for it.
    float edge = 0.2f * std::fabs(c.scale.x);
    EXPECT_EQ(Rgba(At(img, W(-edge, 0))), Rgba(c.mirrored ? kGreen : kRed));
    EXPECT_EQ(Rgba(At(img, W(edge, 0))), Rgba(c.mirrored ? kRed : kGreen));
  }
}

TEST_F(WorldDrawing, FlipYMirrorsVertically) {
  engine_.assets().AddSprite("Test/TopBottom", testing::MakeSprite(100, 100, [](int, int y) {
                               return y < 50 ? kBlue : kRed;  // top row first: top half blue
                             }));
  SpriteRenderer& sr = AddSprite("a", engine_.assets().GetSprite("Test/TopBottom"));
  // The unflipped render pins down which way is up first. Texture rows run downwards while world y
  // runs upwards, so row 0 has to land at the top before a flip means anything.
  EXPECT_EQ(Rgba(At(Render(), W(0, 0.3f))), Rgba(kBlue));
  sr.flipY = true;
  Image img = Render();
  EXPECT_EQ(Rgba(At(img, W(0, 0.3f))), Rgba(kRed));
  EXPECT_EQ(Rgba(At(img, W(0, -0.3f))), Rgba(kBlue));
}

TEST_F(WorldDrawing, SortingOrderDecidesOverlapThenCreationOrder) {
  auto red = Solid("Test/Red", kRed);
  auto green = Solid("Test/Green", kGreen);
  SpriteRenderer& first = AddSprite("first", red);
  SpriteRenderer& second = AddSprite("second", green);
  EXPECT_EQ(Rgba(At(Render(), W(0, 0))), Rgba(kGreen));  // equal orders: the later one on top
  // Raising the order of the sprite created first shows that sortingOrder outranks creation order,
  // which counts only between equal orders.
  first.sortingOrder = 5;
  EXPECT_EQ(Rgba(At(Render(), W(0, 0))), Rgba(kRed));
  second.sortingOrder = 6;
  EXPECT_EQ(Rgba(At(Render(), W(0, 0))), Rgba(kGreen));
  // At z = -5 this sprite would come out in front if depth counted, yet its order of -1 against 5
  // puts it underneath.
  second.transform().localPosition = {0, 0, -5};  // depth never decides
  second.sortingOrder = -1;
  EXPECT_EQ(Rgba(At(Render(), W(0, 0))), Rgba(kRed));
}

TEST_F(WorldDrawing, TintAndAlphaMultiplyThePixels) {
  auto white = Solid("Test/White", PackRGBA(255, 255, 255));
  SpriteRenderer& back = AddSprite("back", Solid("Test/Blue", kBlue));
  SpriteRenderer& front = AddSprite("front", white);
  // A tint of 0.5 becomes byte 128, as 127.5 rounds away from zero, and multiplying white by the
  // tint leaves the tint itself.
  front.color = {1, 0.5f, 0, 1};
  EXPECT_TRUE(Near(At(Render(), W(0, 0)), PackRGBA(255, 128, 0))) << Rgba(At(Render(), W(0, 0)));
  // Half opaque red over blue keeps about half of each: 255 * 128 / 255 = 128 red and 255 * 127 /
  // 255 = 127 blue. Near leaves room for rounding in the blend.
  front.color = {1, 0, 0, 0.5f};
  uint32_t blended = At(Render(), W(0, 0));
  EXPECT_TRUE(Near(blended, PackRGBA(128, 0, 127))) << Rgba(blended);
  front.color.a = 0;
  EXPECT_EQ(Rgba(At(Render(), W(0, 0))), Rgba(kBlue));
  back.SetEnabled(false);
  front.object().SetActive(false);
  EXPECT_EQ(Rgba(At(Render(), W(0, 0))), Rgba(kBlack));  // disabled and inactive draw nothing
}

TEST_F(WorldDrawing, ChildFollowsItsParentsTransform) {
  Object& parent = engine_.CreateObject("parent");
  parent.transform().localPosition = {2, 0, 0};
  parent.transform().localScale = {2, 2, 1};
  Object& child = engine_.CreateObject("child", &parent);
  // The parent's scale applies to the offset as well as the size: (0, 1) * 2 + (2, 0) = (2, 2).
  // The sprite therefore covers 1 to 3 on both axes and leaves the parent's own position empty.
  child.transform().localPosition = {0, 1, 0};  // 2 world units above the parent
  child.AddComponent<SpriteRenderer>().sprite = Solid("Test/Red", kRed);
  Image img = Render();
  EXPECT_EQ(Rgba(At(img, W(2, 2))), Rgba(kRed));
  EXPECT_EQ(Rgba(At(img, W(2.9f, 2.9f))), Rgba(kRed));  // 2 units wide
  EXPECT_EQ(Rgba(At(img, W(2, 0))), Rgba(kBlack));
}

TEST_F(WorldDrawing, CameraDecidesWhatTheScreenShows) {
  Camera& cam = *Camera::Main(engine_);
  AddSprite("a", Solid("Test/Red", kRed), {3, 2, 0});
  // The camera now looks straight at the sprite, so the samples below are plain screen pixels,
  // with the view's centre at (384, 640).
  cam.transform().localPosition = {3, 2, -10};
  cam.backgroundColor = Color::Bytes(10, 20, 30);
  Image img = Render();
  EXPECT_EQ(Rgba(At(img, {384, 640})), Rgba(kRed));
  EXPECT_EQ(Rgba(At(img, {10, 10})), Rgba(PackRGBA(10, 20, 30)));

  // Round trip, and the zoom: half the size shows twice as large.
  Vec2 s = cam.WorldToScreenPoint({4, 1, 7});
  // One unit right of and one below the camera, at 100 pixels per unit, gives 384 + 100 and 640 -
  // 100. The depth of 7 has no effect and cannot be recovered, hence z = 0 on the way back.
  EXPECT_FLOAT_EQ(s.x, 484);
  EXPECT_FLOAT_EQ(s.y, 540);
  Vec3 w = cam.ScreenToWorldPoint(s);
  EXPECT_NEAR(w.x, 4, 1e-4);
  EXPECT_NEAR(w.y, 1, 1e-4);
  EXPECT_EQ(w.z, 0);
  cam.orthographicSize = 3.2f;
  EXPECT_FLOAT_EQ(cam.WorldToScreenPoint({4, 2, 0}).x, 584);
  // At 200 pixels per unit the sprite reaches 100 pixels from the centre, so 90 is inside. Before
  // the zoom it reached only 50.
  EXPECT_EQ(Rgba(At(Render(), {384 + 90, 640})), Rgba(kRed));
}

TEST_F(WorldDrawing, MainCameraIsTheFirstLiveOne) {
  Camera& first = *Camera::Main(engine_);
  Object& o = engine_.CreateObject("second");
  Camera& second = o.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(engine_), &first);
  // Two ways of dropping out are covered: a disabled component here, an inactive object below.
  first.SetEnabled(false);
  EXPECT_EQ(Camera::Main(engine_), &second);
  o.SetActive(false);
  EXPECT_EQ(Camera::Main(engine_), nullptr);
  // No camera: the world is not drawn, the screen is black.
  AddSprite("a", Solid("Test/Red", kRed));
  EXPECT_EQ(Rgba(At(Render(), {384, 640})), Rgba(kBlack));
}

TEST_F(WorldDrawing, SetSpriteByPath) {
  // Called only to register the sprite under its path; the returned pointer is not needed.
  Solid("Test/Green", kGreen);
  SpriteRenderer& sr = AddSprite("a", nullptr);
  EXPECT_TRUE(sr.SetSprite("Test/Green"));
  EXPECT_EQ(Rgba(At(Render(), W(0, 0))), Rgba(kGreen));
  // An unknown path clears the old sprite as well as returning false, so nothing is drawn rather
  // than the earlier picture.
  EXPECT_FALSE(sr.SetSprite("Test/Missing"));
  EXPECT_EQ(sr.sprite, nullptr);
  EXPECT_EQ(Rgba(At(Render(), W(0, 0))), Rgba(kBlack));
}

// Sprite ids are unique within one engine's assets only: a platform that outlives its engine must
// not draw the next engine's sprite with the old texture.
TEST(RendererCache, SpritesOfAnotherEngineWithTheSameIdGetTheirOwnTexture) {
  // Declared outside the loop so that it survives each engine, along with whatever textures it has
  // kept from the engine before.
  auto platform = std::make_shared<HeadlessPlatform>();
  for (uint32_t colour : {kRed, kGreen}) {
    Engine e;
    e.SetPlatform(platform);
    Object& cam = e.CreateObject("cam");
    cam.transform().localPosition = {0, 0, -10};
    cam.AddComponent<Camera>().backgroundColor = Color::Black();
    e.assets().AddSprite("Test/S",
                         testing::MakeSprite(8, 8, [colour](int, int) { return colour; }));
    auto& sr = e.CreateObject("s").AddComponent<SpriteRenderer>();
    sr.sprite = e.assets().GetSprite("Test/S");
    // The test depends on both engines handing out the same id. With different ids the second
    // sprite could not be mistaken for the first, and the colour check would prove nothing.
    ASSERT_EQ(sr.sprite->id, 1u);
    // Enlarges the 8 pixel sprite to 0.08 * 20 = 1.6 units, so that it amply covers the centre
    // pixel read below. A stale texture would show there as red in the second round.
    sr.transform().localScale = {20, 20, 1};
    Image img = platform->ReadPixels(e);
    EXPECT_EQ(Rgba(img.At(384, 640)), Rgba(colour));
  }
}

}  // namespace
}  // namespace engine
