/*
 * Builds the main menu scene in code and registers it with the engine. RegisterMainMenu adds the
 * drawn sprites and a scene function; when the scene loads, BuildMainMenuScene creates the canvas,
 * the audio objects, the page switcher and the sheet, then runs the panel builders and adds the
 * bars and the loading screen. Each builder creates its objects and stores references to them in
 * the switcher or the sheet, which work through these afterwards. Much of that code addresses
 * children by number, so the order of creation inside a panel matters as much as the names.
 */
#include "menu/mainmenu/main_menu_scene.h"

#include <functional>
#include <memory>
#include <string>

#include "battle/skill_icons.h"
#include "battle/skill_table.h"
#include "engine/assets/art_icon.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "gear/figure_builders.h"
#include "menu/checked_refs.h"
#include "menu/mainmenu/change_class.h"
#include "menu/mainmenu/loading_tips.h"
#include "menu/mainmenu/main_menu_manager.h"
#include "menu/mainmenu/menu_sounds.h"
#include "menu/mainmenu/menu_widgets.h"
#include "menu/mainmenu/update_from_database.h"
#include "menu/skills/skill_equiped.h"
#include "menu/skills/skill_tiers.h"
#include "menu/skills/skill_unlock.h"
#include "menu/startup/scene_widgets.h"
#include "profile/amount_counter.h"
#include "profile/appearance.h"
#include "profile/colour_string.h"
#include "profile/player_classes.h"
#include "profile/profile_keys.h"

// Objects that code finds by name: Canvas, MainMenuManager, UpdateDatabase, SkillsMenu (child 2
// SkillsToRead), VisorCoin and VisorGem (child 1 of each its label), PriceSkill, AudioSource,
// SoundSource.
//
// Objects named after the field that refers to them: the sheet's labels and images (PlayerName,
// PlayerGold, PlayerGems, PlayerLevel, PlayerExp, PlayerCrowns, PlayerStats, PlayerLife,
// fillBarExp, PlayerClass, the body parts PlayerHead .. PlayerLegLeft, the gear pieces
// PlayerHelmet .. PlayerTrinket, as the fighter look's builder names them, PlayerSkill1 ..
// PlayerSkill6), chest1dayTime, chest4hourTime, loadingMenu, namemat, descmat, percentageText,
// fillBar, the panels playermenu, ThePlayer, placesmenu, shopmenu, forgemenu, forgemenucraft
// (children craftfirstpage, crafthelmets, craftarmors, craftgauntlets, craftgrebes, craftweapons,
// crafttrinkets), forgemenuinventory, equipMenu (children equipfirstpage, equiphelmets ..
// equiptrinkets), socialmenu, searchmenu, rankingmenu, fightmenu, heroMenu, raidMenu,
// unlockskillsMenu, creditsmenu, changeClassMenu (a shade; its panel ClassMenuPanel holds the
// class buttons), the stat columns PlayerStat1 .. PlayerStat8, the class level labels assassinLevel
// .. paladinLevel, skill1Player .. skill6Player, nameSkill, formulaSkill, costSkill, textSkill,
// imageSkill.
//
// Buttons are named after the handler they call: PlayerMenu, PlacesMenu, ShopMenu, ForgeMenu,
// ForgeMenuCraft (`forgemenucraftbutton`), ForgeMenuInventory (`forgemenuinventorybutton`),
// EquipMenu, SocialMenu, SearchMenuEnable, RankingMenuEnable, FightMenu, HeroMenu, RaidMenu,
// SkillsToEquipMenu, SkillsToEquipMenuChange (the equip screen's `changeButton`),
// SkillsToUnlockMenu, CreditsMenuEnable, CreditsMenuDisable, GoToTraining, GoToBattle,
// GoBattleRaid, GoBountyRaid, GoToBattleHero, Logout, Mute (`unmute`: shown while the sound is
// on), Unmute (`mute`: shown while it is off), openDailyChest (`chest1dayButton`),
// open4HoursChest (`chest4hourButton`), GoClassMenu, ReturnMainMenu, Assassin .. Paladin, Unlock.
// The skill buttons carry the skill or slot number: OnClick1 .. OnClick6 (slot buttons),
// ChangeSkill1 .. ChangeSkill108 (list entries), SetSkillInfo1 .. SetSkillInfo108 (unlock
// entries); the equip screen's icon list holds Icon1 .. Icon108.
// Duplicates, with a suffix: SkillsMenu2 (the button of the handler SkillsMenu; "SkillsMenu" is
// the skills screen), SkillsMenu3 and SkillsMenu4 (the equip and unlock panels' way back),
// SkillsToEquipMenu2 (the list's way back), ForgeMenu2 and ForgeMenu3 (the forge pages' way back),
// FightMenu2 and FightMenu3 (the hero and raid pages' way back), SocialMenu2 and SocialMenu3 (the
// search and ranking pages' way back).

namespace skirmish::menu {

namespace keys = profile::keys;
using profile::ClassName;
using profile::kClassCount;

namespace {

using engine::Vec2;
using engine::ui::Image;
using engine::ui::Label;

constexpr Vec2 kScreen{768, 1280};
// Positions count from the parent's centre with y upwards. A panel therefore covers y -530..530,
// which leaves room for the top bar (545..635) and the navigation bar (-635..-535) on the 1280
// high screen.
constexpr Vec2 kPanelSize{768, 1060};
constexpr Vec2 kPanelPosition{0, 0};
// Eight of these stand 96 apart in the navigation bar, which leaves a gap of 2 between neighbours.
constexpr Vec2 kNavButton{94, 84};
constexpr Vec2 kWideButton{300, 80};
constexpr Vec2 kSmallButton{180, 70};
// Distance between neighbours in the skill list; with icons of 70 it leaves a gap of 10.
constexpr float kIconCell = 80;
constexpr float kIconSize = 70;
// Opaque: a sub-page (a forge page, the hero board) opens over its parent page, which must not
// show through.
constexpr engine::Color kPanelColour = engine::Color::Bytes(44, 52, 80);
// Tint that both chest buttons start with.
constexpr engine::Color kClosedChest = engine::Color::Bytes(120, 120, 120);
constexpr int kSmallText = 22;
// Eight columns take 704 of the 720 wide stat row.
constexpr float kStatColumn = 88;
// The class menu draws above the sheet's figure (whose pieces have canvases of their own), on a
// shade over the whole screen that dims the bars and takes the taps meant for them.
constexpr int kOverlayOrder = 50;
constexpr engine::Color kShade = engine::Color::Bytes(0, 0, 0, 170);
constexpr Vec2 kFigureGround{200, -110};  // the preview's feet
// Given to the figure builder and to the sheet alike; both must get the same value.
constexpr float kFigureScale = 2;
constexpr std::string_view kSpinnerSprite = "Menu/Spinner";

// The background takes no taps itself; the buttons placed on it do. `shown` sets the state the
// page has when the scene starts.
engine::Object& Panel(engine::Object& parent, std::string_view name, bool shown,
                      Vec2 size = kPanelSize, Vec2 position = kPanelPosition) {
  Image& image = widgets::AddImage(parent, name, size, position, kPanelColour);
  image.raycastTarget = false;
  image.object().SetActive(shown);
  return image.object();
}

// A hidden panel whose child 0 is its title. Pages whose child 0 must be something else use Panel
// and add their title later, or have none.
engine::Object& Frame(engine::Object& parent, std::string_view name, std::string_view title) {
  engine::Object& frame = Panel(parent, name, false);
  widgets::AddLabel(frame, std::string(name) + "Title", title, {600, 60}, {0, 470}, 36);
  return frame;
}

// A button with the click sound.
engine::ui::Button& MenuButton(engine::Object& parent, std::string_view name,
                               std::string_view caption, Vec2 size, Vec2 position,
                               std::function<void()> onClick) {
  // `onClick` may be null: the skill buttons pass nullptr because their handler belongs to a
  // component that can be added only once the button exists.
  engine::ui::Button& button =
      widgets::AddButton(parent, name, caption, size, position, std::move(onClick));
  button.object().AddComponent<AudioSoundButton>().sound = MenuClickSound();
  return button;
}

// A label that starts empty and is filled in later, by the sheet or by the component that shows
// its value.
Label& Text(engine::Object& parent, std::string_view name, Vec2 size, Vec2 position,
            int fontSize = widgets::kTextSize) {
  return widgets::AddLabel(parent, name, "", size, position, fontSize);
}

// An object whose child 0 is a label (the info and detail text holders).
engine::Object& TextHolder(engine::Object& parent, std::string_view name, Vec2 size, Vec2 position,
                           int fontSize = kSmallText) {
  engine::Object& holder = widgets::AddGroup(parent, name, size, position);
  Text(holder, std::string(name) + "Text", size, {0, 0}, fontSize);
  return holder;
}

// The holder of a skill's mana cost: its child 0 shows the number, after the caption "Mana cost".
engine::Object& CostHolder(engine::Object& parent, std::string_view name, Vec2 position) {
  engine::Object& holder = widgets::AddGroup(parent, name, {420, 40}, position);
  // The number is created before the caption so that it is child 0, as in TextHolder. It covers x
  // 10..210, aligned left, and the caption -210..-10, aligned right, so the two meet around the
  // holder's centre however long the number is.
  Label& number = Text(holder, std::string(name) + "Text", {200, 40}, {110, 0}, kSmallText);
  number.alignment = engine::ui::TextAlign::Left;
  Label& caption = widgets::AddLabel(holder, std::string(name) + "Caption", "Mana cost", {200, 40},
                                     {-110, 0}, kSmallText);
  caption.alignment = engine::ui::TextAlign::Right;
  return holder;
}

Image& Icon(engine::Object& parent, std::string_view name, Vec2 position, std::string_view sprite,
            float size = kIconSize) {
  // White leaves the sprite's own colours as they are, and preserveAspect keeps a sprite that is
  // not square from being stretched.
  Image& image = widgets::AddImage(parent, name, {size, size}, position, engine::Color::White());
  image.SetSpriteWhenShown(sprite);
  image.preserveAspect = true;
  return image;
}

// Centre of a cell, filling rows from the left and then downwards. `index` starts at 0: with 9
// columns, top left (-320, 440) and a cell of 80, index 10 is column 1 of row 1, so (-240, 360).
Vec2 GridCell(int index, int columns, Vec2 topLeft, float cell) {
  return {topLeft.x + static_cast<float>(index % columns) * cell,
          topLeft.y - static_cast<float>(index / columns) * cell};
}

// The loading screen is left active, so it covers the menu from the start; the sheet gets the
// references it needs to fill it in and take it away.
void BuildLoadingScreen(engine::Object& canvas, UpdateFromDatabase& sheet) {
  engine::Object& loading = widgets::AddGroup(canvas, "loadingMenu", kScreen, {0, 0});
  // Above the menu's figure, whose pieces draw on canvases of their own.
  loading.AddComponent<engine::ui::Canvas>().sortingOrder = kOverlayOrder;
  sheet.loadingMenu = &loading;
  widgets::AddImage(loading, "LoadingBackground", kScreen, {0, 0}, widgets::kBackground);
  // The tips are plain data carriers: each is an inactive object with a title and a text, and
  // nothing of it is drawn. What the player reads appears in the labels namemat and descmat, which
  // start empty.
  engine::Object& tips = widgets::AddGroup(loading, "Tips", {0, 0}, {0, 0});
  for (int i = 0; i < kLoadingTipCount; ++i) {
    engine::Object& tip = widgets::AddGroup(tips, "Tip" + std::to_string(i + 1), {0, 0}, {0, 0});
    auto& text = tip.AddComponent<TextForLoading>();
    // Object names count from 1, the tip table from 0: "Tip1" carries entry 0.
    text.nameObject = std::string(LoadingTips()[static_cast<std::size_t>(i)].title);
    text.desc = std::string(LoadingTips()[static_cast<std::size_t>(i)].text);
    tip.SetActive(false);
  }
  sheet.namemat = &Text(loading, "namemat", {640, 60}, {0, 160}, 36);
  sheet.descmat = &Text(loading, "descmat", {640, 160}, {0, 60});
  sheet.percentageText = &widgets::AddLabel(loading, "percentageText", "0 %", {300, 50}, {0, -160});
  widgets::AddImage(loading, "fillBarFrame", {520, 36}, {0, -220}, widgets::kPanel);
  // The bar is 500 by 24 inside a frame of 520 by 36, which leaves a rim of 10 at the sides and 6
  // above and below. Its first fill comes from the sheet's own progress value, so the bar and the
  // sheet start in step.
  sheet.fillBar = &widgets::AddImage(loading, "fillBar", {500, 24}, {0, -220}, widgets::kButton);
  sheet.fillBar->fillMethod = engine::ui::FillMethod::Horizontal;
  sheet.fillBar->SetFillAmount(sheet.loadingScreen);
  Icon(loading, "Spinner", {0, -360}, kSpinnerSprite, 90).object().AddComponent<RotateZ>().speed =
      6;
}

// The figure is a child of the canvas and not of the sheet's panel, so it does not disappear with
// that panel: the switcher has to show and hide it separately, and the class menu is told about it
// separately too.
void BuildPreview(engine::Object& canvas, UpdateFromDatabase& sheet) {
  engine::Object& figure = widgets::AddGroup(canvas, "ThePlayer", {0, 0}, kFigureGround);
  // With the pivot at the middle of the lower edge, the position given above is where the feet
  // stand.
  engine::ui::UiRect::Of(figure).SetPivot({0.5f, 0});
  const gear::UiFigureParts parts = gear::BuildUiFigure(figure, kFigureScale, true);
  // The order has to match that of parts.body, because the loop below pairs the two by index
  // alone. Swapping two entries still compiles, but the sheet would then change the wrong piece of
  // the body.
  engine::ComponentRef<Image>* body[] = {
      &sheet.PlayerHead,     &sheet.PlayerHair,   &sheet.PlayerBackHair, &sheet.PlayerFace,
      &sheet.PlayerEyes,     &sheet.PlayerBody,   &sheet.PlayerArmRight, &sheet.PlayerArmLeft,
      &sheet.PlayerLegRight, &sheet.PlayerLegLeft};
  for (std::size_t i = 0; i < std::size(body); ++i) *body[i] = parts.body[i];
  // In the fighter look's piece order.
  engine::ComponentRef<Image>* gear[] = {&sheet.PlayerHelmet,        &sheet.PlayerArmor,
                                         &sheet.PlayerArmorArmRight, &sheet.PlayerArmorArmLeft,
                                         &sheet.PlayerArmorLegRight, &sheet.PlayerArmorLegLeft,
                                         &sheet.PlayerWeapon,        &sheet.PlayerTrinket};
  for (std::size_t i = 0; i < std::size(gear); ++i) *gear[i] = parts.gear[i];
  // The sheet needs the scale the figure was built with for its own work on the pieces.
  sheet.previewScale = kFigureScale;
}

// Makes a chest button with its time label, stores the label through `label` and returns the
// button's image, which the caller keeps as the sheet's handle on the chest.
Image& ChestButton(engine::Object& parent, std::string_view name, std::string_view labelName,
                   std::string_view caption, Vec2 position, engine::ComponentRef<Label>& label,
                   std::function<void()> open) {
  engine::ui::Button& button =
      MenuButton(parent, name, caption, {200, 120}, position, std::move(open));
  // Relies on the button having its Image on its own object, not on a child.
  Image& image = *button.object().GetComponent<Image>();
  image.color = kClosedChest;
  // A child of the button, so it moves and hides with it. At y -85 it covers -105..-65 and sits
  // just below the button, whose lower edge is at -60.
  label = &Text(button.object(), labelName, {200, 40}, {0, -85}, kSmallText);
  return image;
}

// Needs a finished sheet and figure: it copies sheet.PlayerClass and takes the figure's pointer,
// so BuildSheet and BuildPreview have to run first.
void BuildClassMenu(engine::Object& canvas, engine::Object& sheetPanel, engine::Object* figure,
                    UpdateFromDatabase& sheet) {
  Image& shade = widgets::AddImage(canvas, "changeClassMenu", kScreen, {0, 0}, kShade);
  shade.object().AddComponent<engine::ui::Canvas>().sortingOrder = kOverlayOrder;
  engine::Object& menu =
      widgets::AddImage(shade.object(), "ClassMenuPanel", {700, 900}, {0, 0}, kPanelColour)
          .object();
  // Shows the icon of the class chosen last.
  Image& icon = Icon(menu, "ChangeClass", {250, 400}, battle::kNoSkillIcon, 90);
  icon.raycastTarget = false;
  // The component sits on an icon inside the class menu and is therefore inactive while the menu
  // is closed. The button that opens it is on the sheet's panel, outside the shade, so it can
  // still be tapped then.
  auto& changer = icon.object().AddComponent<ChangeClass>();
  changer.changeClassMenu = &shade.object();
  shade.object().SetActive(false);
  // Copied here, once: if PlayerClass were set after this line, the changer would hold an empty
  // reference.
  changer.sheetBadge = sheet.PlayerClass;
  // The sheet and the figure are listed separately because hiding one does not hide the other.
  changer.coveredPages = {engine::ObjectRef(&sheetPanel), engine::ObjectRef(figure)};
  MenuButton(sheetPanel, "GoClassMenu", "Class", kSmallButton, {-280, 140},
             Checked(changer, &ChangeClass::GoClassMenu));
  widgets::AddLabel(menu, "ClassMenuTitle", "Choose your class", {600, 60}, {0, 400}, 36);
  // labels, labelNames and switches run in parallel, in the order of the class numbers 1..6 that
  // ClassName uses. If one were reordered alone, a button would carry one class's name and switch
  // to another.
  engine::ComponentRef<Label>* labels[] = {&changer.assassinLevel,    &changer.hunterLevel,
                                           &changer.mageLevel,        &changer.warriorLevel,
                                           &changer.necromancerLevel, &changer.paladinLevel};
  const char* labelNames[] = {"assassinLevel", "hunterLevel",      "mageLevel",
                              "warriorLevel",  "necromancerLevel", "paladinLevel"};
  const std::function<void()> switches[] = {
      Checked(changer, &ChangeClass::Assassin),    Checked(changer, &ChangeClass::Hunter),
      Checked(changer, &ChangeClass::Mage),        Checked(changer, &ChangeClass::Warrior),
      Checked(changer, &ChangeClass::Necromancer), Checked(changer, &ChangeClass::Paladin)};
  for (int k = 1; k <= kClassCount; ++k) {
    // One row per class, 115 apart: class 1 at y 300, class 2 at 185, down to class 6 at -275,
    // which leaves the place at -390 for the Back button.
    const float y = 300 - 115.0f * static_cast<float>(k - 1);
    const auto i = static_cast<std::size_t>(k - 1);
    changer.classButtons[i] =
        &MenuButton(menu, ClassName(k), ClassName(k), {220, 80}, {-220, y}, switches[i]);
    *labels[i] = &Text(menu, labelNames[i], {160, 40}, {-10, y + 20}, kSmallText);
    engine::Object& bar =
        widgets::AddGroup(menu, "FillClassBar" + std::to_string(k), {260, 30}, {170, y});
    // The bar component is handed just its class number and no reference to its parts, so treat
    // the order of the children below (fill, frame, text) as fixed.
    bar.AddComponent<FillClassBar>().id = k;
    Image& fill = widgets::AddImage(bar, "FillClassBarFill" + std::to_string(k), {260, 30}, {0, 0},
                                    widgets::kButton);
    fill.fillMethod = engine::ui::FillMethod::Horizontal;
    // Despite its name a thin line: 4 high at y -17, it runs along the lower edge of the 30 high
    // bar.
    widgets::AddImage(bar, "FillClassBarFrame" + std::to_string(k), {264, 4}, {0, -17},
                      widgets::kText);
    Text(bar, "FillClassBarText" + std::to_string(k), {260, 30}, {0, 0}, 20);
  }
  MenuButton(menu, "ReturnMainMenu", "Back", kSmallButton, {0, -390},
             Checked(changer, &ChangeClass::ReturnMainMenu));
}

engine::Object& BuildSheet(engine::Object& canvas, UpdateFromDatabase& sheet) {
  // The one page that starts visible; the other pages are built hidden, so the menu opens on the
  // sheet without a call to the switcher.
  engine::Object& panel = Panel(canvas, "playermenu", true);
  sheet.PlayerName = &Text(panel, "PlayerName", {500, 60}, {-100, 460}, 40);
  sheet.PlayerName->minFontSize = kSmallText;  // a long name shrinks rather than break
  widgets::AddLabel(panel, "PlayerLevelCaption", "Level", {120, 40}, {-300, 390}, kSmallText);
  sheet.PlayerLevel = &Text(panel, "PlayerLevel", {100, 40}, {-200, 390});
  widgets::AddImage(panel, "fillBarExpFrame", {420, 30}, {60, 390}, widgets::kBackground);
  sheet.fillBarExp = &widgets::AddImage(panel, "fillBarExp", {410, 22}, {60, 390},
                                        engine::Color::Bytes(90, 170, 230));
  sheet.fillBarExp->fillMethod = engine::ui::FillMethod::Horizontal;
  // Created after the bar and at the same place, so that the figures stand on top of it.
  sheet.PlayerExp = &Text(panel, "PlayerExp", {410, 30}, {60, 390}, 20);
  // Each shows what the store holds (AmountCounter), after every action as after the download.
  const struct {
    const char* name;
    engine::ComponentRef<Label>* label;
    std::string_view key;
  } counters[] = {{"PlayerGold", &sheet.PlayerGold, keys::kGold},
                  {"PlayerGems", &sheet.PlayerGems, keys::kGems},
                  {"PlayerCrowns", &sheet.PlayerCrowns, keys::kCrowns}};
  // Same order as `counters`; the loop reads both with one index.
  const char* captions[] = {"Gold", "Gems", "Crowns"};
  for (std::size_t i = 0; i < std::size(counters); ++i) {
    const float x = -240 + 240.0f * static_cast<float>(i);
    widgets::AddLabel(panel, std::string(counters[i].name) + "Caption", captions[i], {200, 30},
                      {x, 330}, kSmallText);
    Label& label = Text(panel, counters[i].name, {200, 40}, {x, 295});
    profile::AddAmountCounter(label, counters[i].key);
    *counters[i].label = &label;
  }
  // The badge of class 1 stands in until the real class is known.
  sheet.PlayerClass = &Icon(panel, "PlayerClass", {-300, 220}, ClassName(1), 80);
  sheet.PlayerClass->raycastTarget = false;
  widgets::AddLabel(panel, "PlayerLifeCaption", "Life", {120, 40}, {-300, 60}, kSmallText);
  sheet.PlayerLife = &Text(panel, "PlayerLife", {120, 40}, {-300, 20});
  // One column per stat: each caption above its value.
  const char* statCaptions[] = {"con", "atk", "def", "mag", "res", "spd", "reg", "cd"};
  engine::Object& captionRow = widgets::AddGroup(panel, "PlayerStatsCaption", {720, 30}, {0, -140});
  // This label is a carrier for the eight columns, which are its children. Disabling the component
  // stops its own text from being drawn while the object stays active; deactivating the object
  // instead would hide the columns as well.
  sheet.PlayerStats = &Text(panel, "PlayerStats", {720, 40}, {0, -180}, 22);
  sheet.PlayerStats->SetEnabled(false);
  for (std::size_t i = 0; i < std::size(statCaptions); ++i) {
    // Centres the columns on the row: index 0 gives 88 * (0 - 3.5) = -308 and index 7 gives 308.
    // Captions and values use the same x in two rows with the same centre, so they line up.
    const float x = kStatColumn * (static_cast<float>(i) - 3.5f);
    widgets::AddLabel(captionRow, std::string("PlayerStatsCaption") + std::to_string(i + 1),
                      statCaptions[i], {kStatColumn, 30}, {x, 0}, 20);
    sheet.PlayerStatColumns[i] =
        &Text(sheet.PlayerStats->object(), "PlayerStat" + std::to_string(i + 1), {kStatColumn, 40},
              {x, 0}, 22);
  }
  // Six places 100 apart, x -250..250, with the "no skill" picture until the equipped skills are
  // known. Place k goes to array entry k - 1.
  for (int k = 1; k <= 6; ++k)
    sheet.PlayerSkill[static_cast<std::size_t>(k - 1)] =
        &Icon(panel, "PlayerSkill" + std::to_string(k),
              {-250 + 100.0f * static_cast<float>(k - 1), -270}, battle::kNoSkillIcon, 80);
  // ChestButton fills in the time label as it goes, so this one statement sets both chest1dayTime
  // and chest1dayButton.
  sheet.chest1dayButton =
      &ChestButton(panel, "openDailyChest", "chest1dayTime", "Daily chest", {-170, -410},
                   sheet.chest1dayTime, Checked(sheet, &UpdateFromDatabase::openDailyChest));
  sheet.chest4hourButton =
      &ChestButton(panel, "open4HoursChest", "chest4hourTime", "Small chest", {170, -410},
                   sheet.chest4hourTime, Checked(sheet, &UpdateFromDatabase::open4HoursChest));
  return panel;
}

// The craft and inventory pages are children of the forge page, so the switcher turns on the forge
// page together with either of them. Both are also given to the sheet, which keeps its own
// references to the same objects.
void BuildForge(engine::Object& canvas, MainMenuManager& m, UpdateFromDatabase& sheet) {
  engine::Object& forge = Frame(canvas, "forgemenu", "Forge");
  m.forgemenu = &forge;
  m.forgemenucraftbutton = &MenuButton(forge, "ForgeMenuCraft", "Craft", kWideButton, {0, 120},
                                       Checked(m, &MainMenuManager::ForgeMenuCraft))
                                .object();
  m.forgemenuinventorybutton =
      &MenuButton(forge, "ForgeMenuInventory", "Inventory", kWideButton, {0, -20},
                  Checked(m, &MainMenuManager::ForgeMenuInventory))
           .object();
  engine::Object& craft = Panel(forge, "forgemenucraft", false);
  m.forgemenucraft = &craft;
  sheet.craftMenu = &craft;
  // The pages must be the first children: HideMenus switches off 0..6 and ForgeMenuCraft turns on
  // 0. The Back button comes after them as child 7, outside that range, and so stays on whichever
  // page is open.
  Panel(craft, "craftfirstpage", false);
  const char* pages[] = {"crafthelmets", "craftarmors",  "craftgauntlets",
                         "craftgrebes",  "craftweapons", "crafttrinkets"};
  // craftPanels leaves out the first page: entry 0 is "crafthelmets", which is child 1 of the
  // craft panel.
  for (std::size_t i = 0; i < std::size(pages); ++i)
    sheet.craftPanels[i] = &Panel(craft, pages[i], false);
  MenuButton(craft, "ForgeMenu2", "Back", kSmallButton, {0, -480},
             Checked(m, &MainMenuManager::ForgeMenu));
  engine::Object& inventory = Panel(forge, "forgemenuinventory", false);
  m.forgemenuinventory = &inventory;
  sheet.inventoryMenu = &inventory;
  MenuButton(inventory, "ForgeMenu3", "Back", kSmallButton, {0, -480},
             Checked(m, &MainMenuManager::ForgeMenu));
}

void BuildEquipment(engine::Object& canvas, MainMenuManager& m, UpdateFromDatabase& sheet) {
  // Panel and not Frame: Frame would make the title child 0 and shift every page by one.
  engine::Object& equip = Panel(canvas, "equipMenu", false);
  m.equipMenu = &equip;
  sheet.equipMenu = &equip;
  // The pages come first: the code addresses them as children 0..6.
  for (const char* page : {"equipfirstpage", "equiphelmets", "equiparmors", "equiparms",
                           "equiplegs", "equipweapons", "equiptrinkets"})
    Panel(equip, page, false);
  // As child 7 the title lies outside the range HideMenus switches off, so it shows above
  // whichever page is open.
  widgets::AddLabel(equip, "equipMenuTitle", "Equipment", {600, 60}, {0, 470}, 36);
}

// Children 0..6 are the social page proper: title, search, ranking, credits, two empty groups and
// log out. The switcher turns them on and off by these numbers, so anything new belongs after
// them.
void BuildSocial(engine::Object& canvas, MainMenuManager& m) {
  engine::Object& social = Panel(canvas, "socialmenu", false);
  m.socialmenu = &social;
  widgets::AddLabel(social, "SocialTitle", "Social", {600, 60}, {0, 470}, 36);
  MenuButton(social, "SearchMenuEnable", "Search a player", kWideButton, {0, 300},
             Checked(m, &MainMenuManager::SearchMenuEnable));
  MenuButton(social, "RankingMenuEnable", "Ranking", kWideButton, {0, 190},
             Checked(m, &MainMenuManager::RankingMenuEnable));
  MenuButton(social, "CreditsMenuEnable", "Credits", kWideButton, {0, 80},
             Checked(m, &MainMenuManager::CreditsMenuEnable));
  // These two hold the places 4 and 5, so that the log out button is child 6, which SocialMenu
  // turns on by number. Without them its button would stay hidden.
  widgets::AddGroup(social, "SocialExtra4", {0, 0}, {0, 0}).SetActive(false);
  widgets::AddGroup(social, "SocialExtra5", {0, 0}, {0, 0}).SetActive(false);
  MenuButton(social, "Logout", "Log out", kWideButton, {0, -300},
             Checked(m, &MainMenuManager::Logout));
  // `mute` shows while the sound is off and switches it on; `unmute` the other way round.
  m.mute = &MenuButton(social, "Unmute", "Sound: off", kWideButton, {0, -100},
                       Checked(m, &MainMenuManager::Unmute))
                .object();
  m.unmute = &MenuButton(social, "Mute", "Sound: on", kWideButton, {0, -100},
                         Checked(m, &MainMenuManager::Mute))
                  .object();
  // Both buttons share one position, so at most one may be on. They start hidden, and the
  // switcher's OnUpdate decides between them from the stored volume.
  m.mute->SetActive(false);
  m.unmute->SetActive(false);
  // The search and ranking pages are children of the social page and come after its buttons, so
  // they lie over them and need the social panel to be on.
  m.searchmenu = &Frame(social, "searchmenu", "Player search");
  MenuButton(*m.searchmenu.Get(), "SocialMenu2", "Back", kSmallButton, {0, -480},
             Checked(m, &MainMenuManager::SocialMenu));
  m.rankingmenu = &Frame(social, "rankingmenu", "Ranking");
  MenuButton(*m.rankingmenu.Get(), "SocialMenu3", "Back", kSmallButton, {0, -480},
             Checked(m, &MainMenuManager::SocialMenu));
}

// A mode whose scene this build does not have yet stays greyed out instead of failing on a tap.
void OfferIfBuilt(engine::ui::Button& button, std::string_view scene) {
  // Asked once, while the menu is being built: a scene registered after that leaves its button
  // grey until the menu scene is built again.
  button.interactable = button.engine().HasScene(scene);
}

// The page has no title because the four mode buttons have to be children 0..3, the range the
// switcher hides when the hero or raid page opens over them.
void BuildFight(engine::Object& canvas, MainMenuManager& m) {
  engine::Object& fight = Panel(canvas, "fightmenu", false);
  m.fightmenu = &fight;
  OfferIfBuilt(MenuButton(fight, "GoToTraining", "Training", kWideButton, {0, 300},
                          Checked(m, &MainMenuManager::GoToTraining)),
               "Training");
  OfferIfBuilt(MenuButton(fight, "GoToBattle", "Ranked battle", kWideButton, {0, 170},
                          Checked(m, &MainMenuManager::GoToBattle)),
               "Battle");
  MenuButton(fight, "HeroMenu", "Heroes", kWideButton, {0, 40},
             Checked(m, &MainMenuManager::HeroMenu));
  MenuButton(fight, "RaidMenu", "Raid", kWideButton, {0, -90},
             Checked(m, &MainMenuManager::RaidMenu));
  m.heroMenu = &Frame(fight, "heroMenu", "Heroes");
  // Greyed out only when the scene is absent. The level condition is checked on the tap, in
  // GoToBattleHero, which can then tell the player why the fight is refused.
  OfferIfBuilt(MenuButton(*m.heroMenu.Get(), "GoToBattleHero", "Fight the hero", kWideButton,
                          {0, -360}, Checked(m, &MainMenuManager::GoToBattleHero)),
               "BattleHero");
  MenuButton(*m.heroMenu.Get(), "FightMenu2", "Back", kSmallButton, {0, -480},
             Checked(m, &MainMenuManager::FightMenu));
  m.raidMenu = &Frame(fight, "raidMenu", "Raid board");
  OfferIfBuilt(MenuButton(*m.raidMenu.Get(), "GoBattleRaid", "Fight the boss", kWideButton,
                          {0, -250}, Checked(m, &MainMenuManager::GoBattleRaid)),
               "BattleRaid");
  OfferIfBuilt(MenuButton(*m.raidMenu.Get(), "GoBountyRaid", "Claim the reward", kWideButton,
                          {0, -360}, Checked(m, &MainMenuManager::GoBountyRaid)),
               "BountyRaid");
  MenuButton(*m.raidMenu.Get(), "FightMenu3", "Back", kSmallButton, {0, -480},
             Checked(m, &MainMenuManager::FightMenu));
}

// Builds the screen where a slot is picked and its skill is read. It has to become child 2 of the
// skills screen, because BuildSkills and the switcher look for it there.
void BuildEquipPanel(engine::Object& skills, MainMenuManager& m) {
  engine::Object& panel = Panel(skills, "SkillsToRead", false);
  m.equipskillsMenu = &panel;
  // The slots are collected because the button they all refer to is created further down.
  std::array<SkillEquiped*, 6> slots{};
  for (int k = 1; k <= 6; ++k) {
    engine::ui::Button& button =
        MenuButton(panel, "OnClick" + std::to_string(k), "", {90, 90},
                   {-250 + 100.0f * static_cast<float>(k - 1), 400}, nullptr);
    // Clears whatever was registered for the null callback, so that the slot's own handler is the
    // one added to an empty list.
    button.RemoveAllHandlers();
    Image& image = *button.object().GetComponent<Image>();
    // Replaces the button's tint, which would otherwise colour the skill picture.
    image.color = engine::Color::White();
    image.SetSpriteWhenShown(battle::kNoSkillIcon);
    auto& slot = button.object().AddComponent<SkillEquiped>();
    // SkillEquiped plays two parts: here, with `slot` set, it is one of the six equipped places;
    // in the list below, with `ID` set, it is a skill that can be put there.
    slot.slot = k;
    button.AddClickHandler(Checked(slot, &SkillEquiped::OnClick));
    slots[static_cast<std::size_t>(k - 1)] = &slot;
  }
  // A hidden store of one icon for each skill id, in id order, so child 0 is skill 1. The parent
  // is inactive, so none of them is drawn and their shared position does not matter.
  engine::Object& icons = widgets::AddGroup(panel, "IconList", {0, 0}, {0, 0});
  for (int id = 1; id <= battle::kLastPlayerSkillId; ++id)
    Icon(icons, "Icon" + std::to_string(id), {0, 0}, battle::SkillIcon(id));
  icons.SetActive(false);
  engine::Object& infoIcon = widgets::AddGroup(panel, "InfoIcon", {120, 120}, {-250, 220});
  Icon(infoIcon, "InfoIconImage", {0, 0}, battle::kNoSkillIcon, 110);
  TextHolder(panel, "InfoName", {420, 50}, {80, 260}, 30);
  TextHolder(panel, "InfoText", {680, 160}, {0, 60});
  CostHolder(panel, "InfoCost", {80, 200});
  TextHolder(panel, "InfoDamage", {680, 60}, {0, -70});
  engine::ui::Button& change =
      MenuButton(panel, "SkillsToEquipMenuChange", "Change skill", kWideButton, {0, -250},
                 Checked(m, &MainMenuManager::SkillsToEquipMenuChange));
  // Starts disabled, as no slot has been picked yet. All six slots get a reference to this same
  // button.
  change.interactable = false;
  for (SkillEquiped* slot : slots) slot->changeButton = &change.object();
  MenuButton(panel, "SkillsMenu3", "Back", kSmallButton, {0, -420},
             Checked(m, &MainMenuManager::SkillsMenu));
}

// Adds two children to the skills screen: the list as child 3 and the group with its Back button
// as child 4. The switcher turns both on together when the list opens.
void BuildEquipList(engine::Object& skills, MainMenuManager& m) {
  engine::Object& list = Panel(skills, "SkillsList", false);
  // The entries must be child 0 of the list: SkillsToEquipMenuChange walks that child to refresh
  // each of them.
  engine::Object& entries = widgets::AddGroup(list, "SkillsListEntries", {0, 0}, {0, 0});
  for (int id = 1; id <= battle::kLastPlayerSkillId; ++id) {
    // Nine to a row from the top left: skill 1 is at (-320, 440), skill 9 at (320, 440) and skill
    // 10 starts the second row at (-320, 360).
    engine::ui::Button& button =
        MenuButton(entries, "ChangeSkill" + std::to_string(id), "", {kIconSize, kIconSize},
                   GridCell(id - 1, 9, {-320, 440}, kIconCell), nullptr);
    button.RemoveAllHandlers();
    Image& image = *button.object().GetComponent<Image>();
    image.color = engine::Color::White();
    image.SetSpriteWhenShown(battle::SkillIcon(id));
    auto& entry = button.object().AddComponent<SkillEquiped>();
    entry.ID = id;
    button.AddClickHandler(Checked(entry, &SkillEquiped::ChangeSkill));
  }
  engine::Object& frame = widgets::AddGroup(skills, "SkillsListFrame", {0, 0}, {0, 0});
  MenuButton(frame, "SkillsToEquipMenu2", "Back", kSmallButton, {0, -480},
             Checked(m, &MainMenuManager::SkillsToEquipMenu));
  frame.SetActive(false);
}

// The title, the five detail fields and the details group are children 0..6, and the class pages
// follow as 7 onwards. SkillsToUnlockMenu counts on that, so a child added before the pages also
// means changing kFirstUnlockPage.
void BuildUnlockScreen(engine::Object& skills, MainMenuManager& m) {
  engine::Object& unlock = Panel(skills, "unlockskillsMenu", false);
  m.unlockskillsMenu = &unlock;
  widgets::AddLabel(unlock, "UnlockTitle", "Unlock skills", {600, 60}, {0, 470}, 36);
  engine::Object& name = TextHolder(unlock, "nameSkill", {420, 50}, {80, 400}, 30);
  engine::Object& cost = CostHolder(unlock, "costSkill", {80, 345});
  // The damage line and the text span the page: the longest take two and three lines.
  engine::Object& formula = TextHolder(unlock, "formulaSkill", {680, 60}, {0, 285});
  engine::Object& text = TextHolder(unlock, "textSkill", {680, 110}, {0, 195});
  engine::Object& image =
      Icon(unlock, "imageSkill", {-250, 375}, battle::kNoSkillIcon, 110).object();
  engine::Object& details = widgets::AddGroup(unlock, "UnlockDetails", {0, 0}, {0, 0});
  // Its children keep fixed places: number 0, coin 1, an empty group 2, the "Owned" mark 3.
  engine::Object& price = widgets::AddGroup(details, "PriceSkill", {300, 60}, {-150, 100});
  Text(price, "PriceSkillText", {160, 50}, {-40, 0});
  Icon(price, "PriceCoin", {70, 0}, kCoinSprite, 40).object().SetActive(false);
  widgets::AddGroup(price, "PriceExtra", {0, 0}, {0, 0}).SetActive(false);
  widgets::AddLabel(price, "OwnedMark", "Owned", {200, 50}, {0, 0}).object().SetActive(false);
  // With the coin, the empty group and the mark switched off above, this leaves the whole price
  // line blank until a skill is picked.
  for (std::size_t i = 0; i < 2; ++i) price.GetChild(i)->SetActive(false);
  engine::ui::Button& buy =
      MenuButton(details, "Unlock", "Unlock", kSmallButton, {150, 100}, nullptr);
  buy.RemoveAllHandlers();
  // The seller gets no reference to the picked skill or to the price line here, so the name
  // "PriceSkill" and the places of its children have to stay as they are.
  auto& seller = buy.object().AddComponent<UnlockSkill>();
  buy.AddClickHandler(Checked(seller, &UnlockSkill::Unlock));
  MenuButton(details, "SkillsMenu4", "Back", kSmallButton, {0, -480},
             Checked(m, &MainMenuManager::SkillsMenu));
  // Read once as the scene is built: the file the server serves the equip screen from.
  const std::vector<SkillText> texts = ReadUnlockTexts();
  // One hidden page per class, added in class order so that class k is child 6 + k; the switcher
  // then shows the current class's page alone.
  for (int k = 1; k <= kClassCount; ++k) {
    engine::Object& page =
        widgets::AddGroup(unlock, "UnlockPage" + std::to_string(k), {0, 0}, {0, 0});
    page.SetActive(false);
    for (int tier = 1; tier <= 6; ++tier) {
      for (int i = 0; i < 3; ++i) {
        const int id = ClassSkill(k, tier, i);
        // Six to a row, so two tiers share one: tier 2 with i = 1 is index 4, at (165, -20), and
        // tier 3 with i = 0 is index 6, which starts the next row at (-275, -130). The 18 skills
        // of a class fill three rows.
        engine::ui::Button& button =
            MenuButton(page, "SetSkillInfo" + std::to_string(id), "", {90, 90},
                       GridCell((tier - 1) * 3 + i, 6, {-275, -20}, 110), nullptr);
        button.RemoveAllHandlers();
        Image& icon = *button.object().GetComponent<Image>();
        icon.color = engine::Color::White();
        icon.SetSpriteWhenShown(battle::SkillIcon(id));
        auto& entry = button.object().AddComponent<SkillToUnlock>();
        entry.ID = id;
        // The cost comes from the battle code's own table and not from the texts read above, so
        // the screen shows the number the battle code has.
        entry.cost = battle::SkillManaCost(id);
        // Ids start at 1 and the texts at 0. If the list is short or empty, the skills beyond its
        // end keep the texts their component starts with, and the rest of the page is still built.
        if (std::size_t(id) <= texts.size()) entry.SetTexts(texts[std::size_t(id - 1)]);
        // All entries write to the same five detail fields, so a tap on one replaces what the
        // previous one showed.
        entry.nameSkill = &name;
        entry.formulaSkill = &formula;
        entry.costSkill = &cost;
        entry.textSkill = &text;
        entry.imageSkill = &image;
        button.AddClickHandler(Checked(entry, &SkillToUnlock::SetSkillInfo));
      }
    }
  }
}

// The order of the calls gives the children their numbers: first page 0, title 1, equip panel 2,
// list 3, the list's Back group 4, unlock screen 5. The switcher relies on 0..4, and on the unlock
// screen lying outside that range.
void BuildSkills(engine::Object& canvas, MainMenuManager& m) {
  engine::Object& skills = Panel(canvas, "SkillsMenu", false);
  m.skillsmenu = &skills;
  engine::Object& first = widgets::AddGroup(skills, "SkillsFirstPage", kPanelSize, {0, 0});
  widgets::AddLabel(skills, "SkillsTitle", "Skills", {600, 60}, {0, 470}, 36);
  BuildEquipPanel(skills, m);
  BuildEquipList(skills, m);
  BuildUnlockScreen(skills, m);

  // The manager sits on the equip panel, but the six icons it is given belong to the first page.
  // That panel is hidden while the first page shows, which is why SkillsMenu calls UpdateSkills on
  // it directly.
  auto* manager = &skills.GetChild(2)->AddComponent<SkillsEquipManager>();
  engine::ObjectRef* icons[] = {&manager->skill1Player, &manager->skill2Player,
                                &manager->skill3Player, &manager->skill4Player,
                                &manager->skill5Player, &manager->skill6Player};
  // Buttons and icons count from 1, the array from 0. The icons are parented to the first page so
  // that they come and go with it.
  for (int k = 1; k <= 6; ++k)
    *icons[k - 1] =
        &Icon(first, "skill" + std::to_string(k) + "Player",
              {-250 + 100.0f * static_cast<float>(k - 1), 300}, battle::kNoSkillIcon, 80)
             .object();
  MenuButton(first, "SkillsToEquipMenu", "Equip skills", kWideButton, {0, 100},
             Checked(m, &MainMenuManager::SkillsToEquipMenu));
  MenuButton(first, "SkillsToUnlockMenu", "Unlock skills", kWideButton, {0, -30},
             Checked(m, &MainMenuManager::SkillsToUnlockMenu));
}

// A child of the canvas and not of the social page that opens it, so it covers that page until its
// own button closes it.
void BuildCredits(engine::Object& canvas, MainMenuManager& m) {
  m.creditsmenu = &Frame(canvas, "creditsmenu", "Credits");
  widgets::AddLabel(*m.creditsmenu.Get(), "CreditsText", "Made with care by the skirmish team.",
                    {640, 200}, {0, 100});
  MenuButton(*m.creditsmenu.Get(), "CreditsMenuDisable", "Close", kSmallButton, {0, -480},
             Checked(m, &MainMenuManager::CreditsMenuDisable));
}

// The Gold and Gems counters, "VisorCoin" and "VisorGem" (child 1 of each its label), over every
// page of the menu; both show what the store holds.
void BuildTopBar(engine::Object& canvas) {
  engine::Object& bar = widgets::AddGroup(canvas, "TopBar", {768, 90}, {0, 590});
  const struct {
    std::string_view name;
    std::string_view sprite;
    std::string_view key;
    float x;
  } visors[] = {{"VisorGem", kGemSprite, keys::kGems, -40},
                {"VisorCoin", kCoinSprite, keys::kGold, 230}};
  for (const auto& v : visors) {
    // The icon is created first so that the label is child 1. The two counters do not touch: the
    // gems cover x -170..90 and the coins 100..360.
    engine::Object& visor = widgets::AddGroup(bar, v.name, {260, 70}, {v.x, 0});
    Icon(visor, std::string(v.name) + "Icon", {-90, 0}, v.sprite, 50).raycastTarget = false;
    profile::AddAmountCounter(Text(visor, std::string(v.name) + "Text", {180, 60}, {30, 0}), v.key);
  }
}

// The bar is a direct child of the canvas and is not among the objects HideMenus switches off, so
// it can be used from each page.
void BuildNavigation(engine::Object& canvas, MainMenuManager& m) {
  engine::Object& bar = widgets::AddGroup(canvas, "MenuBar", {768, 100}, {0, -585});
  // Names and handlers are paired here; `captions` below is matched by index, so a button added or
  // moved needs the same change there.
  const std::pair<const char*, std::function<void()>> buttons[] = {
      {"PlayerMenu", Checked(m, &MainMenuManager::PlayerMenu)},
      {"FightMenu", Checked(m, &MainMenuManager::FightMenu)},
      {"ForgeMenu", Checked(m, &MainMenuManager::ForgeMenu)},
      {"EquipMenu", Checked(m, &MainMenuManager::EquipMenu)},
      {"SkillsMenu2", Checked(m, &MainMenuManager::SkillsMenu)},
      {"ShopMenu", Checked(m, &MainMenuManager::ShopMenu)},
      {"PlacesMenu", Checked(m, &MainMenuManager::PlacesMenu)},
      {"SocialMenu", Checked(m, &MainMenuManager::SocialMenu)}};
  const char* captions[] = {"Hero", "Fight", "Forge", "Gear", "Skills", "Shop", "Places", "Social"};
  // Centres run from -336 to 336 in steps of 96. The outer edges are at 383 on each side, just
  // inside the 384 of the half screen.
  for (std::size_t i = 0; i < std::size(buttons); ++i)
    MenuButton(bar, buttons[i].first, captions[i], kNavButton,
               {-336 + 96.0f * static_cast<float>(i), 0}, buttons[i].second)
        .object()
        .GetChild(0)
        ->GetComponent<Label>()
        ->fontSize = 18;
}

}  // namespace

// Only collects the builders under their names; nothing is created until BuildAll is called with a
// canvas, a switcher and a sheet to work on.
MenuPanels StandardMenuPanels() {
  MenuPanels panels;
  // This builder adds three children to the canvas: the sheet, the figure and the class menu.
  // Together with the five pages set after it they come before the equipment screen, so another
  // object added to the canvas here would shift that screen's number.
  panels.Set("CharacterSheet", [](const MenuPanelSite& site) {
    engine::Object& sheetPanel = BuildSheet(site.canvas, site.sheet);
    site.manager.playermenu = &sheetPanel;
    BuildPreview(site.canvas, site.sheet);
    // BuildPreview returns nothing, so the figure is looked up by name. The lookup has to stand
    // between the two calls: the figure must exist, and the class menu needs it next.
    site.manager.ThePlayer = site.canvas.engine().Find("ThePlayer");
    BuildClassMenu(site.canvas, sheetPanel, site.manager.ThePlayer.Get(), site.sheet);
  });
  panels.Set("Places", [](const MenuPanelSite& site) {
    site.manager.placesmenu = &Frame(site.canvas, "placesmenu", "Places");
  });
  panels.Set("Shop", [](const MenuPanelSite& site) {
    site.manager.shopmenu = &Frame(site.canvas, "shopmenu", "Shop");
  });
  panels.Set("Forge",
             [](const MenuPanelSite& site) { BuildForge(site.canvas, site.manager, site.sheet); });
  panels.Set("Social", [](const MenuPanelSite& site) { BuildSocial(site.canvas, site.manager); });
  panels.Set("Fight", [](const MenuPanelSite& site) { BuildFight(site.canvas, site.manager); });
  // The equipment screen is the canvas's child 9: the crafts' and equips' layout counts on it.
  panels.Set("Equipment", [](const MenuPanelSite& site) {
    BuildEquipment(site.canvas, site.manager, site.sheet);
  });
  panels.Set("Skills", [](const MenuPanelSite& site) { BuildSkills(site.canvas, site.manager); });
  panels.Set("Credits", [](const MenuPanelSite& site) { BuildCredits(site.canvas, site.manager); });
  return panels;
}

// The order matters. The switcher and the sheet have to exist before the panels, whose builders
// write references into both and bind buttons to their methods. The loading screen comes last,
// after everything it has to cover.
void BuildMainMenuScene(engine::Engine& engine, const MenuPanels& panels) {
  engine::Object& canvas = widgets::AddScreen(engine);

  engine::Object& music = engine.CreateObject("AudioSource");
  auto& musicSource = music.AddComponent<engine::AudioSource>();
  musicSource.loop = true;  // the sheet gives it the music as it switches it on
  musicSource.playOnStart = true;
  music.AddComponent<AudioSourceVolume>();
  music.SetActive(false);  // the sheet switches the music on once the profile is in
  // An object of its own, left active: the music object can be switched off without taking this
  // source with it.
  engine.CreateObject("SoundSource").AddComponent<engine::AudioSource>();

  auto& m = engine.CreateObject("MainMenuManager").AddComponent<MainMenuManager>();
  auto& sheet = engine.CreateObject("UpdateDatabase").AddComponent<UpdateFromDatabase>();
  // Handed over as a reference because the sheet is what switches the inactive music object on.
  sheet.audioSource = &music;

  panels.BuildAll({canvas, m, sheet});
  BuildTopBar(canvas);
  BuildNavigation(canvas, m);
  BuildLoadingScreen(canvas, sheet);
}

// Takes the panels by value, so a caller can change the standard set before handing it over, and
// later changes to the caller's copy have no effect here.
void RegisterMainMenu(engine::Engine& engine, MenuPanels panels) {
  battle::RegisterSkillIcons(engine);
  // The pictures are drawn in code as simple shapes and stored under the names the builders use,
  // before the scene can be loaded.
  engine.assets().AddSprite(std::string(kCoinSprite),
                            engine::art::MakeShapeSprite(engine::art::IconShape::Circle, 64,
                                                         engine::Color::Bytes(222, 180, 60), "G"));
  engine.assets().AddSprite(std::string(kGemSprite),
                            engine::art::MakeShapeSprite(engine::art::IconShape::Diamond, 64,
                                                         engine::Color::Bytes(90, 200, 240), ""));
  engine.assets().AddSprite(std::string(kSpinnerSprite),
                            engine::art::MakeShapeSprite(engine::art::IconShape::Hexagon, 96,
                                                         engine::Color::Bytes(90, 150, 220), ""));
  // The panel set is moved into the scene function and stays there. It is passed on as const, so
  // each load of "MainMenu" builds from the same unchanged set.
  engine.RegisterScene("MainMenu", [panels = std::move(panels)](engine::Engine& e) {
    BuildMainMenuScene(e, panels);
  });
}

}  // namespace skirmish::menu
