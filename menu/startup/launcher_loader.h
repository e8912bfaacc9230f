// The start of the game: checks the client's version with the server, waits a fixed number of
// frames, fades the logo in, then logs in with the stored account or goes to the "Login" scene.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"

namespace engine {
class Object;
namespace ui {
class Image;
}
}  // namespace engine

namespace skirmish::menu {

class LauncherLoader : public engine::Behaviour {
 public:
  std::string versionGame;                        // the build's version text
  engine::ComponentRef<engine::ui::Image> image;  // the logo
  engine::Color c{};                              // the logo's colour; its alpha is the fade's
  float alpha = 0;
  int delay = 1;
  int time = 300;
  bool versionVerified = false;
  engine::ObjectRef versionFailed;  // shown on a version mismatch

  std::string TypeName() const override { return "LauncherLoader"; }

  // GET GetVersion.php in a resend loop and compare the reply with `versionGame`; a reply that is
  // no version text is asked for again, with a notice that says so.
  engine::Routine VerifyVersion();
  // The automatic login with the stored account.
  engine::Routine LoginToDB();
  void ExitApp();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void HandOver();
  bool handedOver_ = false;
};

}  // namespace skirmish::menu
