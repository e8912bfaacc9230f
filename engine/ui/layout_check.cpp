#include "engine/ui/layout_check.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/screen.h"
#include "engine/render/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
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

// A label's text as drawn: its laid-out lines within the box, by the alignment, centred
// vertically and clipped to the box, in screen units.
struct DrawnText {
  const Object* object;
  Rect bounds;
};
// A picture as drawn: its sprite fitted to the box when it keeps its proportions.
struct DrawnPicture {
  const Object* object;
  Rect bounds;
};

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect TextRect(const UiNode& node, const Label& label, const TextLayout& laid) {
  const Rect box = node.LocalRect();
  const float w = float(laid.width), h = float(laid.height);
  const float x = label.alignment == TextAlign::Left     ? box.x
                  : label.alignment == TextAlign::Center ? box.x + (box.width - w) / 2
                                                         : box.x + box.width - w;
  const Vec2 a = node.placement.Apply(Vec3(x, box.y + (box.height - h) / 2, 0)).xy();
  const Vec2 b = node.placement.Apply(Vec3(x + w, box.y + (box.height + h) / 2, 0)).xy();
  const Rect drawn{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                   std::abs(b.y - a.y)};
  return Intersection(drawn, ScreenBounds(node));
}

// Nothing of an image shows: fully transparent, or a fill that is empty.
bool ShowsNothing(const Image& image) {
  return image.color.a <= 0.02f ||
         (image.fillMethod != FillMethod::None && image.fillAmount() <= 0);
}

Rect PictureRect(const UiNode& node, const Image& image) {
  Rect r = ScreenBounds(node);
  if (!image.preserveAspect || !image.sprite || r.width <= 0 || r.height <= 0) return r;
  const Vec2 px = image.sprite->SizeInPixels();
  if (px.x <= 0 || px.y <= 0) return r;
  const float aspect = px.x / px.y;
  if (r.width / r.height > aspect) {
    const float w = r.height * aspect;
    r.x += (r.width - w) / 2;
    r.width = w;
  } else {
    const float h = r.width / aspect;
    r.y += (r.height - h) / 2;
    r.height = h;
  }
  return r;
}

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
  std::vector<DrawnText> texts;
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
      if (label->color.a > 0.02f && laid.fontSize > 0)
        texts.push_back({&o, TextRect(node, *label, laid)});
      if (!Inside(bounds, screen))
        faults.push_back(
            {"off the screen: " + ObjectPath(o), "at " + std::to_string(int(bounds.x)) + ", " +
                                                     std::to_string(int(bounds.y)) + " size " +
                                                     std::to_string(int(bounds.width)) + " x " +
                                                     std::to_string(int(bounds.height))});
    }
    // A picture drawn after a text and over part of it hides that part. One that covers the
    // whole text is an overlay (a loading screen, an opened panel) and hides it on purpose.
    const bool overlay = node.canvas != nullptr && node.canvas->overlay;
    if (const Image* image = Enabled<Image>(o);
        image != nullptr && !overlay && !ShowsNothing(*image)) {
      const Rect picture = PictureRect(node, *image);
      for (const DrawnText& text : texts) {
        if (text.object == &o || IsAncestor(&o, text.object)) continue;
        if (!Overlap(picture, text.bounds) || Inside(text.bounds, picture)) continue;
        const Rect hidden = Intersection(picture, text.bounds);
        faults.push_back(
            {"picture over text: " + ObjectPath(o) + " over " + ObjectPath(*text.object),
             "hides " + std::to_string(int(hidden.width)) + " x " +
                 std::to_string(int(hidden.height)) + " of the text's " +
                 std::to_string(int(text.bounds.width)) + " x " +
                 std::to_string(int(text.bounds.height))});
      }
      // A text covered whole is out of sight: what is drawn over it later hides nothing more.
      std::erase_if(texts, [&](const DrawnText& text) {
        return text.object != &o && !IsAncestor(&o, text.object) && Inside(text.bounds, picture);
      });
    }
    // A field's line of text (or its placeholder) must fit the field's height, or it is cut.
    if (const InputField* field = Enabled<InputField>(o); field != nullptr) {
      const std::string shown = field->text().empty() ? field->placeholder : field->DisplayText();
      if (!shown.empty()) {
        const TextLayout& laid = LayOutText(shown, {field->fontSize, 0, false, false}, 1e6f, 1e6f);
        if (float(laid.height) > node.size.y + kSlack)
          faults.push_back({"text cut by its box: " + ObjectPath(o),
                            "a line needs " + std::to_string(laid.height) + ", has " +
                                std::to_string(int(node.size.y))});
      }
    }
    // A widget under a picture that takes presses and covers it whole (a modal panel's shade)
    // cannot be tapped any more: what is drawn later is not in its way.
    if (const Image* image = Enabled<Image>(o); image != nullptr && image->raycastTarget)
      std::erase_if(interactive, [&](const Interactive& below) {
        return Inside(below.bounds, bounds) && !IsAncestor(below.object, &o);
      });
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
