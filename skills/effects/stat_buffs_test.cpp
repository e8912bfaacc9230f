// The stat buffs over their rows: what each raises on its fighter and in its stats string, that
// both come back however the buff ends, the field bounds, and the pulse.
#include "skills/effects/stat_buffs.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/battle_tuning.h"
#include "battle/skill_table.h"
#include "profile/profile_keys.h"
#include "skills/effects/testing/effects_battle.h"
#include "skills/shots/shot_rows.h"

namespace skirmish::effects {
namespace {

using testing::EffectsBattle;
namespace keys = profile::keys;
// The fields run constitution, attack, defence, magic, resistance, speed, as the rows of `kCases`
// show, then two that no buff here touches. Each is three characters wide.
constexpr std::string_view kStats = "005,005,005,005,005,010,001,001";

// What a fighter shows of the stats the buffs raise.
struct Live {
  float atk, def, mag, res, maxHealth, health, spd, Realspd;
};
// Copies the values out, so a snapshot taken before a cast is not changed by it.
template <typename Fighter>
Live LiveOf(const Fighter& f) {
  return {f.atk, f.def, f.mag, f.res, f.health.MaxVal(), f.health.CurrentVal(), f.spd, f.Realspd};
}
// Compares all eight values, so a buff that also moved a stat other than its own fails as well.
void ExpectLive(const Live& got, const Live& want) {
  EXPECT_FLOAT_EQ(got.atk, want.atk);
  EXPECT_FLOAT_EQ(got.def, want.def);
  EXPECT_FLOAT_EQ(got.mag, want.mag);
  EXPECT_FLOAT_EQ(got.res, want.res);
  EXPECT_FLOAT_EQ(got.maxHealth, want.maxHealth);
  EXPECT_FLOAT_EQ(got.health, want.health);
  EXPECT_FLOAT_EQ(got.spd, want.spd);
  EXPECT_FLOAT_EQ(got.Realspd, want.Realspd);
}

struct Case {
  int id;
  std::string_view raised;  // the stats string after the buff
  // Takes the stats by value: each lambda changes its own copy and returns it through the comma
  // operator, leaving the caller's `before` intact for the check after the buff has gone.
  Live (*expected)(Live);   // the fighter's stats after the buff, from those before
};
// The amounts are written out rather than read from `tuning::kStatBuffs`, so a change to a row
// there must be repeated here. String and live stat can rise by different amounts: buff 41 adds 10
// to the speed field but 1.75 to the speed, and buff 17 adds 3 to constitution but 30 to health.
const Case kCases[] = {
    {2, "005,008,005,005,005,010,001,001", [](Live l) { return l.atk += 3, l; }},
    {5, "005,005,005,005,005,013,001,001",
     [](Live l) { return l.spd += 0.75f, l.Realspd += 0.75f, l; }},
    {8, "005,005,005,008,005,010,001,001", [](Live l) { return l.mag += 3, l; }},
    {11, "005,005,008,005,005,010,001,001", [](Live l) { return l.def += 3, l; }},
    {14, "005,005,005,005,008,010,001,001", [](Live l) { return l.res += 3, l; }},
    {17, "008,005,005,005,005,010,001,001",
     [](Live l) { return l.maxHealth += 30, l.health += 30, l; }},
    {39, "005,015,005,005,005,010,001,001", [](Live l) { return l.atk += 10, l; }},
    {41, "005,005,005,005,005,020,001,001",
     [](Live l) { return l.spd += 1.75f, l.Realspd += 1.75f, l; }},
    {44, "005,005,005,015,005,010,001,001", [](Live l) { return l.mag += 10, l; }},
    {47, "005,005,015,005,005,010,001,001", [](Live l) { return l.def += 10, l; }},
    {49, "005,005,005,005,015,010,001,001", [](Live l) { return l.res += 10, l; }},
    {54, "015,005,005,005,005,010,001,001",
     [](Live l) { return l.maxHealth += 100, l.health += 100, l; }},
    {74, "005,035,005,005,005,010,001,001", [](Live l) { return l.atk += 30, l; }},
    {77, "005,005,005,005,005,020,001,001", [](Live l) { return l.spd += 3, l.Realspd += 3, l; }},
    {80, "005,005,005,035,005,010,001,001", [](Live l) { return l.mag += 30, l; }},
    {83, "005,005,035,005,005,010,001,001", [](Live l) { return l.def += 30, l; }},
    {86, "005,005,005,005,035,010,001,001", [](Live l) { return l.res += 30, l; }},
    {89, "035,005,005,005,005,010,001,001",
     [](Live l) { return l.maxHealth += 300, l.health += 300, l; }},
};

// The newest buff object of a row (its class differs per row; the test reaches it by its name).
engine::Object& NewestBuff(EffectsBattle& b, int id) {
  // Dropping 21 characters removes the folder "SkillsPrefabsOffline/", so buff 2 is looked for as
  // "Atk+(Clone)". The id must be in the skill table, as the result is used unchecked.
  const std::string name = std::string(battle::FindSkill(id)->templatePath.substr(21)) + "(Clone)";
  engine::Object* last = nullptr;
  for (engine::Object* o : b.engine.Objects())
    if (o->name() == name && !o->IsDestroyRequested()) last = o;
  // Stops the test with the missing name instead of returning a reference to nothing.
  if (last == nullptr) throw std::runtime_error("no buff object " + name);
  return *last;
}

TEST(StatBuffs, RaiseTheirFieldAndLiveStatAndGiveBothBackWhenTheirObjectGoes) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.id);
    EffectsBattle b;
    b.Start();
    // Set before the snapshot, so the speeds compared at the end are those the buff was cast on.
    b.Fighter().spd = b.Fighter().Realspd;  // free to move, as in the fight
    const Live before = LiveOf(b.Fighter());
    ASSERT_TRUE(b.Cast(c.id));
    EXPECT_EQ(b.profile().GetString(keys::kStatsFight), c.raised);
    EXPECT_EQ(b.profile().GetString(keys::kEnemyStats), kStats);  // the other side's untouched
    ExpectLive(LiveOf(b.Fighter()), c.expected(before));
    // At 60 frames a second this is over three seconds, enough for even the slowest tier, with
    // halves of one second, to change direction several times.
    b.Step(200);  // nothing runs out: a buff lasts the battle
    EXPECT_EQ(b.profile().GetString(keys::kStatsFight), c.raised);

    b.engine.Destroy(&NewestBuff(b, c.id));  // an effect clearing it away
    // `Destroy` only requests the removal; this frame carries it out, and the buff's `OnDestroy`
    // gives back what it raised.
    b.Step(1);
    EXPECT_EQ(b.profile().GetString(keys::kStatsFight), kStats);
    ExpectLive(LiveOf(b.Fighter()), before);
  }
}

TEST(StatBuffs, TheEndOfTheBattleSceneGivesTheFieldsBack) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.id);
    EffectsBattle b;
    b.engine.RegisterScene("Elsewhere", [](engine::Engine&) {});
    b.Start();
    ASSERT_TRUE(b.AddOpponent());
    // Read after `AddOpponent`, which puts the opponent's own stats in place of the default ones;
    // read earlier, it would not match what the buff must restore.
    const std::string opponentStats = b.profile().GetString(keys::kEnemyStats);
    ASSERT_TRUE(b.Cast(c.id));
    ASSERT_TRUE(b.Cast(c.id, "rival"));
    // Without this check the last comparison would also pass if the rival's cast had raised
    // nothing.
    EXPECT_NE(b.profile().GetString(keys::kEnemyStats), opponentStats);
    b.engine.LoadSceneNow("Elsewhere");
    // Only the strings are compared: they are in the profile, which is still there after the scene
    // change.
    EXPECT_EQ(b.profile().GetString(keys::kStatsFight), kStats);
    EXPECT_EQ(b.profile().GetString(keys::kEnemyStats), opponentStats);
  }
}

TEST(StatBuffs, TheOpponentsBuffRaisesOnlyItsOwnSideByItsOwnAmounts) {
  EffectsBattle b;
  b.Start();
  ASSERT_TRUE(b.AddOpponent());  // stats "010,005,003,005,004,010,001,001"
  const float res = b.Opponent().res;
  const float spd = b.Opponent().Realspd;
  ASSERT_TRUE(b.Cast(49, "rival"));
  ASSERT_TRUE(b.Cast(41, "rival"));  // 2.75 for the opponent, 1.75 for the local fighter
  // Resistance goes from 004 to 014 and speed from 010 to 020. The speed field rises by the same
  // step of 10 on both sides; only the live amount differs.
  EXPECT_EQ(b.profile().GetString(keys::kEnemyStats), "010,005,003,005,014,020,001,001");
  EXPECT_EQ(b.profile().GetString(keys::kStatsFight), kStats);
  EXPECT_FLOAT_EQ(b.Opponent().res, res + 10);
  EXPECT_FLOAT_EQ(b.Opponent().Realspd, spd + 2.75f);
  EXPECT_FLOAT_EQ(b.Fighter().res, 5);
}

TEST(StatBuffs, HealthBelowItsMaximumGainsTheWholeAmount) {
  EffectsBattle b;
  b.Start();
  b.Fighter().health.SetMaxVal(50);
  b.Fighter().health.SetCurrentVal(20);
  ASSERT_TRUE(b.Cast(17));
  EXPECT_FLOAT_EQ(b.Fighter().health.MaxVal(), 80);
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), 50);
  // Taking the 30 off again would leave 45. The 50 expected below shows that current health is
  // only held to the restored maximum.
  b.Fighter().health.SetCurrentVal(75);  // healed meanwhile: given back, it stays under 50
  b.engine.Destroy(&NewestBuff(b, 17));
  b.Step(1);
  EXPECT_FLOAT_EQ(b.Fighter().health.MaxVal(), 50);
  EXPECT_FLOAT_EQ(b.Fighter().health.CurrentVal(), 50);
}

TEST(StatBuffs, FieldsKeepTheirWidthAtEitherBound) {
  struct Field {
    int id;
    std::string_view before, after;
  };
  // A negative value keeps the width with its sign after a leading zero: -12 + 3 is written "0-9",
  // and -9 + 10 crosses zero to "001". At the top the sum is held at 999: 985 + 30 would be 1015,
  // too wide for the field.
  const Field fields[] = {
      {11, "005,005,-12,005,005,010,001,001", "005,005,0-9,005,005,010,001,001"},
      {11, "005,005,0-9,005,005,010,001,001", "005,005,0-6,005,005,010,001,001"},
      {47, "005,005,0-9,005,005,010,001,001", "005,005,001,005,005,010,001,001"},
      {2, "005,998,005,005,005,010,001,001", "005,999,005,005,005,010,001,001"},  // held
      {74, "005,985,005,005,005,010,001,001", "005,999,005,005,005,010,001,001"},
      {17, "999,005,005,005,005,010,001,001", "999,005,005,005,005,010,001,001"},
  };
  for (const Field& f : fields) {
    SCOPED_TRACE(f.before);
    EffectsBattle b;
    b.Start();
    // Replaced after the start and before the cast, so the buff works from this string.
    b.profile().SetString(keys::kStatsFight, f.before);
    ASSERT_TRUE(b.Cast(f.id));
    EXPECT_EQ(b.profile().GetString(keys::kStatsFight), f.after);
    // Given back, the field is what it was, not the held sum less the step.
    b.engine.Destroy(&NewestBuff(b, f.id));
    b.Step(1);
    // For the field at 998, taking the step of 3 from the held 999 would give 996 instead.
    EXPECT_EQ(b.profile().GetString(keys::kStatsFight), f.before);
  }
}

TEST(StatBuffs, TwoCastsStackAndAShotCastAfterwardsHitsHarder) {
  EffectsBattle b;
  b.Start();
  const float before = b.CastLive<shots::Shot<7>>(7).Dmg;  // 1.6 x Mag 5
  ASSERT_TRUE(b.Cast(8));
  ASSERT_TRUE(b.Cast(8));
  EXPECT_EQ(b.Count<StatBuff<8>>(), 2u);
  // Each cast has its own object and its own guard, so the amounts add up: 5 + 3 + 3.
  EXPECT_FLOAT_EQ(b.Fighter().mag, 11);
  EXPECT_EQ(b.profile().GetString(keys::kStatsFight), "005,005,005,011,005,010,001,001");
  // 1.6 x 11, while the first shot keeps the 8 it was given when cast.
  EXPECT_FLOAT_EQ(b.CastLive<shots::Shot<7>>(7).Dmg, 17.6f);
  EXPECT_FLOAT_EQ(b.Live<shots::Shot<7>>().front()->Dmg, before);  // already flying
}

TEST(StatBuffs, FollowTheirCasterAndPulseInGameTime) {
  EffectsBattle b;
  b.Start();
  auto& buff = b.CastLive<StatBuff<2>>(2);
  auto* glow = buff.object().GetComponent<engine::SpriteRenderer>();
  engine::Object* label = buff.object().GetChild(1);
  ASSERT_TRUE(label != nullptr && label->activeSelf());
  // `Build` makes all six labels inactive and `Start` switches on only the one its row names,
  // child 1 for attack.
  for (size_t k : {0u, 2u, 3u, 4u, 5u}) EXPECT_FALSE(buff.object().GetChild(k)->activeSelf());
  auto* text = label->GetComponent<engine::SpriteRenderer>();

  b.Step(61);  // a second: down to about 0.3
  // The glow starts at its template's 0.9, not at 1. A frame moves it by about 0.01, so the
  // tolerance allows for two or three frames of drift.
  EXPECT_NEAR(glow->color.a, 0.3f, 0.03f);
  EXPECT_EQ(text->color, glow->color);
  b.Step(60);  // and back up to about 1
  EXPECT_NEAR(glow->color.a, 1.0f, 0.03f);

  // With no delta time the pulse's progress stops growing, though its routine still resumes each
  // frame. Following the caster does not depend on delta time.
  b.engine.time().timeScale = 0;  // the battle is over: the pulse holds
  const float held = glow->color.a;
  b.Fighter().transform().SetPosition({-19, -36, 0});
  b.Step(30);
  EXPECT_FLOAT_EQ(glow->color.a, held);
  EXPECT_EQ(buff.transform().Position(), (engine::Vec3{-19, -36, 0}));  // still following
}

TEST(StatBuffs, AFadeTimeOfZeroDividesNothing) {
  EffectsBattle b;
  b.Start();
  auto& buff = b.CastLive<StatBuff<5>>(5);
  // Each half reads `fadeTime` once, as it begins, so a half already running keeps its old rate.
  // The 130 frames outlast that one second and leave time for halves that begin with zero.
  buff.fadeTime = 0;
  b.Step(130);  // both halves run with the new fade time
  const float a = buff.object().GetComponent<engine::SpriteRenderer>()->color.a;
  // Comparisons with NaN are false, so an opacity spoilt by a division by zero fails here too; the
  // small slack is for rounding.
  EXPECT_TRUE(a >= 0.3f - 1e-4f && a <= 1 + 1e-4f) << a;
}

}  // namespace
}  // namespace skirmish::effects
