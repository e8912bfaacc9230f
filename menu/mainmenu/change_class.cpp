#include "menu/mainmenu/change_class.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/checked_refs.h"
#include "profile/class_levels.h"
#include "profile/field_edit.h"
#include "profile/outbox_sender.h"
#include "profile/player_classes.h"
#include "profile/profile_action.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/profile_write.h"

namespace skirmish::menu {

namespace keys = profile::keys;
using profile::ClassName;
using profile::kClassCount;
using profile::ProfileStore;

namespace {

constexpr std::size_t kLevelWidth = 4;
constexpr std::size_t kLevelStep = 5;
constexpr float kFullBarLevel = 1000.0f;

std::optional<int> LevelField(std::string_view levels, int classId) {
  return profile::ReadDigits(levels, kLevelStep * static_cast<std::size_t>(classId - 1),
                             kLevelWidth);
}

}  // namespace

std::array<engine::ui::Label*, 6> ChangeClass::Labels() const {
  return {assassinLevel.Get(), hunterLevel.Get(),      mageLevel.Get(),
          warriorLevel.Get(),  necromancerLevel.Get(), paladinLevel.Get()};
}

void ChangeClass::OnUpdate() {
  clasesLevels = ProfileStore::Of(engine()).GetString(keys::kClasesLevels);
  if (clasesLevels.empty()) return;
  const auto labels = Labels();
  for (int k = 1; k <= kClassCount; ++k) {
    engine::ui::Label* label = labels[static_cast<std::size_t>(k - 1)];
    const auto level = LevelField(clasesLevels, k);
    if (label != nullptr && level) label->text = "level " + std::to_string(*level);
  }
}

void ChangeClass::GoClassMenu() {
  for (const engine::ObjectRef& page : coveredPages) Show(page, false);
  Show(changeClassMenu, true);
}

void ChangeClass::ReturnMainMenu() {
  Show(changeClassMenu, false);
  for (const engine::ObjectRef& page : coveredPages) Show(page, true);
}

void ChangeClass::SwitchTo(int classId) {
  ProfileStore store = ProfileStore::Of(engine());
  // The copy may not have been refreshed yet when the menu opened in this very frame.
  clasesLevels = store.GetString(keys::kClasesLevels);
  // Before the first download there is nothing to switch (and a garbled string is not sent).
  std::string switched = clasesLevels;
  if (!profile::WriteCurrentClass(switched, classId)) return;
  auto busy = BusyButton::Hold(classButtons[static_cast<std::size_t>(classId - 1)], classButtons);
  if (!busy) return;  // a switch is still on its way
  clasesLevels = std::move(switched);
  // The store and the outbox take the switch in one commit; the menu closes once the server has
  // answered it (the outbox resends it until then, after whatever was queued before it).
  const uint64_t action =
      profile::CommitAction(engine(), {{keys::kClasesLevels, clasesLevels}},
                            {profile::ProfileWriteRequest(store.GetString(keys::kPlayerName),
                                                          "ClasesLevels", clasesLevels)});
  StartRoutine(InsertDatabase(std::move(*busy), action));
  if (auto* image = object().GetComponent<engine::ui::Image>())
    image->SetSprite(ClassName(classId));
  if (auto* badge = sheetBadge.Get()) badge->SetSprite(ClassName(classId));
}

engine::Routine ChangeClass::InsertDatabase([[maybe_unused]] BusyButton busy, uint64_t action) {
  co_await profile::UntilSent(engine(), action);
  ReturnMainMenu();
}

void FillClassBar::OnUpdate() {
  const std::string levels = ProfileStore::Of(engine()).GetString(keys::kClasesLevels);
  if (id < 1 || id > kClassCount) return;
  const auto level = LevelField(levels, id);
  if (!level) return;
  if (engine::Object* bar = object().GetChild(0))
    if (auto* image = bar->GetComponent<engine::ui::Image>())
      image->SetFillAmount(static_cast<float>(*level) / kFullBarLevel);
  if (engine::Object* text = object().GetChild(2))
    if (auto* label = text->GetComponent<engine::ui::Label>())
      label->text = std::to_string(*level) + "/1000";
}

}  // namespace skirmish::menu
