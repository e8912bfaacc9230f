#include "engine/script/widget_text.h"

#include "engine/core/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace engine {

std::optional<std::string> WidgetText(const Object& object) {
  if (const auto* label = object.GetComponent<ui::Label>()) return label->text;
  // A password field shows its mask, so no dump or script message holds the secret.
  if (const auto* field = object.GetComponent<ui::InputField>())
    return field->password ? field->DisplayText() : field->text();
  return std::nullopt;
}

}  // namespace engine
