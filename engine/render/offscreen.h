// Drawing without a window: a software SDL renderer on an RGBA surface of the logical screen's
// size. Screenshots of both platforms and the pixel tests go through it.
#pragma once

#include <memory>
#include <string>

#include "engine/math/vec.h"
#include "engine/render/sprite.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class Engine;
class Renderer;

class OffscreenTarget {
 public:
  explicit OffscreenTarget(Vec2 size);
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;
  ~OffscreenTarget();

  // False (with a message on stderr) when the surface could not be made.
  bool ok() const { return renderer_ != nullptr; }

  // Draws the current scene; then the picture can be read or saved.
  void Draw(Engine& engine);
  Image Pixels() const;
  // Writes the last drawing as a PNG; false with a message on stderr on failure.
  bool SavePng(const std::string& path) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

// One-off helpers: the scene drawn at the engine's logical screen size.
Image RenderToImage(Engine& engine);
bool SaveScreenshot(Engine& engine, const std::string& path);

}  // namespace engine
