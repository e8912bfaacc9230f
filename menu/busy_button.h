// One tap, one request: while the request a button sent is out, the button shows that it is
// waiting (greyed out, its caption "Wait...") and takes no taps, so a second tap cannot send
// the request again. Held by the routine that waits for the reply, the button comes back when
// that routine ends, however it ends (the reply, a refusal, the scene left).
//
//   auto busy = BusyButton::Hold(startButton);
//   if (!busy) co_return;  // already waiting
//   co_await exchange.SendOnce();
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/object_ref.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace skirmish::menu {

class BusyButton {
 public:
  static constexpr const char* kCaption = "Wait...";

  // Nothing when the button is already busy (or greyed out for another reason); a hold that does
  // nothing when there is no button (the request was not sent by a tap).
  // `alongside` are buttons that would send a rival request (the other classes of one menu): they
  // are greyed out with it.
  static std::optional<BusyButton> Hold(
      const engine::ComponentRef<engine::ui::Button>& button,
      std::span<const engine::ComponentRef<engine::ui::Button>> alongside = {});

  BusyButton(BusyButton&& other) noexcept;
  BusyButton& operator=(BusyButton&&) = delete;
  BusyButton(const BusyButton&) = delete;
  BusyButton& operator=(const BusyButton&) = delete;
  ~BusyButton();

 private:
  BusyButton() = default;

  std::vector<engine::ComponentRef<engine::ui::Button>> greyed_;
  engine::ComponentRef<engine::ui::Label> caption_;  // the button's own caption, if it has one
  std::string captionText_;
};

}  // namespace skirmish::menu
