/*
 * Draws the battle's pictures in code, pixel by pixel, so they need no image files. Each helper
 * fills a fresh image through a canvas, painting back to front, and returns it by value. The one
 * public function registers a callback for the "Arena/" family, which picks the helper by full
 * path and turns its image into a sprite. The helpers share no state, so each call redraws the
 * same picture.
 */
#include "battle/battle_art.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/art.h"
#include "engine/core/engine.h"

namespace skirmish::battle {

namespace {
using engine::Color;
namespace art = engine::art;

// Sand-coloured flagstones with worn joints, one tile of the arena floor (2 x 2 units).
engine::Image Floor() {
  engine::Image img(200, 200);
  art::Canvas c(img);
  c.Fill(art::Box({0, 0, 200, 200}), Color::Bytes(196, 170, 120));
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) {
      const float shift = row % 2 == 0 ? 0 : 33;
      art::Rect r{col * 66.7f + shift - 33, row * 50.0f, 66.7f, 50};
      // The tone comes from the stone's place, not from chance, so the floor looks the same on
      // each run. Row 1, column 2 gives 13 % 5 = 3, a darkening of 0.12; the range is 0 to 0.16.
      const float tone = 0.04f * float((row * 7 + col * 3) % 5);
      // The inset keeps neighbouring stones apart, and the base colour filled earlier shows
      // between them as the joints.
      c.Fill(art::RoundedBox(r.Inset(2), 6), art::Darker(Color::Bytes(214, 190, 140), tone));
    }
  return img;
}

engine::Image Wall() {
  engine::Image img(40, 40);
  art::Canvas c(img);
  c.Fill(art::Box({0, 0, 40, 40}), Color::Bytes(92, 78, 64));
  c.InnerStroke(art::Box({0, 0, 40, 40}), 3, Color::Bytes(60, 50, 42));
  c.Fill(art::Box({0, 18, 40, 4}), Color::Bytes(70, 60, 50));
  return img;
}

// A straw dummy on a post with a target painted on its chest (seen from the front).
engine::Image Dummy() {
  engine::Image img(120, 170);
  art::Canvas c(img);
  const Color wood = Color::Bytes(120, 80, 45), straw = Color::Bytes(222, 190, 96);
  c.FillShaded(art::Box({54, 100, 12, 66}), wood);
  c.FillShaded(art::Box({8, 56, 104, 12}), wood);
  // Painted after the post and crossbar, so the straw hides where they meet.
  c.FillShaded(art::RoundedBox({28, 40, 64, 76}, 18), straw);
  c.FillShaded(art::Circle({60, 24}, 20), straw);
  // The rings share the body's centre (28 + 64 / 2 = 60, 40 + 76 / 2 = 78) and must go from
  // largest to smallest, or a later disc would cover the earlier ones.
  c.Fill(art::Circle({60, 78}, 22), Color::Bytes(230, 60, 50));
  c.Fill(art::Circle({60, 78}, 15), Color::White());
  c.Fill(art::Circle({60, 78}, 8), Color::Bytes(230, 60, 50));
  c.Fill(art::Ellipse({60, 166}, {30, 5}), Color{0, 0, 0, 0.3f});
  return img;
}

engine::Image Shadow() {
  engine::Image img(80, 24);
  art::Canvas c(img);
  c.Fill(art::Ellipse({40, 12}, {36, 10}), Color{0, 0, 0, 0.35f});
  return img;
}

engine::Image Chain() {
  engine::Image img(60, 30);
  art::Canvas c(img);
  c.Stroke(art::Ellipse({18, 15}, {14, 9}), 5, Color::Bytes(150, 150, 160));
  // The links span x 4 to 32 and 28 to 56 before stroke width, so this lighter one overlaps the
  // first.
  c.Stroke(art::Ellipse({42, 15}, {14, 9}), 5, Color::Bytes(180, 180, 190));
  return img;
}

engine::Image Plain(Color colour) {
  engine::Image img(8, 8);
  art::Canvas c(img);
  c.Fill(art::Box({0, 0, 8, 8}), colour);
  return img;
}

engine::Image Knob(Color colour, int size) {
  engine::Image img(size, size);
  art::Canvas c(img);
  // The radius stops 2 pixels short of the edge: size 100 gives 48. The size must therefore exceed
  // 4.
  c.FillShaded(art::Circle({size / 2.0f, size / 2.0f}, size / 2.0f - 2), colour, 3);
  return img;
}
}  // namespace

void RegisterBattleArt(engine::Engine& engine) {
  engine.assets().RegisterSpriteFamily(
      "Arena/", [](std::string_view path) -> std::optional<engine::Sprite> {
        if (path == "Arena/Floor") return art::ToSprite(Floor(), path);
        if (path == "Arena/Wall") return art::ToSprite(Wall(), path);
        if (path == "Arena/Dummy") return art::ToSprite(Dummy(), path, {0.5f, 0.04f});
        if (path == "Arena/Shadow") return art::ToSprite(Shadow(), path);
        if (path == "Arena/Immobile") return art::ToSprite(Chain(), path);
        if (path == "Arena/Plain") return art::ToSprite(Plain(Color::White()), path);
        if (path == "Arena/JoystickBase")
          return art::ToSprite(Knob(Color{1, 1, 1, 0.35f}, 220), path);
        if (path == "Arena/JoystickKnob")
          return art::ToSprite(Knob(Color::Bytes(240, 240, 250), 100), path);
        // An unlisted name yields no sprite, so a new picture needs its own line above.
        return std::nullopt;
      });
}

}  // namespace skirmish::battle
