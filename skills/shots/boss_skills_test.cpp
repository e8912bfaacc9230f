// The raid boss's skills: damage by Mag, the streams' timing, the shards' fan by side, and the
// clearing of other effects by the tomb and the shards.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/battle_tuning.h"
#include "battle/testing/battle_fixture.h"
#include "battle/testing/battle_world.h"
#include "engine/physics/collider.h"
#include "profile/profile_keys.h"
#include "skills/effects/effect_templates.h"
#include "skills/effects/testing/effects_battle.h"
#include "skills/shots/shot_rows.h"
#include "skills/shots/shot_templates.h"
#include "skills/shots/volley_rows.h"
#include "skills/shots/volley_templates.h"

namespace skirmish::shots {
namespace {

namespace keys = profile::keys;
namespace tune = battle::tuning;
using effects::testing::Gone;
using effects::testing::Probe;
using MarineTomb = Shot<109>;
using LeviathanBreath = VolleySpawner<110>;
using MegaBubbles = VolleySpawner<111>;
using IceHell = VolleySpawner<112>;
using LeviathanFlame = Piece<110>;
using LeviathanBubble = Piece<111>;
using IceShardHell = Piece<112>;

struct BossBattle : battle::testing::BattleFixture {
  BossBattle() : BattleFixture(RegisterShots, RegisterVolleys, effects::RegisterEffects) {}
  // The training ground with an opponent whose Mag is 100, away from the dummy.
  void Begin() {
    Start();
    Find("Trainer").SetActive(false);
    ASSERT_TRUE(AddOpponent());
    profile().SetString(keys::kEnemyStats, "005,010,005,100,005,010,001,001");
    caster = Opponent().object().name();
  }
  std::string caster;
};

TEST(BossSkills, EachDealsItsShareOfMagAsMagicalDamage) {
  BossBattle b;
  b.Begin();
  EXPECT_FLOAT_EQ(b.CastLive<MarineTomb>(109, b.caster).Dmg, 335);
  ASSERT_TRUE(b.Cast(112, b.caster));
  const auto shards = b.Live<IceShardHell>();
  ASSERT_EQ(shards.size(), 3u);
  for (const IceShardHell* s : shards) EXPECT_FLOAT_EQ(s->Dmg, 160);
  ASSERT_TRUE(b.Cast(110, b.caster));
  ASSERT_FALSE(b.Live<LeviathanFlame>().empty());
  EXPECT_FLOAT_EQ(b.Live<LeviathanFlame>().back()->Dmg, 70);
  ASSERT_TRUE(b.Cast(111, b.caster));
  ASSERT_FALSE(b.Live<LeviathanBubble>().empty());
  EXPECT_FLOAT_EQ(b.Live<LeviathanBubble>().back()->trueDmg, 100);
}

// The streams make their pieces from wherever the caster stands then, one each wait, and end
// after their last wait.
TEST(BossSkills, TheStreamsMakeTheirPiecesOnTimeAndEndAfterTheLastWait) {
  struct Case {
    int id;
    std::string_view piece;
    size_t count;
    float lastAt, endAt;  // seconds after the cast
  };
  const Case cases[] = {{110, "LeviathanFlame(Clone)", 60, 5.9f, 6.0f},
                        {111, "LeviathanBubble(Clone)", 10, 4.5f, 5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    BossBattle b;
    b.Begin();
    b.Opponent().spd = 0;  // it stays put; the pieces still follow where it is
    std::set<uint64_t> made;
    auto run = [&](float seconds) {
      for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) {
        for (engine::Object* o : b.engine.Objects())
          if (o->name() == c.piece) made.insert(o->id());
        b.Step(1);
      }
      for (engine::Object* o : b.engine.Objects())
        if (o->name() == c.piece) made.insert(o->id());
      return made.size();
    };
    ASSERT_TRUE(b.Cast(c.id, b.caster));
    EXPECT_EQ(run(0), 1u);  // the first at once
    EXPECT_EQ(run(c.lastAt - 0.05f), c.count - 1);
    EXPECT_EQ(run(0.1f), c.count);
    const size_t spawners = b.Live<LeviathanBreath>().size() + b.Live<MegaBubbles>().size();
    EXPECT_EQ(spawners, 1u);
    run(c.endAt - c.lastAt);
    EXPECT_EQ(b.Live<LeviathanBreath>().size() + b.Live<MegaBubbles>().size(), 0u);
    EXPECT_EQ(made.size(), c.count);
  }
}

TEST(BossSkills, TheShardsFanByTheirSideAndTheVolleyEndsAtOnce) {
  BossBattle b;
  b.Begin();
  b.Opponent().transform().SetPosition(tune::kPointUp);
  ASSERT_TRUE(b.Cast(112, b.caster));
  EXPECT_EQ(b.Live<IceHell>().size(), 0u);
  const auto shards = b.Live<IceShardHell>();
  ASSERT_EQ(shards.size(), 3u);
  const float x0 = shards[1]->transform().Position().x;
  EXPECT_FLOAT_EQ(shards[1]->Dir.x, 0.45f);
  b.Step(10);
  EXPECT_EQ(b.Live<IceShardHell>().size(), 3u);        // made on one spot, none clears its fellows
  EXPECT_LT(shards[1]->transform().Position().x, x0);  // mirrored at the far end: toward -x
}

// The clearing: the tomb touching an attack object clears it unless it is on layer 8 or 9, and
// flies on with its hit unspent; what is not an attack object is left alone.
TEST(BossSkills, TheTombAndTheShardsClearEffectsButThoseOnLayersEightAndNine) {
  struct Case {
    const char* tag;
    int layer;
    bool cleared;
  };
  const Case cases[] = {{"AttackObject", 0, true},
                        {"AttackObject", shots::kPieceLayer, true},
                        {"AttackObject", 8, false},
                        {"AttackObject", 9, false},
                        {"Untagged", 0, false}};
  for (int id : {109, 112}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(id) + " " + c.tag + " " + std::to_string(c.layer));
      BossBattle b;
      b.Begin();
      ASSERT_TRUE(b.Cast(id, b.caster));
      engine::Object* bolt = nullptr;
      for (engine::Object* o : b.engine.Objects())
        if (o->GetComponent<MarineTomb>() || o->GetComponent<IceShardHell>()) bolt = o;
      ASSERT_NE(bolt, nullptr);
      const uint64_t probe = Probe(b, bolt->transform().Position(), c.tag, c.layer).id();
      b.Step(1);
      EXPECT_EQ(Gone(b, probe), c.cleared);
      EXPECT_FALSE(Gone(b, bolt->id()));
      const bool spent = bolt->GetComponent<MarineTomb>()
                             ? bolt->GetComponent<MarineTomb>()->dmgDone
                             : bolt->GetComponent<IceShardHell>()->dmgDone;
      EXPECT_FALSE(spent);
    }
  }
}

// A fighter's rooting effect cleared by the tomb still frees its caster.
TEST(BossSkills, AClearedRootingEffectFreesItsCaster) {
  BossBattle b;
  b.Begin();
  b.Fighter().spd = b.Fighter().Realspd = 1.5f;
  ASSERT_TRUE(b.Cast(29));  // the stomp holds the local fighter
  EXPECT_FLOAT_EQ(b.Fighter().spd, 0);
  b.Opponent().transform().SetPosition(b.Fighter().transform().Position() + engine::Vec3{3, 0, 0});
  ASSERT_TRUE(b.Cast(109, b.caster));
  engine::Object& tomb = b.CastLive<MarineTomb>(109, b.caster).object();
  tomb.transform().SetPosition(b.Fighter().transform().Position() + engine::Vec3{0.3f, 0, 0});
  b.Step(2);
  EXPECT_FLOAT_EQ(b.Fighter().spd, 1.5f);
}

// The raid: the boss fights with its own four skills from its slots, each cast in its turn (the ice
// fan's spawner is gone within its cast: its shards show it).
TEST(BossSkills, TheRaidBossCastsEachOfItsFourSkills) {
  battle::testing::BattleWorld world(true, RegisterShots, RegisterVolleys,
                                     effects::RegisterEffects);
  world.store().SetString(keys::kStats, "999,010,005,010,005,010,001,001");  // it lasts
  world.store().SetInt(keys::kBossID, 1);
  world.store().SetString(keys::kLifeBoss, "9000000");
  world.Load("BattleRaid");
  world.Seconds(13.2f);  // through the intro
  std::set<std::string> cast;
  for (int frame = 0; frame < 120 * 60 && cast.size() < 4; ++frame) {
    for (const engine::Object* o : world.engine.Objects())
      for (const char* skill : {"MarineTomb(Clone)", "LeviathanBreath(Clone)", "MegaBubbles(Clone)",
                                "IceShardHell(Clone)"})
        if (o->name() == skill) cast.insert(skill);
    world.Frames(1);
  }
  EXPECT_EQ(cast.size(), 4u);
  EXPECT_GT(world.Fighter().health.CurrentVal(), 0);
}

}  // namespace
}  // namespace skirmish::shots
