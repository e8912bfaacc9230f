// The character creator's own art: the class icons "Assassin" .. "Paladin". The body-part sprites
// ("Nude/...") and the empty picture "Sets/Empty" (the male figure's back hair) are the fighter
// look's gear art, which the game registers before the account scenes.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::menu {

void RegisterCreatorSprites(engine::Engine& engine);

}  // namespace skirmish::menu
