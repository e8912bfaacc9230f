/*
 * Asks the platform for its size on every call, and falls back to the default unless both axes are
 * positive.
 */
#include "engine/render/screen.h"

#include "engine/backend/platform.h"
#include "engine/core/engine.h"

namespace engine {

Vec2 LogicalScreenSize(const Engine& engine) {
  if (const Platform* p = engine.platform()) {
    Vec2 s = p->ScreenSize();
    if (s.x > 0 && s.y > 0) return s;
  }
  return kLogicalScreenSize;
}

}  // namespace engine
