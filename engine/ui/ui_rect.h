// The layout rectangle of a widget, placed relative to its parent's rectangle:
//   - the anchors (anchorMin, anchorMax, 0..1 of the parent's rectangle) mark a reference area
//     in the parent; equal anchors make it a point;
//   - the rectangle's size is the anchor area's size plus sizeDelta;
//   - its pivot (0..1 of its own rectangle) sits at anchoredPosition from the anchor reference
//     point (the point of the anchor area at the pivot's fraction).
// A root canvas (a Canvas on an object with no UiRect parent) covers the whole logical screen,
// centred on it. Units are logical screen units.
//
// The object's Transform holds the result: its local position is the pivot's place in the
// parent's space, so a widget's world position is its pivot on the screen (the rectangle's
// centre for the default pivot). The two stay in step both ways: the setters below move the
// transform at once, and a move made through the transform (Translate, SetPosition, a re-parent)
// is read back into anchoredPosition at the next sync. Scale and rotation come from the
// transform and apply about the pivot. A UiRect with no parent lays out against the screen with
// its origin at the bottom left, so a widget created at (385, 600, 0) shows there.
#pragma once

#include <string>

#include "engine/math/vec.h"
#include "engine/ui/widget.h"

namespace engine {
class Object;
}

namespace engine::ui {

// An axis-aligned rectangle: its bottom-left corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};

class UiRect : public Widget {
 public:
  // What a rectangle lays itself out in: the parent's size and pivot, in the parent's space.
  struct Frame {
    Vec2 size{};
    Vec2 pivot{0.5f, 0.5f};
  };

  std::string TypeName() const override { return "UiRect"; }
  Kind kind() const override { return Kind::Rect; }

  // The object's UiRect, added when it has none. Widgets call this when they first go live; a
  // builder that sets layout adds its UiRect first (or calls this) so it is never doubled.
  static UiRect& Of(Object& object);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const;

  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);

  // Size of the rectangle in its own (unscaled) units.
  Vec2 Size() const;
  // The rectangle in its own space, the pivot at the origin.
  Rect LocalRect() const;
  // The rectangle's bounds on the logical screen (origin bottom left), after every scale and
  // rotation up the hierarchy.
  Rect ScreenRect() const;
  bool ContainsScreenPoint(Vec2 screen) const;

  // Brings this rectangle and its ancestors' into step with their transforms (done by every
  // getter above; game code rarely needs it).
  void Sync() const;

  // ---- For the layout walk (the UI system and the renderer) ----
  bool IsScreenRoot() const;
  Frame ParentFrame() const;
  // Size and place within a known parent frame, without looking up the hierarchy; `root` says
  // whether this is a screen root (see IsScreenRoot).
  Vec2 SizeIn(const Frame& parent, bool root) const;
  void SyncIn(const Frame& parent, bool root) const;
  // What this rectangle's children lay out in.
  Frame ChildFrame(Vec2 ownSize, bool root) const;

 private:
  Vec2 AnchorReference(const Frame& parent) const;
  void AfterChange();
  void RelayoutChildren();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 anchoredPosition_{};
  // What the last sync wrote, to tell a move made through the transform from a stale one.
  mutable Vec2 lastLocal_{};
  mutable const Object* lastParent_ = nullptr;
  mutable bool synced_ = false;
};

}  // namespace engine::ui
