// The launcher's numbers and texts.
#pragma once

#include <string_view>

#include "engine/math/vec.h"
#include "engine/render/sprite.h"

namespace skirmish::menu::launcher {

// The build's version text, compared whole with the server's (SKIRMISH_VERSION_TEXT).
std::string_view VersionGame();
// A reply that reads as a version text: 1 to 32 letters, digits, blanks and ".", "-", "_" or "+",
// at least one of them a letter or digit, which may end in one line break ("\n" or "\r\n").
// An error page or an empty or cut-off reply is none.
bool IsVersionText(std::string_view reply);

// `delay` counts verified frames from this value until it reaches `time`; then the logo fades in
// by `kFadeStep` of opacity a frame (32-bit float) and the launcher hands over once it passes 1.
inline constexpr int kDelayStart = 1;
inline constexpr int kDelayFrames = 300;
inline constexpr float kFadeStep = 0.025f;

// Sprite paths of the launcher's art.
inline constexpr std::string_view kLogoSprite = "Profile/Logo";

// Layout (logical screen units; positions from the Canvas's centre).
inline constexpr engine::Vec2 kLogoSize{460, 460};
inline constexpr engine::Vec2 kLogoPosition{0, 120};
inline constexpr engine::Vec2 kPanelSize{640, 420};
inline constexpr engine::Vec2 kPanelTextSize{560, 220};
inline constexpr engine::Vec2 kPanelTextPosition{0, 60};
inline constexpr engine::Vec2 kPanelButtonSize{300, 90};
inline constexpr engine::Vec2 kPanelButtonPosition{0, -130};

inline constexpr std::string_view kVersionFailedText =
    "A new version of the game is out. Please update it to play.";
inline constexpr std::string_view kExitCaption = "Quit";
inline constexpr std::string_view kMaintenanceText =
    "The server is under maintenance. Please come back later.";
inline constexpr std::string_view kReturnCaption = "Retry";

}  // namespace skirmish::menu::launcher
