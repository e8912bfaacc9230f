#include "engine/ui/layout_check.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/screen.h"
#include "engine/render/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_walk.h"

namespace engine::ui {

namespace {

// Less than this much of a screen unit over an edge is rounding, not a fault.
constexpr float kSlack = 1;

Rect ScreenBounds(const UiNode& node) {
  Rect r = node.LocalRect();
  const Vec2 corners[] = {
      {r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 c : corners) {
    Vec2 s = node.placement.Apply(Vec3(c)).xy();
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Overlap(const Rect& a, const Rect& b) {
  float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > kSlack && h > kSlack;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

bool IsAncestor(const Object* maybe, const Object* of) {
  for (const Object* o = of->parent(); o != nullptr; o = o->parent())
    if (o == maybe) return true;
  return false;
}

template <typename T>
const T* Enabled(const Object& o) {
  const T* c = o.GetComponent<T>();
  return c != nullptr && c->enabled() ? c : nullptr;
}

struct Interactive {
  const Object* object;
  Rect bounds;
};

}  // namespace

std::string ObjectPath(const Object& object) {
  std::string path = object.name();
  for (const Object* o = object.parent(); o != nullptr; o = o->parent())
    path = o->name() + "/" + path;
  return path;
}

std::vector<LayoutFault> CheckLayout(Engine& engine) {
  std::vector<LayoutFault> faults;
  std::vector<Interactive> interactive;
  const Vec2 size = LogicalScreenSize(engine);
  const Rect screen{0, 0, size.x, size.y};
  WalkCanvases(engine.ui(), [&](const UiNode& node) {
    const Object& o = *node.object;
    Rect bounds = ScreenBounds(node);
    if (const Label* label = Enabled<Label>(o); label != nullptr && !label->text.empty()) {
      const TextLayout& laid =
          LayOutText(label->text, {label->fontSize, label->minFontSize, label->bold, label->wrap},
                     node.size.x, node.size.y);
      if (!laid.fits)
        faults.push_back({"text overflows: " + ObjectPath(o),
                          "\"" + label->text + "\" needs " + std::to_string(laid.width) + " x " +
                              std::to_string(laid.height) + " at size " +
                              std::to_string(laid.fontSize) + ", has " +
                              std::to_string(int(node.size.x)) + " x " +
                              std::to_string(int(node.size.y))});
      if (!Inside(bounds, screen))
        faults.push_back(
            {"off the screen: " + ObjectPath(o), "at " + std::to_string(int(bounds.x)) + ", " +
                                                     std::to_string(int(bounds.y)) + " size " +
                                                     std::to_string(int(bounds.width)) + " x " +
                                                     std::to_string(int(bounds.height))});
    }
    if (node.takesPresses && (Enabled<Button>(o) != nullptr || Enabled<InputField>(o) != nullptr ||
                              Enabled<Joystick>(o) != nullptr)) {
      for (const Interactive& other : interactive)
        if (Overlap(bounds, other.bounds) && !IsAncestor(other.object, &o) &&
            !IsAncestor(&o, other.object))
          faults.push_back({"overlap: " + ObjectPath(*other.object) + " and " + ObjectPath(o), ""});
      interactive.push_back({&o, bounds});
    }
  });
  return faults;
}

}  // namespace engine::ui
