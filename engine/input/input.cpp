/*
 * Turns raw key and pointer events into per-frame state and blends the steering sources into one
 * axis value. Held flags last across frames, while the down and up edges and the typed text live
 * for one frame. BeginFrame must therefore run before the frame's events are fed in, or it would
 * wipe them before game code reads them.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::optional<Key> KeyFromName(std::string_view name) {
  std::string n(name);
  // The unsigned char parameter matters: std::tolower is undefined for negative char values.
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
  static const std::pair<const char*, Key> kNames[] = {
      {"escape", Key::Escape},
      {"back", Key::Escape},
      {"1", Key::Alpha1},
      {"2", Key::Alpha2},
      {"3", Key::Alpha3},
      {"4", Key::Alpha4},
      {"5", Key::Alpha5},
      {"6", Key::Alpha6},
      {"7", Key::Alpha7},
      {"8", Key::Alpha8},
      {"9", Key::Alpha9},
      {"0", Key::Alpha0},
      {"w", Key::W},
      {"a", Key::A},
      {"s", Key::S},
      {"d", Key::D},
      {"up", Key::Up},
      {"down", Key::Down},
      {"left", Key::Left},
      {"right", Key::Right},
      {"return", Key::Return},
      {"enter", Key::Return},
      {"backspace", Key::Backspace},
      {"tab", Key::Tab},
      {"space", Key::Space},
  };
  for (auto& [text, key] : kNames)
    if (n == text) return key;
  return std::nullopt;
}

void Input::BeginFrame() {
  down_.fill(false);
  up_.fill(false);
  for (size_t i = 0; i < kKeys; ++i) {
    // Second half of TapKey: the key stays held for the frame of the tap and gets its up edge
    // here. If ReleaseKey already ran, held_ is false and no second up edge appears.
    if (releaseNext_[i]) {
      releaseNext_[i] = false;
      if (held_[i]) {
        held_[i] = false;
        up_[i] = true;
      }
    }
  }
  pointerDown_ = pointerUp_ = false;
  if (releasePointerNext_) {
    releasePointerNext_ = false;
    ReleasePointer();
  }
  typed_.clear();
}

void Input::PressKey(Key k) {
  if (!held_[Index(k)]) down_[Index(k)] = true;
  held_[Index(k)] = true;
}

void Input::ReleaseKey(Key k) {
  if (held_[Index(k)]) up_[Index(k)] = true;
  held_[Index(k)] = false;
}

void Input::PressPointer() {
  if (!pointerHeld_) pointerDown_ = true;
  pointerHeld_ = true;
}

void Input::ReleasePointer() {
  if (pointerHeld_) pointerUp_ = true;
  pointerHeld_ = false;
}

float Input::GetAxis(std::string_view name) const {
  bool horizontal = name == "Horizontal";
  if (!horizontal && name != "Vertical") return 0;
  // A set joystick wins even at 0, so keys are not consulted.
  if (joystick_) return horizontal ? joystick_->x : joystick_->y;
  float v = 0;
  if (horizontal) {
    if (GetKey(Key::D) || GetKey(Key::Right)) v += 1;
    if (GetKey(Key::A) || GetKey(Key::Left)) v -= 1;
  } else {
    if (GetKey(Key::W) || GetKey(Key::Up)) v += 1;
    if (GetKey(Key::S) || GetKey(Key::Down)) v -= 1;
  }
  // Opposite keys cancel: D with A gives 0 and falls through to the scripted value.
  if (v != 0) return v;
  if (scripted_) return horizontal ? scripted_->x : scripted_->y;
  return 0;
}

}  // namespace engine
