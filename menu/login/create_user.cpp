#include "menu/login/create_user.h"

#include "engine/core/engine.h"
#include "engine/ui/input_field.h"
#include "menu/busy_button.h"
#include "menu/login/login_tuning.h"
#include "menu/login/refusal.h"
#include "profile/creation_stamp.h"
#include "profile/initial_profile.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/server_exchange.h"
#include "profile/server_requests.h"

namespace skirmish::menu {

namespace keys = profile::keys;
using profile::ProfileStore;

using profile::ServerExchange;

void CreateUser::OnCreate() {
  ProfileStore store = ProfileStore::Of(engine());
  store.SetInt(keys::kPlayerGender, 1);
  store.SetInt(keys::kEyesColor, 1);
  store.SetInt(keys::kSkinColor, 1);
  store.SetInt(keys::kHairColor, 1);
  store.SetInt(keys::kPlayerClass, 1);
}

void CreateUser::OnUpdate() {
  if (engine().input().GetKeyDown(engine::Key::Escape)) engine().Quit();
}

void CreateUser::StartInsertDatabaseStart() { StartRoutine(InsertDataBaseStart()); }

engine::Routine CreateUser::InsertDataBaseStart() {
  if (!namePlayer || !password || !verifyPassword) co_return;  // the form has gone
  const engine::ComponentRef<engine::ui::Button> alongside[] = {backButton};
  const auto busy = BusyButton::Hold(registerButton, alongside);
  if (!busy) co_return;  // the first tap's registration is still out
  const std::string name = namePlayer->text();
  const std::string typedPassword = password->text();
  if (typedPassword != verifyPassword->text() || name.empty() || typedPassword.empty()) {
    ShowRefusal(object(), message, login::kFieldCheckRefusal);
    co_return;
  }

  ServerExchange added(profile::RegistrationRequest(name, typedPassword));
  co_await added.SendOnce();
  ProfileStore store = ProfileStore::Of(engine());
  // A failed exchange carries no text of the server's: say what happened instead of an empty
  // toast.
  const std::string reply = added.failed() ? std::string(login::kServerNotReachable) : added.text();
  store.SetString(keys::kUserMessage, reply);
  if (reply != profile::replies::kUserAdded) {
    ShowRefusal(object(), message, reply);
    co_return;
  }

  // Only an account the server took replaces the stored one, so a refused registration never
  // costs the player a working automatic login.
  store.SetString(keys::kPlayerName, name);
  store.SetString(keys::kPlayerPassword, typedPassword);
  profile::InitialProfile profile;
  profile.playerName = name;
  profile.password = typedPassword;
  profile.character = profile::ReadNewCharacter(store);
  profile.creationStamp = profile::CreationStamp(engine().clock().Now());
  // Sent once and waited for; neither the reply nor the error is read (the server already holds
  // a starting profile from the registration itself).
  ServerExchange upload(profile::InitialProfileRequest(profile));
  co_await upload.SendOnce();
  engine().LoadScene("MainMenu");
}

}  // namespace skirmish::menu
