#include "profile/login/preview_figure.h"

#include "engine/assets/art_figure.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "profile/colour_string.h"
#include "profile/login/creator_sprites.h"
#include "profile/login/login_tuning.h"

namespace skirmish::profile {

void DressPreviewPart(engine::ui::Image& image, BodyPart part, int gender) {
  image.SetSprite(BodySpritePath(part, gender));
  auto& rect = engine::ui::UiRect::Of(image.object());
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  const bool female = gender == kFemaleGender;
  // The part's place in the figure; an empty picture sits at the head's.
  const engine::Vec2 anchor = engine::art::BodyPartAnchor(ArtBodyPart(part), female);
  if (image.sprite) {
    // Sprite pixels are drawn at a scale of their own: size the part in base pixels.
    rect.SetSizeDelta(image.sprite->SizeInPixels() / login::kBodyDrawScale * login::kPreviewScale);
    rect.SetPivot(image.sprite->pivot);
  }
  rect.SetAnchoredPosition(anchor * login::kPreviewScale);
}

}  // namespace skirmish::profile
