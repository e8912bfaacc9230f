// The on-screen stick. While a press that started on it is held, the pointer's offset from the
// widget's centre, over half the rectangle's smaller side and kept within the unit circle, feeds
// the "Horizontal" and "Vertical" axes; on release the axes go back to the keys.
#pragma once

#include <string>

#include "engine/math/vec.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Joystick : public Widget {
 public:
  // A child widget drawn as the knob, moved with the stick (optional). It must be a descendant
  // of the joystick's object, so that it lives exactly as long.
  Object* handle = nullptr;

  std::string TypeName() const override { return "Joystick"; }
  Kind kind() const override { return Kind::Joystick; }
  bool TakesPresses() const override { return true; }

  bool held() const { return held_; }
  Vec2 axes() const { return axes_; }

  // Driven by the UI system.
  void Grab(Vec2 screen);
  void Drag(Vec2 screen);
  void Release();

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  Vec2 AxesAt(Vec2 screen, float* radius) const;

  bool held_ = false;
  Vec2 axes_{};
  Vec2 handleRest_{};
};

}  // namespace engine::ui
