/*
 * Makes sure that a label's object has a rectangle on creation.
 */
#include "engine/ui/label.h"

#include "engine/ui/ui_rect.h"

namespace engine::ui {

void Label::OnCreate() { UiRect::Of(object()); }

}  // namespace engine::ui
