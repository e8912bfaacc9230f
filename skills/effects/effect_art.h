// The generated pictures of the area and buff effects: each buff's glow and label, the heals'
// drops, the dashes' streaks and after-image, the flasks and their puddles, the waves' rings, the
// blades, the cross, the shields' bubbles and the walls' pieces, and the companions' front and
// back sprites under "SkillsAnimated/". Each is drawn once, when a battle scene is built (or first
// asked for).
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
}  // namespace engine

namespace skirmish::effects {

inline constexpr std::string_view kArtPrefix = "AreaEffects/";
inline constexpr std::string_view kCompanionPrefix = "SkillsAnimated/";

// "AreaEffects/Glow<k>" and "AreaEffects/Label<k>" for the label child k of a buff.
std::string GlowSprite(int labelChild);
std::string LabelSprite(int labelChild);
// "AreaEffects/" followed by a template's name.
std::string TemplateSprite(std::string_view templateName);

// The flame a carrier holds.
std::string FlameSprite(std::string_view carrierTemplate);
// The wing `i` (child 0 or 1) of a companion that has children.
std::string CompanionWingSprite(std::string_view templateName, int i);

// A wall's blocking piece; a heal's drop (its children).
std::string PieceSprite(std::string_view wallTemplate);
std::string DropSprite(std::string_view healTemplate);

void RegisterEffectArt(engine::Engine& engine);

}  // namespace skirmish::effects
