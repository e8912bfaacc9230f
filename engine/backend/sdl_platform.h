// The window build: an SDL window with an accelerated, vsynced renderer (software when that is
// not available), the logical screen scaled into it, and SDL's events fed into Input.
//   - keys: Escape and the device's back key -> Key::Escape; digits, WASD, arrows, Return,
//     Backspace (repeating while held), Tab, Space;
//   - the mouse, and touches (which SDL turns into mouse events), -> the pointer, in logical
//     units with the origin at the bottom left;
//   - text input -> Input::TypeText, switched on while an input field has the focus (so a phone
//     shows its keyboard only then);
//   - closing the window -> engine.Quit().
// The window can be resized: the logical screen is scaled to it, aspect kept, with bars where the
// shapes differ, and pointer positions are mapped back through the same scale.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/backend/platform.h"
#include "engine/render/screen.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Renderer;

struct SdlPlatformOptions {
  std::string title = "Skirmish";
  // 0 x 0: a size that fits the display (see FitWindowToDisplay).
  int windowWidth = 0;
  int windowHeight = 0;
  bool vsync = true;
  Vec2 logicalSize = kLogicalScreenSize;
};

// The window size for a display's usable area: most of its height, the logical aspect kept, and
// narrower than the area too (a landscape phone, a tiny screen).
Vec2 FitWindowToDisplay(Vec2 usable, Vec2 logical);

class SdlPlatform : public Platform {
 public:
  // Throws std::runtime_error naming SDL's message when no window can be opened.
  explicit SdlPlatform(SdlPlatformOptions options = {});
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;
  ~SdlPlatform() override;

  void PollEvents(Engine& engine, Input& input) override;
  void Present(Engine& engine) override;
  bool Screenshot(Engine& engine, const std::string& path) override;
  Vec2 ScreenSize() const override { return options_.logicalSize; }

  // Whether the renderer fell back to software.
  bool software() const { return software_; }
  SDL_Window* window() const { return window_; }

 private:
  SdlPlatformOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  bool software_ = false;
  bool textInput_ = false;
};

}  // namespace engine
