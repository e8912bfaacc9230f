#include "menu/toast/user_message_skill.h"

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "menu/toast/toast_motion.h"

namespace skirmish::menu {

void UserMessageSkill::OnStart() {
  auto* label = object().GetComponent<engine::ui::Label>();
  // A template without a label has nothing to show.
  if (label == nullptr) {
    engine().Destroy(&object());
    return;
  }
  toast::StartToast(*this, *label, speed, direction, fadeTime);
}

void UserMessageSkill::OnUpdate() {
  toast::Rise(transform(), direction, speed, engine().time().deltaTime);
}

}  // namespace skirmish::menu
