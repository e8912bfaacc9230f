// The toasts' numbers and texts: how fast they rise and fade, and how their label looks.
#pragma once

#include <string_view>

#include "engine/math/vec.h"
#include "engine/render/sprite.h"

namespace skirmish::profile::toast {

// Set on every toast when it starts, whatever its template carries.
inline constexpr float kSpeed = 18.0f;  // canvas units per second
inline constexpr engine::Vec3 kDirection{0, 1, 0};
inline constexpr float kFadeTime = 4.0f;  // seconds of game time

// The label of every toast template.
inline constexpr engine::Vec2 kLabelSize{640, 120};
inline constexpr int kFontSize = 34;
inline constexpr engine::Color kTextColor{1.0f, 0.72f, 0.1f, 1.0f};  // starts fully opaque

// Template paths.
inline constexpr std::string_view kMessageTemplate = "UserMessage";
inline constexpr std::string_view kSkillTemplate = "UserMessageSkill";
inline constexpr std::string_view kPlacesTemplate = "UserMessagePlaces";

// The fixed texts: the skill purchase refusal (too little Gold or too low a class level) and the
// place upgrade refusal (too little currency).
inline constexpr std::string_view kSkillRefusalText = "Not enough gold or class level.";
inline constexpr std::string_view kPlacesRefusalText = "Not enough currency for this upgrade.";

}  // namespace skirmish::profile::toast
