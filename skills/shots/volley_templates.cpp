/*
 * Gives the engine what the volleys need: a sprite family that draws a piece's look when its path
 * is asked for, the piece and volley tables, and a piece layer that does not collide with itself.
 * A sprite path is the family prefix plus a template name, which LookOf seeks among each row's
 * main look and its further ones.
 */
#include "skills/shots/volley_templates.h"

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/physics2d.h"
#include "skills/kit/prepared_art.h"
#include "skills/shots/shot_kit.h"
#include "skills/shots/volley_rows.h"

namespace skirmish::shots {

namespace {
const PieceLook* LookOf(std::string_view name) {
  for (const PieceRow& row : rows::kPieces) {
    if (kit::TemplateName(row.look.templatePath) == name) return &row.look;
    for (const PieceLook& look : row.extra.more)
      if (kit::TemplateName(look.templatePath) == name) return &look;
  }
  return nullptr;
}
}  // namespace

void RegisterVolleys(engine::Engine& engine) {
  engine.assets().RegisterSpriteFamily(
      std::string(kPieceSpritePrefix), [](std::string_view path) -> std::optional<engine::Sprite> {
        const PieceLook* look = LookOf(path.substr(kPieceSpritePrefix.size()));
        // A name that no row carries gives no sprite.
        if (look == nullptr) return std::nullopt;
        engine::Sprite s = art::MakePieceSprite(look->shape, look->colour, look->size);
        s.path = std::string(path);
        return s;
      });
  RegisterPieceTable<rows::kPieces>(engine);
  engine.physics().SetLayerCollision(kPieceLayer, kPieceLayer, false);
  RegisterVolleyTable<rows::kVolleys>(engine);
}

}  // namespace skirmish::shots
