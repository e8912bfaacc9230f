/*
 * Drives SdlPlatform through SDL's own event queue: a test pushes events, runs an engine frame,
 * which polls the platform, and checks what reached Input, a text field or the quit flag. A pushed
 * event has no effect on the engine until the next Frame call. The window size test needs no
 * window and calls FitWindowToDisplay directly.
 */
#include "engine/backend/sdl_platform.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// SDL's dummy video driver: a real window object, no display.
class SdlEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the platform is made, since SDL chooses its driver when video starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    try {
      SdlPlatformOptions options;
      // A fixed size gives the pointer tests a known scale: 450/768 and 750/1280 are both 0.586,
      // so there are no bars.
      options.windowWidth = 450;
      options.windowHeight = 750;
      platform_ = std::make_shared<SdlPlatform>(options);
    } catch (const std::exception& e) {
      // Skips where SDL cannot open a window. The macro returns from SetUp, so the engine is never
      // handed the null platform.
      GTEST_SKIP() << e.what();
    }
    engine_.SetPlatform(platform_);
  }

  void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(platform_->window());
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
  void PushButton(int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    // SDL converts mouse positions only for events of the renderer's own window. Without this ID,
    // x and y would arrive as plain window positions.
    e.button.windowID = SDL_GetWindowID(platform_->window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }

  Engine engine_;
  std::shared_ptr<SdlPlatform> platform_;
};

TEST_F(SdlEvents, KeysMapToTheGamesKeys) {
  const std::pair<SDL_Keycode, Key> cases[] = {
      {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
      {SDLK_1, Key::Alpha1},      {SDLK_6, Key::Alpha6},
      {SDLK_w, Key::W},           {SDLK_LEFT, Key::Left},
      {SDLK_RETURN, Key::Return}, {SDLK_BACKSPACE, Key::Backspace}};
  // Press and release get a frame each, so each edge is checked in the frame that polled it.
  for (auto [sdl, key] : cases) {
    PushKey(sdl, true);
    engine_.Frame(1.0f / 60);
    EXPECT_TRUE(engine_.input().GetKeyDown(key)) << SDL_GetKeyName(sdl);
    PushKey(sdl, false);
    engine_.Frame(1.0f / 60);
    EXPECT_TRUE(engine_.input().GetKeyUp(key)) << SDL_GetKeyName(sdl);
  }
}

TEST_F(SdlEvents, PointerIsInLogicalUnitsFromTheBottomLeft) {
  // The 450 x 750 window shows the 768 x 1280 screen: window (225, 150) is logical (384, 256)
  // from the top, so 1024 from the bottom.
  PushButton(225, 150, true);
  engine_.Frame(1.0f / 60);
  EXPECT_TRUE(engine_.input().PointerDown());
  EXPECT_NEAR(engine_.input().PointerPosition().x, 384, 1);
  EXPECT_NEAR(engine_.input().PointerPosition().y, 1024, 1);
  // The window's bottom edge is logical 1280 from the top, so 0 from the bottom.
  PushButton(0, 750, false);
  engine_.Frame(1.0f / 60);
  EXPECT_TRUE(engine_.input().PointerUp());
  EXPECT_NEAR(engine_.input().PointerPosition().y, 0, 1);
}

TEST_F(SdlEvents, AResizedWindowScalesThePictureAndMapsThePointerBack) {
  // 1000 x 1000 shows the 768 x 1280 screen at 1000/1280, centred between bars 200 wide.
  SDL_SetWindowSize(platform_->window(), 1000, 1000);
  engine_.Frame(1.0f / 60);
  // The picture is 600 wide, from x 200 to 800. Window (350, 250) is (150, 250) inside it; divided
  // by 0.78125 that is (192, 320) from the top, so y is 960 from the bottom.
  const struct {
    int x, y;
    Vec2 logical;
  } cases[] = {
      {500, 500, {384, 640}}, {200, 0, {0, 1280}}, {800, 1000, {768, 0}}, {350, 250, {192, 960}}};
  for (auto c : cases) {
    PushButton(c.x, c.y, true);
    engine_.Frame(1.0f / 60);
    // One window pixel covers 1.28 logical units here, so rounding alone can exceed a tolerance of
    // 1.
    EXPECT_NEAR(engine_.input().PointerPosition().x, c.logical.x, 2) << c.x << "," << c.y;
    EXPECT_NEAR(engine_.input().PointerPosition().y, c.logical.y, 2) << c.x << "," << c.y;
    PushButton(c.x, c.y, false);
    engine_.Frame(1.0f / 60);
  }
}

// Rounding down bends the shape a little: 1920 x 1040 gives 561.6 x 936, cut to 561 x 936, a ratio
// of 0.5994 instead of 0.6. The last check leaves room for that.
TEST(WindowSize, FitsTheDisplayKeepingTheScreensShape) {
  const struct {
    Vec2 usable, window;
  } cases[] = {
      {{2560, 1400}, {756, 1260}},  // most of the height
      {{1920, 1040}, {561, 936}},
      {{600, 2000}, {540, 900}},  // a narrow display: the width decides
      {{0, 0}, {384, 640}},       // nothing known: half the logical screen
  };
  for (auto c : cases) {
    Vec2 w = FitWindowToDisplay(c.usable, kLogicalScreenSize);
    EXPECT_NEAR(w.x, c.window.x, 1) << c.usable.x << " x " << c.usable.y;
    EXPECT_NEAR(w.y, c.window.y, 1) << c.usable.x << " x " << c.usable.y;
    EXPECT_NEAR(w.x / w.y, 768.0f / 1280, 0.005f);
  }
}

TEST_F(SdlEvents, TextGoesToInputAndClosingQuits) {
  Object& canvas = engine_.CreateObject("Canvas");
  canvas.AddComponent<ui::Canvas>();
  auto& field = engine_.CreateObject("f", &canvas).AddComponent<ui::InputField>();
  field.Focus();
  engine_.Frame(1.0f / 60);  // text input switches on for the focused field
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL's text events carry UTF-8, so the accented letter takes more than one byte and has to come
  // through whole.
  SDL_strlcpy(text.text.text, "hé", sizeof text.text.text);
  SDL_PushEvent(&text);
  engine_.Frame(1.0f / 60);
  EXPECT_EQ(field.text(), "hé");

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  engine_.Frame(1.0f / 60);
  EXPECT_TRUE(engine_.QuitRequested());
}

}  // namespace
}  // namespace engine
