// Base of the UI components, so that the layout walk sorts an object's parts in one pass over
// its components (3,000 widgets are walked on every press).
#pragma once

#include "engine/core/component.h"

namespace engine::ui {

class Widget : public Component {
 public:
  enum class Kind { Rect, Canvas, Image, Label, Button, InputField, Joystick };
  virtual Kind kind() const = 0;
  // Whether this part takes pointer presses (and so blocks what lies beneath).
  virtual bool TakesPresses() const { return false; }
};

}  // namespace engine::ui
