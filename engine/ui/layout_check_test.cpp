#include "engine/ui/layout_check.h"

#include <gtest/gtest.h>

#include "engine/testing/scene_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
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

TEST_F(LayoutCheck, APictureOverPartOfATextIsAFaultAndAnOverlayIsNot) {
  Object& canvas = AddCanvas("Canvas", 0);
  AddWidget("Plate", canvas, {0, 300}, {600, 100}).AddComponent<ui::Image>();  // behind the text
  ui::Label& tip = AddLabel("Tip", canvas, {0, 300}, {600, 100}, "Resistance lowers damage.");
  tip.alignment = ui::TextAlign::Center;
  Object& button = AddWidget("Play", canvas, {0, -300}, {300, 80});
  button.AddComponent<ui::Image>();
  AddLabel("Caption", button, {0, 0}, {300, 80}, "Play");
  AddWidget("Cover", button, {0, 0}, {300, 80}).AddComponent<ui::Image>().color.a = 0;
  EXPECT_EQ(Keys(), std::vector<std::string>{});

  // A figure on a canvas of its own, drawn above the tip, over its right end.
  Object& figureCanvas = AddCanvas("Figure", 5);
  auto& figure = AddWidget("Body", figureCanvas, {150, 280}, {120, 200}).AddComponent<ui::Image>();
  EXPECT_EQ(Keys(), std::vector<std::string>{"picture over text: Figure/Body over Canvas/Tip"});
  // A message drawn over the screen on purpose covers what it covers.
  figureCanvas.GetComponent<ui::Canvas>()->overlay = true;
  EXPECT_EQ(Keys(), std::vector<std::string>{});
  figureCanvas.GetComponent<ui::Canvas>()->overlay = false;
  // Where only the empty part of the box lies under it, the text is whole.
  figure.object().GetComponent<ui::UiRect>()->SetAnchoredPosition({280, 280});
  tip.text = "Short.";
  EXPECT_EQ(Keys(), std::vector<std::string>{});

  // An overlay that covers the whole text hides it on purpose, and with it out of sight the
  // overlay's own pictures over it hide nothing.
  figure.object().GetComponent<ui::UiRect>()->SetSizeDelta({768, 1280});
  figure.object().GetComponent<ui::UiRect>()->SetAnchoredPosition({0, 0});
  AddWidget("Badge", figure.object(), {300, 20}, {100, 100}).AddComponent<ui::Image>();
  EXPECT_EQ(Keys(), std::vector<std::string>{});
}

TEST_F(LayoutCheck, AModalShadeTakesTheButtonsBeneathItOutOfTheWay) {
  Object& canvas = AddCanvas("Canvas", 0);
  AddWidget("Upgrade", canvas, {0, 0}, {300, 80}).AddComponent<ui::Button>();
  Object& panel = AddWidget("Info", canvas, {0, 0}, {500, 400});
  panel.AddComponent<ui::Image>();
  AddWidget("Close", panel, {0, 0}, {200, 60}).AddComponent<ui::Button>();
  EXPECT_EQ(Keys(), std::vector<std::string>{});
  // A panel that lets presses through is no shade: the two buttons are both in reach.
  panel.GetComponent<ui::Image>()->raycastTarget = false;
  EXPECT_EQ(Keys(), std::vector<std::string>{"overlap: Canvas/Upgrade and Canvas/Info/Close"});
}

TEST_F(LayoutCheck, AFieldWhoseLineIsTallerThanItselfIsCut) {
  Object& canvas = AddCanvas("Canvas", 0);
  auto& field = AddWidget("Name", canvas, {0, 0}, {400, 30}).AddComponent<ui::InputField>();
  field.placeholder = "Player name";
  field.fontSize = 20;
  EXPECT_EQ(Keys(), std::vector<std::string>{});
  field.fontSize = 40;
  EXPECT_EQ(Keys(), std::vector<std::string>{"text cut by its box: Canvas/Name"});
}

}  // namespace
}  // namespace engine
