// The raid board of the main menu's raid page: the boss, its life out of 10,000,000, the days left
// in the raid week, the player's raid damage, the five reward tiers it unlocks, the reward button
// while a raid reward waits, and the fight button with its cooldown since the last raid fight.
// One refresh cycle runs at a time: the boss every 10 seconds, the player's raid stats once. It
// starts whenever the page is shown, and Reload starts it afresh at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "profile/raid_cooldown.h"

namespace skirmish::menu {
class MenuPanels;
}

namespace skirmish::rewards {

inline constexpr int64_t kBossMaxLife = 10'000'000;
inline constexpr int kRaidFightCooldown = profile::kRaidFightCooldownSeconds;

// The board reply: boss name, "/", life, "/", the day digit of the raid week (the rest ignored).
struct RaidBoard {
  std::string name;
  std::string lifeText;
  int64_t life = 0;
  int day = 0;
};
std::optional<RaidBoard> ParseRaidBoard(std::string_view reply);

// The fight button's text `remaining` seconds before the cooldown ends: "HH:MM:SS".
std::string CountdownText(int64_t remaining);

class RaidManager : public engine::Behaviour {
 public:
  bool setTime = false;
  std::string lifeBoss;
  std::string nameBoss;
  std::string yourDmg;
  std::string daysLeft;
  std::string timeBossFight;
  std::string rewarded;
  engine::ObjectRef RewardButton;
  engine::ObjectRef fightButton;
  engine::ObjectRef BossObject;
  engine::ComponentRef<engine::ui::Label> lifeBossText;
  engine::ComponentRef<engine::ui::Label> daysLeftText;
  engine::ObjectRef nameBossObject;
  engine::ComponentRef<engine::ui::Label> yourDmgText;
  engine::ComponentRef<engine::ui::Label> timeBossFightText;
  engine::ObjectRef rank;                          // the five tier buttons, tier 1 first
  engine::ComponentRef<engine::ui::Image> health;  // the life bar's fill
  engine::ComponentRef<engine::ui::Label> status;  // the wait, or a reply that did not read
  int rankValue = 0;

  std::string TypeName() const override { return "RaidManager"; }
  // The refresh button: the cycle starts afresh (never a second one beside it).
  void Refresh();
  int cycles() const { return cycles_; }

 protected:
  void OnEnable() override { Refresh(); }
  void OnDisable() override { cycle_ = {}; }
  void OnUpdate() override;

 private:
  engine::Routine GetDatabaseRaid();
  void ShowBoard(const RaidBoard& board);

  engine::RoutineHandle cycle_;
  int cycles_ = 0;                  // cycles started, for the tests
  std::optional<int64_t> fightAt_;  // the last raid fight, in civil seconds
  int64_t shownRemaining_ = -1;
};

// Plugs the board into the main menu's raid page.
void AddRaidBoard(menu::MenuPanels& panels);

}  // namespace skirmish::rewards
