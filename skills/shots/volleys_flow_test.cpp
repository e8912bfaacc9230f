// End to end: the game shell, headless, against the game server on loopback. On the training
// ground the player casts volleys from its slots; the dummy's damage numbers show each piece's
// damage, worked out once from the caster's stats and taken down by the dummy's defence or
// resistance.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/testing/shell_world.h"

namespace skirmish::shots {
namespace {

using skirmish::testing::ShellWorld;

constexpr const char* kName = "e2evolley";
constexpr const char* kPassword = "pw 2";
// Attack 100, defence 10, magic 100, resistance 20; the mana and cooldown stats let a slot be
// cast about twice a second. The dummy starts with the player's defence and resistance.
constexpr const char* kStats = "100,100,010,100,020,000,999,250";
// Dagger rain (100 a dagger), guttural roar (130 a wave), purifier fire (130 a flame) and the
// minighosts (120 a ghost).
constexpr const char* kVolleys = "003,012,018,015,000,000";

TEST(VolleysFlow, TrainingShowsEachPiecesDamage) {
  ShellWorld world(SKIRMISH_GAME_BINARY, "skirmish-volleys");
  world.StartServer();
  ASSERT_TRUE(world.AddPlayer(kName, kPassword,
                              {{"Stats", kStats}, {"Skills", kVolleys}, {"Crowns", "123"}}));
  // The menu shows the crowns once the profile is downloaded. Blows lose the dummy's defence, magic
  // its resistance, each plus 1.
  const std::string script = ShellWorld::EnterMenuLines(kName, kPassword, "PlayerCrowns", "123") +
                             ShellWorld::kToTraining + R"(wait text ResLabel res = 20
frames 60
click Skill1
wait text DmgText(Clone) 91
frames 60
click Skill2
wait text DmgText(Clone) 121
frames 60
click Skill3
wait text DmgText(Clone) 111
frames 60
click Skill4
wait text DmgText(Clone) 101
quit
)";
  ASSERT_EQ(world.Play("phone", script, "--seed 7"), 0) << world.Log();
}

}  // namespace
}  // namespace skirmish::shots
