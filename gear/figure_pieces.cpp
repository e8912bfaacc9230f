/*
 * Carries out a SlotDress on a figure's pieces. For UI images each new sprite also resizes the
 * rectangle and moves its pivot, while world renderers take just the key. A plan holds only what
 * changes, so an empty list leaves the pieces as they were.
 */
#include "gear/figure_pieces.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace skirmish::gear {
namespace {

// Sprites are drawn at any resolution with pixelsPerUnit = 100 x their scale.
constexpr float kBasePixelsPerUnit = 100;

// Indexes by enum value, so both array types must stay in Piece order; the result may be null.
template <typename Pieces>
auto* PieceOf(const Pieces& pieces, Piece piece) {
  return pieces[static_cast<std::size_t>(piece)];
}

}  // namespace

void FitImageToSprite(engine::ui::Image& image, float unitsPerBasePixel) {
  if (!image.sprite) return;
  auto& rect = engine::ui::UiRect::Of(image.object());
  // A sprite 200 pixels wide at 400 pixels per unit is 0.5 units, or 50 base pixels; at scale 2
  // the rectangle becomes 100 wide.
  rect.SetSizeDelta(image.sprite->SizeInUnits() * kBasePixelsPerUnit * unitsPerBasePixel);
  rect.SetPivot(image.sprite->pivot);
}

void ShowOnImage(engine::ui::Image& image, std::string_view key, float unitsPerBasePixel) {
  image.SetSprite(key);
  FitImageToSprite(image, unitsPerBasePixel);
}

void ShowOnImage(engine::ui::Image& image, std::shared_ptr<const engine::Sprite> sprite,
                 float unitsPerBasePixel) {
  image.sprite = std::move(sprite);
  FitImageToSprite(image, unitsPerBasePixel);
}

void ApplyToUi(const SlotDress& plan, const UiPieces& pieces, float unitsPerBasePixel) {
  for (const auto& [piece, key] : plan.sprites)
    if (engine::ui::Image* image = PieceOf(pieces, piece))
      ShowOnImage(*image, key, unitsPerBasePixel);
  // Runs even when no sprite changed: menu gloves with id -1 keep their sprites, yet both arms get
  // order 23.
  for (Piece piece : plan.orderedPieces)
    if (engine::ui::Image* image = PieceOf(pieces, piece))
      if (auto* canvas = image->object().GetComponent<engine::ui::Canvas>())
        canvas->sortingOrder = plan.order;
}

void ApplyToWorld(const SlotDress& plan, const WorldPieces& pieces) {
  for (const auto& [piece, key] : plan.sprites)
    if (engine::SpriteRenderer* renderer = PieceOf(pieces, piece)) renderer->SetSprite(key);
  for (Piece piece : plan.orderedPieces)
    if (engine::SpriteRenderer* renderer = PieceOf(pieces, piece))
      renderer->sortingOrder = plan.order;
}

}  // namespace skirmish::gear
