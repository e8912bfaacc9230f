/*
 * Creates textures on first request and hands out the same ones until they are evicted. Each
 * request stamps its entry with the current frame number, and EndFrame compares those stamps to
 * choose what to drop. The cache owns every texture, so callers must not destroy one or keep it
 * past EndFrame. Failed creations are not stored, so a later request tries again.
 */
#include "engine/render/texture_cache.h"

#include "engine/render/font_cache.h"

namespace engine {

namespace {

constexpr size_t kMaxSprites = 1024;
constexpr size_t kMaxTexts = 512;

// The bound is soft: with 1025 sprites and a bound of 1024, every sprite not used this frame goes,
// but if all were used, all stay.
template <typename Map, typename Free>
void EvictUnused(Map& map, size_t bound, uint64_t frame, Free free) {
  if (map.size() <= bound) return;
  for (auto it = map.begin(); it != map.end();) {
    if (it->second.lastUsed < frame) {
      free(it->second);
      it = map.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

// The renderer must still exist here, since SDL destroys a renderer's textures along with it.
TextureCache::~TextureCache() {
  for (auto& [key, e] : sprites_) SDL_DestroyTexture(e.texture);
  for (auto& [key, e] : texts_) SDL_DestroyTexture(e.text.texture);
}

SDL_Texture* TextureCache::ForSprite(const Sprite& sprite) {
  const Image* img = sprite.image.get();
  if (img == nullptr || img->width <= 0 || img->height <= 0 ||
      img->pixels.size() < size_t(img->width) * img->height)
    return nullptr;
  // Ids start at 1; a hand-made sprite (id 0) is keyed by its pixels' address. Either way the
  // entry must still hold these very pixels (ids of another engine's assets may repeat).
  uint64_t key =
      sprite.id != 0 ? sprite.id : (uint64_t(1) << 63) | reinterpret_cast<uintptr_t>(img);
  SpriteEntry& e = sprites_[key];
  // The weak pointer does not keep the pixels alive. Once they are freed it locks to null, so a
  // new image at the same address is not mistaken for the old one.
  if (e.texture != nullptr && e.image.lock() != sprite.image) {
    SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
  }
  if (e.texture == nullptr) {
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  img->width, img->height);
    if (e.texture == nullptr) {
      // The lookup above inserted this entry, so it is removed rather than left without a texture.
      sprites_.erase(key);
      return nullptr;
    }
    // The last argument is the bytes per row: 4 per pixel, so 128 for an image 32 wide.
    SDL_UpdateTexture(e.texture, nullptr, img->pixels.data(), img->width * 4);
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    e.image = sprite.image;
  }
  e.lastUsed = frame_;
  return e.texture;
}

TextureCache::Text TextureCache::ForText(const std::string& text, int size, bool bold,
                                         int wrapWidth, ui::TextAlign align) {
  if (text.empty() || size <= 0) return {};
  // "Gold" at size 28, bold, wrapped at 200 gives "Gold", the separator, then "28b200a" and the
  // alignment's number.
  std::string key = text;
  key += '\x1f';
  key += std::to_string(size) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "a" +
         std::to_string(int(align));
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.text;
  }
  TTF_Font* font = GetFont(size, bold);
  if (font == nullptr) return {};
  // Alignment is state on the font, not an argument of the render call, so it is set before each
  // rendering.
  TTF_SetFontWrappedAlign(font, align == ui::TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                : align == ui::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                : TTF_WRAPPED_ALIGN_LEFT);
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
      font, text.c_str(), SDL_Color{255, 255, 255, 255}, wrapWidth > 0 ? Uint32(wrapWidth) : 0);
  if (surface == nullptr) return {};
  Text t;
  t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  t.width = surface->w;
  t.height = surface->h;
  SDL_FreeSurface(surface);
  if (t.texture == nullptr) return {};
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
  texts_[key] = {t, frame_};
  return t;
}

// Eviction comes before the count moves on; otherwise textures used in the frame just drawn would
// look unused.
void TextureCache::EndFrame() {
  EvictUnused(sprites_, kMaxSprites, frame_, [](SpriteEntry& e) { SDL_DestroyTexture(e.texture); });
  EvictUnused(texts_, kMaxTexts, frame_, [](TextEntry& e) { SDL_DestroyTexture(e.text.texture); });
  ++frame_;
}

}  // namespace engine
