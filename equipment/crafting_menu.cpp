#include "equipment/crafting_menu.h"

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/craft_slot_panel.h"
#include "equipment/gear_inventory_item.h"
#include "equipment/panel_widgets.h"
#include "gear/gear_art.h"
#include "gear/gear_catalogue.h"
#include "menu/checked_refs.h"
#include "menu/mainmenu/main_menu_manager.h"
#include "menu/mainmenu/menu_panels.h"
#include "menu/startup/scene_widgets.h"

namespace skirmish::equipment {
namespace {

namespace widgets = profile::widgets;
using engine::Vec2;
using profile::Checked;

// The page's layout, in UI units about its centre (the page is 768 x 1060).
constexpr int kColumns = 10;
constexpr float kCell = 70;
constexpr float kItemSize = 62;
constexpr Vec2 kFirstItem{-315, 400};
constexpr Vec2 kPicture{-260, -70};
constexpr float kPictureSize = 150;
constexpr Vec2 kDetailText{420, 38};
constexpr float kDetailX = 110;
constexpr float kMaterialRowY = -300;
constexpr float kMaterialStep = 120;
constexpr float kMaterialIcon = 64;
constexpr Vec2 kSmallButton{180, 70};
constexpr int kSmallText = 22;
constexpr int kStatsText = 17;

std::string Description(const GearSlotRow& row, int id) {
  return std::string(TierName(*GearTier(id))) + " " + std::string(row.word) +
         ", forged from the recipe below.";
}

void BuildItems(engine::Object& page, CraftSlotPanel& panel, const GearSlotRow& row) {
  engine::Object& list = widgets::AddGroup(page, std::string(row.panelWord) + "ToCraft",
                                           {kColumns * kCell, 6 * kCell}, {0, 225});
  panel.items = &list;
  const gear::GearCatalogue& catalogue = gear::GearCatalogue::Default();
  for (int id = 1; id <= gear::kLastItemId; ++id) {
    const int column = (id - 1) % kColumns;
    const int line = (id - 1) / kColumns;
    // Positions inside the list, which is centred at (0, 225) on the page.
    const Vec2 at{kFirstItem.x + column * kCell, kFirstItem.y - 225 - line * kCell};
    engine::ui::Image& background =
        widgets::AddImage(list, std::string(row.word) + std::to_string(id), {kItemSize, kItemSize},
                          at, engine::Color::White());
    engine::Object& button = background.object();
    auto& item = button.AddComponent<GearInventoryItem>();
    item.ID = id;
    item.slotIndex = static_cast<int>(&row - kGearSlotRows.data());
    item.text = Description(row, id);
    item.background = &background;
    item.panel = &panel;
    const gear::GearItem* gearItem = catalogue.Find(row.slot, id);
    item.icon =
        &Picture(button, "Icon", {0, 0}, kItemSize - 8,
                 gear::GearIconPath(gearItem != nullptr ? gearItem->spriteKeys[0] : "Sets/Empty"));
    auto& click = button.AddComponent<engine::ui::Button>();
    click.AddClickHandler(Checked(item, &GearInventoryItem::OnClick));
  }
}

void BuildDetail(engine::Object& page, CraftSlotPanel& panel, const GearSlotRow& row) {
  const std::string word(row.panelWord);
  panel.picture = &Picture(page, word + "Image", kPicture, kPictureSize, "Sets/Empty");
  auto detail = [&](std::string_view suffix, float y, int size = widgets::kTextSize) {
    return &widgets::AddLabel(page, word + std::string(suffix), "", kDetailText, {kDetailX, y},
                              size);
  };
  panel.name = detail("Name", 10);
  panel.rarity = detail("Rarity", -30, kSmallText);
  panel.cost = detail("Cost", -70, kSmallText);
  panel.text = detail("Text", -110, kSmallText);
  panel.stats = &widgets::AddLabel(page, word + "Stats", "", {740, 30}, {0, -180}, kStatsText);
  panel.stats->wrap = false;
  widgets::AddLabel(page, word + "StatsHead",
                    "Con     Atk     Def     Mag     Res     Spd     Mana    Cdr", {740, 26},
                    {0, -155}, kStatsText)
      .wrap = false;
  engine::Object& mats = widgets::AddGroup(page, word + "Mats", {740, 140}, {0, kMaterialRowY});
  for (int k = 0; k < kRecipeParts; ++k) {
    const float x = (k - 2.5f) * kMaterialStep;
    panel.materialIcons[static_cast<std::size_t>(k)] =
        &Picture(mats, "Material" + std::to_string(k + 1), {x, 20}, kMaterialIcon, "Sets/Empty");
    panel.materialTexts[static_cast<std::size_t>(k)] = &widgets::AddLabel(
        mats, "MaterialCount" + std::to_string(k + 1), "", {110, 30}, {x, -40}, kSmallText);
  }
  engine::ui::Label& waiting = widgets::AddLabel(
      page, word + "Waiting", "Waiting for the server...", {400, 34}, {0, -400}, kSmallText);
  waiting.object().SetActive(false);
  panel.waiting = &waiting.object();
}

void BuildPage(engine::Object& page, CraftingManager& manager, std::shared_ptr<CraftGate> gate,
               const GearSlotRow& row) {
  auto& panel = page.AddComponent<CraftSlotPanel>();
  panel.slotIndex = static_cast<int>(&row - kGearSlotRows.data());
  gate->pages.push_back(&panel);
  panel.gate = std::move(gate);
  widgets::AddLabel(page, std::string(row.panelWord) + "Title", row.panelWord, {600, 60}, {0, 470},
                    36);
  BuildItems(page, panel, row);
  BuildDetail(page, panel, row);
  SoundButton(page, "Craft" + std::string(row.word) + "Button", "Craft", kSmallButton, {250, -480},
              Checked(panel, &CraftSlotPanel::Craft));
  SoundButton(page, "CraftSelect" + std::string(row.word), "Slots", kSmallButton, {-250, -480},
              Checked(manager, &CraftingManager::Select));
}

void BuildCrafting(const profile::MenuPanelSite& site) {
  engine::Object* craft = site.manager.forgemenucraft.Get();
  if (craft == nullptr || craft->ChildCount() < 1 + kGearSlots) return;
  auto& manager = craft->AddComponent<CraftingManager>();
  engine::Object& select = *craft->GetChild(0);
  manager.select = &select;
  widgets::AddLabel(select, "craftfirstpageTitle", "Craft", {600, 60}, {0, 470}, 36);
  auto gate = std::make_shared<CraftGate>();
  for (int i = 0; i < kGearSlots; ++i) {
    const GearSlotRow& row = kGearSlotRows[static_cast<std::size_t>(i)];
    engine::Object& page = *craft->GetChild(static_cast<std::size_t>(i + 1));
    manager.pages[static_cast<std::size_t>(i)] = &page;
    BuildPage(page, manager, gate, row);
    auto open = [ref = engine::ComponentRef<CraftingManager>(manager), i] {
      if (auto* m = ref.Get()) m->Open(i);
    };
    SoundButton(select, "Craft" + std::string(row.panelWord), row.panelWord, {300, 80},
                {0, 300 - i * 110.0f}, open);
  }
}

}  // namespace

void CraftingManager::HideMenus() { profile::Show(select, false); }

void CraftingManager::Open(int slotIndex) {
  if (slotIndex < 0 || slotIndex >= kGearSlots) return;
  HideMenus();
  profile::Show(pages[static_cast<std::size_t>(slotIndex)], true);
}

void CraftingManager::Select() {
  for (const engine::ObjectRef& page : pages) profile::Show(page, false);
  profile::Show(select, true);
}

void AddCraftingPanel(profile::MenuPanels& panels) { panels.Set("Crafting", BuildCrafting); }

}  // namespace skirmish::equipment
