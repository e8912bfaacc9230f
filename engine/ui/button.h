// A pressable widget. A press that starts on the button and is released over it clicks it;
// Click() runs the handlers in the order they were added, only while the button is interactable
// and live (a player cannot press a hidden button). The image on the button's object is tinted
// by the button's state.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Button : public Widget {
 public:
  bool interactable = true;
  Color normalColor = Color::White();
  Color pressedColor = Color::Bytes(200, 200, 200);
  Color disabledColor = Color::Bytes(200, 200, 200, 128);

  std::string TypeName() const override { return "Button"; }
  Kind kind() const override { return Kind::Button; }
  bool TakesPresses() const override { return true; }

  void AddClickHandler(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAllHandlers() { handlers_.clear(); }
  size_t HandlerCount() const { return handlers_.size(); }
  void Click();

  // Held down by the pointer right now.
  bool pressed() const { return pressed_; }
  // What the target image's colour is multiplied by.
  Color CurrentTint() const;

  void SetPressed(bool on) { pressed_ = on; }  // the UI system's

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  std::vector<std::function<void()>> handlers_;
  bool pressed_ = false;
};

}  // namespace engine::ui
