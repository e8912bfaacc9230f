/*
 * Turns a button's waiting state into an object's lifetime: `Hold` greys the buttons and swaps the
 * caption, and the destructor undoes both. Only buttons that `Hold` itself disabled are recorded,
 * so one that was already grey stays so afterwards.
 */
#include "menu/busy_button.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace skirmish::menu {

std::optional<BusyButton> BusyButton::Hold(
    const engine::ComponentRef<engine::ui::Button>& button,
    std::span<const engine::ComponentRef<engine::ui::Button>> alongside) {
  BusyButton hold;
  engine::ui::Button* b = button.Get();
  if (b == nullptr) return hold;
  if (!b->interactable) return std::nullopt;
  hold.greyed_.push_back(button);
  // `b` is still interactable here, so without the `o != b` test a list that includes it would
  // record it twice.
  for (const auto& other : alongside)
    if (engine::ui::Button* o = other.Get(); o != nullptr && o != b && o->interactable)
      hold.greyed_.push_back(other);
  for (const auto& greyed : hold.greyed_) greyed->interactable = false;
  // The caption is the button's first child's label, as the menus build their buttons.
  if (engine::Object* child = b->object().GetChild(0))
    if (auto* label = child->GetComponent<engine::ui::Label>()) {
      hold.caption_ = label;
      hold.captionText_ = std::exchange(label->text, kCaption);
    }
  return hold;
}

BusyButton::BusyButton(BusyButton&& other) noexcept
    : greyed_(std::move(other.greyed_)),
      caption_(std::exchange(other.caption_, {})),
      captionText_(std::move(other.captionText_)) {
  // Emptied explicitly so that the moved-from object's destructor cannot re-enable buttons that
  // the new holder still keeps grey.
  other.greyed_.clear();
}

BusyButton::~BusyButton() {
  // A button or label may be destroyed during the wait, so each handle is looked up again.
  for (const auto& greyed : greyed_)
    if (engine::ui::Button* b = greyed.Get()) b->interactable = true;
  if (engine::ui::Label* label = caption_.Get()) label->text = std::move(captionText_);
}

}  // namespace skirmish::menu
