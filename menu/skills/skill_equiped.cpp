/*
 * Equips skills in two taps that meet in the stored `SlotSkill`: a slot button records its slot
 * and fetches its skill's details, and a list entry then puts its own skill into the recorded
 * slot. The new skills string goes to the store first, then to the listeners of SkillsEquipped and
 * to the server. The panel's manager redraws the icons from the store, so it has to run after the
 * string is stored. Each slot button's `ID` mirrors its place in the string, because the detail
 * queries are built from it.
 */
#include "menu/skills/skill_equiped.h"

#include <array>

#include "battle/skill_table.h"
#include "engine/core/engine.h"
#include "engine/core/events.h"
#include "engine/ui/button.h"
#include "menu/busy_button.h"
#include "menu/skills/skill_equip_panel.h"
#include "menu/skills/skill_events.h"
#include "profile/item_info.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/profile_write.h"
#include "profile/server_exchange.h"
#include "profile/skills_inventory.h"
#include "profile/skills_string.h"

namespace skirmish::menu {

namespace keys = profile::keys;
using profile::ItemInfo;
using profile::ItemInfoRequest;
using profile::ItemKind;
using profile::kSkillSlotCount;
using profile::ProfileStore;
using profile::ReadSkillInSlot;
using profile::ServerExchange;

namespace {

// The info panel back to "no skill chosen".
void ClearInfo(engine::Engine& engine, engine::Object* panel) {
  if (panel == nullptr) return;
  engine::Object* infoIcon = panel->GetChild(equip_panel::kInfoIcon);
  equip_panel::SetImage(infoIcon != nullptr ? infoIcon->GetChild(0) : nullptr,
                        engine.assets().FindSprite(battle::kNoSkillIcon));
  for (std::size_t i = equip_panel::kInfoName; i <= equip_panel::kInfoDamage; ++i)
    equip_panel::SetHolderText(panel->GetChild(i), "");
}

// A slot that cannot be read gives an empty optional, which equals no id, so it never counts as
// holding the skill.
bool InAnySlot(std::string_view skills, int id) {
  for (int k = 1; k <= kSkillSlotCount; ++k)
    if (ReadSkillInSlot(skills, k) == id) return true;
  return false;
}

}  // namespace

void SkillEquiped::Refresh() {
  // OnStart runs this on slot buttons too, and those must stay visible whatever they hold.
  if (slot != 0) return;
  ProfileStore store = ProfileStore::Of(engine());
  const std::string skills = store.GetString(keys::kSkills);
  const auto owned = profile::IsSkillOwned(store.GetString(keys::kInventorySkills), ID);
  object().SetActive(owned.value_or(false) && !InAnySlot(skills, ID));
}

void SkillEquiped::OnClick() {
  engine::Object* panel = equip_panel::Panel(engine());
  // The six slots wait for one slot's queries: a second tap would race the first's answers.
  std::array<engine::ComponentRef<engine::ui::Button>, kSkillSlotCount> slots;
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (engine::Object* o = panel != nullptr ? panel->GetChild(i) : nullptr)
      slots[i] = o->GetComponent<engine::ui::Button>();
  auto busy = BusyButton::Hold(object().GetComponent<engine::ui::Button>(), slots);
  if (!busy) return;
  // An empty slot has no details: the previous skill's go at once, not after the queries.
  if (ID == 0) ClearInfo(engine(), panel);
  // The hold moves into the routine and lives as long as it does. Kept here, it would free the
  // slots as soon as this handler returned.
  StartRoutine(SetInfo(std::move(*busy)));
  ProfileStore::Of(engine()).SetInt(keys::kSlotSkill, slot);
}

engine::Routine SkillEquiped::SetInfo([[maybe_unused]] BusyButton busy) {
  ServerExchange name(ItemInfoRequest(ItemKind::Skills, ID, ItemInfo::Name));
  co_await name.SendOnce();
  // A failed query leaves its text empty and the next one still goes out, so one lost answer costs
  // one line of the panel.
  skillName = name.text();
  ServerExchange price(ItemInfoRequest(ItemKind::Skills, ID, ItemInfo::Cost));
  co_await price.SendOnce();
  cost = price.text();
  ServerExchange text(ItemInfoRequest(ItemKind::Skills, ID, ItemInfo::Text));
  co_await text.SendOnce();
  skillText = text.text();
  ServerExchange damage(ItemInfoRequest(ItemKind::Skills, ID, ItemInfo::Damage));
  co_await damage.SendOnce();
  dmgFormula = damage.text();

  // Frames have passed since the tap, so the panel is looked up again and may be gone. For ID 0
  // the queries still ran, but their answers are not drawn.
  engine::Object* panel = engine().Find("SkillsToRead");
  if (ID != 0 && panel != nullptr) {
    engine::Object* infoIcon = panel->GetChild(equip_panel::kInfoIcon);
    equip_panel::SetImage(infoIcon != nullptr ? infoIcon->GetChild(0) : nullptr,
                          equip_panel::ListIcon(panel, ID));
    equip_panel::SetHolderText(panel->GetChild(equip_panel::kInfoName), skillName);
    equip_panel::SetHolderText(panel->GetChild(equip_panel::kInfoText), skillText);
    equip_panel::SetHolderText(panel->GetChild(equip_panel::kInfoCost), cost);
    equip_panel::SetHolderText(panel->GetChild(equip_panel::kInfoDamage),
                               std::string(equip_panel::kDamagePrefix) + dmgFormula);
  }
  // This is done for an empty slot as well, since that is how it gets its first skill.
  if (engine::Object* change = changeButton.Get())
    if (auto* button = change->GetComponent<engine::ui::Button>()) button->interactable = true;
}

void SkillEquiped::ChangeSkill() {
  ProfileStore store = ProfileStore::Of(engine());
  const int k = store.GetInt(keys::kSlotSkill);
  engine::Object* panel = equip_panel::Panel(engine());
  const bool slotChosen = k >= 1 && k <= kSkillSlotCount;
  if (slotChosen && panel != nullptr) {
    engine::Object* slotButton = panel->GetChild(static_cast<std::size_t>(k - 1));
    equip_panel::SetImage(slotButton, equip_panel::ListIcon(panel, ID));
    if (slotButton != nullptr)
      if (auto* button = slotButton->GetComponent<SkillEquiped>()) button->ID = ID;
  }
  std::string skills = store.GetString(keys::kSkills);
  // With slot 3 and ID 40, "002,005,008,000,000,000" becomes "002,005,040,000,000,000".
  if (slotChosen) profile::WriteSkillInSlot(skills, k, ID);
  // SetDBSkills writes the store before its first wait, and UpdateSkills below reads the string
  // back from there. Started later, it would leave the old icons on show.
  StartRoutine(SetDBSkills(skills));

  if (panel != nullptr) {
    ClearInfo(engine(), panel);
    if (auto* manager = panel->GetComponent<SkillsEquipManager>()) manager->UpdateSkills();
  }
}

engine::Routine SkillEquiped::SetDBSkills(std::string skillsToUpdate) {
  ProfileStore store = ProfileStore::Of(engine());
  const profile::ServerRequest upload =
      profile::ProfileWriteRequest(store.GetString(keys::kPlayerName), "Skills", skillsToUpdate);
  store.SetString(keys::kSkills, skillsToUpdate);
  // The event carries only a view, which stays valid because the string is this routine's own
  // copy. The store is written before it because the listening sheet rebuilds itself from the
  // store.
  engine::Raise(engine(), SkillsEquipped{skillsToUpdate});
  // Nothing looks at the outcome of the upload, so a failure does not undo the stored string.
  co_await engine::WaitRequest(profile::FireAndForget(upload));
}

void SkillsEquipManager::OnStart() {
  const std::string skills = ProfileStore::Of(engine()).GetString(keys::kSkills);
  for (int k = 1; k <= kSkillSlotCount; ++k) {
    auxID = ReadSkillInSlot(skills, k).value_or(0);
    // An empty or unreadable slot keeps the image and the `ID` it already has.
    if (auxID == 0) continue;
    engine::Object* slotButton = object().GetChild(static_cast<std::size_t>(k - 1));
    equip_panel::SetImage(slotButton, equip_panel::ListIcon(&object(), auxID));
    if (slotButton != nullptr)
      if (auto* button = slotButton->GetComponent<SkillEquiped>()) button->ID = auxID;
  }
}

void SkillsEquipManager::UpdateSkills() {
  engine::Object* panel = equip_panel::Panel(engine());
  // While "SkillsMenu" is hidden Panel gives nullptr, and the manager's own object serves as the
  // panel for the icon list.
  if (panel == nullptr) panel = &object();
  const std::string skills = ProfileStore::Of(engine()).GetString(keys::kSkills);
  const std::array<engine::Object*, kSkillSlotCount> icons = {
      skill1Player.Get(), skill2Player.Get(), skill3Player.Get(),
      skill4Player.Get(), skill5Player.Get(), skill6Player.Get()};
  for (int k = 1; k <= kSkillSlotCount; ++k) {
    const int id = ReadSkillInSlot(skills, k).value_or(0);
    // Unlike OnStart, this also writes empty slots, so an icon drawn earlier does not linger on a
    // slot that now holds 0.
    equip_panel::SetImage(icons[static_cast<std::size_t>(k - 1)],
                          id != 0 ? equip_panel::ListIcon(panel, id)
                                  : engine().assets().FindSprite(battle::kNoSkillIcon));
  }
}

}  // namespace skirmish::menu
