/*
 * Checks the drawing layer by rendering into small images and reading the pixels back. The first
 * tests probe chosen points and count covered pixels for fills, strokes, gradients and blending.
 * The largest one draws a set of shapes twice, with Canvas and with a slow reference canvas
 * defined here, and demands identical pixels. The last ones cover hashes, key colours and text
 * labels, where the text test skips itself when no font can be loaded.
 */
#include "engine/assets/art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/art_text.h"

namespace engine::art {
namespace {

// Alpha sits in the top byte of a packed pixel; the shift is unsigned, so the result stays within
// 0 to 255.
int Alpha(uint32_t p) { return int(p >> 24); }

// Counts pixels by coverage: fully covered, partly covered (the soft edge), untouched.
struct Coverage {
  // The three counts add up to the number of pixels in the image.
  int full = 0, partial = 0, none = 0;
};
Coverage Count(const Image& img) {
  Coverage c;
  for (uint32_t p : img.pixels) (Alpha(p) == 255 ? c.full : Alpha(p) == 0 ? c.none : c.partial)++;
  return c;
}

// Every touched pixel lies within the shape's bounds plus one pixel of soft edge.
void ExpectInsideBounds(const Image& img, const Rect& b) {
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (Alpha(img.At(x, y)) != 0) {
        // Pixel x spans x to x + 1, so its right side is compared with the left bound and its left
        // side with the right bound. With b.x = 8, pixel 6 still passes (7 >= 7) and pixel 5
        // fails.
        ASSERT_GE(x + 1, b.x - 1) << x << "," << y;
        ASSERT_LE(x, b.Right() + 1) << x << "," << y;
        ASSERT_GE(y + 1, b.y - 1) << x << "," << y;
        ASSERT_LE(y, b.Bottom() + 1) << x << "," << y;
      }
}

TEST(Art, FilledShapesCoverTheirInsideWithSoftEdgesAndNothingOutside) {
  struct Case {
    const char* name;
    Shape shape;
    Vec2 inside;   // a point well inside
    Vec2 outside;  // a point within the bounds but outside the shape
  };
  // Straight edges lie on half coordinates on purpose. A side at 10.5 runs through a pixel centre
  // and gives half coverage, while one at 10 falls between pixels and leaves no soft edge, which
  // would fail the partial count below.
  const Case cases[] = {
      {"box", Box({10.5f, 12.5f, 30, 20}), {25, 22}, {5, 5}},
      {"rounded", RoundedBox({10, 10, 40, 40}, 12), {30, 30}, {11, 11}},
      {"circle", Circle({32, 32}, 20), {32, 32}, {15, 15}},
      {"ellipse", Ellipse({32, 32}, {28, 10}), {50, 32}, {32, 20}},
      {"concave polygon",
       Polygon({{8.5f, 8.5f},
                {56.5f, 8.5f},
                {56.5f, 56.5f},
                {40.5f, 56.5f},
                {40.5f, 24.5f},
                {8.5f, 24.5f}}),
       {48, 40},
       {20, 40}},
      {"segment", Segment({10, 10}, {54, 54}, 6), {32, 32}, {50, 14}},
      {"upper arc", Arc({32, 40}, 20, 0, 180, 4), {32, 20}, {32, 60}},
      {"ring cut", Subtract(Circle({32, 32}, 24), Circle({32, 32}, 12)), {32, 14}, {32, 32}},
      {"mirrored", MirrorX(Box({4.5f, 4.5f, 10, 10}), 32), {55, 9}, {9, 9}},
      {"grown", Offset(Circle({32, 32}, 10), 5), {32, 18.5f}, {32, 14}},
  };
  const Color red{1, 0, 0, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image img(64, 64);
    Canvas(img).Fill(c.shape, red);
    Coverage cov = Count(img);
    EXPECT_GT(cov.full, 0);
    EXPECT_GT(cov.partial, 0);  // anti-aliased edge
    // Pure opaque red proves full coverage at this point, since any partial coverage over the
    // clear image would lower the alpha.
    EXPECT_EQ(img.At(int(c.inside.x), int(c.inside.y)), PackRGBA(255, 0, 0));
    EXPECT_EQ(img.At(int(c.outside.x), int(c.outside.y)), 0u);
    ExpectInsideBounds(img, c.shape.bounds);
  }
}

TEST(Art, ScaledCanvasDrawsTheSameShapeLarger) {
  Image small(32, 32), large(64, 64);
  Canvas(small).Fill(Circle({16, 16}, 10), Color::White());
  Canvas(large, 2).Fill(Circle({16, 16}, 10), Color::White());
  // Doubling the scale gives four times the area. The tenth of slack is for edge pixels, which are
  // not in the full count and grow only with the outline.
  EXPECT_NEAR(Count(large).full, 4 * Count(small).full, 0.1 * 4 * Count(small).full);
  // The circle now has its centre at 32 and a radius of 20 pixels, so 18 to the side is inside and
  // 21 is outside.
  EXPECT_EQ(Alpha(large.At(32 + 18, 32)), 255);
  EXPECT_EQ(Alpha(large.At(32 + 21, 32)), 0);
}

TEST(Art, StrokesFollowTheEdgeAndInnerStrokesStayInside) {
  Shape disc = Circle({32, 32}, 20);
  Image outer(64, 64), inner(64, 64);
  Canvas(outer).Stroke(disc, 4, Color::White());
  Canvas(inner).InnerStroke(disc, 4, Color::White());
  EXPECT_EQ(Alpha(outer.At(32, 32)), 0);  // hollow
  EXPECT_EQ(Alpha(inner.At(32, 32)), 0);
  // The stroke of width 4 covers distances 18 to 22 from the centre. This pixel's centre is about
  // 20.5 away, well inside that band.
  EXPECT_EQ(Alpha(outer.At(32 + 20, 32)), 255);  // straddles the edge
  EXPECT_EQ(Alpha(inner.At(32 + 21, 32)), 0);    // never outside
  // The inner stroke covers distances 16 to 20, and this pixel's centre lies at about 18.5.
  EXPECT_EQ(Alpha(inner.At(32 + 18, 32)), 255);
}

TEST(Art, GradientRunsTopToBottomAndShadingDarkensTheRim) {
  Image img(16, 64);
  Canvas(img).Fill(Box({0, 0, 16, 64}), Gradient{Color::White(), Color::Black(), 0, 64});
  EXPECT_GT(img.At(8, 1) & 255, 240u);
  EXPECT_LT(img.At(8, 62) & 255, 15u);
  // The colours are grey, so the lowest byte stands for the brightness. The centre of row 32 is
  // 32.5 / 64 of the way down, which gives about 125.
  EXPECT_NEAR(double(img.At(8, 32) & 255), 127, 5);

  Image shaded(64, 64);
  Canvas(shaded).FillShaded(Circle({32, 32}, 24), {0.8f, 0.8f, 0.8f, 1}, 3);
  // Both pixels are in one row and so share the same gradient shade; the difference comes from the
  // 3-unit rim alone.
  EXPECT_LT(shaded.At(32 + 22, 32) & 255, shaded.At(32, 32) & 255);
}

TEST(Art, ColoursAreLaidOverWhatIsThere) {
  uint32_t p = PackRGBA(0, 0, 255, 255);
  Blend(p, {1, 0, 0, 0.5f});
  // Half of 255 is 127.5, which rounds to 128 in both channels, and the opaque background stays
  // opaque.
  EXPECT_EQ(p, PackRGBA(128, 0, 128, 255));
  uint32_t clear = 0;
  Blend(clear, {0, 1, 0, 0.5f});
  EXPECT_EQ(clear, PackRGBA(0, 255, 0, 128));  // straight alpha: the colour itself, half covering
  uint32_t kept = PackRGBA(1, 2, 3, 4);
  // The third argument is the coverage; at 0 even an opaque colour must leave the pixel untouched.
  Blend(kept, {1, 1, 1, 1}, 0);
  EXPECT_EQ(kept, PackRGBA(1, 2, 3, 4));
}

TEST(Art, DrawingIsDeterministic) {
  auto draw = [](Color c) {
    Image img(48, 48);
    Canvas cv(img, 1.5f);
    cv.FillShaded(Union(RoundedBox({2, 2, 20, 28}, 5), Ellipse({16, 20}, {12, 6})), c);
    cv.Stroke(Arc({16, 16}, 10, 30, 300, 2), 1, Color::Black());
    return ImageHash(img);
  };
  EXPECT_EQ(draw({0.2f, 0.5f, 0.9f, 1}), draw({0.2f, 0.5f, 0.9f, 1}));
  // The same drawing with red and blue swapped, so the hash has to notice where a value sits in
  // the pixel.
  EXPECT_NE(draw({0.2f, 0.5f, 0.9f, 1}), draw({0.9f, 0.5f, 0.2f, 1}));
}

// The plain way to draw what the canvas draws by rows: every pixel of the painted rectangle
// measured on its own, with the same coverage rules.
struct PlainCanvas {
  // A reference, so the image must outlive the canvas and is changed in place.
  Image& image;
  float scale;

  // Visits the rectangle `b`, given in shape units, and blends where `cover` is above zero. Both
  // callbacks receive the pixel's centre in shape units.
  template <typename Cover, typename Colour>
  void Paint(const Rect& b, Cover cover, Colour colour) {
    // The range is rounded outwards, widened by a pixel for the soft edge and cut to the image.
    // For b.x = 10.5 at scale 2.5 that is 26.25, then 26, then 25.
    int x0 = std::max(0, int(std::floor(b.x * scale)) - 1);
    int y0 = std::max(0, int(std::floor(b.y * scale)) - 1);
    int x1 = std::min(image.width, int(std::ceil(b.Right() * scale)) + 1);
    int y1 = std::min(image.height, int(std::ceil(b.Bottom() * scale)) + 1);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        Vec2 p{(float(x) + 0.5f) / scale, (float(y) + 0.5f) / scale};
        float c = cover(p);
        if (c > 0) Blend(image.At(x, y), colour(p), c);
      }
  }
  // Turns a signed distance (negative inside) into coverage over a one-pixel ramp centred on the
  // outline. A point on the edge gets 0.5; at scale 2.5 a point 0.1 units outside gets 0.5 - 0.25
  // = 0.25.
  float Edge(float d) const { return std::clamp(0.5f - d * scale, 0.0f, 1.0f); }
  void Fill(const Shape& s, Color c) {
    Paint(
        s.bounds, [&](Vec2 p) { return Edge(s.Distance(p)); }, [&](Vec2) { return c; });
  }
  void Fill(const Shape& s, const Gradient& g) {
    Paint(
        s.bounds, [&](Vec2 p) { return Edge(s.Distance(p)); }, [&](Vec2 p) { return g.At(p.y); });
  }
  void Stroke(const Shape& s, float w, Color c) {
    // Half of the stroke lies outside the shape, so the bounds grow by w / 2; without that the
    // outer half would be cut off.
    Paint(
        s.bounds.Inset(-w / 2), [&](Vec2 p) { return Edge(std::fabs(s.Distance(p)) - w / 2); },
        [&](Vec2) { return c; });
  }
  void InnerStroke(const Shape& s, float w, Color c) {
    Paint(
        s.bounds,
        [&](Vec2 p) {
          // The larger value wins, so a point must be both inside the shape and no deeper than w.
          // With w = 4, depth 2 gives max(-2, -2) = -2 and is covered; depth 6 gives max(-6, 2) =
          // 2 and is not.
          float d = s.Distance(p);
          return Edge(std::max(d, -d - w));
        },
        [&](Vec2) { return c; });
  }
};

// Drawing by rows skips what is out of reach and finds a polygon's inside by its crossings; the
// pixels must be exactly those of measuring every pixel, for every kind of shape and operation.
TEST(Art, RowsDrawTheSamePixelsAsMeasuringEveryPixel) {
  // At scale 2.5 the vertices at y = 47 and 61 land on 117.5 and 152.5, exactly the centres of
  // pixel rows, where a crossing is easily counted twice or missed.
  const Shape star = Polygon({{32, 2},
                              {39, 24},
                              {62, 24},
                              {44, 38},
                              {51, 61},
                              {32, 47},
                              {13, 61},
                              {20, 38},
                              {2, 24},
                              {25, 24}});
  // Besides ordinary shapes the list holds degenerate ones: a corner radius larger than half the
  // box, a polygon of two points, a segment of zero length and an arc whose start angle exceeds
  // its end.
  const struct {
    const char* name;
    Shape shape;
  } shapes[] = {
      {"box", Box({10.5f, 12.5f, 30, 20})},
      {"rounded box", RoundedBox({6, 9, 50, 30}, 40)},
      {"circle", Circle({30.2f, 33.7f}, 19.6f)},
      {"round ellipse", Ellipse({32, 32}, {20, 18})},
      {"thin ellipse", Ellipse({32, 30}, {0.6f, 24})},
      {"flat ellipse", Ellipse({31, 20}, {28, 1.5f})},
      {"star (crossing the pixel rows at vertices)", star},
      {"self-crossing", Polygon({{4, 4}, {60, 60}, {60, 4}, {4, 60}})},
      {"flat polygon edges", Polygon({{8, 8}, {56, 8}, {56, 56}, {40, 56}, {40, 24}, {8, 24}})},
      {"too few points", Polygon({{1, 1}, {40, 40}})},
      {"segment", Segment({10, 54}, {54, 10}, 5)},
      {"dot segment", Segment({30, 30}, {30, 30}, 9)},
      {"arc across 0 degrees", Arc({32, 34}, 22, 300, 60, 5)},
      {"wide arc", Arc({32, 40}, 20, 20, 340, 7)},
      {"union of far parts", Union(Circle({8, 8}, 5), Union(Ellipse({54, 54}, {6, 2}), star))},
      {"ring", Subtract(Circle({32, 32}, 26), Circle({32, 32}, 13))},
      {"lens", Intersect(Circle({24, 32}, 20), Ellipse({40, 32}, {20, 12}))},
      {"grown", Offset(star, 3)},
      {"shrunk", Offset(Union(Box({6, 6, 30, 20}), Ellipse({40, 40}, {16, 10})), -4)},
      {"mirrored", MirrorX(Union(star, Segment({2, 60}, {20, 40}, 3)), 40)},
      {"mirrored cut", Subtract(MirrorX(Ellipse({20, 30}, {14, 22}), 32), Offset(star, -6))},
  };
  const Color ink{0.9f, 0.4f, 0.2f, 0.85f};
  const Gradient shade{{1, 1, 0.6f, 1}, {0.1f, 0.2f, 0.5f, 0.7f}, 4, 60};
  for (const auto& [name, shape] : shapes) {
    for (float scale : {1.0f, 1.37f, 2.5f}) {
      SCOPED_TRACE(std::string(name) + " at scale " + std::to_string(scale));
      const int size = int(std::ceil(64 * scale));
      // Over a half-covered background, so every blend case is taken.
      Image rows(size, size, PackRGBA(20, 200, 90, 120)), plain = rows;
      Canvas fast(rows, scale);
      PlainCanvas slow{plain, scale};
      // Both canvases get the same calls in the same order. Each layer blends over the previous
      // one, so any change to one side needs its twin on the other.
      fast.Fill(shape, shade);
      slow.Fill(shape, shade);
      fast.Stroke(shape, 2.5f, ink);
      slow.Stroke(shape, 2.5f, ink);
      fast.InnerStroke(shape, 4, Color::Black());
      slow.InnerStroke(shape, 4, Color::Black());
      fast.Fill(Offset(shape, -1), WithAlpha(Color::White(), 0.5f));
      slow.Fill(Offset(shape, -1), WithAlpha(Color::White(), 0.5f));
      // The shaded fill lays its gradient and its rim from one measuring of each row.
      const Color tint{0.3f, 0.6f, 0.9f, 0.9f};
      fast.FillShaded(shape, tint, 2.5f);
      // Spells out what FillShaded must amount to: a gradient over the shape's full height, then a
      // darker rim. Changing its shade factors means changing these numbers as well.
      slow.Fill(shape, Gradient{Lighter(tint, 0.25f), Darker(tint, 0.2f), shape.bounds.y,
                                shape.bounds.Bottom()});
      slow.InnerStroke(shape, 2.5f, Darker(tint, 0.5f));
      // Counts mismatches so that a broken shape reports one number instead of a failure per
      // pixel; there is no tolerance.
      int differing = 0;
      for (size_t i = 0; i < rows.pixels.size(); ++i)
        differing += rows.pixels[i] != plain.pixels[i];
      EXPECT_EQ(differing, 0);
    }
  }
}

TEST(Art, HashesAndKeyColoursAreStable) {
  EXPECT_EQ(StableHash(""), 14695981039346656037ull);  // FNV-1a offset basis
  EXPECT_EQ(StableHash("a"), 0xaf63dc4c8601ec8cull);
  EXPECT_EQ(KeyColor("Sets/IudexHelmet"), KeyColor("Sets/IudexHelmet"));
  EXPECT_NE(KeyColor("Sets/IudexHelmet"), KeyColor("Sets/IudexChestplate"));
  for (const char* key :
       {"", "Skills/Nidhogg'sClaw", "SkillsPrefabsOffline/Atk+++", "Trinkets/Mr.Somber"}) {
    Color c = KeyColor(key);
    EXPECT_EQ(c.a, 1) << key;
    for (float v : {c.r, c.g, c.b}) {
      EXPECT_GE(v, 0) << key;
      EXPECT_LE(v, 1) << key;
    }
    // The spread between the strongest and weakest channel rules out greys.
    EXPECT_GT(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 0.2f) << key;  // a real hue
  }
  // Both images hold six identical pixels, so only the dimensions can make the hashes differ.
  EXPECT_NE(ImageHash(Image(2, 3)), ImageHash(Image(3, 2)));
}

TEST(ArtText, LabelsDrawInsideTheirBoxAndShrinkToFit) {
  Image probe(8, 8);
  if (!DrawText(probe, "x", {0, 0, 8, 8}, {})) GTEST_SKIP() << "no font installed";
  Image img(96, 40);
  Rect box{8, 8, 40, 24};
  TextStyle style;
  style.pixelSize = 30;
  EXPECT_TRUE(DrawText(img, "Nidhogg'sClaw", box, style));
  // The helper lets a pixel lie up to one past the far edges. Taking one off the width and height
  // puts that limit at the box's own right and bottom, 48 and 32.
  ExpectInsideBounds(img, {box.x, box.y, box.w - 1, box.h - 1});
  EXPECT_GT(Count(img).full + Count(img).partial, 20);
  Image again(96, 40);
  DrawText(again, "Nidhogg'sClaw", box, style);
  EXPECT_EQ(ImageHash(again), ImageHash(img));

  Image blank(16, 16);
  EXPECT_FALSE(DrawText(blank, "", {0, 0, 16, 16}));
  EXPECT_FALSE(DrawText(blank, "W", {40, 40, 10, 10}));  // off the image
  EXPECT_EQ(Count(blank).none, 256);
}

}  // namespace
}  // namespace engine::art
