// The register panel: checks the typed fields, registers the account, uploads the whole starting
// profile with the character creator's choices and enters the main menu.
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

class CreateUser : public engine::Behaviour {
 public:
  std::string message;  // the toast's template path
  engine::ComponentRef<engine::ui::InputField> namePlayer;
  engine::ComponentRef<engine::ui::InputField> password;
  engine::ComponentRef<engine::ui::InputField> verifyPassword;
  // Busy from the tap until the main menu loads or the server refuses: a second tap would ask
  // for the name just taken.
  engine::ComponentRef<engine::ui::Button> registerButton;
  // Greyed out with it: leaving the panel mid-registration would end the registration before the
  // character's starting profile is uploaded.
  engine::ComponentRef<engine::ui::Button> backButton;

  std::string TypeName() const override { return "CreateUser"; }

  void StartInsertDatabaseStart();
  engine::Routine InsertDataBaseStart();

 protected:
  // The creator starts from gender, colours and class 1: their keys are written to match, the
  // moment the panel is first shown (before any of its buttons can be pressed).
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace skirmish::menu
