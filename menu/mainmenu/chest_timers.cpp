// The chest timers of the main-menu loader, and the back key.
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/mainmenu/chest_countdown.h"
#include "menu/mainmenu/update_from_database.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::menu {

using profile::ProfileStore;

void UpdateFromDatabase::OnUpdate() {
  if (engine().input().GetKeyDown(engine::Key::Escape)) {
    engine().Quit();
    return;
  }
  if (!setTime) return;
  RunChests();
}

void UpdateFromDatabase::RunChests() {
  ProfileStore store = ProfileStore::Of(engine());
  const engine::DateTime now = engine().clock().Now();
  struct Timer {
    const ChestRule& rule;
    engine::ui::Label* label;
    engine::ui::Image* button;
    std::string& shown;
  };
  for (const Timer& t :
       {Timer{kDailyChest, chest1dayTime.Get(), chest1dayButton.Get(), timeElapsed1day},
        Timer{kFourHourChest, chest4hourTime.Get(), chest4hourButton.Get(), timeElapsed4hours}}) {
    // A stamp that does not read leaves the chest as it is shown (never opened by mistake).
    const auto text = ChestText(t.rule, store.GetString(t.rule.stampKey), now);
    if (!text) continue;
    if (*text == kChestOpen && t.button != nullptr) t.button->color = engine::Color::White();
    t.shown = *text;
    if (t.label != nullptr) t.label->text = *text;
  }
}

void UpdateFromDatabase::OpenChest(engine::ui::Label* label, std::string_view scene) {
  if (label == nullptr || label->text != kChestOpen) return;
  if (!engine().HasScene(scene)) return;  // a reward scene this build does not have yet
  ProfileStore::Of(engine()).SetString(profile::keys::kResult, scene);
  engine().LoadScene(scene);
}

void UpdateFromDatabase::openDailyChest() { OpenChest(chest1dayTime.Get(), kDailyChest.scene); }
void UpdateFromDatabase::open4HoursChest() {
  OpenChest(chest4hourTime.Get(), kFourHourChest.scene);
}

}  // namespace skirmish::menu
