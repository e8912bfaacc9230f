#include "battle/text_sprite.h"

#include <string>

#include "engine/assets/art_text.h"

namespace skirmish::battle {

std::shared_ptr<const engine::Sprite> MakeTextSprite(std::string_view text, engine::Color colour,
                                                     int width, int height, int pixelSize) {
  auto image = std::make_shared<engine::Image>(width, height);
  engine::art::TextStyle style;
  style.pixelSize = pixelSize;
  style.color = colour;
  style.shadow = engine::Color::Black();
  engine::art::DrawText(*image, text, {0, 0, float(width), float(height)}, style);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = std::move(image);
  sprite->path = "Battle/Text/" + std::string(text);
  static uint64_t nextId = uint64_t{1} << 48;  // apart from the asset store's ids
  sprite->id = nextId++;
  return sprite;
}

}  // namespace skirmish::battle
