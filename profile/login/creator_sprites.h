// The character creator's art: the body-part sprites of both genders ("Nude/..."), the empty
// picture "Sets/Empty" (the male figure's back hair) and the class icons "Assassin" .. "Paladin".
// Body parts are drawn light so that a tint gives them the palette's colours.
#pragma once

#include "engine/assets/art_figure.h"
#include "profile/appearance.h"

namespace engine {
class Engine;
}

namespace skirmish::profile {

void RegisterCreatorSprites(engine::Engine& engine);

// The placeholder figure's part that draws a body part.
engine::art::BodyPart ArtBodyPart(BodyPart part);

}  // namespace skirmish::profile
