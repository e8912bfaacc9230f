/*
 * Edits one line of UTF-8 text. The UI system holds the focus, so focused() compares its pointer
 * with this field, and disabling the field tells that system to forget it. Typed text passes
 * through SetText, which applies the character limit, while DisplayText and CaretShown work out
 * what to draw from the current state.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t CountCodePoints(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

// The byte length of the first `count` characters of s.
size_t PrefixBytes(std::string_view s, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
      // Stopping at the next lead byte keeps the last character whole: for "éa" and a count of 1
      // this returns 2.
      if (seen == count) return i;
      ++seen;
    }
  }
  return s.size();
}

// Removes trailing continuation bytes, then their lead byte; an empty string stays empty.
void PopCodePoint(std::string& s) {
  while (!s.empty()) {
    bool lead = !IsContinuation(static_cast<unsigned char>(s.back()));
    s.pop_back();
    if (lead) break;
  }
}

}  // namespace

void InputField::SetText(std::string_view text) {
  if (characterLimit > 0) text = text.substr(0, PrefixBytes(text, size_t(characterLimit)));
  text_ = std::string(text);
}

bool InputField::focused() const { return engine().ui().focused() == this; }

void InputField::Focus() {
  if (IsActiveAndEnabled()) engine().ui().Focus(this);
}

void InputField::Unfocus() {
  if (focused()) engine().ui().Focus(nullptr);
}

std::string InputField::DisplayText() const {
  if (!password) return text_;
  return std::string(CountCodePoints(text_), '*');
}

bool InputField::CaretShown() const {
  constexpr double kBlinkHalf = 0.5;  // seconds shown, then as long hidden
  if (!focused()) return false;
  double since = engine().time().realtime - engine().ui().focusedSince();
  // 1.3 s after the focus wraps to 0.3 and shows the caret; 1.7 s wraps to 0.7 and hides it.
  return std::fmod(std::max(0.0, since), 2 * kBlinkHalf) < kBlinkHalf;
}

void InputField::ApplyTyping(const Input& input) {
  std::string typed;
  for (char c : input.TextTyped())
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) typed += c;  // one line, no controls
  if (!typed.empty()) SetText(text_ + typed);
  // Runs after the append, so Backspace in the same frame deletes from the combined text.
  if (input.GetKeyDown(Key::Backspace)) PopCodePoint(text_);
  if (input.GetKeyDown(Key::Return)) Unfocus();
}

void InputField::OnCreate() { UiRect::Of(object()); }

void InputField::OnDisable() { engine().ui().Forget(*this); }

}  // namespace engine::ui
