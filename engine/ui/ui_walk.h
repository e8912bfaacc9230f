// The widget trees of the live canvases in draw order: canvases by sortingOrder (then creation
// order), and within one canvas each object before its children, children in index order. Each
// rectangle is laid out on the way down, so the walk costs one visit per object. A canvas met
// inside another's tree is skipped there and walked as a canvas of its own.
#pragma once

#include <functional>

#include "engine/render/placement.h"
#include "engine/ui/ui_rect.h"

namespace engine {
class Object;
class UiSystem;
}  // namespace engine

namespace engine::ui {

class Canvas;

struct UiNode {
  Object* object = nullptr;
  const Canvas* canvas = nullptr;  // the canvas being walked
  Placement placement;             // in logical screen units
  Vec2 size{};                     // the rectangle in the object's own space...
  Vec2 pivot{0.5f, 0.5f};          // ...with the pivot at the origin
  bool takesPresses = false;       // an enabled part of the object takes pointer presses

  Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
  bool ContainsScreenPoint(Vec2 screen) const;
};

void WalkCanvases(const UiSystem& ui, const std::function<void(const UiNode&)>& visit);

}  // namespace engine::ui
