/*
 * Draws a row's effect sprite and stamps it with the path from `ShotSprite`, the same path its
 * template is registered with.
 */
#include "skills/shots/shot_kit.h"

#include "skills/kit/prepared_art.h"

namespace skirmish::shots {

engine::Sprite DrawShotArt(const ShotRow& row) {
  engine::Sprite s = engine::art::MakeEffectSprite(row.look.shape, row.look.colour, row.look.size);
  s.path = ShotSprite(row);
  return s;
}

std::string ShotSprite(const ShotRow& row) {
  return std::string(kSpritePrefix) + std::string(kit::TemplateName(row.templatePath));
}

}  // namespace skirmish::shots
