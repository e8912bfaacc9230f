// The effect registry belongs to its engine and reaches effects by class and start method names.
#include "battle/effect_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/skill_table.h"
#include "battle/testing/battle_fixture.h"

namespace skirmish::battle {
namespace {

using testing::BattleFixture;

TEST(EffectRegistry, EachEngineHasItsOwnAndNamesSelectTheMethod) {
  BattleFixture a;
  BattleFixture other;
  std::vector<std::string> calls;
  EffectRegistry& effects = EffectRegistry::Of(a.engine);
  effects.Add("Probe", "StartOne", [&calls](engine::Object& o, const CastContext& cast) {
    calls.push_back("one " + o.name() + " " + cast.nameplay);
  });
  effects.Add("Probe", "StartTwo",
              [&calls](engine::Object&, const CastContext&) { calls.push_back("two"); });
  EXPECT_TRUE(effects.Has("Probe", "StartOne"));
  EXPECT_FALSE(effects.Has("Probe", "StartThree"));
  EXPECT_FALSE(effects.Has("Prob", "eStartOne"));  // the two names are not run together
  EXPECT_FALSE(EffectRegistry::Of(other.engine).Has("Probe", "StartOne"));

  engine::Object& o = a.engine.CreateObject("Effect");
  CastContext cast;
  cast.nameplay = "ann";
  EXPECT_TRUE(effects.Start(o, "Probe", "StartOne", cast));
  EXPECT_TRUE(effects.Start(o, "Probe", "StartTwo", cast));
  EXPECT_FALSE(effects.Start(o, "Probe", "StartThree", cast));
  EXPECT_EQ(calls, (std::vector<std::string>{"one Effect ann", "two"}));
}

TEST(EffectRegistry, AnUnregisteredEffectCastsNothing) {
  BattleFixture b;  // no effect family registered
  b.Start();
  const int before = static_cast<int>(b.engine.Objects().size());
  EXPECT_FALSE(b.Cast(7));
  EXPECT_EQ(static_cast<int>(b.engine.Objects().size()), before);
}

TEST(EffectRegistry, PrepareStepsRunInOrder) {
  BattleFixture b;
  std::vector<int> order;
  EffectRegistry::Of(b.engine).AddPrepare([&order](engine::Engine&) { order.push_back(1); });
  EffectRegistry::Of(b.engine).AddPrepare([&order](engine::Engine&) { order.push_back(2); });
  EffectRegistry::Of(b.engine).Prepare(b.engine);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace skirmish::battle
