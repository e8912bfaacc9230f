// The login screen's numbers and texts.
#pragma once

#include <string_view>

#include "engine/math/vec.h"

namespace skirmish::menu::login {

// The toast template the two panels hold in their `message` field.
inline constexpr std::string_view kMessageTemplate = "UserMessage";
// Where a refusal toast is created, from the panel's own position (it then places itself).
inline constexpr engine::Vec3 kRefusalOffset{-260, -200, 0};

inline constexpr std::string_view kServerNotReachable =
    "Server not reachable. please try again later.";
inline constexpr std::string_view kFieldCheckRefusal =
    "Passwords must coincide. Name and password can't be empty.";

// The preview figure: base pixels of the body sprites to screen units.
inline constexpr float kPreviewScale = 2.6f;
inline constexpr int kClassIconSize = 160;

// Layout (logical screen units; positions from the parent's centre).
inline constexpr engine::Vec2 kLogoSize{300, 300};
inline constexpr engine::Vec2 kLogoPosition{0, 400};
inline constexpr engine::Vec2 kLoginPanelSize{680, 520};
inline constexpr engine::Vec2 kLoginPanelPosition{0, -120};
inline constexpr engine::Vec2 kRegisterPanelSize{720, 1220};
inline constexpr engine::Vec2 kFieldSize{560, 70};
inline constexpr engine::Vec2 kWideButtonSize{420, 84};
inline constexpr engine::Vec2 kArrowSize{70, 64};
inline constexpr engine::Vec2 kTitleSize{560, 70};
inline constexpr int kTitleFontSize = 40;

// Login panel.
inline constexpr engine::Vec2 kLoginTitle{0, 200};
inline constexpr engine::Vec2 kLoginName{0, 100};
inline constexpr engine::Vec2 kLoginPassword{0, 10};
inline constexpr engine::Vec2 kLoginButton{0, -100};
inline constexpr engine::Vec2 kToRegisterButton{0, -200};

// Register panel.
inline constexpr engine::Vec2 kRegisterTitle{0, 550};
inline constexpr engine::Vec2 kRegisterName{0, 460};
inline constexpr engine::Vec2 kRegisterPassword{0, 375};
inline constexpr engine::Vec2 kRegisterVerify{0, 290};
inline constexpr engine::Vec2 kCreatorSize{680, 560};
inline constexpr engine::Vec2 kCreatorPosition{0, -20};
inline constexpr engine::Vec2 kRegisterButton{0, -390};
inline constexpr engine::Vec2 kToLoginButton{0, -490};

// Character creator (from its own centre).
inline constexpr engine::Vec2 kFigureSize{300, 420};
inline constexpr engine::Vec2 kFigureGround{-170, -250};  // the point between the feet
inline constexpr engine::Vec2 kSexButtonSize{260, 64};
inline constexpr engine::Vec2 kSexButton{170, 220};
inline constexpr float kChoiceColumn = 170;  // x of the choice captions
inline constexpr float kArrowSpread = 110;   // x of the arrows from the caption
inline constexpr engine::Vec2 kChoiceCaptionSize{140, 60};
inline constexpr float kEyesRow = 130;
inline constexpr float kHairRow = 50;
inline constexpr float kSkinRow = -30;
inline constexpr engine::Vec2 kClassIconBox{120, 120};
inline constexpr engine::Vec2 kClassIcon{170, -130};
inline constexpr engine::Vec2 kClassTextSize{260, 50};
inline constexpr engine::Vec2 kClassText{170, -220};

}  // namespace skirmish::menu::login
