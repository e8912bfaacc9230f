// The narrow interface between the engine and where it runs: a window (SDL2) or headless.
#pragma once

#include <string>

#include "engine/math/vec.h"

namespace engine {

class Engine;
class Input;

class Platform {
 public:
  virtual ~Platform() = default;
  // Feeds this frame's keys, pointer and text into input; a close request calls engine.Quit().
  virtual void PollEvents(Engine& engine, Input& input) = 0;
  // Draws the frame (a window presents it; headless draws nothing unless asked for a picture).
  virtual void Present(Engine& engine) = 0;
  // Draws the current scene and writes it as a PNG. False with a message on stderr on failure.
  virtual bool Screenshot(Engine& engine, const std::string& path) = 0;
  // Size of the logical screen in UI units.
  virtual Vec2 ScreenSize() const = 0;
};

}  // namespace engine
