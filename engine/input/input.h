// Keys, pointer and the two steering axes, as seen by the current frame. The platform backend (or
// a script) feeds it; game code reads it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vec.h"

namespace engine {

enum class Key : int {
  Unknown = 0,
  Escape,  // also the device's back key
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Alpha0,
  W,
  A,
  S,
  D,
  Up,
  Down,
  Left,
  Right,
  Return,
  Backspace,
  Tab,
  Space,
  Count
};

// "Escape", "Back", "1".."9", "0", "W", "A", "S", "D", "Up", "Down", "Left", "Right", "Return",
// "Backspace", "Tab", "Space" (case-insensitive).
std::optional<Key> KeyFromName(std::string_view name);

class Input {
 public:
  // Reading.
  bool GetKeyDown(Key k) const { return down_[Index(k)]; }  // went down this frame
  bool GetKey(Key k) const { return held_[Index(k)]; }
  bool GetKeyUp(Key k) const { return up_[Index(k)]; }

  // Logical screen coordinates: origin at the bottom left, y up.
  Vec2 PointerPosition() const { return pointer_; }
  bool PointerDown() const { return pointerDown_; }  // pressed this frame
  bool PointerHeld() const { return pointerHeld_; }
  bool PointerUp() const { return pointerUp_; }  // released this frame

  // "Horizontal" and "Vertical", -1..1: the on-screen joystick while it is held, else the keys
  // (A/D and Left/Right, S/W and Down/Up), else a scripted value.
  float GetAxis(std::string_view name) const;

  // Text typed this frame (for input fields).
  const std::string& TextTyped() const { return typed_; }

  // Feeding (backend, scripts, the joystick widget).
  void BeginFrame();  // clears this-frame edges
  void PressKey(Key k);
  void ReleaseKey(Key k);
  void TapKey(Key k) { PressKey(k), ReleaseKeyLater(k); }
  void MovePointer(Vec2 p) { pointer_ = p; }
  void PressPointer();
  void ReleasePointer();
  void TypeText(std::string_view text) { typed_ += text; }
  void SetJoystick(std::optional<Vec2> axes) { joystick_ = axes; }
  void SetScriptedAxes(std::optional<Vec2> axes) { scripted_ = axes; }

 private:
  static size_t Index(Key k) { return static_cast<size_t>(k); }
  void ReleaseKeyLater(Key k) { releaseNext_[Index(k)] = true; }

  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  std::array<bool, kKeys> held_{}, down_{}, up_{}, releaseNext_{};
  Vec2 pointer_{};
  bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false, releasePointerNext_ = false;
  std::string typed_;
  std::optional<Vec2> joystick_, scripted_;
};

}  // namespace engine
