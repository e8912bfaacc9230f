// The placeholder art of the fighter look: sprite families for every gear sprite key of the
// catalogue ("Sets/...", "Weapons/...", "Trinkets/..." and the "Back" forms of the back view),
// the arena's own keys ("Sets/Hair", "Sets/HairBack", the arena's Barbarian gloves), the empty
// picture "Sets/Empty" and the body parts "Nude/...". Body parts are drawn light so a tint gives
// them the appearance palette's colours; gear is coloured by its rarity tier. An unknown key
// under these folders draws nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "gear/paper_doll_art.h"
#include "profile/appearance.h"

namespace engine {
class Engine;
}

namespace skirmish::gear {

// Resolution of the generated pictures (pixels per base pixel of the art recipes).
inline constexpr float kGearArtScale = 2;

// The list icon of a gear picture: "Icons/" + its key, the same picture drawn with its longer
// side kGearIconPixels, for item lists whose boxes are a third of the figure's size (at the
// figure's resolution a list would draw nine times the pixels it shows).
inline constexpr std::string_view kGearIconPrefix = "Icons/";
inline constexpr float kGearIconPixels = 80;
std::string GearIconPath(std::string_view key);

void RegisterGearArt(engine::Engine& engine);

// The art toolkit's part that draws a body part of the profile.
gear::art::BodyPart ArtPartOf(profile::BodyPart part);

// The colour of a gear item's tier: ids 1..10 Common .. 51..60 Mythic.
engine::Color TierColour(int id);

}  // namespace skirmish::gear
