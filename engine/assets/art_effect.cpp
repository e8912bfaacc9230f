/*
 * Paints one effect picture from simple shapes and hands it back as a sprite. MakeEffectSprite
 * takes the box height of the kind, derives the scale from box units to pixels, allocates the
 * image and lets one painter draw through a Canvas bound to it. The painters work in box units and
 * never see the pixel size. They lay colour from back to front, so the order of their calls
 * decides what stays visible.
 */
#include "engine/assets/art_effect.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/art.h"

namespace engine::art {

namespace {

// Each kind is drawn in a 100-unit-wide box of this height (in the same units).
float BoxHeight(EffectShape kind) {
  switch (kind) {
    case EffectShape::Bolt:
      return 200;
    case EffectShape::Arrow:
      return 400;
    case EffectShape::Shard:
      return 300;
    case EffectShape::WaveArc:
    case EffectShape::Puddle:
      return 50;
    default:
      return 100;
  }
}

Color Glow(Color c, float a) { return WithAlpha(Lighter(c, 0.3f), a); }

void Orb(Canvas& cv, Color c) {
  // Radii 48, 42, 36 and 30 with alpha 0.12, 0.2, 0.28 and 0.36: the discs overlap, so the glow
  // builds up towards the centre.
  for (int i = 0; i < 4; ++i)
    cv.Fill(Circle({50, 50}, 48 - 6.0f * float(i)), Glow(c, 0.12f + 0.08f * float(i)));
  cv.Fill(Circle({50, 50}, 24), Gradient{Lighter(c, 0.55f), c, 26, 74});
  cv.Fill(Circle({50, 50}, 11), WithAlpha(Lighter(c, 0.85f), 0.9f));
  cv.Fill(Circle({42, 42}, 5), WithAlpha(Color::White(), 0.8f));
}

void Bolt(Canvas& cv, Color c) {
  const std::vector<Vec2> path{{58, 16}, {30, 82}, {62, 96}, {38, 184}};
  // Each pass covers the whole path before the next starts; in one shared loop the glow of a later
  // segment would tint the core of an earlier one at their joint.
  for (size_t i = 0; i + 1 < path.size(); ++i)
    cv.Fill(Segment(path[i], path[i + 1], 26), Glow(c, 0.3f));
  for (size_t i = 0; i + 1 < path.size(); ++i) cv.Fill(Segment(path[i], path[i + 1], 13), c);
  for (size_t i = 0; i + 1 < path.size(); ++i)
    cv.Fill(Segment(path[i], path[i + 1], 5), WithAlpha(Lighter(c, 0.85f), 0.95f));
}

void Arrow(Canvas& cv, Color c) {
  const Color wood{0.55f, 0.38f, 0.22f, 1};
  // The shaft starts at y = 60, just above the head's notch at 62, so the head painted over it
  // leaves no gap.
  cv.FillShaded(Segment({50, 60}, {50, 360}, 12), Mix(wood, c, 0.25f), 3);
  cv.FillShaded(Polygon({{50, 4}, {92, 80}, {50, 62}, {8, 80}}),
                Mix({0.8f, 0.82f, 0.86f, 1}, c, 0.4f), 4);
  for (float side : {-1.0f, 1.0f}) {
    Shape vane = Polygon({{50, 300}, {50 + side * 44, 340}, {50 + side * 44, 396}, {50, 360}});
    cv.FillShaded(vane, c, 3);
  }
}

void Ring(Canvas& cv, Color c) {
  cv.Stroke(Circle({50, 50}, 38), 20, Glow(c, 0.3f));
  cv.Stroke(Circle({50, 50}, 38), 10, c);
  cv.Stroke(Circle({50, 50}, 38), 3, WithAlpha(Lighter(c, 0.85f), 0.9f));
}

void WaveArc(Canvas& cv, Color c) {
  // A wide arc about a centre below the box, so it bulges upwards with round tips.
  auto band = [](float width) { return Arc({50, 75}, 62, 50, 130, width); };
  cv.Fill(band(24), Glow(c, 0.3f));
  cv.Fill(band(14), Gradient{Lighter(c, 0.4f), c, 6, 34});
  cv.Fill(band(4), WithAlpha(Lighter(c, 0.85f), 0.9f));
}

void Puddle(Canvas& cv, Color c) {
  // One union painted once keeps the translucency even; separate fills would show denser patches
  // where the blobs overlap.
  Shape pool =
      Union(Ellipse({50, 26}, {44, 18}),
            Union(Circle({22, 20}, 14), Union(Circle({74, 30}, 15), Circle({46, 36}, 12))));
  cv.Fill(pool, WithAlpha(c, 0.7f));
  cv.InnerStroke(pool, 3, WithAlpha(Darker(c, 0.4f), 0.8f));
  cv.Fill(Ellipse({34, 18}, {9, 3.5f}), WithAlpha(Color::White(), 0.45f));
  cv.Fill(Ellipse({66, 26}, {6, 2.5f}), WithAlpha(Color::White(), 0.35f));
}

void Shard(Canvas& cv, Color c) {
  Shape crystal = Polygon({{50, 4}, {94, 110}, {50, 296}, {6, 110}});
  cv.Fill(Offset(crystal, 2), Glow(c, 0.3f));
  cv.FillShaded(crystal, c, 3);
  cv.Fill(Polygon({{50, 10}, {50, 290}, {12, 110}}),
          WithAlpha(Lighter(c, 0.7f), 0.45f));  // lit facet
}

}  // namespace

Sprite MakeEffectSprite(EffectShape kind, Color element, int size) {
  size = std::max(size, 1);
  const float h = BoxHeight(kind);
  // Arrow at size 120: 120 / 400 = 0.3, giving 30 x 120. WaveArc: 120 / 100 = 1.2, giving 120 x
  // 60. A tiny size can round a side to 0, hence the minimum of one pixel.
  const float scale = float(size) / std::max(100.0f, h);  // the longer side becomes `size`
  auto image = std::make_shared<Image>(std::max(1, int(std::lround(100 * scale))),
                                       std::max(1, int(std::lround(h * scale))));
  Canvas cv(*image, scale);
  switch (kind) {
    case EffectShape::Orb:
      Orb(cv, element);
      break;
    case EffectShape::Bolt:
      Bolt(cv, element);
      break;
    case EffectShape::Arrow:
      Arrow(cv, element);
      break;
    case EffectShape::Ring:
      Ring(cv, element);
      break;
    case EffectShape::WaveArc:
      WaveArc(cv, element);
      break;
    case EffectShape::Puddle:
      Puddle(cv, element);
      break;
    case EffectShape::Shard:
      Shard(cv, element);
      break;
  }
  Sprite sprite;
  sprite.image = std::move(image);
  return sprite;
}

}  // namespace engine::art
