#include "skills/shots/piece_kit.h"

#include "skills/kit/prepared_art.h"

namespace skirmish::shots::detail {

void RegisterPieceTemplate(engine::Engine& e, const PieceLook& look, AddPiece add) {
  const std::shared_ptr<kit::PreparedArt> art = kit::PrepareArt(
      e, look.templatePath,
      std::string(kPieceSpritePrefix) + std::string(kit::TemplateName(look.templatePath)));
  e.assets().RegisterTemplate(std::string(look.templatePath),
                              [&look, add, art](engine::Object& root) {
                                kit::AddFlyingBody(root, *art, look.radius);
                                add(root, look);
                              });
}

}  // namespace skirmish::shots::detail
