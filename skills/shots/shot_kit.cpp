#include "skills/shots/shot_kit.h"

#include <unordered_map>

#include "skills/kit/prepared_art.h"

namespace skirmish::shots {

engine::Sprite DrawShotArt(const ShotRow& row) {
  // The rows never change, so each picture is drawn once for every engine of the process.
  static std::unordered_map<const ShotRow*, engine::Sprite> drawn;
  auto it = drawn.find(&row);
  if (it == drawn.end())
    it = drawn
             .emplace(&row,
                      engine::art::MakeEffectSprite(row.look.shape, row.look.colour, row.look.size))
             .first;
  engine::Sprite s = it->second;
  s.path = ShotSprite(row);
  return s;
}

std::string ShotSprite(const ShotRow& row) {
  return std::string(kSpritePrefix) + std::string(kit::TemplateName(row.templatePath));
}

}  // namespace skirmish::shots
