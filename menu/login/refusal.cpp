/*
 * Stores the text before creating the toast, because Instantiate receives just the template and a
 * position: the message reaches the toast through the profile store.
 */
#include "menu/login/refusal.h"

#include "engine/core/engine.h"
#include "menu/login/login_tuning.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::menu {

void ShowRefusal(engine::Object& panel, std::string_view messageTemplate, std::string_view text) {
  engine::Engine& engine = panel.engine();
  profile::ProfileStore::Of(engine).SetString(profile::keys::kUserMessage, text);
  engine.Instantiate(messageTemplate, panel.transform().Position() + login::kRefusalOffset);
}

}  // namespace skirmish::menu
