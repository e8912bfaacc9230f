// The main menu's panel switcher on "MainMenuManager": every panel button hides every panel and
// shows the one asked for. It also launches the battle modes and the raid reward, keeps the sound
// switch (whose buttons show on the social page only) and logs out.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"

namespace engine {
class Object;
}

namespace skirmish::profile {

class MainMenuManager : public engine::Behaviour {
 public:
  engine::Object* mute = nullptr;
  engine::Object* unmute = nullptr;
  engine::Object* playermenu = nullptr;
  engine::Object* ThePlayer = nullptr;
  engine::Object* placesmenu = nullptr;
  engine::Object* shopmenu = nullptr;
  engine::Object* forgemenu = nullptr;
  engine::Object* forgemenucraft = nullptr;  // children 0..6: its sub-pages
  engine::Object* forgemenuinventory = nullptr;
  engine::Object* forgemenucraftbutton = nullptr;
  engine::Object* forgemenuinventorybutton = nullptr;
  engine::Object* equipMenu = nullptr;   // child 0 its first page, 1..6 the others
  engine::Object* socialmenu = nullptr;  // children 0..6; child 0 on: the social page is open
  engine::Object* searchmenu = nullptr;
  engine::Object* rankingmenu = nullptr;
  engine::Object* fightmenu = nullptr;  // children 0..3: the mode buttons
  engine::Object* heroMenu = nullptr;
  engine::Object* raidMenu = nullptr;
  engine::Object* skillsmenu = nullptr;  // children 0..4; 2 is the equip panel, 3 the list
  engine::Object* equipskillsMenu = nullptr;
  engine::Object* unlockskillsMenu = nullptr;  // children 7..12: the pages of classes 1..6
  engine::Object* creditsmenu = nullptr;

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
  void OnUpdate() override;

 private:
  void LoadMode(std::string_view scene);
  void SetSoundVolume(int volume);
};

}  // namespace skirmish::profile
