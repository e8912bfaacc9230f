// The register panel: checks the typed fields, registers the account, uploads the whole starting
// profile with the character creator's choices and enters the main menu.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"

namespace engine::ui {
class InputField;
}

namespace skirmish::profile {

class CreateUser : public engine::Behaviour {
 public:
  std::string message;  // the toast's template path
  engine::ComponentRef<engine::ui::InputField> namePlayer;
  engine::ComponentRef<engine::ui::InputField> password;
  engine::ComponentRef<engine::ui::InputField> verifyPassword;

  std::string TypeName() const override { return "CreateUser"; }

  void StartInsertDatabaseStart();
  engine::Routine InsertDataBaseStart();

 protected:
  // The creator starts from gender, colours and class 1: their keys are written to match, the
  // moment the panel is first shown (before any of its buttons can be pressed).
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace skirmish::profile
