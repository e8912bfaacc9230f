// Draws a sprite in the world. The sprite's rectangle (its pixel size over pixelsPerUnit, placed
// by its pivot) goes through the object's full world transform, so rotations about x or y
// foreshorten it and a negative scale mirrors it. Lower sortingOrder draws first; equal orders
// draw in creation order.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  std::shared_ptr<const Sprite> sprite;
  Color color = Color::White();  // multiplies the sprite's pixels, alpha included
  int sortingOrder = 0;
  // Mirror the sprite about its pivot, as a scale of -1 on that axis would.
  bool flipX = false;
  bool flipY = false;

  std::string TypeName() const override { return "SpriteRenderer"; }

  // The sprite at an asset path. An unknown path leaves no sprite (nothing is drawn), reports
  // the path on stderr and returns false.
  bool SetSprite(std::string_view path);
};

}  // namespace engine
