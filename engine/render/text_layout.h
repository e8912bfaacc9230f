// How a text sits in a box: the size it is drawn at and where its lines break. Lines break only
// between words, never inside one; a word wider than the box stays whole (and is clipped when
// drawn), so "Necromancer" never becomes "Necromance / r". Shrinking steps the size down one unit
// at a time until the text fits or the smallest allowed size is reached. Measuring needs only the
// font files, so headless checks lay text out exactly as the window draws it.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct TextStyle {
  int fontSize = 28;
  // Shrink to fit down to this size; 0 (or not below fontSize) keeps fontSize whatever happens.
  int minFontSize = 0;
  bool bold = false;
  // Break between words when one line is too wide, as long as the lines fit the box's height
  // (at the smallest size the lines are broken whether they fit or not).
  bool wrap = true;
};

struct TextLayout {
  int fontSize = 0;
  std::string lines;  // the text with '\n' where it breaks
  int width = 0;      // of the widest line
  int height = 0;     // of every line together
  bool fits = true;   // width and height within the box
};

// An empty layout (fontSize 0) for empty text or when the font cannot be opened. Results are kept
// for the process, so laying out the same label again each frame costs one lookup; the reference
// holds until the next call.
const TextLayout& LayOutText(std::string_view text, const TextStyle& style, float boxWidth,
                             float boxHeight);

}  // namespace engine
