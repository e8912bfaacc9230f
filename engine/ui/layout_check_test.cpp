#include "engine/ui/layout_check.h"

#include <gtest/gtest.h>

#include "engine/render/test_scene.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

class LayoutCheck : public testing::SceneFixture {
 protected:
  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const ui::LayoutFault& f : ui::CheckLayout(engine_)) keys.push_back(f.key);
    return keys;
  }
  ui::Label& AddLabel(const std::string& name, Object& parent, Vec2 pos, Vec2 size,
                      std::string text) {
    auto& label = AddWidget(name, parent, pos, size).AddComponent<ui::Label>();
    label.text = std::move(text);
    return label;
  }
};

TEST_F(LayoutCheck, AGoodScreenPassesAndABrokenOneNamesEveryFault) {
  Object& canvas = AddCanvas("Canvas", 0);
  Object& panel = AddWidget("Panel", canvas, {0, 0}, {600, 600});
  panel.AddComponent<ui::Button>();  // closes on a press around its own buttons
  AddWidget("Play", panel, {0, 100}, {300, 80}).AddComponent<ui::Button>();
  AddLabel("Caption", *engine_.Find("Play"), {0, 0}, {300, 80}, "Play");
  AddWidget("Name", panel, {0, -100}, {300, 80}).AddComponent<ui::InputField>();
  ui::Label& title = AddLabel("Title", canvas, {0, 500}, {250, 60}, "Necromancer");
  title.fontSize = 48;
  title.minFontSize = 20;
  EXPECT_EQ(Keys(), std::vector<std::string>{});

  title.minFontSize = 0;                                                       // cannot shrink now
  AddWidget("Quit", panel, {100, 120}, {300, 80}).AddComponent<ui::Button>();  // over Play
  AddLabel("Gold", canvas, {350, -600}, {200, 60}, "100");                     // past the corner
  ui::Label& hidden = AddLabel("Hidden", canvas, {0, 700}, {10, 10}, "Far too long to fit");
  hidden.object().SetActive(false);  // not shown: not checked
  EXPECT_EQ(Keys(), (std::vector<std::string>{"overlap: Canvas/Panel/Play and Canvas/Panel/Quit",
                                              "text overflows: Canvas/Title",
                                              "off the screen: Canvas/Gold"}));
}

}  // namespace
}  // namespace engine
