/*
 * Opens an SDL window whose renderer works in logical units, turns SDL's event queue into calls on
 * Input, and shows each frame. The constructor makes the window, then the SDL renderer, then the
 * engine's Renderer, each built on the one before, and the destructor goes back in reverse.
 * PollEvents brings text input in line with the interface's focus before it drains the queue, so a
 * change of focus takes effect at the next poll.
 */
#include "engine/backend/sdl_platform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/engine.h"
#include "engine/render/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Looks at keycodes, not scancodes, so letters follow the user's keyboard layout. A key without a
// case gives an empty optional, and PollEvents skips it on press and release alike.
std::optional<Key> KeyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_1:
      return Key::Alpha1;
    case SDLK_2:
      return Key::Alpha2;
    case SDLK_3:
      return Key::Alpha3;
    case SDLK_4:
      return Key::Alpha4;
    case SDLK_5:
      return Key::Alpha5;
    case SDLK_6:
      return Key::Alpha6;
    case SDLK_7:
      return Key::Alpha7;
    case SDLK_8:
      return Key::Alpha8;
    case SDLK_9:
      return Key::Alpha9;
    case SDLK_0:
      return Key::Alpha0;
    case SDLK_w:
      return Key::W;
    case SDLK_a:
      return Key::A;
    case SDLK_s:
      return Key::S;
    case SDLK_d:
      return Key::D;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_SPACE:
      return Key::Space;
    default:
      return std::nullopt;
  }
}

}  // namespace

// The smaller of the two ratios decides, so both sides fit. For 2560 x 1400 and a 768 x 1280
// screen the ratios are 3.0 and 0.984, which gives 756 x 1260.
Vec2 FitWindowToDisplay(Vec2 usable, Vec2 logical) {
  constexpr float kShare = 0.9f;  // leaves room for the window's frame and the desktop's bars
  // Also keeps the divisions below away from zero. The constructor passes zeros when SDL cannot
  // tell the display's bounds.
  if (usable.x <= 0 || usable.y <= 0 || logical.x <= 0 || logical.y <= 0) return logical * 0.5f;
  float scale = std::min(usable.x * kShare / logical.x, usable.y * kShare / logical.y);
  // Rounded down to stay inside the share, but at least 1, so a tiny display never leads to a
  // window of size 0.
  return {std::max(1.0f, std::floor(logical.x * scale)),
          std::max(1.0f, std::floor(logical.y * scale))};
}

SdlPlatform::SdlPlatform(SdlPlatformOptions options) : options_(std::move(options)) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
  // One missing side is enough to replace both, since a size with only one side given has no known
  // shape.
  if (options_.windowWidth <= 0 || options_.windowHeight <= 0) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    Vec2 size = FitWindowToDisplay({float(usable.w), float(usable.h)}, options_.logicalSize);
    options_.windowWidth = int(size.x);
    options_.windowHeight = int(size.y);
  }
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.windowWidth, options_.windowHeight, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    // Copied before the cleanup, because later SDL calls may replace the message. The cleanup is
    // done by hand here and below: a constructor that throws gets no destructor call.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot open a window: " + why);
  }
  // SDL reads this hint when a texture is created, so it is set before anything can make one. The
  // value 1 asks for linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  Uint32 flags = SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  sdl_ = SDL_CreateRenderer(window_, -1, flags);
  // The second try drops the vsync flag along with acceleration.
  if (sdl_ == nullptr) {
    software_ = true;
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (sdl_ == nullptr) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot make a renderer: " + why);
  }
  // From here on SDL scales the drawing, adds the bars and converts mouse events to logical units.
  SDL_RenderSetLogicalSize(sdl_, int(options_.logicalSize.x), int(options_.logicalSize.y));
  renderer_ = std::make_unique<Renderer>(sdl_);
  // Text input is switched on only while a field has the focus.
  SDL_StopTextInput();
}

SdlPlatform::~SdlPlatform() {
  // Goes first because it was built on sdl_, which is destroyed next.
  renderer_.reset();
  if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::PollEvents(Engine& engine, Input& input) {
  bool wantText = engine.ui().focused() != nullptr;
  // SDL is called only when the wanted state differs from the last one set.
  if (wantText != textInput_) {
    textInput_ = wantText;
    if (wantText)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
  // Mouse positions arrive in logical units (the renderer maps them back through the window's
  // scale and bars), y down.
  auto pointer = [&](int x, int y) {
    // SDL counts y from the top, Input from the bottom: with a height of 1280, an event at y 256
    // becomes 1024.
    input.MovePointer({float(x), options_.logicalSize.y - float(y)});
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        engine.Quit();
        break;
      case SDL_KEYDOWN:
        if (auto k = KeyOf(e.key.keysym.sym)) {
          // A held Backspace repeats: each repeat is a fresh press.
          if (e.key.repeat && *k == Key::Backspace) input.ReleaseKey(*k);
          input.PressKey(*k);
        }
        break;
      case SDL_KEYUP:
        if (auto k = KeyOf(e.key.keysym.sym)) input.ReleaseKey(*k);
        break;
      case SDL_TEXTINPUT:
        input.TypeText(e.text.text);
        break;
      case SDL_MOUSEMOTION:
        pointer(e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          // Moves the pointer before the press, so the press lands in the right place even when no
          // motion event came first, as with a touch.
          pointer(e.button.x, e.button.y);
          input.PressPointer();
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          pointer(e.button.x, e.button.y);
          input.ReleasePointer();
        }
        break;
      default:
        break;
    }
  }
}

void SdlPlatform::Present(Engine& engine) {
  renderer_->Draw(engine);
  SDL_RenderPresent(sdl_);
}

bool SdlPlatform::Screenshot(Engine& engine, const std::string& path) {
  // Drawn offscreen, so the picture does not depend on the window's size or driver.
  return SaveScreenshot(engine, path);
}

}  // namespace engine
