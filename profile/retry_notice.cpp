#include "profile/retry_notice.h"

#include <limits>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace skirmish::profile {
namespace {

// A strip along the top edge, above the line where the menus' toasts appear.
constexpr engine::Vec2 kPlateSize{720, 64};
constexpr float kTopMargin = 12;
constexpr engine::Color kPlateColor = engine::Color::Bytes(92, 40, 36, 235);
constexpr engine::Color kTextColor = engine::Color::Bytes(255, 236, 170);
constexpr int kFontSize = 30;

}  // namespace

void RetryNotice::Hold() {
  if (holders_++ == 0) Build();
}

void RetryNotice::Release() {
  if (holders_ == 0 || --holders_ > 0) return;
  if (engine::Object* root = root_.Get()) {
    root->SetActive(false);  // off this very frame, not at its end
    engine_->Destroy(root);
  }
  root_.Reset();
}

void RetryNotice::Build() {
  engine::Object& root = engine_->CreateObject(std::string(kObjectName));
  // Above every canvas a scene has, loading overlays and toasts included.
  root.AddComponent<engine::ui::Canvas>().sortingOrder = std::numeric_limits<int>::max();

  engine::Object& plate = engine_->CreateObject("RetryNoticePlate", &root);
  auto& rect = engine::ui::UiRect::Of(plate);
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetAnchoredPosition({0, -kTopMargin - kPlateSize.y / 2});
  rect.SetSizeDelta(kPlateSize);
  auto& image = plate.AddComponent<engine::ui::Image>();
  image.color = kPlateColor;
  image.raycastTarget = false;

  engine::Object& text = engine_->CreateObject("RetryNoticeText", &plate);
  auto& textRect = engine::ui::UiRect::Of(text);
  textRect.SetAnchors({0, 0}, {1, 1});
  textRect.SetSizeDelta({0, 0});
  auto& label = text.AddComponent<engine::ui::Label>();
  label.text = std::string(kText);
  label.color = kTextColor;
  label.fontSize = kFontSize;
  label.alignment = engine::ui::TextAlign::Center;
  label.bold = true;
  label.wrap = false;
  root_ = root;
}

}  // namespace skirmish::profile
