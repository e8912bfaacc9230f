// The creator's preview figure: one image per body part, each laid out at its place in the figure
// for the gender it shows.
#pragma once

#include "profile/appearance.h"

namespace engine::ui {
class Image;
}

namespace skirmish::menu {

// Puts the body sprite of `gender` on `part` and lays it out at that part's place, from the
// figure's ground point (its parent's bottom centre). The image's tint is left as it is.
void DressPreviewPart(engine::ui::Image& image, profile::BodyPart part, int gender);

}  // namespace skirmish::menu
