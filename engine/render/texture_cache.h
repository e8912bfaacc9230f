// The textures one SDL renderer draws with: one per sprite (keyed by Sprite::id) and one per
// distinct text (keyed by text, size, weight, wrap width and alignment). Text is rasterised in
// white and coloured when drawn, so a label that fades or changes colour reuses its texture.
// Textures unused in a frame are dropped once a cache grows past its bound.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/sprite.h"
#include "engine/ui/label.h"

namespace engine {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // nullptr when the sprite has no pixels.
  SDL_Texture* ForSprite(const Sprite& sprite);

  struct Text {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  // An empty Text when there is nothing to draw (empty text, no font).
  Text ForText(const std::string& text, int size, bool bold, int wrapWidth, ui::TextAlign align);

  // Marks the end of a frame's drawing; evicts what this frame did not use if over the bounds.
  void EndFrame();
  size_t SpriteCount() const { return sprites_.size(); }
  size_t TextCount() const { return texts_.size(); }

 private:
  struct SpriteEntry {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<const Image> image;  // the pixels it was made from
    uint64_t lastUsed = 0;
  };
  struct TextEntry {
    Text text;
    uint64_t lastUsed = 0;
  };

  SDL_Renderer* renderer_;
  std::unordered_map<uint64_t, SpriteEntry> sprites_;
  std::unordered_map<std::string, TextEntry> texts_;
  uint64_t frame_ = 1;
};

}  // namespace engine
