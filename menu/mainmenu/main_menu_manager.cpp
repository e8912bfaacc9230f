/*
 * Switches the main menu between its pages. A page handler first calls HideMenus, which clears the
 * whole menu, and then turns on what its page needs. Pages are reached through object references
 * and, inside them, by child number, so the order in which the scene builds the children is part
 * of the contract. The two credits handlers skip the clearing step and lay their panel over the
 * current page. Battle handlers load a scene if the engine has it. The sound state lives in the
 * profile store, from which OnUpdate picks the button to show.
 */
#include "menu/mainmenu/main_menu_manager.h"

#include <charconv>
#include <initializer_list>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "menu/checked_refs.h"
#include "menu/login/refusal.h"
#include "menu/skills/skill_equip_panel.h"
#include "menu/skills/skill_equiped.h"
#include "menu/skills/skill_events.h"
#include "menu/toast/toast_tuning.h"
#include "profile/class_levels.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::menu {

namespace keys = profile::keys;
using profile::kCurrentClassPosition;
using profile::ProfileStore;

namespace {

// Used for both the check and the refusal text in GoToBattleHero, so the two agree.
constexpr int kHeroBattleLevel = 3;
// Class 1's page is child 7 of unlockskillsMenu, after the title, five detail fields and the
// details group (children 0..6).
constexpr std::size_t kFirstUnlockPage = 7;
constexpr int kClassPages = 6;

// Children first..last of `o`.
void ShowChildren(const engine::ObjectRef& ref, std::size_t first, std::size_t last, bool on) {
  engine::Object* o = ref.Get();
  for (std::size_t i = first; i <= last; ++i) Show(Child(o, i), on);
}

}  // namespace

// Sub-pages are switched off along with their pages, since a child keeps its own active flag while
// its parent is off: otherwise reopening a parent would bring back the sub-page left open last.
// The equip panel has no line of its own here; it goes off as child 2 of skillsmenu.
void MainMenuManager::HideMenus() {
  for (const engine::ObjectRef& o :
       {ThePlayer, placesmenu, playermenu, shopmenu, forgemenu, socialmenu, forgemenucraft})
    Show(o, false);
  ShowChildren(forgemenucraft, 0, 6, false);
  for (const engine::ObjectRef& o :
       {forgemenuinventory, forgemenucraftbutton, forgemenuinventorybutton, fightmenu, equipMenu})
    Show(o, false);
  ShowChildren(equipMenu, 1, 6, false);
  Show(skillsmenu, false);
  ShowChildren(skillsmenu, 0, 4, false);
  for (const engine::ObjectRef& o :
       {unlockskillsMenu, heroMenu, raidMenu, creditsmenu, searchmenu, rankingmenu})
    Show(o, false);
  ShowChildren(socialmenu, 0, 6, false);
}

void MainMenuManager::PlayerMenu() {
  HideMenus();
  Show(playermenu, true);
  Show(ThePlayer, true);
}

void MainMenuManager::PlacesMenu() {
  HideMenus();
  Show(placesmenu, true);
}

void MainMenuManager::ShopMenu() {
  HideMenus();
  Show(shopmenu, true);
}

void MainMenuManager::ForgeMenu() {
  HideMenus();
  Show(forgemenu, true);
  Show(forgemenucraftbutton, true);
  Show(forgemenuinventorybutton, true);
}

void MainMenuManager::ForgeMenuInventory() {
  HideMenus();
  Show(forgemenu, true);
  Show(forgemenuinventory, true);
}

void MainMenuManager::ForgeMenuCraft() {
  HideMenus();
  Show(forgemenu, true);
  Show(forgemenucraft, true);
  // HideMenus switched off sub-pages 0..6, so the first one has to be turned on again.
  Show(Child(forgemenucraft, 0), true);
}

void MainMenuManager::EquipMenu() {
  HideMenus();
  Show(equipMenu, true);
  Show(Child(equipMenu, 0), true);
}

void MainMenuManager::SocialMenu() {
  HideMenus();
  // Children 4 and 5 stay off: in the scene they are empty groups that hold places in the
  // numbering.
  for (std::size_t i : {0u, 1u, 2u, 3u, 6u}) Show(Child(socialmenu, i), true);
  Show(socialmenu, true);
}

// searchmenu is a child of socialmenu, so the parent has to be on. With child 0 off, OnUpdate also
// hides the sound buttons, which lie outside the range 0..6.
void MainMenuManager::SearchMenuEnable() {
  HideMenus();
  Show(socialmenu, true);
  ShowChildren(socialmenu, 0, 6, false);
  Show(searchmenu, true);
}

void MainMenuManager::RankingMenuEnable() {
  HideMenus();
  Show(socialmenu, true);
  ShowChildren(socialmenu, 0, 6, false);
  Show(rankingmenu, true);
}

void MainMenuManager::FightMenu() {
  HideMenus();
  Show(fightmenu, true);
  ShowChildren(fightmenu, 0, 3, true);
  Show(heroMenu, false);
}

void MainMenuManager::HeroMenu() {
  HideMenus();
  Show(fightmenu, true);
  ShowChildren(fightmenu, 0, 3, false);
  Show(raidMenu, false);
  Show(heroMenu, true);
}

void MainMenuManager::RaidMenu() {
  HideMenus();
  Show(fightmenu, true);
  ShowChildren(fightmenu, 0, 3, false);
  Show(heroMenu, false);
  Show(raidMenu, true);
}

void MainMenuManager::SkillsMenu() {
  HideMenus();
  ShowChildren(skillsmenu, 0, 1, true);
  Show(skillsmenu, true);
  // The first page shows the equipped skills as the store holds them now.
  if (engine::Object* panel = Child(skillsmenu, equip_panel::kPanelInSkillsMenu))
    if (auto* equipped = panel->GetComponent<SkillsEquipManager>()) equipped->UpdateSkills();
}

void MainMenuManager::SkillsToEquipMenu() {
  HideMenus();
  ShowChildren(skillsmenu, 0, 1, false);
  Show(equipskillsMenu, true);
  Show(skillsmenu, true);
}

void MainMenuManager::SkillsToEquipMenuChange() {
  HideMenus();
  engine::Object* list = Child(skillsmenu, 3);
  Show(list, true);
  // Each entry decides again whether it is listed, from the current skills and inventory.
  if (engine::Object* entries = Child(list, 0)) {
    for (std::size_t i = 0; i < entries->ChildCount(); ++i)
      if (auto* entry = entries->GetChild(i)->GetComponent<SkillEquiped>()) entry->Refresh();
  }
  Show(Child(skillsmenu, 4), true);
  Show(skillsmenu, true);
}

void MainMenuManager::SkillsToUnlockMenu() {
  HideMenus();
  const std::string levels = ProfileStore::Of(engine()).GetString(keys::kClasesLevels);
  Show(unlockskillsMenu, true);
  ShowChildren(unlockskillsMenu, kFirstUnlockPage, kFirstUnlockPage + kClassPages - 1, false);
  // One character of the level string names the current class. '1' opens child 7 - 1 + 1 = 7 and
  // '6' opens child 12; a string that is too short, or another character, leaves the six pages
  // hidden.
  if (levels.size() > kCurrentClassPosition) {
    const char digit = levels[kCurrentClassPosition];
    if (digit >= '1' && digit <= '6')
      Show(Child(unlockskillsMenu, kFirstUnlockPage - 1 + static_cast<std::size_t>(digit - '0')),
           true);
  }
  Show(skillsmenu, true);
}

// HideMenus is not called, so the page underneath is still there when the credits close.
void MainMenuManager::CreditsMenuEnable() { Show(creditsmenu, true); }
void MainMenuManager::CreditsMenuDisable() { Show(creditsmenu, false); }

// Modes whose scenes this build does not have yet do nothing (their buttons are greyed out).
void MainMenuManager::LoadMode(std::string_view scene) {
  if (engine().HasScene(scene)) engine().LoadScene(scene);
}

void MainMenuManager::GoToTraining() { LoadMode("Training"); }
void MainMenuManager::GoToBattle() { LoadMode("Battle"); }
void MainMenuManager::GoBattleRaid() { LoadMode("BattleRaid"); }
void MainMenuManager::GoBountyRaid() { LoadMode("BountyRaid"); }

void MainMenuManager::GoToBattleHero() {
  const std::string text = ProfileStore::Of(engine()).GetString(keys::kLevel);
  int level = 0;
  // The whole text must be a number: an empty string, trailing characters as in "3a" or a value
  // too big for int return without a message. "2" is refused with a message, and "3" goes on to
  // LoadMode.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
  if (ec != std::errc() || end != text.data() + text.size()) return;
  if (level >= kHeroBattleLevel) {
    LoadMode("BattleHero");
    return;
  }
  // Refused: say why rather than do nothing visible.
  ShowRefusal(object(), toast::kMessageTemplate,
              "Reach level " + std::to_string(kHeroBattleLevel) + " to fight the heroes.");
}

void MainMenuManager::Logout() { engine().LoadScene("Login"); }

void MainMenuManager::Mute() { SetSoundVolume(0); }
void MainMenuManager::Unmute() { SetSoundVolume(1); }

// The store is written first and whether or not the music object is found: OnUpdate reads the
// stored value, so the buttons switch in either case.
void MainMenuManager::SetSoundVolume(int volume) {
  ProfileStore::Of(engine()).SetInt(keys::kAudioVolume, volume);
  if (engine::Object* music = engine().Find("AudioSource"))
    if (auto* source = music->GetComponent<engine::AudioSource>())
      source->SetVolume(static_cast<float>(volume));
}

void MainMenuManager::OnStart() {
  // The handler holds a ComponentRef instead of `this` and resolves it at each event, so an event
  // that finds the component gone does nothing. The subscription is kept in equipped_, beyond the
  // end of OnStart.
  equipped_ = engine::Subscribe<SkillsEquipped>(
      engine(), [self = engine::ComponentRef<MainMenuManager>(this)](const SkillsEquipped&) {
        if (MainMenuManager* m = self.Get()) m->SkillsToEquipMenu();
      });
}

void MainMenuManager::OnUpdate() {
  // Child 0 stands for the social page: SocialMenu turns it on, while HideMenus, and with it the
  // search and ranking pages, turns it off. As the state is polled here, Mute and Unmute need not
  // touch the buttons themselves.
  engine::Object* page = Child(socialmenu, 0);
  if (page != nullptr && page->activeSelf()) {
    const bool soundOn = ProfileStore::Of(engine()).GetInt(keys::kAudioVolume) != 0;
    Show(mute, !soundOn);
    Show(unmute, soundOn);
  } else {
    Show(mute, false);
    Show(unmute, false);
  }
}

}  // namespace skirmish::menu
