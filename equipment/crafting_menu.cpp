/*
 * Builds the craft menu's widgets and switches between its pages. `AddCraftingPanel` only
 * registers `BuildCrafting`; when that runs, it puts a `CraftingManager` on the craft menu and
 * fills the child objects that already exist there, the selection first and then one page per row
 * of `kGearSlotRows`. Each page gets a `CraftSlotPanel`, and the build functions store the widgets
 * they create in it, so the panel is the link between the item buttons, the detail area and the
 * craft button. Taps on items and on "Craft" go to the page's own components, while taps that
 * change the page go to the manager.
 */
#include "equipment/crafting_menu.h"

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

namespace widgets = menu::widgets;
using engine::Vec2;
using menu::Checked;

// The page's layout, in UI units about its centre (the page is 768 x 1060).
constexpr int kColumns = 10;
// Ten columns of 70 make a row 700 wide; an item of 62 leaves a gap of 8 to its neighbour.
constexpr float kCell = 70;
constexpr float kItemSize = 62;
// The centre of item 1, in page coordinates. The columns run from -315 to -315 + 9 * 70 = 315, so
// the grid is symmetric about the page's centre; a change to `kCell` or `kColumns` needs a new x
// here.
constexpr Vec2 kFirstItem{-315, 400};
constexpr Vec2 kPicture{-260, -70};
constexpr float kPictureSize = 150;
constexpr float kDetailWidth = 420;
constexpr float kDetailX = 110;
constexpr float kDetailTop = -5;  // the name's line; rarity, price and description below it
constexpr float kMaterialRowY = -300;
constexpr float kMaterialStep = 120;
constexpr float kMaterialIcon = 64;
constexpr Vec2 kSmallButton{180, 70};
constexpr int kSmallText = 22;
constexpr int kStatsText = 17;
constexpr int kSmallestText = 16;
// A pair's two pieces: each this share of the picture's size, shifted apart by twice this share.
constexpr float kPairedPiece = 0.7f;
// For a picture of 150 each piece is 105 and the centres lie 30 to either side, 60 apart, so the
// pieces overlap by 45.
constexpr float kPairedShift = 0.2f;

// An item's picture: the item's sprite, and in the slots whose items come in pairs (gloves, boots)
// the second piece beside it, as the picture's child. The pair shares the space of one picture.
// A list's small pictures are the pieces' list icons.
struct ItemPicture {
  engine::ui::Image* picture = nullptr;
  // Null in the slots whose items have a single picture.
  engine::ui::Image* paired = nullptr;
};
ItemPicture AddItemPicture(engine::Object& parent, std::string_view name, Vec2 at, float size,
                           const GearSlotRow& row, const gear::GearItem* item,
                           bool listIcon = false) {
  // Gives the sprite of piece k, or the empty sprite when there is no item or it has fewer pieces.
  // With `listIcon` the empty sprite's key goes through `GearIconPath` as well.
  auto key = [item, listIcon](std::size_t k) -> std::string {
    const std::string_view piece = item != nullptr && item->spriteKeys.size() > k
                                       ? std::string_view(item->spriteKeys[k])
                                       : "Sets/Empty";
    return listIcon ? gear::GearIconPath(piece) : std::string(piece);
  };
  if (!row.pairedIcon) return {&Picture(parent, name, at, size, key(0)), nullptr};
  const float piece = size * kPairedPiece;
  engine::ui::Image& first =
      Picture(parent, name, {at.x - size * kPairedShift, at.y}, piece, key(0));
  // The position is relative to the first piece, which was shifted left by 0.2 of the size; 0.4 to
  // the right of that lands 0.2 right of `at`.
  engine::ui::Image& second = Picture(first.object(), std::string(name) + "Pair",
                                      {2 * size * kPairedShift, 0}, piece, key(1));
  return {&first, &second};
}

// The id must have a tier, which rules out passing an arbitrary number; `BuildItems` passes 1 to
// `kLastItemId`.
std::string Description(const GearSlotRow& row, int id) {
  return std::string(TierName(*GearTier(id))) + " " + std::string(row.word) +
         ", forged from the recipe below.";
}

// Makes a button for each id from 1 up. Id 0, "None" on the equip screen, has no button here
// because there is nothing to craft.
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
    // The index is the row's distance from the start of the table, so `row` must refer to an
    // element of `kGearSlotRows` itself. A copy of the row would give a meaningless number.
    item.slotIndex = static_cast<int>(&row - kGearSlotRows.data());
    item.text = Description(row, id);
    item.background = &background;
    item.panel = &panel;
    // The picture is 54 wide, which leaves a rim of 4 of the background visible on each side.
    const ItemPicture icon = AddItemPicture(button, "Icon", {0, 0}, kItemSize - 8, row,
                                            catalogue.Find(row.slot, id), true);
    item.icon = icon.picture;
    item.pairedIcon = icon.paired;
    auto& click = button.AddComponent<engine::ui::Button>();
    click.AddClickHandler(Checked(item, &GearInventoryItem::OnClick));
  }
}

// Creates the detail widgets without an item: empty sprites and blank labels, with pointers to
// them kept in the panel. Widget names start with the slot's `panelWord`, which keeps the pages'
// names apart.
void BuildDetail(engine::Object& page, CraftSlotPanel& panel, const GearSlotRow& row) {
  const std::string word(row.panelWord);
  const ItemPicture picture =
      AddItemPicture(page, word + "Image", kPicture, kPictureSize, row, nullptr);
  panel.picture = picture.picture;
  panel.pairedPicture = picture.paired;
  auto detail = [&](std::string_view suffix, float y, Vec2 box, int size = widgets::kTextSize) {
    return &widgets::AddLabel(page, word + std::string(suffix), "", box, {kDetailX, y}, size);
  };
  // The four labels sit at y -5, -43, -75 and -123, with the stats table following from -172.
  // Making one box taller means moving those below it too.
  panel.name = detail("Name", kDetailTop, {kDetailWidth, 40});
  panel.rarity = detail("Rarity", kDetailTop - 38, {kDetailWidth, 30}, kSmallText);
  panel.cost = detail("Cost", kDetailTop - 70, {kDetailWidth, 30}, kSmallText);
  // Two lines of description, smaller for a longer one.
  panel.text = detail("Text", kDetailTop - 118, {kDetailWidth, 58}, kSmallText);
  panel.text->minFontSize = kSmallestText;
  panel.stats = &StatsTable(page, word + "Stats", 740, -172, -198, kStatsText);
  engine::Object& mats = widgets::AddGroup(page, word + "Mats", {740, 140}, {0, kMaterialRowY});
  for (int k = 0; k < kRecipeParts; ++k) {
    // Subtracting 2.5 centres a row of six: k = 0 gives -300 and k = 5 gives 300.
    const float x = (k - 2.5f) * kMaterialStep;
    panel.materialIcons[static_cast<std::size_t>(k)] =
        &Picture(mats, "Material" + std::to_string(k + 1), {x, 20}, kMaterialIcon, "Sets/Empty");
    panel.materialTexts[static_cast<std::size_t>(k)] = &widgets::AddLabel(
        mats, "MaterialCount" + std::to_string(k + 1), "", {110, 30}, {x, -40}, kSmallText);
  }
  engine::ui::Label& waiting = widgets::AddLabel(
      page, word + "Waiting", "Waiting for the server...", {400, 34}, {0, -400}, kSmallText);
  // The panel keeps the label's object rather than the label, so the notice is shown by switching
  // that object on.
  waiting.object().SetActive(false);
  panel.waiting = &waiting.object();
}

// The panel is added first because the item buttons, the detail widgets and the craft button all
// need it.
void BuildPage(engine::Object& page, CraftingManager& manager, const GearSlotRow& row) {
  auto& panel = page.AddComponent<CraftSlotPanel>();
  panel.slotIndex = static_cast<int>(&row - kGearSlotRows.data());
  widgets::AddLabel(page, std::string(row.panelWord) + "Title", row.panelWord, {600, 60}, {0, 470},
                    36);
  BuildItems(page, panel, row);
  BuildDetail(page, panel, row);
  SoundButton(page, "Craft" + std::string(row.word) + "Button", "Craft", kSmallButton, {250, -480},
              Checked(panel, &CraftSlotPanel::Craft));
  SoundButton(page, "CraftSelect" + std::string(row.word), "Slots", kSmallButton, {-250, -480},
              Checked(manager, &CraftingManager::Select));
}

void BuildCrafting(const menu::MenuPanelSite& site) {
  engine::Object* craft = site.manager.forgemenucraft.Get();
  // The unchecked `GetChild` calls below depend on this test: one selection and `kGearSlots` pages
  // must exist, or nothing is built.
  if (craft == nullptr || craft->ChildCount() < 1 + kGearSlots) return;
  auto& manager = craft->AddComponent<CraftingManager>();
  engine::Object& select = *craft->GetChild(0);
  manager.select = &select;
  widgets::AddLabel(select, "craftfirstpageTitle", "Craft", {600, 60}, {0, 470}, 36);
  for (int i = 0; i < kGearSlots; ++i) {
    const GearSlotRow& row = kGearSlotRows[static_cast<std::size_t>(i)];
    engine::Object& page = *craft->GetChild(static_cast<std::size_t>(i + 1));
    manager.pages[static_cast<std::size_t>(i)] = &page;
    BuildPage(page, manager, row);
    // The tap comes long after the loop has ended, so `i` is captured by value and the manager
    // through a reference that is looked up again on each tap. If the manager is gone, the tap
    // does nothing.
    auto open = [ref = engine::ComponentRef<CraftingManager>(manager), i] {
      if (auto* m = ref.Get()) m->Open(i);
    };
    SoundButton(select, "Craft" + std::string(row.panelWord), row.panelWord, {300, 80},
                {0, 300 - i * 110.0f}, open);
  }
}

}  // namespace

void CraftingManager::HideMenus() { menu::Show(select, false); }

// An index out of range changes nothing. Only the selection is hidden, so this expects the other
// pages to be off already, as `Select` leaves them.
void CraftingManager::Open(int slotIndex) {
  if (slotIndex < 0 || slotIndex >= kGearSlots) return;
  HideMenus();
  menu::Show(pages[static_cast<std::size_t>(slotIndex)], true);
}

// Hides every page instead of tracking the open one, so it ends at the selection from whatever
// state the menu is in.
void CraftingManager::Select() {
  for (const engine::ObjectRef& page : pages) menu::Show(page, false);
  menu::Show(select, true);
}

void AddCraftingPanel(menu::MenuPanels& panels) { panels.Set("Crafting", BuildCrafting); }

}  // namespace skirmish::equipment
