/*
 * Fills the main menu's hero page with a grid of hero buttons and a panel showing the chosen hero.
 * When a button starts, it reads the profile to show its beaten mark and to lock itself if the
 * player's level is too low. A tap goes from the button's HeroMenuID to the panel's HeroSetInfo,
 * which stores the hero's id in the profile and then updates picture and texts. The two sides rely
 * on child positions, so the order in which the builder adds objects matters.
 */
#include "rewards/hero_selection.h"

#include <string_view>

#include "battle/hero_catalogue.h"
#include "battle/opponent_templates.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label_text.h"
#include "menu/checked_refs.h"
#include "menu/mainmenu/main_menu_manager.h"
#include "menu/mainmenu/menu_panels.h"
#include "menu/startup/scene_widgets.h"
#include "profile/heroes_string.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "rewards/chest_kit.h"

// Objects by name: the hero buttons HeroButton1 .. HeroButton24 (children 0 the tier badge,
// 1 the name label HeroName<k>, 2 the beaten mark HeroBeaten<k>), the hero panel "Heros" with the
// pictures "HeroPictures" (HeroPicture1 .. HeroPicture24), "HeroNameInfo", "HeroRarity" and
// "HeroState".

namespace skirmish::rewards {
namespace {

namespace keys = profile::keys;
namespace widgets = menu::widgets;
using engine::Vec2;
using profile::ProfileStore;

constexpr int kColumns = 4;
constexpr Vec2 kCell{176, 58};
constexpr Vec2 kHeroButton{168, 50};
constexpr float kFirstRow = 390;
constexpr Vec2 kPicture{-190, -90};
constexpr float kPictureSize = 180;
constexpr int kHeroNameSize = 20;

// Four heroes share a tier: hero 4 gives 3 / 4 + 1 = 1, hero 5 gives 4 / 4 + 1 = 2 and hero 24
// gives 23 / 4 + 1 = 6.
engine::Color TierColour(int id) { return Tier((id - 1) / 4 + 1).colour; }

std::string PortraitPath(const battle::HeroRow& hero) {
  return std::string(battle::kPortraitPrefix) + std::string(hero.name);
}

void BuildHeroSelection(const menu::MenuPanelSite& site) {
  engine::Object* page = site.manager.heroMenu.Get();
  if (page == nullptr) return;
  engine::Object& panel = widgets::AddGroup(*page, "Heros", {700, 420}, {0, -90});
  auto& setInfo = panel.AddComponent<HeroSetInfo>();
  engine::Object& pictures =
      widgets::AddGroup(panel, "HeroPictures", {kPictureSize, kPictureSize}, {kPicture.x, 0});
  // SetHeroInfo later takes child ID - 1 as the hero's picture, so the catalogue must list the ids
  // from 1 upwards without gaps.
  for (const battle::HeroRow& hero : battle::HeroCatalogue()) {
    engine::ui::Image& picture =
        widgets::AddImage(pictures, "HeroPicture" + std::to_string(hero.id),
                          {kPictureSize, kPictureSize}, {0, 0}, engine::Color::White());
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    picture.object().SetActive(hero.id == 1);
  }
  setInfo.img = &pictures;
  setInfo.nameHero = &widgets::AddLabel(panel, "HeroNameInfo", "", {420, 50}, {130, 60}, 32);
  setInfo.rarity = &widgets::AddLabel(panel, "HeroRarity", "", {420, 44}, {130, 0}, 28);
  setInfo.state = &widgets::AddLabel(panel, "HeroState", "", {420, 44}, {130, -60}, 28);

  for (const battle::HeroRow& hero : battle::HeroCatalogue()) {
    const int index = hero.id - 1;
    // Columns are centred on x = 0 and rows go downwards. Hero 1 (index 0) lands at (-1.5 x 176,
    // 390) = (-264, 390); hero 6 (index 5, column 1, row 1) lands at (-88, 332).
    const Vec2 at{(index % kColumns - (kColumns - 1) / 2.0f) * kCell.x,
                  kFirstRow - static_cast<float>(index / kColumns) * kCell.y};
    const std::string k = std::to_string(hero.id);
    engine::ui::Image& face =
        widgets::AddImage(*page, "HeroButton" + k, kHeroButton, at, widgets::kButton);
    auto& button = face.object().AddComponent<engine::ui::Button>();
    auto& id = face.object().AddComponent<HeroMenuID>();
    id.ID = hero.id;
    id.Level = HeroLevelNeeded(hero.id);
    id.info = &panel;
    button.AddClickHandler(menu::Checked(id, &HeroMenuID::SetInfoHero));
    // Badge, name and beaten mark must be added in this order: HeroMenuID reads the name from
    // child 1 and shows child 2 as the mark.
    widgets::AddImage(face.object(), "HeroBadge" + k, {10, kHeroButton.y - 12},
                      {-kHeroButton.x / 2 + 9, 0}, TierColour(hero.id))
        .raycastTarget = false;
    engine::ui::Label& name =
        widgets::AddLabel(face.object(), "HeroName" + k, hero.name,
                          {kHeroButton.x - 24, kHeroButton.y}, {4, 0}, kHeroNameSize);
    name.color = widgets::kButtonText;
    name.bold = true;
    engine::ui::Label& beaten = widgets::AddLabel(face.object(), "HeroBeaten" + k, "Beaten",
                                                  {kHeroButton.x - 24, 18}, {4, -17}, 14);
    beaten.color = engine::Color::Bytes(30, 110, 40);
    // Hidden until HeroMenuID::OnStart finds the hero beaten.
    beaten.object().SetActive(false);
  }
}

}  // namespace

// Hero 1 needs level 1, hero 5 level 9 and hero 24 level 47.
int HeroLevelNeeded(int id) { return 2 * id - 1; }

void HeroMenuID::OnStart() {
  const ProfileStore store = ProfileStore::Of(engine());
  // Only a definite true marks the hero: a stored string of just "1" marks nobody, not even hero
  // 1.
  if (profile::IsHeroBeaten(store.GetString(keys::kHeros), ID) == true) rewarded = true;
  if (rewarded) menu::Show(object().GetChild(2), true);
  // Reaching the needed level is enough: level 9 opens hero 5, level 8 leaves its button grey and
  // deaf to taps.
  if (auto* button = object().GetComponent<engine::ui::Button>())
    if (StoredNumber(store, keys::kLevel) < Level) {
      button->interactable = false;
      if (auto* face = object().GetComponent<engine::ui::Image>())
        face->color = engine::Color::Bytes(120, 120, 120);
    }
}

void HeroMenuID::SetInfoHero() {
  engine::Object* panel = info.Get();
  if (panel == nullptr) panel = engine().Find("Heros");
  if (panel == nullptr) return;
  // Keeps a panel found by name, so later taps need no search.
  info = panel;
  auto* setInfo = panel->GetComponent<HeroSetInfo>();
  engine::Object* nameHolder = object().GetChild(1);
  auto* label = nameHolder != nullptr ? nameHolder->GetComponent<engine::ui::Label>() : nullptr;
  // The panel repeats the text of the button's own label; without that label the name is left
  // empty.
  if (setInfo != nullptr) setInfo->SetHeroInfo(ID, rewarded, label != nullptr ? label->text : "");
}

void HeroSetInfo::SetHeroInfo(int ID, bool defeated, const std::string& nameH) {
  IDHeroToFight = ID;
  // The choice is stored before anything is drawn, so it holds even if the panel's picture or
  // labels are missing.
  ProfileStore::Of(engine()).SetInt(keys::kHeroID, ID);
  if (engine::Object* pictures = img.Get()) {
    // Hiding all the pictures first means the previously chosen hero need not be remembered.
    for (std::size_t i = 0; i < pictures->ChildCount(); ++i)
      pictures->GetChild(i)->SetActive(false);
    if (engine::Object* picture = pictures->GetChild(static_cast<std::size_t>(ID - 1))) {
      picture->SetActive(true);
      // Each portrait is drawn the first time its hero is shown, not with the menu.
      auto* image = picture->GetComponent<engine::ui::Image>();
      const battle::HeroRow* hero = battle::FindHero(ID);
      if (image != nullptr && !image->sprite && hero != nullptr)
        image->SetSprite(PortraitPath(*hero));
    }
  }
  SetText(nameHero, nameH);
  // An id outside the range has no tier, so the label keeps its earlier text and colour.
  if (ID >= 1 && ID <= profile::kHeroCount)
    SetText(rarity, Tier((ID - 1) / 4 + 1).name, TierColour(ID));
  SetText(state, defeated ? "Defeated" : "Undefeated");
}

// Showing hero 1 goes through SetHeroInfo and therefore also replaces the HeroID stored on an
// earlier visit.
void HeroSetInfo::OnStart() {
  heroStates = ProfileStore::Of(engine()).GetString(keys::kHeros);
  const battle::HeroRow* first = battle::FindHero(1);
  SetHeroInfo(1, profile::IsHeroBeaten(heroStates, 1) == true,
              first != nullptr ? std::string(first->name) : "");
}

void AddHeroSelection(menu::MenuPanels& panels) { panels.Set("Heroes", BuildHeroSelection); }

}  // namespace skirmish::rewards
