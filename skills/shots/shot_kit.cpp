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
  s.path = std::string(kSpritePrefix) + std::string(kit::TemplateName(row.templatePath));
  return s;
}

namespace detail {
void RegisterShotTemplate(engine::Engine& e, const ShotRow& row, AddShot add) {
  const std::shared_ptr<kit::PreparedArt> art = kit::PrepareArt(
      e, row.templatePath,
      std::string(kSpritePrefix) + std::string(kit::TemplateName(row.templatePath)));
  e.assets().RegisterTemplate(std::string(row.templatePath),
                              [&row, add, art](engine::Object& root) {
                                const float scale = row.extra.startScale;
                                if (scale != 1) root.transform().localScale = {scale, scale, scale};
                                kit::AddFlyingBody(root, *art, row.radius);
                                add(root, row);
                              });
}
}  // namespace detail

}  // namespace skirmish::shots
