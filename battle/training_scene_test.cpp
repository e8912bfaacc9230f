// The training ground as a whole: a headless screenshot with a shot in flight.
#include "battle/training_scene.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/testing/battle_fixture.h"
#include "battle/testing/test_shot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "profile/appearance.h"

namespace skirmish::battle {
namespace {

using testing::BattleFixture;
using testing::LiveTestShots;

TEST(TrainingScene, HoldsTheNamedObjectsOfABattle) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  for (const char* name :
       {"PointUp", "PointDown", "PointUpRight", "Joystick", "Skill1", "Skill6", "ManaBar",
        "SkillsManager", "Canvas", "SoundSource", "Trainer", "DmgFloorTrainer"})
    EXPECT_NE(b.engine.Find(name), nullptr) << name;
  EXPECT_EQ(b.Find("ann").tag(), "Player");
  EXPECT_EQ(b.Find("Trainer").tag(), "Trainer");
  EXPECT_EQ(b.Find("Skill1").ChildCount(), 2u);
}

TEST(TrainingScene, TheMenuButtonLeadsBack) {
  BattleFixture b(testing::RegisterTestShots);
  b.engine.RegisterScene("MainMenu", [](engine::Engine&) {});
  b.Start();
  b.Find("BackToMenu").GetComponent<engine::ui::Button>()->Click();
  b.Step(2);
  EXPECT_EQ(b.engine.ActiveSceneName(), "MainMenu");
}

TEST(TrainingScene, TheFighterWearsItsColourString) {
  auto dressed = [](const char* colours) {
    BattleFixture b(testing::RegisterTestShots);
    b.profile().SetString(profile::keys::kColor, colours);
    b.Start();
    PlayerControllerOffline& f = b.Fighter();
    std::vector<engine::Color> out;
    for (engine::SpriteRenderer* r :
         {f.PlayerHair.Get(), f.PlayerBackHair.Get(), f.PlayerHead.Get(), f.PlayerBody.Get(),
          f.PlayerArmRight.Get(), f.PlayerArmLeft.Get(), f.PlayerLegRight.Get(),
          f.PlayerLegLeft.Get()}) {
      EXPECT_NE(r, nullptr);
      out.push_back(r != nullptr ? r->color : engine::Color{});
    }
    return out;
  };
  // Hair colour 5 on both hair sprites, skin tone 3 on head, body, arms and legs.
  const std::vector<engine::Color> red = dressed("1153");
  for (std::size_t i = 0; i < red.size(); ++i)
    EXPECT_EQ(red[i], i < 2 ? *profile::EyeOrHairColour(5) : *profile::SkinTone(3)) << i;
  // Digits outside the palette, or none, leave the sprites as built.
  EXPECT_EQ(dressed("1190"), dressed("11"));
}

TEST(TrainingScene, ScreenshotWithAShotInFlight) {
  BattleFixture b(testing::RegisterTestShots);
  b.profile().SetString(profile::keys::kColor, "1233");
  b.Start();
  b.SetMana(0.75f);
  // The fireball has hit the dummy (its number rises), the axe is still in flight.
  ASSERT_TRUE(b.Cast(7));
  b.Step(60);
  ASSERT_TRUE(b.Cast(10));
  b.Step(40);
  EXPECT_EQ(b.Dummy().hits(), 1);
  ASSERT_FALSE(LiveTestShots(b.engine, 10).empty());
  const char* dir = std::getenv("SKIRMISH_SCREENSHOT_DIR");
  // Without a folder asked for, a per-process name: other builds' runs share the temporary folder.
  const std::filesystem::path out = dir != nullptr
                                        ? std::filesystem::path(dir) / "training.png"
                                        : std::filesystem::temp_directory_path() /
                                              ("training_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(b.Screenshot(out.string())) << out;
  const engine::Image img = b.Render();
  ASSERT_EQ(img.width, 768);
  // The floor is drawn: the middle of the arena is not the camera's background.
  const uint32_t middle = img.At(384 + 150, 640);
  EXPECT_NE(middle & 0xffffff, 0u);
}

}  // namespace
}  // namespace skirmish::battle
