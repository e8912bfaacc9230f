// Who casts: decided once from the caster's name, as every effect reads it.
#include "battle/cast_context.h"

#include <gtest/gtest.h>

#include "battle/testing/battle_fixture.h"

namespace skirmish::battle {
namespace {

using testing::BattleFixture;
namespace keys = profile::keys;

TEST(CastContext, TheCastersSideStatsAndOrigin) {
  BattleFixture b;
  b.Start();
  b.profile().SetString(keys::kStatsFight, "005,010,005,020,005,010,001,001");
  b.profile().SetString(keys::kEnemyStats, "005,-12,005,0-5,005,010,001,001");
  ASSERT_TRUE(b.AddOpponent());
  b.profile().SetString(keys::kEnemyStats, "005,-12,005,0-5,005,010,001,001");  // set-up wrote it
  b.Fighter().transform().SetPosition(tuning::kLocalFighterStart + engine::Vec3{0, 0, 0.5f});
  b.Opponent().transform().SetPosition(tuning::kOpponentStart);
  struct Case {
    const char* caster;
    bool local;
    std::string_view key;
    float atk, mag;
    int side;
  };
  const Case cases[] = {{BattleFixture::kPlayer, true, keys::kStatsFight, 10, 20, 2},
                        {"rival", false, keys::kEnemyStats, -12, -5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caster);
    const CastContext cast = MakeCastContext(b.engine, c.caster);
    EXPECT_EQ(cast.nameplay, c.caster);
    EXPECT_EQ(cast.local, c.local);
    EXPECT_EQ(cast.statsKey, c.key);
    EXPECT_EQ(cast.stats, b.profile().GetString(c.key));
    EXPECT_FLOAT_EQ(cast.atk, c.atk);
    EXPECT_FLOAT_EQ(cast.mag, c.mag);
    EXPECT_EQ(cast.side, c.side);
    ASSERT_TRUE(cast.caster);
    EXPECT_EQ(cast.caster->name(), c.caster);
    EXPECT_EQ(cast.origin.z, 0);  // effects stand in the arena's plane
    const FighterRef f = cast.Fighter();
    ASSERT_TRUE(f);
    EXPECT_EQ(f.local, c.local);
  }
}

TEST(CastContext, ACasterThatIsGoneIsNoFighter) {
  BattleFixture b;
  b.Start();
  const CastContext nobody = MakeCastContext(b.engine, "nobody");
  EXPECT_FALSE(nobody.caster);
  EXPECT_FALSE(nobody.Fighter());
  EXPECT_FALSE(nobody.local);
  EXPECT_EQ(nobody.statsKey, keys::kEnemyStats);

  // Kept past its caster's end, the context holds no dangling fighter.
  const CastContext cast = MakeCastContext(b.engine, BattleFixture::kPlayer);
  ASSERT_TRUE(cast.Fighter());
  b.engine.Destroy(&b.Fighter().object());
  EXPECT_FALSE(cast.Fighter());
  b.Step(1);
  EXPECT_FALSE(cast.caster);
  // Cast from elsewhere (a companion firing for its caster): the side follows the new spot.
  const engine::Vec3 up = b.Find("PointUp").transform().Position();
  EXPECT_EQ(cast.From(b.engine, up).side, 1);
  EXPECT_EQ(cast.From(b.engine, up).nameplay, BattleFixture::kPlayer);
}

}  // namespace
}  // namespace skirmish::battle
