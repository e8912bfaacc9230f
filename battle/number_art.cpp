/*
 * Builds number pictures from glyphs rasterised ahead of time. Prepare draws and trims eleven
 * glyphs for a colour and stores them as a Face; Get looks the Face up, lays its glyphs out in
 * equal cells and keeps the finished sprite there by value. A colour without a Face, or a number
 * too wide for it, is drawn as text on each call and not kept.
 */
#include "battle/number_art.h"

#include <algorithm>
#include <string>

#include "battle/text_sprite.h"
#include "engine/assets/art_text.h"
#include "engine/core/engine.h"

namespace skirmish::battle {

namespace {
constexpr char kGlyphs[] = "0123456789-";

// Compares exactly, with no tolerance, so Get must receive the same component values that Prepare
// was given.
bool SameColour(engine::Color a, engine::Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }

// `c` drawn as the text sprites draw it, cut to the columns it inks.
engine::Image DrawGlyph(char c, engine::Color colour) {
  engine::Image cell(NumberArt::kHeight, NumberArt::kHeight);
  engine::art::TextStyle style;
  style.pixelSize = NumberArt::kPixelSize;
  style.color = colour;
  style.shadow = engine::Color::Black();
  if (!engine::art::DrawText(cell, std::string(1, c), {0, 0, float(cell.width), float(cell.height)},
                             style))
    return {};
  // Starts as an empty span, so a cell without ink ends with right < left and yields an empty
  // image.
  int left = cell.width, right = -1;
  for (int y = 0; y < cell.height; ++y)
    for (int x = 0; x < cell.width; ++x)
      if (Alpha(cell.At(x, y)) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  if (right < left) return {};
  // Only the width is trimmed; keeping the full height leaves each glyph at its own level, such as
  // the minus sign at mid-height.
  engine::Image out(right - left + 1, cell.height);
  for (int y = 0; y < cell.height; ++y)
    for (int x = 0; x < out.width; ++x) out.At(x, y) = cell.At(left + x, y);
  return out;
}
}  // namespace

NumberArt& NumberArt::Of(engine::Engine& e) { return e.services().Get<NumberArt>(); }

NumberArt::Face* NumberArt::FaceOf(engine::Color colour) const {
  for (auto& f : faces_)
    if (SameColour(f->colour, colour)) return f.get();
  return nullptr;
}

bool NumberArt::IsPrepared(engine::Color colour) const { return FaceOf(colour) != nullptr; }

void NumberArt::Prepare(engine::Color colour) {
  if (FaceOf(colour) != nullptr) return;
  auto face = std::make_unique<Face>();
  face->colour = colour;
  for (int i = 0; i < 11; ++i) {
    face->glyphs[i] = DrawGlyph(kGlyphs[i], colour);
    // The extra column keeps neighbouring glyphs apart: a widest glyph of 19 gives cells of 20.
    face->advance = std::max(face->advance, face->glyphs[i].width + 1);
  }
  // Needed because the + 1 above makes the advance at least 1 even when no glyph has ink.
  if (face->glyphs[0].width == 0) face->advance = 0;  // no font: numbers are drawn as text
  faces_.push_back(std::move(face));
}

std::shared_ptr<const engine::Sprite> NumberArt::Get(long long value, engine::Color colour) {
  const std::string text = std::to_string(value);
  Face* face = FaceOf(colour);
  const int width = face != nullptr ? face->advance * int(text.size()) : 0;
  // This limit also keeps the copy below inside the image. With an advance of 20, six characters
  // fill the 120 columns exactly and a seventh goes to text.
  if (face == nullptr || face->advance == 0 || width > kWidth)
    return MakeTextSprite(*engine_, text, colour, kWidth, kHeight, kPixelSize);
  if (auto it = face->made.find(value); it != face->made.end()) return it->second;

  auto image = std::make_shared<engine::Image>(kWidth, kHeight);
  // Centres the number: three characters of advance 20 take 60 columns and start at 30.
  int x = (kWidth - width) / 2;
  for (char c : text) {
    const engine::Image& g = face->glyphs[c == '-' ? 10 : c - '0'];
    const int at = x + (face->advance - g.width) / 2;  // each glyph centred in its cell
    for (int y = 0; y < g.height; ++y)
      for (int gx = 0; gx < g.width; ++gx)
        if (Alpha(g.At(gx, y)) != 0) image->At(at + gx, y) = g.At(gx, y);
    x += face->advance;
  }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = std::move(image);
  sprite->path = "Battle/Text/" + text;
  sprite->id = NextTextSpriteId(*engine_);
  face->made.emplace(value, sprite);
  return sprite;
}

}  // namespace skirmish::battle
