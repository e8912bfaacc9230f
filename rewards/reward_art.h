// The generated pictures and the sound of the reward chests: the chest, the glow, the experience
// star, "coin", "gem", "Social" (the recipe scroll) and a badge for every material picture path.
#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {
class Engine;
}

namespace skirmish::rewards {

inline constexpr std::string_view kChestSprite = "Rewards/Chest";
inline constexpr std::string_view kGlowSprite = "Rewards/Glow";
inline constexpr std::string_view kExperienceSprite = "Rewards/Experience";
inline constexpr std::string_view kCoinSprite = "coin";
inline constexpr std::string_view kGemSprite = "gem";
inline constexpr std::string_view kRecipeSprite = "Social";

// Registers the drawers; nothing is drawn until a scene asks for a picture.
void RegisterRewardArt(engine::Engine& engine);
// Draws every picture a chest scene may show, so no tap draws (called by the scene builders).
void PrepareRewardArt(engine::Engine& engine);

// The chime of a shown reward.
const engine::AudioClipPtr& RewardSound();

}  // namespace skirmish::rewards
