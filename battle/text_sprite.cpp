#include "battle/text_sprite.h"

#include <map>
#include <string>
#include <tuple>

#include "engine/assets/art_text.h"

namespace skirmish::battle {

namespace {
// Damage numbers repeat the same few texts all battle long: each picture is drawn once. The
// cache is dropped whole when it grows past this many (names and odd amounts add up).
constexpr size_t kMostCached = 512;

using Key = std::tuple<std::string, float, float, float, float, int, int, int>;

std::shared_ptr<const engine::Sprite> Draw(std::string_view text, engine::Color colour, int width,
                                           int height, int pixelSize) {
  auto image = std::make_shared<engine::Image>(width, height);
  engine::art::TextStyle style;
  style.pixelSize = pixelSize;
  style.color = colour;
  style.shadow = engine::Color::Black();
  engine::art::DrawText(*image, text, {0, 0, float(width), float(height)}, style);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = std::move(image);
  sprite->path = "Battle/Text/" + std::string(text);
  sprite->id = NextTextSpriteId();
  return sprite;
}
}  // namespace

uint64_t NextTextSpriteId() {
  static uint64_t nextId = uint64_t{1} << 48;  // apart from the asset store's ids
  return nextId++;
}

std::shared_ptr<const engine::Sprite> MakeTextSprite(std::string_view text, engine::Color colour,
                                                     int width, int height, int pixelSize) {
  static std::map<Key, std::shared_ptr<const engine::Sprite>> cache;
  Key key{std::string(text), colour.r, colour.g, colour.b, colour.a, width, height, pixelSize};
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (cache.size() >= kMostCached) cache.clear();
  auto sprite = Draw(text, colour, width, height, pixelSize);
  cache.emplace(std::move(key), sprite);
  return sprite;
}

}  // namespace skirmish::battle
