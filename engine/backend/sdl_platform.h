// The window build: an SDL window with an accelerated, vsynced renderer (software when that is
// not available), the logical screen scaled into it, and SDL's events fed into Input.
//   - keys: Escape and the device's back key -> Key::Escape; digits, WASD, arrows, Return,
//     Backspace (repeating while held), Tab, Space;
//   - the mouse, and touches (which SDL turns into mouse events), -> the pointer, in logical
//     units with the origin at the bottom left;
//   - text input -> Input::TypeText, switched on while an input field has the focus (so a phone
//     shows its keyboard only then);
//   - closing the window -> engine.Quit().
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
  int windowWidth = 450;
  int windowHeight = 750;
  bool vsync = true;
  Vec2 logicalSize = kLogicalScreenSize;
};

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
