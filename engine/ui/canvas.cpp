#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void Canvas::OnCreate() { UiRect::Of(object()); }

void Canvas::OnEnable() {
  engine().ui().AddCanvas(*this);
  UiRect::Of(object()).Sync();  // a root canvas moves over the screen before anyone reads it
}

void Canvas::OnDisable() { engine().ui().RemoveCanvas(*this); }

}  // namespace engine::ui
