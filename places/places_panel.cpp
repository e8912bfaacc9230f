/*
 * Builds the places screen of the main menu: a panel for each row of kPlaceRows, an info overlay
 * for each, and one level-up overlay that they share. Every panel has a PlacesSetInfo, which
 * receives pointers to the widgets it works with and gets the button clicks through Checked; a
 * common PlacePanels list links the four. Creation order is drawing order, so the overlays must
 * follow the panels. AddPlacesPanel only registers BuildPlaces, and nothing is made until that
 * runs with a site.
 */
#include "places/places_panel.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/panel_widgets.h"
#include "menu/checked_refs.h"
#include "menu/mainmenu/main_menu_manager.h"
#include "menu/mainmenu/main_menu_scene.h"
#include "menu/mainmenu/menu_panels.h"
#include "menu/startup/scene_widgets.h"
#include "places/place_upgrade.h"
#include "places/places_set_info.h"

namespace skirmish::places {
namespace {

namespace widgets = menu::widgets;
using engine::Vec2;
using menu::Checked;

// In UI units about the screen's centre (the screen is 768 x 1060).
constexpr Vec2 kScreenSize{768, 1060};
constexpr Vec2 kPlaceSize{700, 200};
constexpr float kFirstPlaceY = 330;
// Centres fall at 330, 110, -110 and -330; with panels 200 high, the step of 220 leaves gaps of
// 20.
constexpr float kPlaceStep = 220;
constexpr int kSmallText = 24;
constexpr engine::Color kOverlay = engine::Color::Bytes(58, 68, 104);

// BuildInfo picks a text by the row's index, so the order must match kPlaceRows: Mine, Sea, Space,
// Forest. The Sea text is two literals joined into one entry.
constexpr std::string_view kInfoTexts[] = {
    "Deep tunnels where stones and ores glint in the dark. Each level opens rarer finds.",
    "A shore where the tide washes up shells, pearls and stranger things. Catch them before "
    "they drift away.",
    "Drifting wrecks and star dust; pick what floats by before it is gone.",
    "Old woods of herbs, bark and the leavings of beasts. Higher levels reach deeper in.",
};

engine::ui::Button& Button(engine::Object& parent, std::string_view name, std::string_view caption,
                           Vec2 size, Vec2 at, std::function<void()> click) {
  return equipment::SoundButton(parent, name, caption, size, at, std::move(click));
}

// Object names are put together from the row's scene, as in "MineLevel", "UpgradeMine" and
// "GoMine". The play scripts of the flow test find the widgets by these names, so a change here
// must be made there too.
void BuildPlace(engine::Object& screen, const PlaceRow& row, std::size_t index,
                const std::shared_ptr<PlacePanels>& all, std::vector<PlacesSetInfo*>& panels) {
  const std::string word(row.scene);
  engine::Object& panel =
      widgets::AddImage(screen, row.key, kPlaceSize,
                        {0, kFirstPlaceY - kPlaceStep * static_cast<float>(index)},
                        widgets::kBackground)
          .object();
  auto& info = panel.AddComponent<PlacesSetInfo>();
  info.place = std::string(row.key);
  info.panels = all;
  // `panels` serves the rest of the build, where BuildInfo needs the component by index; the list
  // in `all` stays reachable from the components afterwards.
  panels.push_back(&info);
  all->panels.emplace_back(&info);
  widgets::AddLabel(panel, word + "Name", word, {220, 44}, {-220, 60}, 32);
  widgets::AddLabel(panel, word + "LevelCaption", "Level", {110, 36}, {-270, 12}, kSmallText);
  info.lvl = &widgets::AddLabel(panel, word + "Level", "", {80, 36}, {-170, 12}, kSmallText);
  Button(panel, "Info" + word + "Show", "Info", {140, 56}, {-220, -52},
         Checked(info, &PlacesSetInfo::InfoShow));
  // The price's currency: the coin of the top bar, or the gem.
  info.costIconCoins =
      &equipment::Picture(panel, word + "CostCoins", {30, 45}, 40, menu::kCoinSprite).object();
  engine::ui::Image& gems =
      equipment::Picture(panel, word + "CostGems", {30, 45}, 40, menu::kGemSprite);
  // Both icons sit at the same spot, so only one may be active. The coin is the one left on, as
  // the first five upgrades cost Gold.
  gems.object().SetActive(false);
  info.costIconGems = &gems.object();
  info.cost = &widgets::AddLabel(panel, word + "Cost", "", {200, 36}, {160, 45}, kSmallText);
  info.upgradeButton = &Button(panel, "Upgrade" + word, "Upgrade", {180, 60}, {80, -45},
                               Checked(info, &PlacesSetInfo::Upgrade));
  info.entryButton = &Button(panel, "Go" + word, "Enter", {150, 60}, {265, -45},
                             Checked(info, &PlacesSetInfo::Go));
}

// Made after every place panel, so it is drawn over them.
void BuildInfo(engine::Object& screen, const PlaceRow& row, std::size_t index,
               PlacesSetInfo& info) {
  const std::string word(row.scene);
  engine::Object& infoPanel =
      widgets::AddImage(screen, word + "Info", {640, 420}, {0, 0}, kOverlay).object();
  widgets::AddLabel(infoPanel, word + "InfoTitle", word, {560, 50}, {0, 160}, 34);
  widgets::AddLabel(infoPanel, word + "InfoText", kInfoTexts[index], {560, 200}, {0, 20},
                    kSmallText);
  Button(infoPanel, "Info" + word + "Hide", "Close", {180, 64}, {0, -150},
         Checked(info, &PlacesSetInfo::InfoHide));
  // Starts hidden; the component gets its address because the button that opens it is on the
  // place's panel, not in here.
  infoPanel.SetActive(false);
  info.info = &infoPanel;
}

void BuildPlaces(const menu::MenuPanelSite& site) {
  engine::ui::Image& frame =
      widgets::AddImage(site.canvas, "placesmenu", kScreenSize, {0, 0}, widgets::kPanel);
  // The frame is as large as the screen and would otherwise take pointer hits meant for what lies
  // behind it.
  frame.raycastTarget = false;
  engine::Object& screen = frame.object();
  site.manager.placesmenu = &screen;
  widgets::AddLabel(screen, "placesmenuTitle", "Places", {600, 60}, {0, 470}, 36);

  auto all = std::make_shared<PlacePanels>();
  std::vector<PlacesSetInfo*> panels;
  // Two loops, not one: the Mine overlay reaches from 210 down to -210, so a Sea panel made after
  // it, at 10 to 210, would be drawn across its upper half. Both loops run in the same order,
  // which makes panels[i] the component of row i.
  for (std::size_t i = 0; i < kPlaceRows.size(); ++i)
    BuildPlace(screen, kPlaceRows[i], i, all, panels);
  for (std::size_t i = 0; i < kPlaceRows.size(); ++i)
    BuildInfo(screen, kPlaceRows[i], i, *panels[i]);
  // Made last, so it is drawn over the places; closed by its own button.
  engine::Object& levelUp =
      widgets::AddImage(screen, "PanelLevelUp", {520, 300}, {0, 0}, kOverlay).object();
  // An upgrade can come from any of the places, so each component gets this one overlay. Its Close
  // button needs just one of them and is bound to the first.
  for (PlacesSetInfo* panel : panels) panel->panelLevelUp = &levelUp;
  widgets::AddLabel(levelUp, "LevelUpText", "Level up!", {440, 60}, {0, 60}, 40);
  Button(levelUp, "DisableLevelUpPanel", "Close", {180, 64}, {0, -80},
         Checked(*panels.front(), &PlacesSetInfo::DisableLevelUpPanel));
  levelUp.SetActive(false);
  // Hidden only once everything is built and linked; the manager already holds the screen through
  // placesmenu.
  screen.SetActive(false);
}

}  // namespace

void AddPlacesPanel(menu::MenuPanels& panels) { panels.Set("Places", BuildPlaces); }

}  // namespace skirmish::places
