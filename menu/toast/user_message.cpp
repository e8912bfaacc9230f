/*
 * Copies the stored message into the toast's label, hands over to the start shared by both toasts,
 * and from then on rises with the speed and direction that start has set.
 */
#include "menu/toast/user_message.h"

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "menu/toast/toast_motion.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::menu {

void UserMessage::OnStart() {
  auto* label = object().GetComponent<engine::ui::Label>();
  // A template without a label has nothing to show.
  if (label == nullptr) {
    engine().Destroy(&object());
    return;
  }
  // Read at start rather than at creation: two toasts created before either starts both show the
  // text stored last.
  label->text = profile::ProfileStore::Of(engine()).GetString(profile::keys::kUserMessage);
  toast::StartToast(*this, *label, speed, direction, fadeTime);
}

void UserMessage::OnUpdate() {
  toast::Rise(transform(), direction, speed, engine().time().deltaTime);
}

}  // namespace skirmish::menu
