/*
 * Resolves sprite paths to shot art: the family prefix is cut off, the rest is matched against the
 * template names in the shot table, and the matching row is drawn.
 */
#include "skills/shots/shot_templates.h"

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "skills/kit/prepared_art.h"
#include "skills/shots/shot_rows.h"

namespace skirmish::shots {

namespace {
const ShotRow* RowOfArt(std::string_view templateName) {
  for (const ShotRow& row : rows::kShots)
    if (kit::TemplateName(row.templatePath) == templateName) return &row;
  return nullptr;
}
}  // namespace

void RegisterShots(engine::Engine& engine) {
  engine.assets().RegisterSpriteFamily(
      std::string(kSpritePrefix), [](std::string_view path) -> std::optional<engine::Sprite> {
        // The prefix is dropped by length alone, so the path must begin with it.
        const ShotRow* row = RowOfArt(path.substr(kSpritePrefix.size()));
        if (row == nullptr) return std::nullopt;
        return DrawShotArt(*row);
      });
  RegisterShotTable<rows::kShots>(engine);
}

}  // namespace skirmish::shots
