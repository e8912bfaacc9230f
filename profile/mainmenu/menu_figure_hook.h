// How the character sheet dresses its fighter preview. The sheet computes the stats itself (the
// gear catalogue's modifiers); the pictures are the fighter-look code's business, plugged in
// here. Without a hook the preview keeps the body sprites it was built with and shows no gear.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "gear/figure_pieces.h"
#include "gear/gear_catalogue.h"
#include "profile/appearance.h"

namespace skirmish::profile {

class MenuFigureHook {
 public:
  virtual ~MenuFigureHook() = default;
  // Puts item `itemId` of `slot` on the preview (0: the slot's empty look; an id outside 0..60
  // changes no piece).
  virtual void DressPreview(gear::Slot slot, int itemId) = 0;
  // Gives a body part the sprite of `gender` (the female ones for 2).
  virtual void ShowBody(engine::ui::Image& image, BodyPart part, int gender) = 0;
};

// The hook over the fighter look's front-view paper doll (on the preview's root object).
class GearMenuDresser : public engine::Component, public MenuFigureHook {
 public:
  gear::UiPieces pieces{};
  float unitsPerBasePixel = 1;

  std::string TypeName() const override { return "GearMenuDresser"; }
  void DressPreview(gear::Slot slot, int itemId) override;
  void ShowBody(engine::ui::Image& image, BodyPart part, int gender) override;
};

}  // namespace skirmish::profile
