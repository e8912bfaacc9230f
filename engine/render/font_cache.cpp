/*
 * Opens the DejaVu fonts on demand and keeps them in a process-wide map keyed by size and weight.
 * The map owns the fonts, so callers must not close them.
 */
#include "engine/render/font_cache.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#ifndef SKIRMISH_FONT_DIR
#define SKIRMISH_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace engine {

namespace {

struct Fonts {
  std::map<std::pair<int, bool>, TTF_Font*> open;
  bool reported = false;
  ~Fonts() {
    // Fonts have to be closed while the library is still running, hence before TTF_Quit.
    for (auto& [key, font] : open)
      if (font != nullptr) TTF_CloseFont(font);
    if (TTF_WasInit()) TTF_Quit();
  }
};

Fonts& AllFonts() {
  static Fonts fonts;
  return fonts;
}

}  // namespace

TTF_Font* GetFont(int size, bool bold) {
  Fonts& fonts = AllFonts();
  // Clamped before the key is built, so sizes 0 and 1 share an entry.
  size = std::clamp(size, 1, 512);
  auto key = std::make_pair(size, bold);
  if (auto it = fonts.open.find(key); it != fonts.open.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (!std::exchange(fonts.reported, true))
      std::fprintf(stderr, "text: cannot start the font library: %s\n", TTF_GetError());
    return nullptr;
  }
  std::string path =
      std::string(SKIRMISH_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
  TTF_Font* font = TTF_OpenFont(path.c_str(), size);
  if (font == nullptr && !std::exchange(fonts.reported, true))
    std::fprintf(stderr, "text: cannot open %s: %s\n", path.c_str(), TTF_GetError());
  // A failed open is stored as null as well, so it is not tried again; a failed TTF_Init is, on
  // the next call.
  fonts.open[key] = font;
  return font;
}

}  // namespace engine
