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
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    try {
      platform_ = std::make_shared<SdlPlatform>();
    } catch (const std::exception& e) {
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
  PushButton(0, 750, false);
  engine_.Frame(1.0f / 60);
  EXPECT_TRUE(engine_.input().PointerUp());
  EXPECT_NEAR(engine_.input().PointerPosition().y, 0, 1);
}

TEST_F(SdlEvents, TextGoesToInputAndClosingQuits) {
  Object& canvas = engine_.CreateObject("Canvas");
  canvas.AddComponent<ui::Canvas>();
  auto& field = engine_.CreateObject("f", &canvas).AddComponent<ui::InputField>();
  field.Focus();
  engine_.Frame(1.0f / 60);  // text input switches on for the focused field
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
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
