// Routes pointer and text input to the widgets of the screen-space canvases. (Being written: only
// the calls the frame loop makes are fixed here.)
#pragma once

namespace engine {

class Engine;

class UiSystem {
 public:
  explicit UiSystem(Engine& engine) : engine_(engine) {}
  // Once a frame, before the behaviours run: clicks, focus and typing, the joystick.
  void ProcessInput();
  void Clear();

 private:
  Engine& engine_;
};

}  // namespace engine
