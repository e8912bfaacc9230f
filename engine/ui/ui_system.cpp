/*
 * Turns the frame's pointer and text input into calls on widgets. ProcessInput asks HitTest which
 * handler a new press reaches, remembers it in pressed_, focused_ or joystick_, and in later
 * frames drags, releases, clicks or types through those pointers. They are not owned, so Forget or
 * Clear has to drop them before a widget goes away.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_walk.h"

namespace engine {

namespace {

template <typename T>
T* Enabled(const Object& o) {
  T* t = o.GetComponent<T>();
  // A disabled handler counts as missing, so HitTest's climb goes on to the parent.
  return t != nullptr && t->enabled() ? t : nullptr;
}

}  // namespace

void UiSystem::AddCanvas(const ui::Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
    canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(const ui::Canvas& canvas) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
}

void UiSystem::Forget(const Component& widget) {
  if (pressed_ == &widget) pressed_ = nullptr;
  if (focused_ == &widget) focused_ = nullptr;
  if (joystick_ == &widget) joystick_ = nullptr;
}

void UiSystem::Focus(ui::InputField* field) {
  // Focusing the same field again leaves the time alone, so the caret's blink does not restart.
  if (field != focused_) focusedSince_ = engine_.time().realtime;
  focused_ = field;
}

void UiSystem::Clear() {
  canvases_.clear();
  pressed_ = nullptr;
  focused_ = nullptr;
  joystick_ = nullptr;
}

std::vector<const ui::Canvas*> UiSystem::CanvasesInDrawOrder() const {
  std::vector<const ui::Canvas*> order = canvases_;
  std::stable_sort(order.begin(), order.end(), [](const ui::Canvas* a, const ui::Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->object().id() < b->object().id();
  });
  return order;
}

UiHit UiSystem::HitTest(Vec2 screen) const {
  // Later nodes are drawn over earlier ones: the last one under the point is the topmost.
  ui::UiNode top;
  ui::WalkCanvases(*this, [&](const ui::UiNode& n) {
    if (n.takesPresses && n.ContainsScreenPoint(screen)) top = n;
  });
  if (top.object == nullptr) return {};
  UiHit hit;
  hit.target = top.object;
  for (Object* o = top.object; o != nullptr; o = o->parent()) {
    if ((hit.button = Enabled<ui::Button>(*o))) break;
    if ((hit.field = Enabled<ui::InputField>(*o))) break;
    if ((hit.joystick = Enabled<ui::Joystick>(*o))) break;
    // Tested after the handlers, so one on the canvas object itself still counts.
    if (o == &top.canvas->object()) break;  // presses do not leave their canvas
  }
  return hit;
}

void UiSystem::ProcessInput() {
  Input& in = engine_.input();
  std::optional<UiHit> pressHit;
  if (in.PointerDown()) {
    pressHit = HitTest(in.PointerPosition());
    const UiHit& hit = *pressHit;
    Focus(hit.field);
    if (pressed_ != nullptr) pressed_->SetPressed(false);
    // A button that is not interactable still absorbs the press, but it is not held and so cannot
    // click on release.
    pressed_ = hit.button != nullptr && hit.button->interactable ? hit.button : nullptr;
    if (pressed_ != nullptr) pressed_->SetPressed(true);
    if (joystick_ != nullptr) joystick_->Release();
    joystick_ = hit.joystick;
    if (joystick_ != nullptr) joystick_->Grab(in.PointerPosition());
  } else if (joystick_ != nullptr && in.PointerHeld()) {
    joystick_->Drag(in.PointerPosition());
  }

  // Not an else: a press and release within one frame must pass through both blocks.
  if (!in.PointerHeld()) {
    // The member is cleared before the call, so code run by the widget already sees nothing held.
    if (ui::Joystick* j = std::exchange(joystick_, nullptr)) j->Release();
    if (ui::Button* b = std::exchange(pressed_, nullptr)) {
      b->SetPressed(false);
      // Pressed and released in one frame: the same point, the same hit.
      if (in.PointerUp() &&
          (pressHit ? pressHit->button : HitTest(in.PointerPosition()).button) == b)
        b->Click();
    }
  }

  // After the click: a handler may have switched the field off (it is then forgotten).
  if (focused_ != nullptr) focused_->ApplyTyping(in);
}

}  // namespace engine
