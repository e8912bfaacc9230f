/*
 * Joins the piece prefix and the template's last path part.
 */
#include "skills/shots/piece_kit.h"

namespace skirmish::shots {

std::string PieceSprite(const PieceLook& look) {
  return std::string(kPieceSpritePrefix) + std::string(kit::TemplateName(look.templatePath));
}

}  // namespace skirmish::shots
