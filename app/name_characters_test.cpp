// The characters the server lets names hold (data/fonts/name_characters.txt) are ones the faces
// the game draws text with hold a glyph for, so every name shows on every screen.
#include "data/name_characters.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/render/font_cache.h"

namespace skirmish {
namespace {

TEST(NameCharacters, EveryOneIsDrawnByBothFacesTheGameDrawsWith) {
  const NameCharacters& characters = NameCharacters::Default();
  ASSERT_FALSE(characters.Ranges().empty());
  EXPECT_TRUE(characters.Contains(U'a'));
  EXPECT_FALSE(characters.Contains(U'\u4E2D'));  // a Chinese character: DejaVu draws none
  for (bool bold : {false, true}) {
    TTF_Font* face = engine::GetFont(24, bold);
    ASSERT_NE(face, nullptr) << "the DejaVu faces (fonts-dejavu-core) are missing";
    int missing = 0;
    std::string first;
    for (const auto& [from, to] : characters.Ranges()) {
      for (char32_t c = from; c <= to; ++c) {
        if (TTF_GlyphIsProvided32(face, static_cast<Uint32>(c))) continue;
        if (missing++ == 0) {
          char text[16];
          std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
          first = text;
        }
      }
    }
    EXPECT_EQ(missing, 0) << (bold ? "bold" : "regular") << " face lacks " << first
                          << " and others: run tools/name-characters.sh";
  }
}

}  // namespace
}  // namespace skirmish
