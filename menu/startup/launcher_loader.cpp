/*
 * Runs the start-up as a frame-counted fade that waits for an asynchronous version check. OnStart
 * starts VerifyVersion, and OnUpdate does nothing but watch for Escape until that routine sets
 * versionVerified. The end of the fade calls HandOver once, which leads to LoginToDB or the Login
 * scene.
 */
#include "menu/startup/launcher_loader.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "menu/checked_refs.h"
#include "menu/startup/launcher_tuning.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/resend_backoff.h"
#include "profile/retry_notice.h"
#include "profile/server_exchange.h"
#include "profile/server_requests.h"

namespace skirmish::menu {

namespace keys = profile::keys;
using profile::ProfileStore;

using profile::ServerExchange;

void LauncherLoader::OnStart() {
  engine().time().timeScale = 1;
  if (auto* logo = image.Get()) {
    c = logo->color;
    c.a = 0;
    logo->color = c;
  }
  StartRoutine(VerifyVersion());
}

void LauncherLoader::OnUpdate() {
  if (engine().input().GetKeyDown(engine::Key::Escape)) {
    ExitApp();
    return;
  }
  if (!versionVerified || handedOver_) return;
  ++delay;
  // The count starts at 1, so with a time of 300 the 299th verified frame makes the first fade
  // step.
  if (delay < time) return;
  alpha += launcher::kFadeStep;
  c.a = alpha;
  if (auto* logo = image.Get()) logo->color = c;
  if (alpha > 1) {
    // Updates go on while the login is awaited; without this flag each frame would start another
    // one.
    handedOver_ = true;
    HandOver();
  }
}

void LauncherLoader::HandOver() {
  ProfileStore store = ProfileStore::Of(engine());
  if (store.HasKey(keys::kPlayerName) && store.HasKey(keys::kPlayerPassword)) {
    StartRoutine(LoginToDB());
    return;
  }
  // Overwrites the stored volume, also when only the name or only the password is stored.
  store.SetInt(keys::kAudioVolume, 1);
  engine().LoadScene("Login");
}

engine::Routine LauncherLoader::VerifyVersion() {
  // Only a reply that reads as a version and differs shows the update panel; one that is no
  // version at all (an error page, a cut-off reply) is asked for again, and the player told so.
  profile::ResendBackoff unreadable;
  // Declared outside the loop so that one backoff and one notice serve all rounds.
  profile::UnreadableReplyNotice notice;
  for (;;) {
    ServerExchange version(profile::VersionCheckRequest());
    co_await version.ResendLoop();
    if (version.text() == versionGame) {
      versionVerified = true;
      co_return;
    }
    if (launcher::IsVersionText(version.text())) {
      Show(versionFailed, true);
      co_return;
    }
    notice.Show(engine());
    co_await unreadable.AfterFailure();
  }
}

engine::Routine LauncherLoader::LoginToDB() {
  ProfileStore store = ProfileStore::Of(engine());
  ServerExchange login(profile::LoginRequest(store.GetString(keys::kPlayerName),
                                             store.GetString(keys::kPlayerPassword)));
  // A failed request reloads the launcher; any reply other than the exact success text leads to
  // Login.
  co_await login.SceneReload("Launcher");
  engine().LoadScene(login.text() == profile::replies::kLoginSuccess ? "MainMenu" : "Login");
}

void LauncherLoader::ExitApp() { engine().Quit(); }

}  // namespace skirmish::menu
