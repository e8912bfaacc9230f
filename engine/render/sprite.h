// CPU-side pictures. Every sprite of the game is generated (see engine/assets/art.h), so an image
// is plain RGBA pixels that any backend can upload.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vec.h"

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From 0xRRGGBB or 0xRRGGBBAA-style bytes.
  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

// Row-major, top row first, one 0xAABBGGRR word per pixel (bytes R, G, B, A in memory).
struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;

  Image() = default;
  Image(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}
  uint32_t& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

inline constexpr uint32_t PackRGBA(int r, int g, int b, int a = 255) {
  return uint32_t(r & 255) | uint32_t(g & 255) << 8 | uint32_t(b & 255) << 16 |
         uint32_t(a & 255) << 24;
}

struct Sprite {
  std::string path;
  std::shared_ptr<const Image> image;
  float pixelsPerUnit = 100;  // world units = pixels / pixelsPerUnit
  Vec2 pivot{0.5f, 0.5f};     // 0..1 from the bottom left
  uint64_t id = 0;            // unique per loaded sprite, for texture caches

  Vec2 SizeInUnits() const {
    if (!image) return {};
    return {image->width / pixelsPerUnit, image->height / pixelsPerUnit};
  }
  Vec2 SizeInPixels() const {
    if (!image) return {};
    return {float(image->width), float(image->height)};
  }
};

}  // namespace engine
