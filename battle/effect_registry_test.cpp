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

// A battle prepares the steps of every battle and those of the templates in play: the skills'
// own and what their effects make, and what that makes in turn; each once, in the order added.
TEST(EffectRegistry, PrepareRunsTheStepsOfTheSkillsInPlayAndWhatTheyMake) {
  BattleFixture b;
  EffectRegistry& effects = EffectRegistry::Of(b.engine);
  const std::string fireball(FindSkill(7)->templatePath), dagger(FindSkill(3)->templatePath),
      axe(FindSkill(10)->templatePath);
  std::vector<std::string> ran;
  auto step = [&ran](std::string name) {
    return [&ran, name](engine::Engine&) { ran.push_back(name); };
  };
  effects.AddPrepare(step("always"));
  effects.AddPrepare(fireball, step("fireball"));
  effects.AddPrepare(dagger, step("daggers"));
  effects.AddPrepare("Pieces/Blade", step("blade"));
  effects.AddPrepare("Pieces/Spark", step("spark"));
  effects.AddPrepare(axe, step("axe"));
  effects.AddMade(dagger, "Pieces/Blade");
  effects.AddMade("Pieces/Blade", "Pieces/Spark");
  effects.AddMade(fireball, "Pieces/Spark");

  const int inPlay[] = {3, 0, 7, 7, 999};  // an empty slot, a repeat, an unknown id
  effects.Prepare(b.engine, inPlay);
  EXPECT_EQ(ran, (std::vector<std::string>{"always", "fireball", "daggers", "blade", "spark"}));
  ran.clear();
  effects.Prepare(b.engine, std::vector<int>{});
  EXPECT_EQ(ran, std::vector<std::string>{"always"});
}

TEST(EffectRegistry, SkillIdsReadEveryFieldOfASkillsString) {
  EXPECT_EQ(SkillIds("007,025,000,108,0x1,002"), (std::vector<int>{7, 25, 0, 108, 0, 2}));
  EXPECT_EQ(SkillIds("007,02"), std::vector<int>{7});
  EXPECT_TRUE(SkillIds("").empty());
}

}  // namespace
}  // namespace skirmish::battle
