/*
 * Turns the stored user message into a toast: the start fills the label and sets the toast going,
 * and each frame then moves the object on.
 */
#include "profile/toast/user_message.h"

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/toast/toast_motion.h"

namespace skirmish::profile {

void UserMessage::OnStart() {
  auto* label = object().GetComponent<engine::ui::Label>();
  // A template without a label has nothing to show.
  if (label == nullptr) {
    engine().Destroy(&object());
    return;
  }
  // Read once, so a later change of the key does not alter this toast.
  label->text = ProfileStore::Of(engine()).GetString(keys::kUserMessage);
  toast::StartToast(*this, *label, speed, direction, fadeTime);
}

void UserMessage::OnUpdate() {
  toast::Rise(transform(), direction, speed, engine().time().deltaTime);
}

}  // namespace skirmish::profile
