// A picture in a widget's rectangle: a sprite (or a plain rectangle when it has none) tinted by
// color. With a fill method, only fillAmount of it shows: from the left (horizontal), from the
// bottom (vertical) or clockwise from the top (radial). Without one the fill amount has no effect.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace engine::ui {

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image : public Widget {
 public:
  std::shared_ptr<const Sprite> sprite;
  Color color = Color::White();
  FillMethod fillMethod = FillMethod::None;
  // Fit the sprite inside the rectangle with its own proportions, centred.
  bool preserveAspect = false;
  // Takes pointer presses (and so blocks what lies beneath).
  bool raycastTarget = true;

  std::string TypeName() const override { return "Image"; }
  Kind kind() const override { return Kind::Image; }
  bool TakesPresses() const override { return raycastTarget; }

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // kept within 0..1

  // The sprite at an asset path. An unknown path leaves no sprite, reports the path on stderr and
  // returns false.
  bool SetSprite(std::string_view path);
  // The sprite at an asset path, drawn only when the image shows: at once if it shows now, else
  // when its object first becomes active (a picture on a page nobody opens is never drawn). Until
  // then `sprite` stays empty; a sprite set meanwhile wins over the waiting path.
  void SetSpriteWhenShown(std::string_view path);
  // `sprite`, drawing first the one waiting for the image to show.
  const std::shared_ptr<const Sprite>& DrawnSprite();
  // Sizes the rectangle to the sprite's pixel size (the anchors close on anchorMin).
  void SetNativeSize();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float fillAmount_ = 1;
  bool shown_ = false;       // between OnEnable and OnDisable
  std::string waitingPath_;  // the sprite to draw at the first show
};

}  // namespace engine::ui
