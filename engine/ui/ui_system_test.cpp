#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/testing/contained_errors.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"

namespace engine::ui {
namespace {

class UiInput : public engine::testing::SceneFixture {
 protected:
  // A 200 x 100 button with an image, `pos` from its parent's centre; counts its clicks.
  Button& AddButton(const std::string& name, Object& parent, Vec2 pos, int* clicks) {
    Object& o = AddWidget(name, parent, pos, {200, 100});
    o.AddComponent<Image>();
    auto& b = o.AddComponent<Button>();
    b.AddClickHandler([clicks] { ++*clicks; });
    return b;
  }
  static constexpr Vec2 kCentre{384, 640};
};

TEST_F(UiInput, PressAndReleaseOverAButtonClicksIt) {
  Object& canvas = AddCanvas("Canvas", 0);
  int clicks = 0;
  Button& b = AddButton("Login", canvas, {0, 0}, &clicks);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  Tap({10, 10});  // beside it
  EXPECT_EQ(clicks, 1);

  // Held: pressed (and tinted) until the release; released elsewhere: no click.
  FrameWith([](Input& in) {
    in.MovePointer(kCentre);
    in.PressPointer();
  });
  EXPECT_TRUE(b.pressed());
  EXPECT_EQ(b.CurrentTint(), b.pressedColor);
  FrameWith([](Input& in) {
    in.MovePointer({10, 10});
    in.ReleasePointer();
  });
  EXPECT_FALSE(b.pressed());
  EXPECT_EQ(clicks, 1);

  // Pressed and released within one frame still clicks.
  FrameWith([](Input& in) {
    in.MovePointer(kCentre);
    in.PressPointer();
    in.ReleasePointer();
  });
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiInput, TopmostCanvasThenLastDrawnWidgetTakesThePress) {
  int low = 0, high = 0, under = 0, over = 0;
  Object& top = AddCanvas("top", 5);  // made first, drawn last
  Object& bottom = AddCanvas("bottom", 1);
  AddButton("high", top, {0, 0}, &high);
  AddButton("low", bottom, {0, 0}, &low);
  Tap(kCentre);
  EXPECT_EQ(high, 1);
  EXPECT_EQ(low, 0);

  top.GetComponent<Canvas>()->sortingOrder = 0;
  Tap(kCentre);
  EXPECT_EQ(low, 1);

  // Within one canvas the later sibling is drawn over the earlier one.
  AddButton("under", bottom, {0, 300}, &under);
  AddButton("over", bottom, {50, 300}, &over);
  Tap({kCentre.x + 20, kCentre.y + 300});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  Tap({kCentre.x - 90, kCentre.y + 300});  // only the lower one is there
  EXPECT_EQ(under, 1);
}

TEST_F(UiInput, PressesReachTheNearestButtonUpTheTree) {
  Object& canvas = AddCanvas("Canvas", 0);
  int clicks = 0;
  Button& b = AddButton("Play", canvas, {0, 0}, &clicks);
  Object& caption = AddWidget("caption", b.object(), {0, 0}, {150, 50});
  caption.AddComponent<Label>().raycastTarget = true;
  Object& icon = AddWidget("icon", caption, {0, 0}, {20, 20});
  icon.AddComponent<Image>();
  UiHit hit = engine_.ui().HitTest(kCentre);
  EXPECT_EQ(hit.target, &icon);
  EXPECT_EQ(hit.button, &b);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, NonInteractableButtonsTakeThePressButDoNotClick) {
  Object& canvas = AddCanvas("Canvas", 0);
  int below = 0, above = 0;
  AddButton("below", canvas, {0, 0}, &below);
  Button& top = AddButton("above", canvas, {0, 0}, &above);
  top.interactable = false;
  EXPECT_EQ(top.CurrentTint(), top.disabledColor);
  Tap(kCentre);
  top.Click();
  EXPECT_EQ(above, 0);
  EXPECT_EQ(below, 0);  // covered: the press does not go through
  top.interactable = true;
  top.Click();
  EXPECT_EQ(above, 1);
}

TEST_F(UiInput, WidgetsUnderAnInactiveParentAreIgnored) {
  Object& canvas = AddCanvas("Canvas", 0);
  int below = 0, hidden = 0;
  AddButton("below", canvas, {0, 0}, &below);
  Object& panel = AddWidget("panel", canvas, {0, 0}, {768, 1280});
  Button& b = AddButton("hidden", panel, {0, 0}, &hidden);
  panel.SetActive(false);
  Tap(kCentre);
  b.Click();  // no player can press a hidden button
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(below, 1);

  panel.SetActive(true);
  Tap(kCentre);
  EXPECT_EQ(hidden, 1);

  canvas.SetActive(false);  // a whole inactive canvas takes nothing
  EXPECT_FALSE(engine_.ui().HitTest(kCentre));
}

TEST_F(UiInput, HandlersMayChangeTheButtonWhileClicking) {
  Object& canvas = AddCanvas("Canvas", 0);
  int clicks = 0;
  Button& b = AddButton("b", canvas, {0, 0}, &clicks);
  b.AddClickHandler([&] {
    b.RemoveAllHandlers();
    b.AddClickHandler([&] { clicks += 10; });
  });
  b.Click();
  EXPECT_EQ(clicks, 1);  // the handlers of the click were the ones there when it began
  b.Click();
  EXPECT_EQ(clicks, 11);
  b.AddClickHandler([&] { engine_.Destroy(&b.object()); });
  Tap(kCentre);
  EXPECT_EQ(clicks, 21);
  Tap(kCentre);  // gone
  EXPECT_EQ(clicks, 21);
}

TEST_F(UiInput, AHandlerThatThrowsEndsItsOwnRunOnlyWithOneLine) {
  engine::testing::ExpectContainedErrors expected;
  Object& canvas = AddCanvas("Canvas", 0);
  int clicks = 0;
  Button& b = AddButton("Buy", canvas, {0, 0}, &clicks);
  b.AddClickHandler([] { throw std::runtime_error("no such offer"); });
  b.AddClickHandler([&] { clicks += 10; });
  ::testing::internal::CaptureStderr();
  Tap(kCentre);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "error: Button on \"Buy\", in a click handler: no such offer\n");
  EXPECT_EQ(clicks, 11);  // the handlers before and after it ran
  EXPECT_EQ(expected.count(), 1);
  ::testing::internal::CaptureStderr();
  Tap(kCentre);  // the button still works
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(clicks, 22);
}

TEST_F(UiInput, InputFieldTakesFocusAndTypedText) {
  Object& canvas = AddCanvas("Canvas", 0);
  Object& o = AddWidget("namePlayer", canvas, {0, 0}, {300, 60});
  auto& field = o.AddComponent<InputField>();
  field.characterLimit = 5;
  Object& other = AddWidget("password", canvas, {0, 200}, {300, 60});
  auto& pass = other.AddComponent<InputField>();
  pass.password = true;

  FrameWith([](Input& in) { in.TypeText("ignored"); });
  EXPECT_EQ(field.text(), "");  // nothing has the focus yet

  Tap(kCentre);
  EXPECT_TRUE(field.focused());
  FrameWith([](Input& in) { in.TypeText("Zoë"); });
  FrameWith([](Input& in) { in.TypeText("\tab\ncdef"); });  // controls dropped, cut at 5 characters
  EXPECT_EQ(field.text(), "Zoëab");
  FrameWith([](Input& in) { in.TapKey(Key::Backspace); });
  FrameWith([](Input& in) { in.TapKey(Key::Backspace); });
  FrameWith([](Input& in) { in.TapKey(Key::Backspace); });
  EXPECT_EQ(field.text(), "Zo");  // the two-byte character went as one

  Tap({kCentre.x, kCentre.y + 200});
  EXPECT_FALSE(field.focused());
  EXPECT_TRUE(pass.focused());
  FrameWith([](Input& in) { in.TypeText("s3cr€t"); });
  EXPECT_EQ(pass.text(), "s3cr€t");
  EXPECT_EQ(pass.DisplayText(), "******");
  FrameWith([](Input& in) { in.TapKey(Key::Return); });
  EXPECT_FALSE(pass.focused());

  Tap({10, 10});  // nothing there: no field keeps the focus
  EXPECT_EQ(engine_.ui().focused(), nullptr);

  field.SetText("longer than five");
  EXPECT_EQ(field.text(), "longe");
  field.Focus();
  o.SetActive(false);  // a hidden field loses the focus
  EXPECT_EQ(engine_.ui().focused(), nullptr);
}

TEST_F(UiInput, JoystickFeedsTheAxesWhileHeld) {
  Object& canvas = AddCanvas("Canvas", 0);
  Object& o = AddWidget("Joystick", canvas, {-200, -400}, {200, 200});  // centre (184, 240)
  o.AddComponent<Image>();
  auto& stick = o.AddComponent<Joystick>();
  Object& knob = AddWidget("knob", o, {0, 0}, {60, 60});
  stick.handle = &knob;
  auto axes = [&] {
    return Vec2{engine_.input().GetAxis("Horizontal"), engine_.input().GetAxis("Vertical")};
  };

  FrameWith([](Input& in) {
    in.MovePointer({234, 240});
    in.PressPointer();
  });
  EXPECT_TRUE(stick.held());
  EXPECT_NEAR(axes().x, 0.5f, 1e-5);
  EXPECT_NEAR(axes().y, 0, 1e-5);
  EXPECT_NEAR(knob.transform().Position().x, 234, 1e-3);

  // Dragged far outside: still steering, at most full tilt.
  FrameWith([](Input& in) { in.MovePointer({184, 640}); });
  EXPECT_NEAR(axes().x, 0, 1e-5);
  EXPECT_NEAR(axes().y, 1, 1e-5);
  FrameWith([](Input& in) { in.MovePointer({84, 140}); });
  EXPECT_NEAR(axes().x, -0.70710677f, 1e-5);
  EXPECT_NEAR(axes().y, -0.70710677f, 1e-5);

  FrameWith([](Input& in) { in.ReleasePointer(); });
  EXPECT_FALSE(stick.held());
  EXPECT_EQ(axes(), (Vec2{0, 0}));
  EXPECT_NEAR(knob.transform().Position().x, 184, 1e-3);
  FrameWith([](Input& in) { in.PressKey(Key::D); });
  EXPECT_EQ(axes().x, 1);  // the keys steer again

  // A press that starts elsewhere does not grab the stick when it passes over it.
  FrameWith([](Input& in) {
    in.ReleaseKey(Key::D);
    in.MovePointer({600, 1000});
    in.PressPointer();
  });
  FrameWith([](Input& in) { in.MovePointer({234, 240}); });
  EXPECT_FALSE(stick.held());
  EXPECT_EQ(axes(), (Vec2{0, 0}));
  FrameWith([](Input& in) { in.ReleasePointer(); });

  // Switched off while held: the axes are let go.
  FrameWith([](Input& in) {
    in.MovePointer({234, 240});
    in.PressPointer();
  });
  o.SetActive(false);
  EXPECT_EQ(axes(), (Vec2{0, 0}));
}

TEST_F(UiInput, SceneChangeForgetsTheCanvases) {
  engine_.RegisterScene("A", [this](Engine&) {
    Object& canvas = AddCanvas("Canvas", 0);
    AddWidget("field", canvas, {0, 0}, {300, 60}).AddComponent<InputField>();
  });
  engine_.RegisterScene("B", [](Engine&) {});
  engine_.LoadSceneNow("A");
  Tap(kCentre);
  EXPECT_NE(engine_.ui().focused(), nullptr);
  engine_.LoadSceneNow("B");
  EXPECT_EQ(engine_.ui().focused(), nullptr);
  EXPECT_TRUE(engine_.ui().CanvasesInDrawOrder().empty());
  Tap(kCentre);
  EXPECT_FALSE(engine_.ui().HitTest(kCentre));
}

}  // namespace
}  // namespace engine::ui
