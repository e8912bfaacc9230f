// A one-line text entry. A press on it gives it the focus (one field at a time; a press anywhere
// else takes it away); while focused it takes the text typed each frame, Backspace deletes the
// last character and Return ends the editing. characterLimit counts characters (not bytes);
// 0 means no limit. A password field shows one "*" per character. The text is clipped to the
// field (showing its end when it is too long) and a blinking caret marks its end while focused.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace engine {
class Input;
}

namespace engine::ui {

class InputField : public Widget {
 public:
  std::string placeholder;  // shown, dimmed, while the field is empty
  bool password = false;
  int characterLimit = 0;
  int fontSize = 28;
  Color textColor = Color::Bytes(50, 50, 50);
  Color placeholderColor = Color::Bytes(50, 50, 50, 128);
  TextAlign alignment = TextAlign::Left;

  std::string TypeName() const override { return "InputField"; }
  Kind kind() const override { return Kind::InputField; }
  bool TakesPresses() const override { return true; }

  const std::string& text() const { return text_; }
  // Cut to the character limit.
  void SetText(std::string_view text);

  bool focused() const;
  void Focus();
  void Unfocus();

  // The text as drawn: masked for a password field (the placeholder is drawn separately).
  std::string DisplayText() const;

  // Whether the caret shows now: only while focused, blinking by real time from the focus on.
  bool CaretShown() const;

  // One frame's typing; the UI system calls it on the focused field.
  void ApplyTyping(const Input& input);

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  std::string text_;
};

}  // namespace engine::ui
