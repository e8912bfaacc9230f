/*
 * Draws the sprites of volley pieces in code, from vector shapes in a box 100 units wide, and
 * leaves the generic looks to the engine's effect sprites. MakePieceSprite picks the route, sizes
 * the image from the box height and gives the canvas a scale, so the drawing functions work in box
 * units whatever the pixel size. Each of them paints back to front: later fills cover earlier
 * ones, so the order of calls is part of the picture.
 */
#include "skills/shots/shot_art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/art.h"
#include "engine/assets/art_effect.h"

namespace skirmish::shots::art {

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::art;

// Each shape is drawn in a 100-unit-wide box of this height.
float BoxHeight(PieceShape shape) {
  // A height must cover what its drawing function paints, or the image cuts it off. The dagger's
  // pommel ends at 282 + 13 = 295 of 300.
  switch (shape) {
    case PieceShape::Dagger:
      return 300;
    case PieceShape::Ghost:
      return 120;
    case PieceShape::Flame:
      return 150;
    case PieceShape::Hammer:
      return 200;
    default:
      return 100;
  }
}

// A star of `points` tips about the box's centre, its tips at `outer`, its notches at `inner`.
Shape Star(int points, float outer, float inner) {
  // Tips and notches alternate, starting with a tip straight up. Star(4, 48, 13) has eight corners
  // 45 degrees apart: the first at (50, 2), the next near (59, 41).
  std::vector<Vec2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    const float a = float(i) * 3.14159265f / float(points);
    const float r = i % 2 == 0 ? outer : inner;
    corners.push_back({50 + r * std::sin(a), 50 - r * std::cos(a)});
  }
  return Polygon(std::move(corners));
}

void Shuriken(Canvas& cv, Color c) {
  const Shape body = Subtract(Star(4, 48, 13), Circle({50, 50}, 7));
  // The glow goes down first and widens the body by 2, which just fits: the tips at radius 48
  // leave 2 units to the edge.
  cv.Fill(Offset(body, 2), WithAlpha(Lighter(c, 0.4f), 0.35f));
  cv.FillShaded(body, c, 3);
  // Radius 11 lies between the hole at 7 and the notches at 13, so the rim falls on solid metal.
  cv.Stroke(Circle({50, 50}, 11), 3, WithAlpha(Lighter(c, 0.8f), 0.9f));
}

void Dagger(Canvas& cv, Color c) {
  // Only a quarter of the piece's colour tints the blade, while guard and pommel take it in full.
  const Color steel = Mix({0.82f, 0.84f, 0.88f, 1}, c, 0.25f);
  const Shape blade = Polygon({{50, 4}, {68, 44}, {62, 188}, {38, 188}, {32, 44}});
  cv.FillShaded(blade, steel, 3);
  cv.Fill(Polygon({{50, 10}, {50, 184}, {40, 184}, {36, 46}}), WithAlpha(Color::White(), 0.35f));
  cv.FillShaded(Segment({12, 196}, {88, 196}, 14), c, 3);
  cv.FillShaded(Segment({50, 204}, {50, 268}, 16), Darker(c, 0.45f), 2);
  cv.FillShaded(Circle({50, 282}, 13), c, 2);
}

void Ghost(Canvas& cv, Color c) {
  // The circle spans 12 to 88, the same as the box, so the hood runs into the body without a step.
  Shape body = Union(Circle({50, 44}, 38), Box({12, 44, 76, 60}));
  for (float x : {12.0f, 37.0f, 63.0f, 88.0f})
    body = Subtract(body, Circle({x, 118}, 14));  // the ragged hem
  cv.Fill(Offset(body, 4), WithAlpha(Lighter(c, 0.5f), 0.25f));
  cv.Fill(body, Gradient{WithAlpha(Lighter(c, 0.75f), 0.92f), WithAlpha(c, 0.55f), 10, 110});
  const Color eye = WithAlpha(Darker(c, 0.8f), 0.95f);
  cv.Fill(Ellipse({36, 42}, {7, 11}), eye);
  cv.Fill(Ellipse({64, 42}, {7, 11}), eye);
  cv.Fill(Ellipse({50, 70}, {8, 5}), WithAlpha(eye, 0.7f));
}

void Ghoul(Canvas& cv, Color c) {
  // Seen from above, crawling toward the top of the image: a skull-like head, two clawed arms.
  for (float side : {-1.0f, 1.0f}) {
    // Arms come before the body, whose ellipse then hides the shoulder ends at x 30 and 70.
    cv.FillShaded(Segment({50 + side * 20, 60}, {50 + side * 40, 22}, 12), Darker(c, 0.2f), 2);
    for (float f : {-7.0f, 0.0f, 7.0f})
      cv.Fill(Segment({50 + side * 40, 22}, {50 + side * 40 + f, 8}, 4), Lighter(c, 0.5f));
  }
  cv.FillShaded(Ellipse({50, 62}, {30, 34}), c, 3);
  cv.FillShaded(Circle({50, 40}, 22), Lighter(c, 0.15f), 3);
  const Color eye{1.0f, 0.85f, 0.2f, 1};
  cv.Fill(Circle({41, 36}, 5), eye);
  cv.Fill(Circle({59, 36}, 5), eye);
}

void Flame(Canvas& cv, Color c) {
  // A larger inset gives a smaller tongue inside the first. At 0 the tip is at y 4 and the round
  // base has radius 42; at 14 they are 26.4 and 28.
  auto tongue = [](float inset) {
    return Union(Circle({50, 104}, 42 - inset),
                 Polygon({{50, 4 + inset * 1.6f}, {90 - inset, 98}, {10 + inset, 98}}));
  };
  cv.Fill(Offset(tongue(0), 3), WithAlpha(c, 0.3f));
  cv.Fill(tongue(0), Gradient{Lighter(c, 0.3f), Darker(c, 0.2f), 10, 146});
  cv.Fill(tongue(14), Gradient{Lighter(c, 0.7f), Lighter(c, 0.35f), 30, 140});
  cv.Fill(Circle({50, 112}, 14), WithAlpha(Color::White(), 0.8f));
}

void Rock(Canvas& cv, Color c) {
  const Shape boulder =
      Polygon({{30, 8}, {70, 6}, {94, 34}, {90, 74}, {62, 94}, {24, 92}, {6, 62}, {10, 26}});
  cv.FillShaded(boulder, c, 3);
  cv.Fill(Polygon({{30, 14}, {62, 12}, {44, 36}}), WithAlpha(Lighter(c, 0.5f), 0.5f));
  cv.Stroke(Segment({40, 60}, {64, 74}, 1), 3, WithAlpha(Darker(c, 0.5f), 0.8f));
}

void Hammer(Canvas& cv, Color c) {
  // The handle starts at y 60, inside the head that ends at 64, so the head painted next covers
  // the joint.
  cv.FillShaded(Segment({50, 60}, {50, 192}, 14), Mix({0.55f, 0.38f, 0.22f, 1}, c, 0.2f), 2);
  const Shape head = RoundedBox({8, 8, 84, 56}, 8);
  cv.Fill(Offset(head, 4), WithAlpha(Lighter(c, 0.6f), 0.4f));
  cv.FillShaded(head, c, 3);
  cv.Fill(Box({14, 14, 72, 10}), WithAlpha(Color::White(), 0.45f));
}

void Chakram(Canvas& cv, Color c) {
  // Notches at 38 and a hole of 26 leave an unbroken band 12 wide, which carries the bright line
  // at 31.
  const Shape ring = Subtract(Star(8, 49, 38), Circle({50, 50}, 26));
  cv.FillShaded(ring, c, 3);
  cv.Stroke(Circle({50, 50}, 31), 3, WithAlpha(Lighter(c, 0.7f), 0.9f));
}

EffectShape EngineShape(PieceShape shape) {
  switch (shape) {
    case PieceShape::Arrow:
      return EffectShape::Arrow;
    case PieceShape::Wave:
      return EffectShape::WaveArc;
    case PieceShape::Shard:
      return EffectShape::Shard;
    case PieceShape::Bolt:
      return EffectShape::Bolt;
    case PieceShape::Ring:
      return EffectShape::Ring;
    // Orb itself lands here. The shapes drawn in this file do not, since the caller sends on only
    // those from Arrow onward.
    default:
      return EffectShape::Orb;
  }
}

}  // namespace

engine::Sprite MakePieceSprite(PieceShape shape, Color colour, int size) {
  // Relies on the enum's order: a newly drawn shape must stand before Arrow and needs a case in
  // the switch below, or its image stays blank.
  if (shape >= PieceShape::Arrow) return MakeEffectSprite(EngineShape(shape), colour, size);
  size = std::max(size, 1);
  const float h = BoxHeight(shape);
  // A dagger of size 96 gets a scale of 0.32 and an image of 32 x 96. The lower bound of 1 keeps a
  // tiny dagger's width from rounding to 0.
  const float scale = float(size) / std::max(100.0f, h);  // the longer side becomes `size`
  auto image = std::make_shared<engine::Image>(std::max(1, int(std::lround(100 * scale))),
                                               std::max(1, int(std::lround(h * scale))));
  Canvas cv(*image, scale);
  switch (shape) {
    case PieceShape::Shuriken:
      Shuriken(cv, colour);
      break;
    case PieceShape::Dagger:
      Dagger(cv, colour);
      break;
    case PieceShape::Ghost:
      Ghost(cv, colour);
      break;
    case PieceShape::Flame:
      Flame(cv, colour);
      break;
    case PieceShape::Ghoul:
      Ghoul(cv, colour);
      break;
    case PieceShape::Rock:
      Rock(cv, colour);
      break;
    case PieceShape::Hammer:
      Hammer(cv, colour);
      break;
    case PieceShape::Chakram:
      Chakram(cv, colour);
      break;
    default:
      break;
  }
  engine::Sprite sprite;
  sprite.image = std::move(image);
  return sprite;
}

}  // namespace skirmish::shots::art
