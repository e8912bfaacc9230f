// The toasts' numbers and texts: how fast they rise and fade, and how their label looks.
#pragma once

#include <string_view>

#include "engine/math/vec.h"
#include "engine/render/sprite.h"

namespace skirmish::menu::toast {

// Set on every toast when it starts, whatever its template carries.
inline constexpr float kSpeed = 18.0f;  // canvas units per second
inline constexpr engine::Vec3 kDirection{0, 1, 0};
inline constexpr float kFadeTime = 4.0f;  // seconds of game time

// The label of every toast template, on a dark plate of its size that fades with it. A long
// text shrinks to fit rather than run off the plate.
inline constexpr engine::Vec2 kLabelSize{700, 80};
inline constexpr int kFontSize = 34;
inline constexpr int kMinFontSize = 20;
inline constexpr engine::Color kTextColor{1.0f, 0.72f, 0.1f, 1.0f};  // starts fully opaque
inline constexpr engine::Color kPlateColor{0.06f, 0.07f, 0.12f, 0.9f};

// Where a toast shows: near the top of the screen, from the Canvas's centre, clear of the forms'
// fields and buttons it speaks of. A toast shown while others are still near that line takes it
// and moves them up (they rise alike, so they never meet). Toasts draw above every overlay.
inline constexpr engine::Vec2 kLine{0, 520};
inline constexpr float kStackStep = kLabelSize.y + 8;
inline constexpr int kSortingOrder = 1000;

// Template paths.
inline constexpr std::string_view kMessageTemplate = "UserMessage";
inline constexpr std::string_view kSkillTemplate = "UserMessageSkill";
inline constexpr std::string_view kPlacesTemplate = "UserMessagePlaces";
inline constexpr std::string_view kSearchNotFoundTemplate = "SearchNotFound";

// The fixed texts: the skill purchase refusal (too little Gold or too low a class level), the
// place upgrade refusal (too little currency) and the player search's not-found notice.
inline constexpr std::string_view kSkillRefusalText = "Not enough gold or class level.";
inline constexpr std::string_view kPlacesRefusalText = "Not enough currency for this upgrade.";
inline constexpr std::string_view kSearchNotFoundText = "No player has that name.";

}  // namespace skirmish::menu::toast
