/*
 * Loads an image's sprite at once, or keeps its path in waitingPath_ until OnEnable or an earlier
 * DrawnSprite call loads it.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/ui/ui_rect.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) {
  // NaN would poison every later arithmetic step on the bar: treat it as empty.
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

bool Image::SetSprite(std::string_view path) {
  // Drops an older waiting path, so it is not loaded later even if this lookup fails.
  waitingPath_.clear();
  sprite = engine().assets().FindSprite(path);
  if (sprite) return true;
  std::fprintf(stderr, "Image: no sprite at path \"%.*s\"\n", int(path.size()), path.data());
  return false;
}

void Image::SetNativeSize() {
  if (!sprite || !sprite->image) return;
  UiRect& r = UiRect::Of(object());
  r.SetAnchors(r.anchorMin(), r.anchorMin());
  r.SetSizeDelta(sprite->SizeInPixels());
}

void Image::SetSpriteWhenShown(std::string_view path) {
  if (shown_) {
    SetSprite(path);
    return;
  }
  sprite.reset();
  waitingPath_ = path;
}

const std::shared_ptr<const Sprite>& Image::DrawnSprite() {
  if (!waitingPath_.empty()) {
    // Must be a local string: SetSprite clears waitingPath_ before it reads its argument, which
    // would spoil a view into that member.
    const std::string path = std::move(waitingPath_);
    waitingPath_.clear();
    if (!sprite) SetSprite(path);
  }
  return sprite;
}

void Image::OnCreate() { UiRect::Of(object()); }

void Image::OnEnable() {
  shown_ = true;
  DrawnSprite();
}

void Image::OnDisable() { shown_ = false; }

}  // namespace engine::ui
