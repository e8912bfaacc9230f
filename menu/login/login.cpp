#include "menu/login/login.h"

#include "engine/core/engine.h"
#include "engine/ui/input_field.h"
#include "menu/busy_button.h"
#include "menu/login/login_tuning.h"
#include "menu/login/refusal.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/server_exchange.h"
#include "profile/server_requests.h"

namespace skirmish::menu {

namespace keys = profile::keys;
namespace replies = profile::replies;

using profile::ProfileStore;

void Login::OnUpdate() {
  if (engine().input().GetKeyDown(engine::Key::Escape)) engine().Quit();
}

void Login::StartLogin() {
  engine().time().timeScale = 1;
  StartRoutine(LoginToDB());
}

void Login::GoToMainMenu() { engine().LoadScene("MainMenu"); }

engine::Routine Login::LoginToDB() {
  // The credentials stored on success are the ones the server checked, even when the fields
  // were edited while the request was on its way.
  if (!namePlayer || !password) co_return;  // the form has gone
  const auto busy = BusyButton::Hold(loginButton);
  if (!busy) co_return;  // the first tap's request is still out
  const std::string name = namePlayer->text();
  const std::string typedPassword = password->text();
  profile::ServerExchange login(profile::LoginRequest(name, typedPassword));
  co_await login.ResendLoop();

  ProfileStore store = ProfileStore::Of(engine());
  const std::string& reply = login.text();
  store.SetString(keys::kUserMessage, reply);
  if (reply == replies::kLoginSuccess) {
    store.SetString(keys::kPlayerName, name);
    store.SetString(keys::kPlayerPassword, typedPassword);
    GoToMainMenu();
  } else if (reply == replies::kLoginIncorrect || reply == replies::kUserNotFound) {
    ShowRefusal(object(), message, reply);
  } else {
    ShowRefusal(object(), message, login::kServerNotReachable);
  }
}

}  // namespace skirmish::menu
