// Test helper for the drawing and widget tests: the test engine (test_engine.h), solid sprites,
// widgets laid out in a few calls, input fed inside a frame, and pixel reads in screen units.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless_platform.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/testing/test_engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine::testing {

// A sprite of w x h pixels filled by `paint(x, y)` (x right, y down from the top row), 100 pixels
// to the world unit.
inline Sprite MakeSprite(int w, int h, const std::function<uint32_t(int, int)>& paint) {
  auto img = std::make_shared<Image>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img->At(x, y) = paint(x, y);
  Sprite s;
  s.image = std::move(img);
  s.pixelsPerUnit = 100;
  return s;
}

inline std::string Rgba(uint32_t p) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%u,%u,%u,%u", p & 255, p >> 8 & 255, p >> 16 & 255, p >> 24);
  return buf;
}

// True when every channel is within `tolerance` of the expected colour.
inline bool Near(uint32_t p, uint32_t expected, int tolerance = 2) {
  for (int shift = 0; shift < 32; shift += 8) {
    int a = int(p >> shift & 255), b = int(expected >> shift & 255);
    if (a - b > tolerance || b - a > tolerance) return false;
  }
  return true;
}

class SceneFixture : public ::testing::Test {
 protected:
  SceneFixture() {
    engine_.AddFrameHook([this] {
      auto feed = std::move(feed_);
      feed_.clear();
      for (auto& f : feed) f(engine_.input());
    });
  }

  // A camera at the origin that shows 100 screen units per world unit, over a black background.
  Camera& AddCamera() {
    Object& o = engine_.CreateObject("Main Camera");
    o.transform().localPosition = {0, 0, -10};
    auto& cam = o.AddComponent<Camera>();
    cam.orthographicSize = 6.4f;
    cam.backgroundColor = Color::Black();
    return cam;
  }

  std::shared_ptr<const Sprite> Solid(const std::string& path, uint32_t rgba, int w = 100,
                                      int h = 100) {
    engine_.assets().AddSprite(path, MakeSprite(w, h, [rgba](int, int) { return rgba; }));
    return engine_.assets().GetSprite(path);
  }

  Object& AddCanvas(const std::string& name, int order) {
    Object& o = engine_.CreateObject(name);
    o.AddComponent<ui::UiRect>();
    o.AddComponent<ui::Canvas>().sortingOrder = order;
    return o;
  }

  // A widget with its pivot `pos` from the centre of its parent, of the given size.
  Object& AddWidget(const std::string& name, Object& parent, Vec2 pos, Vec2 size) {
    Object& o = engine_.CreateObject(name, &parent);
    auto& r = o.AddComponent<ui::UiRect>();
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(pos);
    return o;
  }

  // Runs the next frame with `f` feeding input at its start (after the frame clears old edges).
  void FrameWith(std::function<void(Input&)> f) {
    feed_.push_back(std::move(f));
    engine_.Frame(kFrame);
  }
  void Tap(Vec2 screen) {
    FrameWith([screen](Input& in) {
      in.MovePointer(screen);
      in.PressPointer();
    });
    FrameWith([](Input& in) { in.ReleasePointer(); });
  }

  Image Render() { return platform_->ReadPixels(engine_); }
  // The pixel at a logical screen point (origin bottom left).
  static uint32_t At(const Image& img, Vec2 screen) {
    return img.At(int(screen.x), img.height - 1 - int(screen.y));
  }
  // The screen point of a world point for the camera of AddCamera().
  static Vec2 W(float x, float y) { return {384 + 100 * x, 640 + 100 * y}; }

  TestEngine world_;
  Engine& engine_ = world_.engine;
  HeadlessPlatform* platform_ = &world_.platform();
  std::vector<std::function<void(Input&)>> feed_;
};

}  // namespace engine::testing
