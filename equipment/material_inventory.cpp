/*
 * Builds the forge's material page and keeps its counts current. BuildPanel adds one
 * InventoryMaterial button per catalogue material to a grid, plus one detail area that the buttons
 * share. Refresh has each button reread its amount from the profile store; a tap does the same for
 * its own button and then fills the detail. After the stored inventory changes, a button therefore
 * shows its old count until Refresh or a tap.
 */
#include "equipment/material_inventory.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/label_text.h"
#include "equipment/gear_slots.h"
#include "equipment/panel_widgets.h"
#include "menu/checked_refs.h"
#include "menu/mainmenu/main_menu_manager.h"
#include "menu/mainmenu/menu_panels.h"
#include "menu/startup/scene_widgets.h"
#include "profile/material_catalogue.h"
#include "profile/materials_inventory.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::equipment {
namespace {

namespace widgets = menu::widgets;
using engine::Vec2;

constexpr int kColumns = 12;
constexpr float kCell = 60;
constexpr float kButtonSize = 54;
constexpr float kIcon = 40;
constexpr float kFirstRowY = 400;
constexpr float kDetailPicture = 114;  // the icon, 2.85 times larger
constexpr int kSmallText = 22;

void BuildPanel(const menu::MenuPanelSite& site) {
  engine::Object* page = site.manager.forgemenuinventory.Get();
  if (page == nullptr) return;
  auto& panel = page->AddComponent<MaterialInventoryPanel>();
  widgets::AddLabel(*page, "forgemenuinventoryTitle", "Materials", {600, 60}, {0, 470}, 36);
  // Twelve columns and six rows of 60 make 720 x 360. The grid's centre lies 2.5 rows below the
  // centre of the first row, at 400 - 150 = 250.
  engine::Object& grid = widgets::AddGroup(*page, "MatsButtons", {kColumns * kCell, 6 * kCell},
                                           {0, kFirstRowY - 2.5f * kCell});
  panel.buttons = &grid;
  for (const profile::Material& material : profile::MaterialCatalogue()) {
    // Ids start at 1 and cells at 0: material 1 lands at (-330, 150) within the grid, and material
    // 13 at (-330, 90), the start of the second row.
    const int i = material.id - 1;
    const Vec2 at{-(kColumns - 1) * kCell / 2 + (i % kColumns) * kCell,
                  2.5f * kCell - (i / kColumns) * kCell};
    engine::ui::Image& back =
        widgets::AddImage(grid, "Material" + std::string(material.pictureKey),
                          {kButtonSize, kButtonSize}, at, engine::Color::Bytes(90, 100, 140));
    engine::Object& button = back.object();
    Picture(button, "Icon", {0, 8}, kIcon - 2, profile::MaterialPicturePath(material));
    auto& count = widgets::AddLabel(button, "Amount", "0", {kButtonSize, 20}, {0, -18}, 15);
    count.alignment = engine::ui::TextAlign::Center;
    auto& item = button.AddComponent<InventoryMaterial>();
    item.ID = material.id;
    item.amountLabel = &count;
    // The buttons point into the panel component itself, so the panel must outlive them.
    item.detail = &panel.detail;
    button.AddComponent<engine::ui::Button>().AddClickHandler(
        menu::Checked(item, &InventoryMaterial::OnClick));
  }
  panel.detail.image =
      &Picture(*page, "MaterialImage", {-250, -170}, kDetailPicture, "Materials/IronIngot");
  panel.detail.name = &widgets::AddLabel(*page, "MaterialName", "", {420, 40}, {110, -110});
  panel.detail.rarity =
      &widgets::AddLabel(*page, "MaterialRarity", "", {420, 34}, {110, -150}, kSmallText);
  panel.detail.amount =
      &widgets::AddLabel(*page, "MaterialAmount", "", {420, 34}, {110, -190}, kSmallText);
  panel.detail.text =
      &widgets::AddLabel(*page, "MaterialText", "", {700, 80}, {0, -290}, kSmallText);
  // The picture set above is only a placeholder, kept hidden until the first tap sets a real one.
  if (auto* image = panel.detail.image.Get()) image->object().SetActive(false);
}

}  // namespace

// An inventory text that gives no amount for this id counts as 0, so the label is written in that
// case too.
int InventoryMaterial::GetInfo() {
  const int count =
      profile::ReadMaterialAmount(
          profile::ProfileStore::Of(engine()).GetString(profile::keys::kInventoryMaterials), ID)
          .value_or(0);
  SetText(amountLabel, std::to_string(count));
  return count;
}

void InventoryMaterial::OnClick() {
  const int count = GetInfo();
  const profile::Material* material = profile::FindMaterial(ID);
  if (material == nullptr || detail == nullptr) return;
  // The id was just found in the catalogue, and the dereference relies on such an id having a
  // tier.
  const std::string_view tier = TierName(*profile::MaterialTier(ID));
  SetText(detail->name, material->name);
  SetText(detail->rarity, tier);
  if (auto* rarity = detail->rarity.Get())
    if (auto colour = TierNameColour(tier)) rarity->color = *colour;
  SetText(detail->text, material->description);
  SetText(detail->amount, std::to_string(count) + "/999");
  if (auto* image = detail->image.Get()) {
    // The sprite is set before the object is shown, so the placeholder does not appear.
    image->SetSprite(profile::MaterialPicturePath(*material));
    image->object().SetActive(true);
  }
}

// Updates only the counts on the buttons; the detail keeps the amount of the last tap.
void MaterialInventoryPanel::Refresh() {
  engine::Object* grid = buttons.Get();
  if (grid == nullptr) return;
  for (std::size_t i = 0; i < grid->ChildCount(); ++i)
    if (auto* item = grid->GetChild(i)->GetComponent<InventoryMaterial>()) item->GetInfo();
}

void AddMaterialInventoryPanel(menu::MenuPanels& panels) {
  panels.Set("MaterialInventory", BuildPanel);
}

}  // namespace skirmish::equipment
