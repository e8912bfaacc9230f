// Runs with no window and no display: frames draw nothing; input comes from scripts or tests
// feeding Input directly. A screenshot draws the scene in software at the logical size.
#pragma once

#include <memory>
#include <string>

#include "engine/backend/platform.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace engine {

class OffscreenTarget;

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(Vec2 screenSize = kLogicalScreenSize);
  ~HeadlessPlatform() override;

  void PollEvents(Engine& engine, Input& input) override;
  void Present(Engine& engine) override;
  bool Screenshot(Engine& engine, const std::string& path) override;
  Vec2 ScreenSize() const override { return size_; }

  // The current scene drawn to pixels (top row first).
  Image ReadPixels(Engine& engine);
  // The current scene drawn offscreen, as a window would draw it, the pixels left unread.
  void Draw(Engine& engine);

 private:
  OffscreenTarget& Target();

  Vec2 size_;
  std::unique_ptr<OffscreenTarget> target_;  // made on the first picture, then reused
};

}  // namespace engine
