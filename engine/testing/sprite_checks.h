// Test helper: pixel checks for generated sprites, shared by the engine's recipes and the game's.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/art.h"
#include "engine/render/sprite.h"

namespace engine::testing {

inline int Alpha(uint32_t p) { return int(p >> 24); }

// How many pixels have any cover.
inline int Drawn(const Image& img) {
  int n = 0;
  for (uint32_t p : img.pixels) n += Alpha(p) > 0;
  return n;
}

inline bool CornersClear(const Image& img) {
  const int w = img.width - 1, h = img.height - 1;
  return Alpha(img.At(0, 0)) == 0 && Alpha(img.At(w, 0)) == 0 && Alpha(img.At(0, h)) == 0 &&
         Alpha(img.At(w, h)) == 0;
}

// Mean colour of the opaque pixels.
inline Color MeanOpaque(const Image& img) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (uint32_t p : img.pixels)
    if (Alpha(p) == 255) r += p & 255, g += p >> 8 & 255, b += p >> 16 & 255, ++n;
  return n ? Color{float(r / n / 255), float(g / n / 255), float(b / n / 255), 1} : Color::Clear();
}

inline bool MirrorImages(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.At(x, y) != b.At(a.width - 1 - x, y)) return false;
  return true;
}

struct Recipe {
  std::string name;
  std::function<Sprite()> make;
};

// Every recipe draws the same pixels each time, draws something, leaves its corners clear and
// puts its pivot on the image.
inline void ExpectWellFormed(const std::vector<Recipe>& recipes) {
  for (const Recipe& r : recipes) {
    SCOPED_TRACE(r.name);
    Sprite a = r.make(), b = r.make();
    ASSERT_TRUE(a.image);
    ASSERT_GT(a.image->width, 0);
    EXPECT_EQ(art::ImageHash(*a.image), art::ImageHash(*b.image));
    EXPECT_GT(Drawn(*a.image), 4);
    EXPECT_TRUE(CornersClear(*a.image));
    EXPECT_GE(a.pivot.x, 0);
    EXPECT_LE(a.pivot.x, 1);
    EXPECT_GE(a.pivot.y, 0);
    EXPECT_LE(a.pivot.y, 1);
  }
}

}  // namespace engine::testing
