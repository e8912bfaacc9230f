/*
 * Turns a shape kind, a colour and a label into a square icon. The outline is defined in a
 * 100-unit box and scaled to the image, then shaded, bevelled and labelled in that order. The
 * label works directly in image pixels and needs only the finished image, which is why it can also
 * be applied separately.
 */
#include "engine/assets/art_icon.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/art.h"
#include "engine/assets/art_text.h"

namespace engine::art {

namespace {

// The outline of each kind in a 100 x 100 box.
Shape Outline(IconShape kind) {
  switch (kind) {
    case IconShape::RoundedSquare:
      return RoundedBox({4, 4, 92, 92}, 18);
    case IconShape::Circle:
      return Circle({50, 50}, 46);
    case IconShape::Diamond:
      return Polygon({{50, 3}, {97, 50}, {50, 97}, {3, 50}});
    case IconShape::Hexagon: {
      std::vector<Vec2> pts;
      // Corners at 30, 90, 150, 210, 270 and 330 degrees: the 90 and 270 ones put a point at the
      // bottom and the top.
      for (int i = 0; i < 6; ++i) {
        float a = (60.0f * float(i) + 30.0f) * kDegToRad;
        pts.push_back({50 + 46 * std::cos(a), 50 + 46 * std::sin(a)});
      }
      return Polygon(std::move(pts));
    }
    case IconShape::Shield:
      // The two parts overlap between y = 40 and 54, so no seam shows at the join.
      return Union(RoundedBox({8, 4, 84, 50}, 10),
                   Polygon({{8, 40}, {92, 40}, {88, 66}, {50, 97}, {12, 66}}));
  }
  return RoundedBox({4, 4, 92, 92}, 18);
}

}  // namespace

Sprite MakeShapeSprite(IconShape kind, int size, Color colour, std::string_view label) {
  size = std::max(size, 1);
  auto image = std::make_shared<Image>(size, size);
  const float scale = float(size) / 100.0f;
  Canvas canvas(*image, scale);
  Shape shape = Outline(kind);
  canvas.FillShaded(shape, colour, 4);
  // A light band just inside the dark rim reads as a bevel at icon sizes.
  canvas.InnerStroke(Offset(std::move(shape), -4), 3, WithAlpha(Lighter(colour, 0.55f), 0.6f));
  DrawShapeLabel(*image, colour, label);
  Sprite sprite;
  sprite.image = std::move(image);
  return sprite;
}

void DrawShapeLabel(Image& icon, Color colour, std::string_view label) {
  if (label.empty()) return;
  const int size = icon.width;
  TextStyle style;
  style.pixelSize = std::max(1, int(std::lround(size * 0.34f)));
  // An icon of 96 allows shrinking to 8 pixels, one of 30 to 5; below 6 the division gives 0 and
  // the outer maximum lifts it to 1.
  style.minPixelSize = std::max(1, std::min(8, size / 6));
  style.shadow = WithAlpha(Darker(colour, 0.8f), 0.9f);
  Rect box{size * 0.12f, size * 0.2f, size * 0.76f, size * 0.6f};
  DrawText(icon, label, box, style);
}

}  // namespace engine::art
