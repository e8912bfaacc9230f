/*
 * Turns a held press into axes for the engine's input. Grab starts the hold, Drag publishes the
 * axes and moves the handle, and Release undoes both; disabling the widget also releases it.
 */
#include "engine/ui/joystick.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/placement.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

Vec2 Joystick::AxesAt(Vec2 screen, float* radius) const {
  UiRect& r = UiRect::Of(object());
  r.Sync();
  Rect local = r.LocalRect();
  *radius = std::min(local.width, local.height) / 2;
  Vec3 p;
  // An empty rectangle or a placement that cannot be inverted reads as a centred stick.
  if (*radius <= 0 || !Placement::Of(transform()).Unapply(Vec3(screen), &p)) return {};
  Vec2 d = (p.xy() - local.Center()) / *radius;
  float len = d.Length();
  // With radius 50, an offset of (100, 0) gives (2, 0), cut to (1, 0).
  return len > 1 ? d / len : d;
}

void Joystick::Grab(Vec2 screen) {
  held_ = true;
  // Must be read before Drag moves the handle, since Release restores it.
  if (handle != nullptr) handleRest_ = UiRect::Of(*handle).anchoredPosition();
  Drag(screen);
}

void Joystick::Drag(Vec2 screen) {
  if (!held_) return;
  float radius = 0;
  axes_ = AxesAt(screen, &radius);
  engine().input().SetJoystick(axes_);
  if (handle != nullptr) UiRect::Of(*handle).SetAnchoredPosition(handleRest_ + axes_ * radius);
}

void Joystick::Release() {
  if (!held_) return;
  held_ = false;
  axes_ = {};
  engine().input().SetJoystick(std::nullopt);
  if (handle != nullptr) UiRect::Of(*handle).SetAnchoredPosition(handleRest_);
}

void Joystick::OnCreate() { UiRect::Of(object()); }

void Joystick::OnDisable() {
  Release();
  engine().ui().Forget(*this);
}

}  // namespace engine::ui
