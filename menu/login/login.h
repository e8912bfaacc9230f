// The login panel: logs in with the typed name and password, stores them once the server accepts
// them and enters the main menu; a refusal shows as a toast.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

namespace skirmish::menu {

class Login : public engine::Behaviour {
 public:
  std::string message;  // the toast's template path
  engine::ComponentRef<engine::ui::InputField> namePlayer;
  engine::ComponentRef<engine::ui::InputField> password;
  engine::ComponentRef<engine::ui::Button> loginButton;  // busy until the server answers

  std::string TypeName() const override { return "Login"; }

  // Sets the time scale to 1 and starts LoginToDB; a tap while one is waiting does nothing.
  void StartLogin();
  void GoToMainMenu();
  engine::Routine LoginToDB();

 protected:
  void OnUpdate() override;
};

}  // namespace skirmish::menu
