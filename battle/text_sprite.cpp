#include "battle/text_sprite.h"

#include <map>
#include <string>
#include <tuple>

#include "engine/assets/art_text.h"
#include "engine/core/engine.h"

namespace skirmish::battle {

namespace {
// Damage numbers repeat the same few texts all battle long: each picture is drawn once. The
// cache is dropped whole when it grows past this many (names and odd amounts add up).
constexpr size_t kMostCached = 512;

using Key = std::tuple<std::string, float, float, float, float, int, int, int>;

// The engine's text pictures and the ids they take, kept for the engine's life.
struct TextSprites {
  uint64_t nextId = uint64_t{1} << 48;  // apart from the asset store's ids
  std::map<Key, std::shared_ptr<const engine::Sprite>> cache;
};
}  // namespace

engine::Sprite DrawTextSprite(std::string_view text, engine::Color colour, int width, int height,
                              int pixelSize) {
  auto image = std::make_shared<engine::Image>(width, height);
  engine::art::TextStyle style;
  style.pixelSize = pixelSize;
  style.color = colour;
  style.shadow = engine::Color::Black();
  engine::art::DrawText(*image, text, {0, 0, float(width), float(height)}, style);
  engine::Sprite sprite;
  sprite.image = std::move(image);
  sprite.path = "Battle/Text/" + std::string(text);
  return sprite;
}

uint64_t NextTextSpriteId(engine::Engine& engine) {
  return engine.services().Get<TextSprites>().nextId++;
}

std::shared_ptr<const engine::Sprite> MakeTextSprite(engine::Engine& engine, std::string_view text,
                                                     engine::Color colour, int width, int height,
                                                     int pixelSize) {
  TextSprites& sprites = engine.services().Get<TextSprites>();
  Key key{std::string(text), colour.r, colour.g, colour.b, colour.a, width, height, pixelSize};
  if (auto it = sprites.cache.find(key); it != sprites.cache.end()) return it->second;
  if (sprites.cache.size() >= kMostCached) sprites.cache.clear();
  auto sprite =
      std::make_shared<engine::Sprite>(DrawTextSprite(text, colour, width, height, pixelSize));
  sprite->id = sprites.nextId++;
  sprites.cache.emplace(std::move(key), sprite);
  return sprite;
}

}  // namespace skirmish::battle
