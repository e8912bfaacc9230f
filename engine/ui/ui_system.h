// Routes pointer and text input to the widgets of the screen-space canvases, once a frame before
// the behaviours run:
//   - a press goes to the topmost widget under the pointer that takes presses (highest canvas
//     order first, then the last drawn), and from there to the nearest button, input field or
//     joystick up its tree: a button is held until the release (it clicks when released over
//     itself), an input field takes the focus (a press elsewhere drops it), a joystick is grabbed
//     until the release;
//   - the focused field takes the frame's typed text and keys.
// Widgets under an inactive parent neither draw nor take presses.
#pragma once

#include <vector>

#include "engine/math/vec.h"

namespace engine {

class Engine;
class Object;
class Component;

namespace ui {
class Canvas;
class Button;
class InputField;
class Joystick;
}  // namespace ui

// What a press at a screen point would reach.
struct UiHit {
  Object* target = nullptr;      // the widget under the point that takes the press
  ui::Button* button = nullptr;  // the handler it goes to (at most one of the three is set)
  ui::InputField* field = nullptr;
  ui::Joystick* joystick = nullptr;
  explicit operator bool() const { return target != nullptr; }
};

class UiSystem {
 public:
  explicit UiSystem(Engine& engine) : engine_(engine) {}
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Once a frame, before the behaviours run: clicks, focus and typing, the joystick.
  void ProcessInput();
  // Forgets every canvas, the focus and any held widget (scene change).
  void Clear();

  UiHit HitTest(Vec2 screen) const;

  ui::InputField* focused() const { return focused_; }
  void Focus(ui::InputField* field);
  // Real time at which the focus last moved (the caret blinks from there).
  double focusedSince() const { return focusedSince_; }

  // Live canvases, lowest drawn first.
  std::vector<const ui::Canvas*> CanvasesInDrawOrder() const;

  // Called by the widgets as they go live or stop being so.
  void AddCanvas(const ui::Canvas& canvas);
  void RemoveCanvas(const ui::Canvas& canvas);
  void Forget(const Component& widget);

 private:
  Engine& engine_;
  std::vector<const ui::Canvas*> canvases_;
  ui::Button* pressed_ = nullptr;
  ui::InputField* focused_ = nullptr;
  double focusedSince_ = 0;
  ui::Joystick* joystick_ = nullptr;
};

}  // namespace engine
