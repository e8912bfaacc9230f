/*
 * Finds nodes of the equip panel by child index and reads or writes their images and texts, and
 * checks each node for null on the way so that an absent one is passed over.
 */
#include "menu/skills/skill_equip_panel.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/label_text.h"

namespace skirmish::menu::equip_panel {

engine::Object* Panel(engine::Engine& engine) {
  engine::Object* menu = engine.Find("SkillsMenu");
  return menu != nullptr ? menu->GetChild(kPanelInSkillsMenu) : nullptr;
}

std::shared_ptr<const engine::Sprite> ListIcon(engine::Object* panel, int id) {
  engine::Object* list = panel != nullptr ? panel->GetChild(kIconList) : nullptr;
  if (list == nullptr || id < 1) return nullptr;
  // Ids start at 1 and children at 0: skill 40 is child 39. The check for `id < 1` above keeps id
  // 0 from wrapping round to a huge index.
  engine::Object* icon = list->GetChild(static_cast<std::size_t>(id - 1));
  auto* image = icon != nullptr ? icon->GetComponent<engine::ui::Image>() : nullptr;
  return image != nullptr ? image->DrawnSprite() : nullptr;
}

void SetImage(engine::Object* o, std::shared_ptr<const engine::Sprite> sprite) {
  if (o == nullptr) return;
  if (auto* image = o->GetComponent<engine::ui::Image>()) image->sprite = std::move(sprite);
}

void SetHolderText(engine::Object* o, std::string_view text) {
  engine::Object* child = o != nullptr ? o->GetChild(0) : nullptr;
  if (child != nullptr) SetText(child->GetComponent<engine::ui::Label>(), text);
}

}  // namespace skirmish::menu::equip_panel
