/*
 * Walks the widgets of the live canvases in drawing order and hands each visited object to a
 * callback with its size, pivot and screen placement. WalkCanvases starts from the active
 * canvases, and WalkChildren recurses depth first, so a parent comes before its children and
 * earlier siblings before later ones. Layout frames and placements are passed down from parent to
 * child.
 */
#include "engine/ui/ui_walk.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

// What the walk needs of an object, in one pass over its components.
struct Parts {
  const UiRect* rect = nullptr;
  bool hasCanvas = false;
  bool liveCanvas = false;
  bool takesPresses = false;
};

Parts PartsOf(const Object& o) {
  Parts p;
  for (auto& c : o.components()) {
    auto* w = ComponentAs<const Widget>(*c);
    if (w == nullptr) continue;
    switch (w->kind()) {
      case Widget::Kind::Rect:
        if (p.rect == nullptr) p.rect = static_cast<const UiRect*>(w);
        break;
      case Widget::Kind::Canvas:
        p.hasCanvas = true;
        // A disabled canvas still counts for hasCanvas, which helps decide the screen root, but
        // its widgets are walked with the surrounding canvas.
        p.liveCanvas = p.liveCanvas || w->enabled();
        break;
      default:
        p.takesPresses = p.takesPresses || (w->enabled() && w->TakesPresses());
        break;
    }
  }
  return p;
}

void WalkChildren(const Object& parent, const UiNode& parentNode, const UiRect::Frame& frame,
                  bool parentHasRect, const std::function<void(const UiNode&)>& visit) {
  for (Object* child : parent.children()) {
    if (!child->activeInHierarchy()) continue;
    Parts parts = PartsOf(*child);
    if (parts.liveCanvas) continue;  // walked as a canvas of its own
    UiNode node;
    node.object = child;
    node.canvas = parentNode.canvas;
    node.takesPresses = parts.takesPresses;
    // Without a UiRect the object is a zero-sized area, so its children lay out around a single
    // point.
    UiRect::Frame childFrame{{0, 0}, kCentre};
    if (parts.rect != nullptr) {
      bool root = parts.hasCanvas && !parentHasRect;
      // Must come before the placement below, since it may move the transform that the placement
      // reads.
      parts.rect->SyncIn(frame, root);
      node.size = parts.rect->SizeIn(frame, root);
      node.pivot = root ? kCentre : parts.rect->pivot();
      childFrame = parts.rect->ChildFrame(node.size, root);
    }
    node.placement = parentNode.placement.Then(child->transform());
    visit(node);
    WalkChildren(*child, node, childFrame, parts.rect != nullptr, visit);
  }
}

}  // namespace

bool UiNode::ContainsScreenPoint(Vec2 screen) const {
  Vec3 local;
  if (!placement.Unapply(Vec3(screen), &local)) return false;
  // Compared in the widget's own space, so a rotated widget is tested by its real outline and not
  // by its screen bounds.
  return LocalRect().Contains(local.xy());
}

void WalkCanvases(const UiSystem& ui, const std::function<void(const UiNode&)>& visit) {
  for (const Canvas* canvas : ui.CanvasesInDrawOrder()) {
    Object& o = canvas->object();
    if (!canvas->IsActiveAndEnabled()) continue;
    Parts parts = PartsOf(o);
    UiNode node;
    node.object = &o;
    node.canvas = canvas;
    node.takesPresses = parts.takesPresses;
    UiRect::Frame frame{{0, 0}, kCentre};
    if (parts.rect != nullptr) {
      // A nested canvas may have ancestors this walk has not visited yet, so the full Sync updates
      // them too.
      parts.rect->Sync();
      bool root = parts.rect->IsScreenRoot();
      node.size = parts.rect->SizeIn(root ? UiRect::Frame{} : parts.rect->ParentFrame(), root);
      node.pivot = root ? kCentre : parts.rect->pivot();
      frame = parts.rect->ChildFrame(node.size, root);
    }
    node.placement = Placement::Of(o.transform());
    visit(node);
    WalkChildren(o, node, frame, parts.rect != nullptr, visit);
  }
}

}  // namespace engine::ui
