// The generated pictures of the area and buff effects: each buff's glow and label, the heals'
// drops, the dashes' streaks and after-image, the flasks and their puddles, the waves' rings, the
// blades, the cross, the shields' bubbles and the walls' pieces, and the companions' front and
// back sprites under "SkillsAnimated/". Each is drawn once, when a battle scene is built (or first
// asked for).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {
class Engine;
class Object;
class SpriteRenderer;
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

// A template's picture: fetched once when a battle scene with the template's effect in play is
// built, then handed to each new instance without a lookup (by its path only before then).
struct PreparedArt {
  std::string path;
  std::shared_ptr<const engine::Sprite> sprite;
};
// The picture at `path` that the objects of the template `templatePath` show.
std::shared_ptr<PreparedArt> PrepareArt(engine::Engine& engine, std::string_view templatePath,
                                        std::string path);
// A sprite renderer on `o` drawing `art` at `order`.
engine::SpriteRenderer& DrawArt(engine::Object& o, const PreparedArt& art, int order);

}  // namespace skirmish::effects
