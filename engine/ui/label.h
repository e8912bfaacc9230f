// A line (or lines) of text in a widget's rectangle, in the DejaVu sans face, centred vertically
// and clipped to the rectangle; fontSize is in logical screen units. How the text fits the
// rectangle (engine/render/text_layout.h): with minFontSize set it shrinks until it fits, down to
// that size; with wrap it breaks between words (never inside one) where one line is too wide and
// the lines fit the height.
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace engine::ui {

enum class TextAlign { Left, Center, Right };

class Label : public Widget {
 public:
  std::string text;
  Color color = Color::Bytes(50, 50, 50);
  int fontSize = 28;
  int minFontSize = 0;  // 0: never shrinks
  TextAlign alignment = TextAlign::Left;
  bool bold = false;
  bool wrap = true;
  // Text does not take pointer presses unless asked to: a caption over a button lets the press
  // through to the button either way (presses go to the nearest widget up the tree).
  bool raycastTarget = false;

  std::string TypeName() const override { return "Label"; }
  Kind kind() const override { return Kind::Label; }
  bool TakesPresses() const override { return raycastTarget; }

 protected:
  void OnCreate() override;
};

}  // namespace engine::ui
