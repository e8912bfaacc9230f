// Skill slots, mana and the shared cooldown on the training ground.
#include <gtest/gtest.h>

#include "battle/dmg_text.h"
#include "battle/effect_registry.h"
#include "battle/skill_icons.h"
#include "battle/skill_table.h"
#include "battle/testing/battle_fixture.h"
#include "battle/testing/test_shot.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "profile/stats_string.h"

namespace skirmish::battle {
namespace {

using testing::BattleFixture;
using testing::LiveTestShots;
namespace keys = profile::keys;

// Relies on the slot's child order: the cost label is child 0 and the cooldown overlay child 1.
std::string CostLabel(BattleFixture& b, int slot) {
  return b.Find("Skill" + std::to_string(slot))
      .GetChild(0)
      ->GetComponent<engine::ui::Label>()
      ->text;
}

TEST(SkillSlots, FillFromTheSkillsString) {
  BattleFixture b(testing::RegisterTestShots);
  // Holds one three-digit field per slot, so the 007 in third place lands in slot 3. It is written
  // before Start because the slots are filled from it there.
  b.profile().SetString(keys::kSkills, "001,000,007,000,000,000");
  b.Start();
  EXPECT_EQ(b.Slot(1).ID, 1);
  EXPECT_EQ(b.Slot(1).cost, SkillManaCost(1));
  EXPECT_EQ(CostLabel(b, 1), std::to_string(SkillManaCost(1)));
  EXPECT_EQ(b.Slot(3).ID, 7);
  EXPECT_EQ(CostLabel(b, 3), "4");
  EXPECT_EQ(b.Slot(2).ID, 0);
  EXPECT_EQ(CostLabel(b, 2), "");  // an empty slot shows no cost
  // An empty slot never casts, whatever the mana.
  b.SetMana(1);
  b.Slot(2).CastSkill();
  EXPECT_FLOAT_EQ(b.ManaImage().fillAmount(), 1);
  EXPECT_FALSE(b.Slot(2).isReloading);
}

TEST(SkillSlots, ManaRefillsByTheRegenerationStat) {
  struct Case {
    const char* stats;
    float perSecond;
  };
  // The seventh field is the one that varies. The expected rate is 50 plus that stat, in
  // thousandths of the bar per second: 51 gives 0.051, 100 gives 0.1, and -5, written 0-5, gives
  // 0.045.
  const Case cases[] = {{"005,005,005,005,005,010,001,001", 0.051f},
                        {"005,005,005,005,005,010,050,001", 0.1f},
                        {"005,005,005,005,005,010,0-5,001", 0.045f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stats);
    BattleFixture b(testing::RegisterTestShots);
    b.profile().SetString(keys::kStats, c.stats);
    b.Start();
    b.SetMana(0);
    // Sixty steps make one second, so the fill reached from empty is the rate itself.
    b.Step(60);
    EXPECT_NEAR(b.ManaImage().fillAmount(), c.perSecond, 0.002f);
  }
}

TEST(SkillSlots, ManaLabelShowsWholeMana) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  auto& label = *b.Find("ManaAmount").GetComponent<engine::ui::Label>();
  // A full bar is 10 mana, so this is 9.99. The label has to cut it to 9, where rounding would
  // promise mana that isn't there.
  b.SetMana(0.999f);
  b.Step(1, 0);
  EXPECT_EQ(label.text, "9");
  b.SetMana(1);
  b.Step(1);
  EXPECT_EQ(label.text, "10");
}

TEST(SkillSlots, ExactlyEnoughManaCastsAndLessDoesNot) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();  // slot 1 holds the fireball, cost 4
  // A cost of 4 is 0.4 of the bar, so this is just short. The refused cast must leave mana, shots
  // and cooldown untouched.
  b.SetMana(0.39f);
  b.Slot(1).CastSkill();
  EXPECT_NEAR(b.ManaImage().fillAmount(), 0.39f, 1e-6);
  EXPECT_TRUE(LiveTestShots(b.engine, 7).empty());
  EXPECT_FALSE(b.Slot(1).isReloading);
  // The limit itself counts as enough, and the cast empties the bar.
  b.SetMana(0.4f);
  b.Slot(1).CastSkill();
  EXPECT_NEAR(b.ManaImage().fillAmount(), 0, 1e-6);
  EXPECT_EQ(LiveTestShots(b.engine, 7).size(), 1u);
}

TEST(SkillSlots, OneCastPutsTheWholeSideOnCooldown) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  b.SetMana(1);
  b.Slot(1).CastSkill();
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(b.Slot(i).isReloading) << i;
  // Taken after the first cast, so a second payment would show as a further drop.
  const float left = b.ManaImage().fillAmount();
  b.Slot(2).CastSkill();  // refused: the shared cooldown runs
  EXPECT_FLOAT_EQ(b.ManaImage().fillAmount(), left);
  auto& overlay = *b.Find("Skill1").GetChild(1)->GetComponent<engine::ui::Image>();
  EXPECT_NEAR(overlay.fillAmount(), 1, 0.02f);
  // The shade is the slot tile's own outline, over the slot's whole rectangle.
  EXPECT_EQ(overlay.sprite, b.engine.assets().FindSprite(kCooldownShade));
  const auto* slotRect = b.Find("Skill1").GetComponent<engine::ui::UiRect>();
  const auto* shadeRect = overlay.object().GetComponent<engine::ui::UiRect>();
  EXPECT_EQ(shadeRect->sizeDelta(), slotRect->sizeDelta());
  EXPECT_EQ(shadeRect->anchoredPosition(), (engine::Vec2{0, 0}));
  // col 1: 2.99 s.
  EXPECT_FLOAT_EQ(b.Slot(1).timeReload, 2.99f);
  // The steps bracket the cooldown of 2.99 s: 178 of them end just before it, and the three that
  // follow bring the time to 181 / 60, about 3.017 s.
  b.Step(178);  // 2.967 s
  EXPECT_TRUE(b.Slot(3).isReloading);
  EXPECT_GT(overlay.fillAmount(), 0);
  b.Step(3);
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(b.Slot(i).isReloading) << i;
  EXPECT_EQ(overlay.fillAmount(), 0);
}

TEST(SkillSlots, CooldownLengthStaysSaneForAnyStat) {
  struct Case {
    float col, seconds;
  };
  // The length is 3 s less a hundredth of a second per point, never under 0.5 s. So 50 gives 2.5,
  // -50 lengthens it to 3.5, and 300, which would come to 0, is held at 0.5.
  const Case cases[] = {{1, 2.99f},  {50, 2.5f},  {100, 2},   {-50, 3.5f},
                        {250, 0.5f}, {300, 0.5f}, {999, 0.5f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Skill::ReloadSeconds(c.col), c.seconds) << c.col;

  BattleFixture b(testing::RegisterTestShots);
  // The eighth field feeds the cooldown. With 999 it is the minimum of 0.5 s, which lies between
  // 29 steps (0.483 s) and 31 steps (0.517 s).
  b.profile().SetString(keys::kStats, "005,005,005,005,005,010,001,999");
  b.Start();
  b.SetMana(1);
  b.Slot(1).CastSkill();
  b.Step(29);
  EXPECT_TRUE(b.Slot(1).isReloading);
  b.Step(2);
  EXPECT_FALSE(b.Slot(1).isReloading);
}

TEST(SkillSlots, ACastThatCreatesNothingCostsNothing) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  b.SetMana(1);
  Skill& slot = b.Slot(5);
  slot.ID = 12;  // an effect class not built here
  slot.cost = 2;
  // Guards the premise: if an effect were registered for this row, the cast would succeed and the
  // checks below would test something else.
  ASSERT_FALSE(
      EffectRegistry::Of(b.engine).Has(FindSkill(12)->behaviourClass, FindSkill(12)->startMethod));
  slot.CastSkill();
  EXPECT_FLOAT_EQ(b.ManaImage().fillAmount(), 1);
  EXPECT_FALSE(slot.isReloading);

  // Skill 7 has an effect in this fixture, so the unknown caster is the sole reason left for this
  // cast to fail.
  slot.ID = 7;
  slot.caster = "nobody";  // a caster that left the scene
  slot.CastSkill();
  EXPECT_FLOAT_EQ(b.ManaImage().fillAmount(), 1);
  EXPECT_FALSE(slot.isReloading);
  EXPECT_TRUE(LiveTestShots(b.engine, 7).empty());
}

// A slot casts for the fighter it belongs to: the local one's with `StatsFight`, the opponent's
// with `EnemyStats` and the name its object bears at the cast.
TEST(SkillSlots, ACastIsTheSlotsFightersWithItsSidesStats) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  ASSERT_TRUE(b.AddOpponent());  // slot 1 holds the fireball too
  // Set after Start, which leaves a copy of the ordinary stats under this key. The fourth field,
  // 20 here against 5 in the opponent's record, tells in the damage whose stats a shot used: 32 or
  // 8.
  b.profile().SetString(keys::kStatsFight, "005,005,005,020,005,010,001,001");
  b.SetMana(1);
  b.Slot(1).CastSkill();
  // Renamed between joining and casting, so a name remembered from the start would fail the check.
  b.Opponent().object().SetName("renamed");
  b.EnemyManaImage().SetFillAmount(1);
  b.EnemySlot(1).CastSkill();
  EXPECT_EQ(b.EnemySlot(1).caster, "renamed");
  const std::vector<testing::TestShot*> shots = LiveTestShots(b.engine, 7);
  // An assertion that stops the test, because the lines below index both shots.
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0]->nameplay, BattleFixture::kPlayer);
  EXPECT_FLOAT_EQ(shots[0]->Dmg, 1.6f * 20);
  EXPECT_EQ(shots[0]->pos, 2);
  EXPECT_EQ(shots[1]->nameplay, "renamed");
  EXPECT_FLOAT_EQ(shots[1]->Dmg, 1.6f * 5);  // the record's magic
  EXPECT_EQ(shots[1]->pos, 1);
}

TEST(SkillSlots, DigitKeysCastTheFirstPressedSlotOnly) {
  BattleFixture b(testing::RegisterTestShots);
  b.profile().SetString(keys::kSkills, "007,010,036,057,022,000");
  b.Start();
  b.SetMana(1);
  b.engine.AddFrameHook([&b] {
    if (b.engine.time().frameCount == 3) {
      // Both taps fall in the same frame, the higher digit first, so slot 2 can win by slot order
      // alone and not by order of pressing.
      b.engine.input().TapKey(engine::Key::Alpha5);
      b.engine.input().TapKey(engine::Key::Alpha2);
    }
  });
  b.Step(2);
  // Slot 2 holds skill 10 and slot 5 skill 22, so the kind of shot tells which slot fired.
  EXPECT_EQ(LiveTestShots(b.engine, 10).size(), 1u);  // slot 2
  EXPECT_TRUE(LiveTestShots(b.engine, 22).empty());   // not slot 5
  EXPECT_TRUE(b.Slot(1).isReloading);
}

TEST(SkillSlots, TheManaBarWaitsForTheBattleOutsideTraining) {
  BattleFixture b(testing::RegisterTestShots);
  b.engine.RegisterScene("Battle", [](engine::Engine& e) {
    engine::Object& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::UiRect>();
    canvas.AddComponent<engine::ui::Canvas>();
    BuildSkillBar(e, canvas);
  });
  // Must be set before the scene loads, as the check after the first step is that the new bar has
  // put it back to 0.
  b.profile().SetInt(keys::kManaBarRun, 1);  // left over from an earlier battle
  b.engine.LoadSceneNow("Battle");
  b.Step(1);
  EXPECT_EQ(b.profile().GetInt(keys::kManaBarRun), 0);
  b.SetMana(0.2f);
  b.Step(60);
  EXPECT_FLOAT_EQ(b.ManaImage().fillAmount(), 0.2f);
  b.profile().SetInt(keys::kManaBarRun, 1);  // "Battle!"
  b.Step(60);
  // One second at the default rate of 0.051 on top of the 0.2 that stood still until now.
  EXPECT_NEAR(b.ManaImage().fillAmount(), 0.251f, 0.002f);
}

TEST(SkillSlots, ASwitchedOffBuffSlotStaysOffForTapsButStillCastsByItsKey) {
  // A stand-in for a buff's effect, so the slot's switch-off can be seen.
  int buffId = 0;
  // Takes the first buff the table offers, so the test doesn't depend on a particular id.
  for (const SkillRow& row : SkillRows())
    if (row.kind == SkillKind::Buff) {
      buffId = row.id;
      break;
    }
  ASSERT_NE(buffId, 0);
  BattleFixture b(testing::RegisterTestShots);
  const SkillRow& row = *FindSkill(buffId);
  int casts = 0;
  EffectRegistry::Of(b.engine).Add(row.behaviourClass, row.startMethod,
                                   [&casts](engine::Object&, const CastContext&) { ++casts; });
  b.engine.assets().RegisterTemplate(std::string(row.templatePath), [](engine::Object&) {});
  // The buff goes into the third field, which is why the button is Skill3 and the key Alpha3.
  b.profile().SetString(keys::kSkills,
                        "000,000," + profile::FormatStatField(buffId) + ",000,000,000");
  b.Start();
  b.SetMana(1);
  auto& button = *b.Find("Skill3").GetComponent<engine::ui::Button>();
  button.Click();
  EXPECT_EQ(casts, 1);
  EXPECT_FALSE(button.interactable);
  EXPECT_TRUE(b.Slot(3).isUsed);
  EXPECT_EQ(b.Slot(3).type, "Buff");
  // 200 steps are about 3.33 s, longer than the 2.99 s cooldown, so a refusal after this can't
  // come from the cooldown.
  b.Step(200);  // cooldown over, mana refilled
  b.SetMana(1);
  b.engine.AddFrameHook([&b] {
    // Frame 203 falls within the three steps run next. It depends on the 200 steps above, so the
    // two numbers have to change together.
    if (b.engine.time().frameCount == 203) b.engine.input().TapKey(engine::Key::Alpha3);
  });
  b.Step(3);
  EXPECT_EQ(casts, 2);
  EXPECT_LT(b.ManaImage().fillAmount(), 1);  // paid for
  EXPECT_FALSE(button.interactable);
  button.Click();  // a tap still does nothing
  EXPECT_EQ(casts, 2);
}

TEST(LocalFighter, BuildsItselfFromTheProfile) {
  struct Case {
    const char* stats;
    float realspd;
    bool immobile;
    float def;
  };
  // The sixth field sets the speed: 10 gives 10 / 30 + 1.2, about 1.53. Negative values, written
  // -05 or 0-5, give speed 0 and show the immobile mark, while a plain 0 gives speed 0 without it.
  const Case cases[] = {{"007,005,005,005,005,010,001,001", 10 / 30.0f + 1.2f, false, 5},
                        {"007,005,0-5,005,005,-05,001,001", 0, true, -5},
                        {"007,005,-05,005,005,0-5,001,001", 0, true, -5},
                        {"007,005,005,005,005,000,001,001", 0, false, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stats);
    BattleFixture b(testing::RegisterTestShots);
    b.profile().SetString(keys::kStats, c.stats);
    b.Start();
    PlayerControllerOffline& f = b.Fighter();
    EXPECT_EQ(f.object().name(), "ann");
    // The first field counts ten health a point, so 7 makes 70.
    EXPECT_FLOAT_EQ(f.health.MaxVal(), 70);
    EXPECT_FLOAT_EQ(f.health.CurrentVal(), 70);
    EXPECT_FLOAT_EQ(f.Realspd, c.realspd);
    EXPECT_FLOAT_EQ(f.spd, c.realspd);  // released at once on the training ground
    EXPECT_EQ(f.object().GetChild(4)->activeSelf(), c.immobile);
    EXPECT_FLOAT_EQ(f.def, c.def);
    EXPECT_EQ(b.profile().GetString(keys::kStatsFight), c.stats);
  }
}

TEST(LocalFighter, RunsByTheJoystickAndWalks) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  PlayerControllerOffline& f = b.Fighter();
  const engine::Vec3 start = f.transform().Position();
  b.engine.input().SetJoystick(engine::Vec2{1, 0});
  b.Step(60);
  // With the stick fully to the right for one second, the distance covered equals the speed.
  EXPECT_NEAR(f.transform().Position().x - start.x, f.Realspd, 0.05f);
  EXPECT_TRUE(f.pjAnimator->GetBool("isWalking"));
  b.engine.input().SetJoystick(std::nullopt);
  b.Step(1);
  EXPECT_FALSE(f.pjAnimator->GetBool("isWalking"));
}

TEST(LocalFighter, DamageAndHealing) {
  BattleFixture b(testing::RegisterTestShots);
  b.Start();
  PlayerControllerOffline& f = b.Fighter();  // 50 health, def 5, res 5
  f.GetDmg(0.4f, 0);
  EXPECT_FLOAT_EQ(f.health.CurrentVal(), 49.6f);
  // Takes 31 off, from 49.6 to 18.6. The next hit, 30 with 7 as its second argument, takes
  // nothing.
  f.GetDmg(40, 3);  // 40 - 5 - 5 + 1
  EXPECT_FLOAT_EQ(f.health.CurrentVal(), 18.6f);
  f.GetDmg(30, 7);
  EXPECT_FLOAT_EQ(f.health.CurrentVal(), 18.6f);
  // Even a heal of 0.3 restores a whole point; the large heal and hit that follow stop at 50 and
  // at 0.
  f.GetHeal(0.3f);
  EXPECT_FLOAT_EQ(f.health.CurrentVal(), 19.6f);
  f.GetHeal(500);
  EXPECT_FLOAT_EQ(f.health.CurrentVal(), 50);
  f.GetDmg(500, 1);
  EXPECT_FLOAT_EQ(f.health.CurrentVal(), 0);
  EXPECT_FALSE(b.Live<DmgText>().empty());
}

TEST(TrainingDummy, StartsWithThePlayersStatsAndTheButtonsKeepTheRange) {
  BattleFixture b(testing::RegisterTestShots);
  // The third field gives the dummy its def of 120 and the fifth its res of -3, both outside the 0
  // to 99 the buttons keep to.
  b.profile().SetString(keys::kStats, "005,005,120,005,0-3,010,001,001");
  b.Start();
  Trainer& t = b.Dummy();
  EXPECT_EQ(t.def, 120);
  EXPECT_EQ(t.res, -3);
  auto click = [&b](const char* name) { b.Find(name).GetComponent<engine::ui::Button>()->Click(); };
  // A value already past a limit isn't pulled back: the button leading further out does nothing,
  // and the opposite one moves it by a single step, 120 to 119 and -3 to -2.
  click("IncreaseDef");
  EXPECT_EQ(t.def, 120);
  click("DecreaseDef");
  EXPECT_EQ(t.def, 119);
  click("DecreaseRes");
  EXPECT_EQ(t.res, -3);
  click("IncreaseRes");
  EXPECT_EQ(t.res, -2);
  EXPECT_EQ(b.Find("DefLabel").GetComponent<engine::ui::Label>()->text, "def = 119");
  EXPECT_EQ(b.Find("ResLabel").GetComponent<engine::ui::Label>()->text, "res = -2");
  // The limits themselves: 99 can't be raised and 0 can't be lowered.
  t.def = 99;
  click("IncreaseDef");
  EXPECT_EQ(t.def, 99);
  t.def = 0;
  click("DecreaseDef");
  EXPECT_EQ(t.def, 0);
}

}  // namespace
}  // namespace skirmish::battle
