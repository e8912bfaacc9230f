// Draws a frame into an SDL renderer whose (logical) size is the logical screen: the camera's
// background, the world's sprites through the main camera, then the canvases' widgets by
// sortingOrder. Everything is textured triangles, so any 3D turn or negative scale of an object
// is drawn as its projection onto the screen.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/vec.h"

struct SDL_Renderer;

namespace engine {

class Engine;
class Camera;
class SpriteRenderer;
class TextureCache;

namespace ui {
struct UiNode;
}

class Renderer {
 public:
  // The SDL renderer is not owned and must outlive this object.
  explicit Renderer(SDL_Renderer* target);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  void Draw(Engine& engine);

  const TextureCache& textures() const { return *textures_; }

 private:
  void DrawWorld(Engine& engine, const Camera& camera);
  void DrawSprite(const SpriteRenderer& sprite, const Camera& camera);
  void DrawWidgets(const ui::UiNode& node);

  SDL_Renderer* target_;
  std::unique_ptr<TextureCache> textures_;
  Vec2 screen_{};
};

}  // namespace engine
