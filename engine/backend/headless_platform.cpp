/*
 * Polling and presenting do nothing here; the scene is drawn only when a screenshot, a draw or a
 * pixel read asks for it. All three share one offscreen target, created on first use at the screen
 * size and kept for later pictures.
 */
#include "engine/backend/headless_platform.h"

#include "engine/render/offscreen.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(Vec2 screenSize) : size_(screenSize) {}

// Defined here because destroying the unique_ptr needs the full OffscreenTarget type, which the
// header only forward-declares.
HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::PollEvents(Engine& /*engine*/, Input& /*input*/) {}

void HeadlessPlatform::Present(Engine& /*engine*/) {}

OffscreenTarget& HeadlessPlatform::Target() {
  if (!target_) target_ = std::make_unique<OffscreenTarget>(size_);
  return *target_;
}

bool HeadlessPlatform::Screenshot(Engine& engine, const std::string& path) {
  OffscreenTarget& target = Target();
  if (!target.ok()) return false;
  target.Draw(engine);
  return target.SavePng(path);
}

void HeadlessPlatform::Draw(Engine& engine) {
  OffscreenTarget& target = Target();
  if (target.ok()) target.Draw(engine);
}

Image HeadlessPlatform::ReadPixels(Engine& engine) {
  OffscreenTarget& target = Target();
  target.Draw(engine);
  return target.Pixels();
}

}  // namespace engine
