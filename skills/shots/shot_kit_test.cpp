// The kit's templates: every shot's art is drawn when the battle scene is built, and a cast hands
// that art over without drawing.
#include "skills/shots/shot_kit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/testing/battle_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "profile/profile_keys.h"
#include "skills/shots/shot_templates.h"

namespace skirmish::shots {
namespace {

using battle::testing::BattleFixture;

// A battle scene draws the art of the shots in play as it is built: their casts then draw nothing,
// and a shot no slot holds is not drawn at all.
TEST(ShotKit, ArtOfTheShotsInPlayIsDrawnWhenTheSceneIsBuiltNotAtTheFirstCast) {
  BattleFixture b(shots::RegisterShots);
  // Counts what the shots' art family draws (the later family of a prefix answers).
  std::vector<std::string> drawn;
  b.engine.assets().RegisterSpriteFamily(
      std::string(kSpritePrefix), [&drawn](std::string_view path) -> std::optional<engine::Sprite> {
        drawn.emplace_back(path);
        engine::Sprite s;
        s.image = std::make_shared<engine::Image>(2, 2);
        s.path = std::string(path);
        return s;
      });
  const int inPlay[] = {7, 10, 24, 43, 59, 60};
  b.profile().SetString(profile::keys::kSkills, "007,010,024,043,059,060");
  b.Start();
  EXPECT_EQ(drawn.size(), std::size(inPlay));
  b.Step(1);
  b.Find("Trainer").SetActive(false);
  for (int id : inPlay) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(b.Cast(id));
  }
  EXPECT_EQ(drawn.size(), std::size(inPlay));  // nothing drawn by a cast
  for (const auto* r : b.Live<engine::SpriteRenderer>())
    if (r->object().CompareTag("AttackObject")) {
      ASSERT_NE(r->sprite, nullptr);
      EXPECT_EQ(r->sprite->path.rfind(kSpritePrefix, 0), 0u) << r->sprite->path;
    }

  // The next battle scene finds everything ready.
  b.engine.LoadSceneNow("Training");
  EXPECT_EQ(drawn.size(), std::size(inPlay));
}

}  // namespace
}  // namespace skirmish::shots
