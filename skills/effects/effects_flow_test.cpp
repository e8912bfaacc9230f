// End to end: the game shell, headless, against the game server on loopback. On the training
// ground a stat buff raises the damage the dummy shows for the next shot, and a companion appears
// and fires.
#include <gtest/gtest.h>

#include <string>

#include "app/testing/shell_world.h"

namespace skirmish::effects {
namespace {

using skirmish::testing::ShellWorld;

constexpr const char* kName = "e2eeffects";
constexpr const char* kPassword = "pw 3";
// Attack 100, defence 10; mana and cooldown stats that let a slot be cast about twice a second.
// The dummy starts with the player's defence.
constexpr const char* kStats = "100,100,010,100,020,000,999,250";
// The throwing axe (1.4 x attack), the third attack buff (+30) and the wombat.
constexpr const char* kSkills = "010,074,023,000,000,000";

TEST(EffectsFlow, TrainingShowsABuffedShotAndACompanionThatFires) {
  ShellWorld world(SKIRMISH_GAME_BINARY, "skirmish-effects");
  world.StartServer();
  ASSERT_TRUE(world.AddPlayer(kName, kPassword,
                              {{"Stats", kStats}, {"Skills", kSkills}, {"Crowns", "124"}}));
  // 140 less the dummy's defence, plus 1; after the buff 1.4 x 130 = 182, so 173.
  const std::string script = ShellWorld::EnterMenuLines(kName, kPassword, "PlayerCrowns", "124") +
                             ShellWorld::kToTraining + R"(wait text ResLabel res = 20
frames 60
click Skill1
wait text DmgText(Clone) 131
frames 90
click Skill2
frames 90
click Skill1
wait text DmgText(Clone) 173
frames 90
click Skill3
wait active Wombat(Clone)
wait active Spike(Clone)
quit
)";
  ASSERT_EQ(world.Play("phone", script, "--seed 7"), 0) << world.Log();
}

}  // namespace
}  // namespace skirmish::effects
