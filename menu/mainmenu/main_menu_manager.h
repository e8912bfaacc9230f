// The main menu's panel switcher on "MainMenuManager": every panel button hides every panel and
// shows the one asked for. It also launches the battle modes and the raid reward, keeps the sound
// switch (whose buttons show on the social page only) and logs out. After an equip
// (SkillsEquipped) it goes back to the equip page.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/events.h"
#include "engine/core/object_ref.h"

namespace engine {
class Object;
}

namespace skirmish::menu {

class MainMenuManager : public engine::Behaviour {
 public:
  engine::ObjectRef mute;
  engine::ObjectRef unmute;
  engine::ObjectRef playermenu;
  engine::ObjectRef ThePlayer;
  engine::ObjectRef placesmenu;
  engine::ObjectRef shopmenu;
  engine::ObjectRef forgemenu;
  engine::ObjectRef forgemenucraft;  // children 0..6: its sub-pages
  engine::ObjectRef forgemenuinventory;
  engine::ObjectRef forgemenucraftbutton;
  engine::ObjectRef forgemenuinventorybutton;
  engine::ObjectRef equipMenu;   // child 0 its first page, 1..6 the others
  engine::ObjectRef socialmenu;  // children 0..6; child 0 on: the social page is open
  engine::ObjectRef searchmenu;
  engine::ObjectRef rankingmenu;
  engine::ObjectRef fightmenu;  // children 0..3: the mode buttons
  engine::ObjectRef heroMenu;
  engine::ObjectRef raidMenu;
  engine::ObjectRef skillsmenu;  // children 0..4; 2 is the equip panel, 3 the list
  engine::ObjectRef equipskillsMenu;
  engine::ObjectRef unlockskillsMenu;  // children 7..12: the pages of classes 1..6
  engine::ObjectRef creditsmenu;

  std::string TypeName() const override { return "MainMenuManager"; }

  void HideMenus();
  void PlayerMenu();
  void PlacesMenu();
  void ShopMenu();
  void ForgeMenu();
  void ForgeMenuInventory();
  void ForgeMenuCraft();
  void EquipMenu();
  void SocialMenu();
  void SearchMenuEnable();
  void RankingMenuEnable();
  void FightMenu();
  void HeroMenu();
  void RaidMenu();
  void SkillsMenu();
  void SkillsToEquipMenu();
  void SkillsToEquipMenuChange();
  void SkillsToUnlockMenu();
  void CreditsMenuEnable();
  void CreditsMenuDisable();

  void GoToTraining();
  void GoToBattle();
  void GoBattleRaid();
  void GoBountyRaid();
  // Only from level 3.
  void GoToBattleHero();
  // Back to "Login"; the stored account stays, so the next start logs in by itself.
  void Logout();

  void Mute();
  void Unmute();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void LoadMode(std::string_view scene);
  void SetSoundVolume(int volume);

  engine::Subscription equipped_;
};

}  // namespace skirmish::menu
