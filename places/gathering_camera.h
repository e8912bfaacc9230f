// The gathering scene's camera, panned by the joystick axes once per physics step inside x -30..30
// and y -22..22; a step that starts on or past a bound drops that axis' movement and puts the
// camera back on the bound, or one ten-thousandth inside it when the stick does not push outward.
// And the scene's menu with the way back to the main menu.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/vec.h"

namespace skirmish::places {

inline constexpr engine::Vec2 kPanBounds{30, 22};

// One pan step from `at` with the stick's movement `move`.
engine::Vec2 PanStep(engine::Vec2 at, engine::Vec2 move);

class MoveCamMine : public engine::Behaviour {
 public:
  float moveSpeed = 8;  // divides the axes: larger pans slower

  std::string TypeName() const override { return "MoveCamMine"; }

 protected:
  void OnFixedStep() override;
};

class MineMenu : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "MineMenu"; }
  void ExitMine();
  void Back();
  void ShowMenu();
};

}  // namespace skirmish::places
