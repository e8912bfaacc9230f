// The pictures of the damage and heal numbers. The glyphs "0".."9" and "-" of each number colour
// are drawn once when a battle scene loads; a hit then shows its number by copying a few glyphs
// (and keeps the picture for the next hit of that amount), never by opening fonts or drawing
// text inside the frame. Held per engine.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {
class Engine;
}

namespace skirmish::battle {

class NumberArt {
 public:
  // The size every number is drawn at (pixels at 100 per unit) and its font size.
  static constexpr int kWidth = 120;
  static constexpr int kHeight = 44;
  static constexpr int kPixelSize = 34;

  explicit NumberArt(engine::Engine& engine) : engine_(&engine) {}
  static NumberArt& Of(engine::Engine& e);

  // Draws the glyphs of `colour` (opaque), once.
  void Prepare(engine::Color colour);
  bool IsPrepared(engine::Color colour) const;
  // The picture of the whole number `value` in `colour`: made from the prepared glyphs, or drawn
  // as text when `colour` was not prepared or the number is too wide for its glyphs.
  std::shared_ptr<const engine::Sprite> Get(long long value, engine::Color colour);

 private:
  struct Face {
    engine::Color colour;
    std::array<engine::Image, 11> glyphs;  // "0".."9", "-": each an inked cell, kHeight high
    int advance = 0;                       // the widest cell, 0 when no font drew anything
    std::unordered_map<long long, std::shared_ptr<const engine::Sprite>> made;
  };
  Face* FaceOf(engine::Color colour) const;

  engine::Engine* engine_;
  std::vector<std::unique_ptr<Face>> faces_;
};

}  // namespace skirmish::battle
