// The 72 tips of the main menu's loading screen.
#pragma once

#include <array>
#include <string_view>

namespace skirmish::menu {

struct LoadingTip {
  std::string_view title;
  std::string_view text;
};

inline constexpr int kLoadingTipCount = 72;

const std::array<LoadingTip, kLoadingTipCount>& LoadingTips();

}  // namespace skirmish::menu
