/*
 * Passes the character sheet's two dressing calls on to the gear code, giving both the same
 * unitsPerBasePixel so gear and body keep one scale.
 */
#include "gear/figure_rules.h"
#include "profile/mainmenu/menu_figure_hook.h"

namespace skirmish::profile {

void GearMenuDresser::DressPreview(gear::Slot slot, int itemId) {
  gear::ApplyToUi(gear::PlanSlot(gear::Dresser::MenuFigure, slot, itemId), pieces,
                  unitsPerBasePixel);
}

void GearMenuDresser::ShowBody(engine::ui::Image& image, BodyPart part, int gender) {
  gear::ShowOnImage(image, BodySpritePath(part, gender), unitsPerBasePixel);
}

}  // namespace skirmish::profile
