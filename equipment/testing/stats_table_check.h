// Test helper: a stats table (panel_widgets.h StatsTable) shows `values` left to right, each
// value centred under its caption.
//
//   ExpectStatsTable(world.engine, "HelmetsStats", {"5", "-3", "10", "0", "0", "0", "0", "0"});
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_walk.h"

namespace skirmish::equipment::testing {

// The screen x of the centre of the drawn widget so named.
inline std::optional<float> DrawnCentreX(engine::Engine& engine, const std::string& name) {
  // Stays empty when the walk meets no widget of that name. The walk is not stopped at a match, so
  // with duplicate names the last one visited counts.
  std::optional<float> x;
  engine::ui::WalkCanvases(engine.ui(), [&](const engine::ui::UiNode& node) {
    if (node.object->name() != name) return;
    const engine::ui::Rect r = node.LocalRect();
    // The middle is taken in the widget's own space and then placed: x = -50 with width 100 gives
    // local 0 before the placement.
    x = node.placement.Apply(engine::Vec3(r.x + r.width / 2, 0, 0)).x;
  });
  return x;
}

// Finds the widgets by the names StatsTable gives them, numbered from 1. A failed ASSERT leaves
// only this function, so the calling test goes on after it.
inline void ExpectStatsTable(engine::Engine& engine, std::string_view name,
                             const std::array<std::string, 8>& values) {
  // Spelled out again here, so a changed or swapped caption in StatsTable fails the check.
  constexpr std::array<std::string_view, 8> kCaptions = {"Con", "Atk", "Def",  "Mag",
                                                         "Res", "Spd", "Mana", "Cdr"};
  std::optional<float> previous;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string value = std::string(name) + std::to_string(i + 1);
    const std::string caption = std::string(name) + "Head" + std::to_string(i + 1);
    SCOPED_TRACE(value);
    engine::Object* valueObject = engine.Find(value);
    engine::Object* captionObject = engine.Find(caption);
    ASSERT_NE(valueObject, nullptr);
    ASSERT_NE(captionObject, nullptr);
    EXPECT_EQ(valueObject->GetComponent<engine::ui::Label>()->text, values[i]);
    EXPECT_EQ(captionObject->GetComponent<engine::ui::Label>()->text, kCaptions[i]);
    const auto valueX = DrawnCentreX(engine, value), captionX = DrawnCentreX(engine, caption);
    // An object can be found by name and still not be drawn; this also guards the dereferences
    // below.
    ASSERT_TRUE(valueX && captionX) << "both drawn";
    EXPECT_LT(std::abs(*valueX - *captionX), 1.0f) << "under its caption";
    // The first column has nothing to its left. The comparison is strict, so columns stacked at
    // one x fail.
    if (previous) {
      EXPECT_GT(*valueX, *previous) << "left to right";
    }
    previous = valueX;
  }
}

}  // namespace skirmish::equipment::testing
