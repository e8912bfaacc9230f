/*
 * Builds the objects that toasts are instantiated from: a dark plate and a label on one root, then
 * the behaviour that moves and fades them. The message template leaves its label empty because
 * `UserMessage` fills it from the profile store when it starts. The fixed-text templates write
 * their text here and share `UserMessageSkill`, which leaves the label's text as it finds it.
 */
#include "menu/toast/toast_templates.h"

#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "menu/toast/toast_tuning.h"
#include "menu/toast/user_message.h"
#include "menu/toast/user_message_skill.h"

namespace skirmish::menu {
namespace {

// Both components go on the root itself, not on children, because the toast behaviours look for
// the label with `GetComponent` on their own object and destroy the toast when there is none.
engine::ui::Label& AddToastLabel(engine::Object& root, std::string_view text) {
  engine::ui::UiRect::Of(root).SetSizeDelta(toast::kLabelSize);
  auto& plate = root.AddComponent<engine::ui::Image>();  // drawn before the label: behind it
  plate.color = toast::kPlateColor;
  plate.raycastTarget = false;
  auto& label = root.AddComponent<engine::ui::Label>();
  label.text = std::string(text);
  label.color = toast::kTextColor;
  label.fontSize = toast::kFontSize;
  label.minFontSize = toast::kMinFontSize;
  label.alignment = engine::ui::TextAlign::Center;
  label.bold = true;
  return label;
}

}  // namespace

void RegisterToastTemplates(engine::Engine& engine) {
  engine::Assets& assets = engine.assets();
  assets.RegisterTemplate(std::string(toast::kMessageTemplate), [](engine::Object& root) {
    AddToastLabel(root, "");
    root.AddComponent<UserMessage>();
  });
  assets.RegisterTemplate(std::string(toast::kSkillTemplate), [](engine::Object& root) {
    AddToastLabel(root, toast::kSkillRefusalText);
    root.AddComponent<UserMessageSkill>();
  });
  // The place upgrade stores no text before creating it, so it carries its own.
  assets.RegisterTemplate(std::string(toast::kPlacesTemplate), [](engine::Object& root) {
    AddToastLabel(root, toast::kPlacesRefusalText);
    root.AddComponent<UserMessageSkill>();
  });
  assets.RegisterTemplate(std::string(toast::kSearchNotFoundTemplate), [](engine::Object& root) {
    AddToastLabel(root, toast::kSearchNotFoundText);
    root.AddComponent<UserMessageSkill>();
  });
}

}  // namespace skirmish::menu
