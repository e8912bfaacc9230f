// Putting a planned slot on a figure's pieces: UI images (menu figure, search card, portraits)
// or sprites in the scene (battle fighters, arena fighters). A missing piece is passed over.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/render/sprite.h"
#include "gear/figure_rules.h"

namespace engine {
class SpriteRenderer;
}
namespace engine::ui {
class Image;
}

namespace skirmish::gear {

using UiPieces = std::array<engine::ui::Image*, kPieceCount>;          // in Piece order
using WorldPieces = std::array<engine::SpriteRenderer*, kPieceCount>;  // in Piece order

// Sprites first, then the canvas sorting order of the ordered pieces (the canvas on the piece's
// own object). `unitsPerBasePixel` sizes each image to its sprite (see FitImageToSprite).
void ApplyToUi(const SlotDress& plan, const UiPieces& pieces, float unitsPerBasePixel);
void ApplyToWorld(const SlotDress& plan, const WorldPieces& pieces);

// Loads the sprite at `key` onto the image (an unknown key leaves it without one) and fits it.
void ShowOnImage(engine::ui::Image& image, std::string_view key, float unitsPerBasePixel);
// Puts `sprite` on the image and fits it.
void ShowOnImage(engine::ui::Image& image, std::shared_ptr<const engine::Sprite> sprite,
                 float unitsPerBasePixel);
// Sizes the image's rectangle to its sprite (base pixels times `unitsPerBasePixel`) and moves
// the rectangle's pivot to the sprite's, so that pieces of different frames (a sword, a bow)
// keep their grip on the place the figure laid out.
void FitImageToSprite(engine::ui::Image& image, float unitsPerBasePixel);

}  // namespace skirmish::gear
