#include "engine/ui/button.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void Button::Click() {
  if (!interactable || !IsActiveAndEnabled()) return;
  // A handler may add or remove handlers, or end the scene: run over a copy.
  std::vector<std::function<void()>> handlers = handlers_;
  // A handler that throws ends its own run only; the button stays usable.
  for (auto& h : handlers) {
    try {
      h();
    } catch (...) {
      engine().ContainError(*this, "a click handler", std::current_exception(), false);
    }
  }
}

Color Button::CurrentTint() const {
  if (!interactable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

void Button::OnCreate() { UiRect::Of(object()); }

void Button::OnDisable() {
  pressed_ = false;
  engine().ui().Forget(*this);
}

}  // namespace engine::ui
