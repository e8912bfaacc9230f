// Text labels drawn into generated images, in the DejaVu sans faces. Without the font files no
// text is drawn (the sprite simply has no label).
#pragma once

#include <string_view>

#include "engine/assets/art.h"

namespace engine::art {

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
  int pixelSize = 16;    // the largest size tried
  int minPixelSize = 6;  // the text shrinks down to this size to fit the box's width
  bool bold = true;
  Color color = Color::White();
  Color shadow = Color::Clear();  // drawn one pixel down and right when not transparent
  TextAlign align = TextAlign::Centre;
};

// Draws UTF-8 `text` in `box` (pixels), vertically centred and clipped to the box. False when
// nothing was drawn: empty text, no font, or a box outside the image.
bool DrawText(Image& image, std::string_view text, Rect box, const TextStyle& style = {});

}  // namespace engine::art
