/*
 * Looks a sprite up in the engine's assets and keeps the result; a failed lookup also drops the
 * previous sprite.
 */
#include "engine/render/sprite_renderer.h"

#include <cstdio>

#include "engine/core/engine.h"

namespace engine {

bool SpriteRenderer::SetSprite(std::string_view path) {
  sprite = engine().assets().FindSprite(path);
  if (sprite) return true;
  // The length is passed because a string_view need not end in a null.
  std::fprintf(stderr, "SpriteRenderer: no sprite at path \"%.*s\"\n", int(path.size()),
               path.data());
  return false;
}

}  // namespace engine
