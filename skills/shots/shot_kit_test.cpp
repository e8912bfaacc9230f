// The kit's templates: every shot's art is drawn when the battle scene is built, and a cast hands
// that art over without drawing.
#include "skills/shots/shot_kit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/testing/battle_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "skills/shots/shot_templates.h"

namespace skirmish::shots {
namespace {

using battle::testing::BattleFixture;

TEST(ShotKit, ArtIsDrawnWhenTheSceneIsBuiltNotAtTheFirstCast) {
  BattleFixture b(shots::RegisterShots);
  // Counts what the shots' art family draws (the later family of a prefix answers).
  int drawn = 0;
  b.engine.assets().RegisterSpriteFamily(
      std::string(kSpritePrefix), [&drawn](std::string_view path) -> std::optional<engine::Sprite> {
        ++drawn;
        engine::Sprite s;
        s.image = std::make_shared<engine::Image>(2, 2);
        s.path = std::string(path);
        return s;
      });
  b.Start();
  const int rows = static_cast<int>(SelfCastRows().size() + OwnFlightRows().size());
  EXPECT_EQ(drawn, rows);
  b.Step(1);
  b.Find("Trainer").SetActive(false);
  for (int id : {7, 10, 24, 43, 59, 60, 107}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(b.Cast(id));
  }
  EXPECT_EQ(drawn, rows);  // nothing drawn by a cast
  for (const auto* r : b.Live<engine::SpriteRenderer>())
    if (r->object().CompareTag("AttackObject")) {
      ASSERT_NE(r->sprite, nullptr);
      EXPECT_EQ(r->sprite->path.rfind(kSpritePrefix, 0), 0u) << r->sprite->path;
    }

  // The next battle scene finds everything ready.
  b.engine.LoadSceneNow("Training");
  EXPECT_EQ(drawn, rows);
}

}  // namespace
}  // namespace skirmish::shots
