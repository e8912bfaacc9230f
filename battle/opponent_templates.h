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
// The raid boss's figure.
inline constexpr std::string_view kBossSprite = "Bosses/Leviathan";

void RegisterOpponentTemplates(engine::Engine& engine);

// "PlayerVisorEnemy": the places of the pictures of the 24 heroes (`heroes`) or of the boss, one
// switched-off child each in catalogue order, under `canvas`. A picture is drawn only when its
// opponent is chosen (`DrawOpponentPicture`), so the scene does not paint 24 of them up front.
engine::Object& BuildOpponentPictures(engine::Engine& e, engine::Object& canvas, bool heroes);
// Draws the picture of `name` on child `index` of the pictures.
void DrawOpponentPicture(engine::Object* pictures, int index, std::string_view name);

}  // namespace skirmish::battle
