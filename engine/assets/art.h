// Deterministic drawing onto CPU images, for the generated placeholder sprites. Shapes are signed
// distance functions in pixels, so every edge is anti-aliased the same way (about one pixel of
// soft edge) and the same calls always give the same pixels.
//
// A shape is a small tree of primitives and combinations. The canvas evaluates it a row at a time:
// each primitive fills its distances over the row in a plain loop, only across the pixels within
// reach of its edge (the rest of the row gets a far value), and a polygon finds its inside by the
// row's edge crossings and measures only the edges near each pixel.
//
// Coordinates are image pixels with the origin at the top-left corner and y growing downwards
// (the Image's row order); a pixel's centre is at (x + 0.5, y + 0.5). Colours are straight
// (not premultiplied) alpha and are laid over what is there.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"
#include "engine/render/sprite.h"

namespace engine::art {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
  Vec2 Centre() const { return {x + w / 2, y + h / 2}; }
  // Shrunk by `d` on every side (grown when negative).
  Rect Inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

struct ShapeNode;  // what a shape is made of (art.cpp)

// A region with a signed distance: negative inside, positive outside and 0 on the edge, in pixels
// (or close to it, for ellipses). `bounds` holds every inside point.
struct Shape {
  std::shared_ptr<const ShapeNode> node;
  Rect bounds;

  // The distance at one point (the canvas evaluates whole rows instead).
  float Distance(Vec2 p) const;
};

Shape Box(Rect r);
Shape RoundedBox(Rect r, float radius);
Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, Vec2 radii);
// Any simple or self-crossing outline (even-odd inside test), at least 3 points.
Shape Polygon(std::vector<Vec2> points);
// A line of `width` with round ends.
Shape Segment(Vec2 a, Vec2 b, float width);
// A thick circular arc about `centre`, from `fromDeg` to `toDeg` (0 = +x, counterclockwise as
// seen on screen, so 90 points up), with round ends.
Shape Arc(Vec2 centre, float radius, float fromDeg, float toDeg, float width);
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
// `a` with `b` cut away.
Shape Subtract(Shape a, Shape b);
// `s` grown by `d` on every side (shrunk when negative).
Shape Offset(Shape s, float d);
// `s` mirrored about the vertical line x = axisX.
Shape MirrorX(Shape s, float axisX);

// Colour from top (at y0) to bottom (at y1), clamped beyond.
struct Gradient {
  Color top, bottom;
  float y0 = 0, y1 = 1;
  Color At(float y) const;
};

class Canvas {
 public:
  // Draws on `image`; shapes are given in units of `scale` pixels (so one recipe draws at any
  // resolution).
  explicit Canvas(Image& image, float scale = 1) : image_(image), scale_(scale) {}

  void Fill(const Shape& s, Color c);
  void Fill(const Shape& s, const Gradient& g);
  // A band of `width` centred on the edge.
  void Stroke(const Shape& s, float width, Color c);
  // A band of `width` just inside the edge (so it never grows the shape).
  void InnerStroke(const Shape& s, float width, Color c);
  // The simple shading of every generated sprite: filled with a top-lit gradient of `c` and
  // rimmed inside by a darker `c`.
  void FillShaded(const Shape& s, Color c, float outline = 1.5f);

  Image& image() { return image_; }
  float scale() const { return scale_; }

 private:
  // Lays each layer's colour at the row's y over every pixel of `bounds` (plus a pixel of soft
  // edge) by its cover of the pixel's distance, the layers in order on each pixel; the distances
  // are exact within `band` of the edge.
  template <typename... Layers>
  void Paint(const Shape& s, const Rect& bounds, float band, const Layers&... layers);

  Image& image_;
  float scale_;
};

// Lays `c` (its alpha times `coverage`) over the pixel.
void Blend(uint32_t& pixel, Color c, float coverage = 1);
Color Unpack(uint32_t pixel);

Color Darker(Color c, float amount);   // towards black by amount 0..1, alpha kept
Color Lighter(Color c, float amount);  // towards white
Color WithAlpha(Color c, float a);
Color Mix(Color a, Color b, float t);
// h in degrees, s and v 0..1.
Color FromHsv(float h, float s, float v, float a = 1);

// FNV-1a: stable across runs and machines (unlike std::hash).
uint64_t StableHash(std::string_view text);
// A pleasant, clearly coloured hue for any key, always the same for the same key.
Color KeyColor(std::string_view key);
// Hash of the image's size and pixels, to compare generated images.
uint64_t ImageHash(const Image& image);

// A drawn image as the sprite `path`, at 100 pixels a unit with its pivot at `pivot` (0..1 of its
// size from the bottom left).
Sprite ToSprite(Image image, std::string_view path, Vec2 pivot = {0.5f, 0.5f});

}  // namespace engine::art
