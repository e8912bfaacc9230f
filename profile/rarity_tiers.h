// The six rarity tiers gear, materials and heroes share: tier 1 "Common" .. 6 "Mythic", each with
// the colour its name is written in.
#pragma once

#include <array>
#include <string_view>

#include "engine/render/sprite.h"

namespace skirmish::profile {

struct TierLook {
  std::string_view name;
  engine::Color colour;
};

inline constexpr int kTierCount = 6;
inline constexpr std::array<TierLook, kTierCount> kTiers = {{
    {"Common", {0.5f, 0.5f, 0.5f, 1}},
    {"Uncommon", {0.1f, 0.6f, 0.1f, 1}},
    {"Rare", {0, 0.3f, 0.5f, 1}},
    {"Epic", {0.6f, 0.2f, 0.6f, 1}},
    {"Legendary", {0.6f, 0.3f, 0.1f, 1}},
    {"Mythic", {0.6f, 0.1f, 0.1f, 1}},
}};

}  // namespace skirmish::profile
