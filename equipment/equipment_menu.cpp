/*
 * Builds the equipment screen and switches between its slot picker and the six slot pages.
 * BuildEquipmentScreen walks the gear slot table and hands each page frame to BuildPage, which
 * attaches an EquipSlotPage and gives it the labels, list and button it works with. A picker
 * button leads to EquipMenuBack::Enable, a page's Slots button back to HideMenus. One slot index
 * selects the table row, the entry in menus and, plus one, the child of the screen, so these
 * orders must agree.
 */
#include "equipment/equipment_menu.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/equip_slot_page.h"
#include "equipment/panel_widgets.h"
#include "gear/gear_art.h"
#include "gear/gear_catalogue.h"
#include "menu/checked_refs.h"
#include "menu/mainmenu/main_menu_manager.h"
#include "menu/mainmenu/menu_panels.h"
#include "menu/mainmenu/update_from_database.h"
#include "menu/startup/scene_widgets.h"

namespace skirmish::equipment {
namespace {

namespace widgets = menu::widgets;
using engine::Vec2;
using menu::Checked;

// The page's layout, in UI units about its centre (the page is 768 x 1060; the screen's title
// stands at the top).
constexpr int kColumns = 10;
constexpr float kCell = 68;
constexpr float kEntrySize = 60;
constexpr float kFirstRowY = 350;
constexpr Vec2 kSmallButton{180, 70};
constexpr int kSmallText = 22;
constexpr int kStatsText = 17;

// Uses the name as a prefix, so HelmetWorn yields HelmetWornCaption, HelmetWornName and so on,
// which keeps the worn and the chosen block of a page apart. The labels are returned for the page
// to fill.
ItemLabels ItemBlock(engine::Object& parent, std::string_view name, std::string_view caption,
                     float y) {
  widgets::AddLabel(parent, std::string(name) + "Caption", caption, {150, 34}, {-290, y},
                    kSmallText);
  ItemLabels labels;
  labels.name = &widgets::AddLabel(parent, std::string(name) + "Name", "", {300, 40}, {-60, y});
  labels.name->minFontSize = kSmallText;
  labels.rarity =
      &widgets::AddLabel(parent, std::string(name) + "Rarity", "", {200, 34}, {230, y}, kSmallText);
  labels.stats = &StatsTable(parent, std::string(name) + "Stats", 740, y - 36, y - 62, kStatsText);
  return labels;
}

// Must run before the page's other widgets are added, because the list is expected as child 0.
void BuildList(engine::Object& menu, EquipSlotPage& page, const GearSlotRow& row, int slotIndex) {
  engine::Object& holder =
      widgets::AddGroup(menu, std::string(row.word) + "List", {700, 480}, {0, 150});
  engine::Object& list =
      widgets::AddGroup(holder, std::string(row.word) + "Items", {700, 480}, {0, 0});
  page.list = &list;
  const gear::GearCatalogue& catalogue = gear::GearCatalogue::Default();
  for (int id = 0; id <= gear::kLastItemId; ++id) {
    // The holder sits 150 above the page's centre, so 150 comes off the row height, which is given
    // in page units. Id 0 lands at (-306, 200), id 9 at (306, 200), and id 10 starts the next row
    // at (-306, 132).
    const Vec2 at{-(kColumns - 1) * kCell / 2 + (id % kColumns) * kCell,
                  kFirstRowY - 150 - (id / kColumns) * kCell};
    engine::ui::Image& background =
        widgets::AddImage(list, "Equip" + std::string(row.word) + std::to_string(id),
                          {kEntrySize, kEntrySize}, at, engine::Color::Bytes(90, 100, 140));
    engine::Object& button = background.object();
    auto& entry = button.AddComponent<ItemGetedToEquip>();
    entry.ID = id;
    entry.slotIndex = slotIndex;
    entry.page = &page;
    // Id 0 is the None entry: it has no catalogue item and takes the empty picture. An id the
    // catalogue does not find gets the same picture, but without the None text.
    const gear::GearItem* item = id == 0 ? nullptr : catalogue.Find(row.slot, id);
    Picture(
        button, "Icon", {0, 0}, kEntrySize - 8,
        gear::GearIconPath(item != nullptr ? std::string_view(item->spriteKeys[0]) : "Sets/Empty"));
    if (id == 0) widgets::AddLabel(button, "NoneText", "None", {kEntrySize, 24}, {0, 0}, 16);
    button.AddComponent<engine::ui::Button>().AddClickHandler(
        Checked(entry, &ItemGetedToEquip::OnClick));
  }
}

void BuildPage(engine::Object& menu, EquipMenuBack& back, menu::UpdateFromDatabase& sheet,
               int slotIndex) {
  const GearSlotRow& row = kGearSlotRows[static_cast<std::size_t>(slotIndex)];
  auto& page = menu.AddComponent<EquipSlotPage>();
  page.slotIndex = slotIndex;
  page.sheet = &sheet;
  BuildList(menu, page, row, slotIndex);
  // Child 1: the worn item's panel.
  engine::Object& wornPanel =
      widgets::AddGroup(menu, std::string(row.word) + "Equiped", {740, 100}, {0, -130});
  page.worn = ItemBlock(wornPanel, std::string(row.word) + "Worn", "Worn", 30);
  engine::Object& preview =
      widgets::AddGroup(menu, std::string(row.previewName), {740, 100}, {0, -250});
  page.chosen = ItemBlock(preview, std::string(row.previewName), "Chosen", 30);
  engine::ui::Label& waiting =
      widgets::AddLabel(menu, std::string(row.word) + "EquipWaiting", "Waiting for the server...",
                        {400, 34}, {0, -380}, kSmallText);
  waiting.object().SetActive(false);
  page.waiting = &waiting.object();
  engine::ui::Button& equip = SoundButton(menu, "EquipButton", "Equip", kSmallButton, {250, -480},
                                          Checked(page, &EquipSlotPage::EquipItem));
  // Nothing is chosen on a new page, so there is nothing to equip yet.
  equip.interactable = false;
  page.equipButton = &equip;
  SoundButton(menu, "EquipSelect" + std::string(row.word), "Slots", kSmallButton, {-250, -480},
              Checked(back, &EquipMenuBack::HideMenus));
}

void BuildEquipmentScreen(const menu::MenuPanelSite& site) {
  engine::Object* equip = site.manager.equipMenu.Get();
  // The picker and six pages make seven children; with fewer, nothing is built at all, which keeps
  // the GetChild calls below in range.
  if (equip == nullptr || equip->ChildCount() < 1 + kGearSlots) return;
  auto& back = equip->AddComponent<EquipMenuBack>();
  engine::Object& select = *equip->GetChild(0);
  back.selectTypes = &select;
  for (int i = 0; i < kGearSlots; ++i) {
    const GearSlotRow& row = kGearSlotRows[static_cast<std::size_t>(i)];
    engine::Object& menu = *equip->GetChild(static_cast<std::size_t>(i + 1));
    back.menus[static_cast<std::size_t>(i)] = &menu;
    BuildPage(menu, back, site.sheet, i);
    // The lambda keeps a ComponentRef and resolves it at each click, so a click after the
    // component is gone does nothing. The index is copied because the loop goes on changing it.
    auto open = [ref = engine::ComponentRef<EquipMenuBack>(back), i] {
      if (auto* b = ref.Get()) b->Enable(i);
    };
    SoundButton(select, "Enable" + std::string(row.equipType), row.equipType, {300, 80},
                {0, 300 - i * 110.0f}, open);
  }
}

}  // namespace

// An index out of range is dropped before the picker is hidden, so the screen stays as it was.
void EquipMenuBack::Enable(int slotIndex) {
  if (slotIndex < 0 || slotIndex >= kGearSlots) return;
  menu::Show(selectTypes, false);
  engine::Object* menu = menus[static_cast<std::size_t>(slotIndex)].Get();
  if (menu == nullptr) return;
  menu->SetActive(true);
  if (auto* page = menu->GetComponent<EquipSlotPage>()) page->Enable();
}

// Switches off all six pages, so it needs no record of which one is open.
void EquipMenuBack::HideMenus() {
  for (const engine::ObjectRef& menu : menus) menu::Show(menu, false);
  menu::Show(selectTypes, true);
}

void AddEquipmentScreen(menu::MenuPanels& panels) {
  panels.Set("EquipmentScreen", BuildEquipmentScreen);
}

}  // namespace skirmish::equipment
