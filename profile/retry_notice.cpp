/*
 * Shows and removes the one plate that tells the player the game is retrying. Holds are counted
 * per reason: the first hold of either kind builds the plate, each later change only rewrites its
 * text, and the last release destroys it. Each Hold therefore needs one matching Release, which
 * UnreadableReplyNotice takes care of for its owner.
 */
#include "profile/retry_notice.h"

#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "profile/server_address.h"

namespace skirmish::profile {
namespace {

// A strip along the top edge, above the line where the menus' toasts appear. A long address
// takes a second line, or a smaller size.
constexpr engine::Vec2 kPlateSize{720, 84};
constexpr float kTopMargin = 12;
constexpr float kTextMargin = 10;
constexpr engine::Color kPlateColor = engine::Color::Bytes(92, 40, 36, 235);
constexpr engine::Color kTextColor = engine::Color::Bytes(255, 236, 170);
constexpr int kFontSize = 28;
constexpr int kMinFontSize = 14;

// The address as a player may see it: a user name or password written into it stays unshown.
std::string ShownAddress(std::string address) {
  const std::size_t scheme = address.find("://");
  const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  const std::size_t hostEnd = address.find('/', hostStart);
  const std::size_t at =
      address.rfind('@', hostEnd == std::string::npos ? address.size() : hostEnd);
  if (at != std::string::npos && at >= hostStart) address.erase(hostStart, at + 1 - hostStart);
  return address;
}

}  // namespace

std::string RetryNotice::Text(engine::Engine& engine, Reason reason) {
  if (reason == Reason::Unreadable) return std::string(kUnreadableText);
  return "Cannot reach the server at " + ShownAddress(ServerBaseAddress(engine)) + ", retrying...";
}

void RetryNotice::Hold(Reason reason) {
  // Taken before the count goes up, as afterwards the sum could no longer be 0.
  const bool first = holders_[0] + holders_[1] == 0;
  ++holders(reason);
  if (first) Build();
  ShowText();
}

void RetryNotice::Release(Reason reason) {
  // A release without a hold is ignored; a negative count would keep the next first hold from
  // building the plate.
  if (holders(reason) == 0) return;
  --holders(reason);
  if (holders_[0] + holders_[1] > 0) {
    // The reason just released may have been the one on show, so the text is chosen again.
    ShowText();
    return;
  }
  if (engine::Object* root = root_.Get()) {
    root->SetActive(false);  // off this very frame, not at its end
    engine_->Destroy(root);
  }
  root_.Reset();
  label_.Reset();
}

void RetryNotice::ShowText() {
  // Unreachable wins while it has any holder; Unreadable shows only when that count is 0.
  if (auto* label = label_.Get())
    label->text =
        Text(*engine_, holders(Reason::Unreachable) > 0 ? Reason::Unreachable : Reason::Unreadable);
}

void RetryNotice::Build() {
  engine::Object& root = engine_->CreateObject(std::string(kObjectName));
  // Above every canvas a scene has, loading overlays and toasts included.
  auto& canvas = root.AddComponent<engine::ui::Canvas>();
  canvas.sortingOrder = std::numeric_limits<int>::max();
  canvas.overlay = true;

  engine::Object& plate = engine_->CreateObject("RetryNoticePlate", &root);
  auto& rect = engine::ui::UiRect::Of(plate);
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  // The margin plus half the plate's height: -12 - 84 / 2 = -54 from the top anchor.
  rect.SetAnchoredPosition({0, -kTopMargin - kPlateSize.y / 2});
  rect.SetSizeDelta(kPlateSize);
  auto& image = plate.AddComponent<engine::ui::Image>();
  image.color = kPlateColor;
  image.raycastTarget = false;

  engine::Object& text = engine_->CreateObject("RetryNoticeText", &plate);
  auto& textRect = engine::ui::UiRect::Of(text);
  textRect.SetAnchors({0, 0}, {1, 1});
  textRect.SetSizeDelta({-2 * kTextMargin, -2 * kTextMargin});
  auto& label = text.AddComponent<engine::ui::Label>();
  label.color = kTextColor;
  label.fontSize = kFontSize;
  label.minFontSize = kMinFontSize;
  label.alignment = engine::ui::TextAlign::Center;
  label.bold = true;
  root_ = root;
  label_ = &label;
}

void UnreadableReplyNotice::Show(engine::Engine& engine) {
  // Repeated calls add no second hold, so the single release in Hide balances the count.
  if (notice_) return;
  notice_ = engine.services().Shared<RetryNotice>();
  notice_->Hold(RetryNotice::Reason::Unreadable);
}

void UnreadableReplyNotice::Hide() {
  if (notice_) notice_->Release(RetryNotice::Reason::Unreadable);
  // Makes a second Hide do nothing, the destructor's included, and lets a later Show hold again.
  notice_.reset();
}

}  // namespace skirmish::profile
