/*
 * Draws a line of text into an image by way of SDL_ttf. DrawText looks for a font size that fits,
 * renders the line in white to a surface and places it in the box. Composite then uses only the
 * alpha of that surface as coverage for the wanted colour, so the shadow and the text come from
 * one rendering.
 */
#include "engine/assets/art_text.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/font_cache.h"

namespace engine::art {

namespace {

// Lays the glyph coverage of `glyphs` (RGBA32, white text) over the box at an offset.
bool Composite(Image& image, const SDL_Surface& glyphs, int left, int top, const Rect& clip,
               Color colour) {
  // The box is rounded outwards and cut to the image, which keeps the pixel access below in range
  // for any offset.
  int cx0 = std::max(0, int(std::floor(clip.x))), cy0 = std::max(0, int(std::floor(clip.y)));
  int cx1 = std::min(image.width, int(std::ceil(clip.Right())));
  int cy1 = std::min(image.height, int(std::ceil(clip.Bottom())));
  bool drew = false;
  for (int sy = 0; sy < glyphs.h; ++sy) {
    int y = top + sy;
    if (y < cy0 || y >= cy1) continue;
    // Rows are `pitch` bytes apart, which may be more than four times the width.
    const auto* row =
        static_cast<const uint8_t*>(glyphs.pixels) + size_t(sy) * size_t(glyphs.pitch);
    for (int sx = 0; sx < glyphs.w; ++sx) {
      int x = left + sx;
      if (x < cx0 || x >= cx1) continue;
      uint8_t alpha = row[size_t(sx) * 4 + 3];
      if (alpha == 0) continue;
      Blend(image.At(x, y), colour, float(alpha) / 255.0f);
      drew = true;
    }
  }
  return drew;
}

}  // namespace

bool DrawText(Image& image, std::string_view text, Rect box, const TextStyle& style) {
  if (text.empty() || box.w <= 0 || box.h <= 0) return false;
  // SDL_ttf needs a terminating null, which a string_view does not promise.
  const std::string utf8(text);
  TTF_Font* font = nullptr;
  int w = 0, h = 0;
  // The largest size whose line fits the box, but never below the minimum.
  for (int size = std::max(style.pixelSize, 1); size >= 1; --size) {
    font = GetFont(size, style.bold);
    if (font == nullptr) return false;
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return false;
    // The line may be a quarter taller than the box. At the minimum size the search stops even if
    // the text is still too wide, and the clip cuts the rest.
    if ((float(w) <= box.w && float(h) <= box.h * 1.25f) || size <= style.minPixelSize) break;
  }
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return false;
  // Composite reads alpha as the fourth byte, so the surface is brought to that byte order first.
  SDL_Surface* glyphs = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (glyphs == nullptr) return false;

  float x = box.x;
  if (style.align == TextAlign::Centre) x = box.x + (box.w - float(glyphs->w)) / 2;
  if (style.align == TextAlign::Right) x = box.Right() - float(glyphs->w);
  int left = int(std::lround(x));
  int top = int(std::lround(box.y + (box.h - float(glyphs->h)) / 2));
  bool drew = false;
  SDL_LockSurface(glyphs);
  // The shadow goes first so the text covers it.
  if (style.shadow.a > 0) drew |= Composite(image, *glyphs, left + 1, top + 1, box, style.shadow);
  drew |= Composite(image, *glyphs, left, top, box, style.color);
  SDL_UnlockSurface(glyphs);
  SDL_FreeSurface(glyphs);
  return drew;
}

}  // namespace engine::art
