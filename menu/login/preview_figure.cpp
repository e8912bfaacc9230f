#include "menu/login/preview_figure.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "gear/figure_pieces.h"
#include "gear/gear_art.h"
#include "gear/paper_doll_art.h"
#include "menu/login/login_tuning.h"
#include "profile/colour_string.h"

namespace skirmish::menu {

void DressPreviewPart(engine::ui::Image& image, profile::BodyPart part, int gender) {
  auto& rect = engine::ui::UiRect::Of(image.object());
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  // The body art is the fighter look's; an unknown sprite leaves the part without one.
  gear::ShowOnImage(image, profile::BodySpritePath(part, gender), login::kPreviewScale);
  // The part's place in the figure; an empty picture sits at the head's.
  const bool female = gender == profile::kFemaleGender;
  const engine::Vec2 anchor = gear::art::BodyPartAnchor(gear::ArtPartOf(part), female);
  rect.SetAnchoredPosition(anchor * login::kPreviewScale);
}

}  // namespace skirmish::menu
