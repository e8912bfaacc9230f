// The object templates of the computer-steered opponents: the 24 heroes ("HeroPrefabs/<name>",
// dressed and coloured from the hero catalogue) and the raid boss ("BossPrefabs/Leviathan"), and
// their pictures for the battle intro ("Portraits/<name>").
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace skirmish::battle {

inline constexpr std::string_view kPortraitPrefix = "Portraits/";

void RegisterOpponentTemplates(engine::Engine& engine);

// "PlayerVisorEnemy": the pictures of the 24 heroes (`heroes`) or of the boss, one switched-off
// child each in catalogue order, under `canvas` at `at`.
engine::Object& BuildOpponentPictures(engine::Engine& e, engine::Object& canvas, bool heroes);

}  // namespace skirmish::battle
