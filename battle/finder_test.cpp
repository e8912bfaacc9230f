/*
 * Plays the ranked, hero and raid battles in a simulated engine with scripted server replies, and
 * checks labels, panels, profile values, requests and the scene reached. A battle test fills the
 * store and scripts replies before `Load`, because the controllers read them as the scene starts.
 * It then advances time past the intro, which ends about 13 s in for ranked and hero battles and
 * 10 s in for the raid. Setting a fighter's health to 0 then ends the fight, and a few frames let
 * the controller react. Some tests call the award, stats and health text rules directly, without a
 * scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/boss_finder.h"
#include "battle/enemy_finder.h"
#include "battle/finder_rules.h"
#include "battle/hero_catalogue.h"
#include "battle/hero_finder.h"
#include "battle/skill.h"
#include "battle/skills_manager.h"
#include "battle/testing/battle_world.h"
#include "profile/retry_notice.h"

namespace skirmish::battle {
namespace {

namespace keys = profile::keys;
using engine::ScriptedReply;
using testing::BattleWorld;

using testing::kRivalRecord;
using testing::RankedWorld;

// Walks the intro in time order, so each wait builds on the ones before: 5 s of loading, 5 s until
// "3", then one second for each step of the count, about 13 s in all.
TEST(RankedBattle, AsksForAnOpponentWithNoCrownsAndRunsTheIntroToBattle) {
  RankedWorld world;
  world.Load("Battle");
  world.Frames(2);
  const auto asks = world.net().RequestsTo("FindEnemy.php");
  ASSERT_EQ(asks.size(), 1u);
  EXPECT_EQ(asks[0].SectionNames(),
            (std::vector<std::string>{"NamePost", "ThingPost", "CrownsPost"}));
  EXPECT_EQ(asks[0].Section("CrownsPost"), "0");  // whatever the player's crowns
  // The reply is kept as received, besides being drawn into the labels.
  EXPECT_EQ(world.store().GetString(keys::kEnemyData), kRivalRecord);
  EXPECT_EQ(world.Text("EnemyName"), "rival");
  EXPECT_EQ(world.Text("PlayerName"), "ann");

  // The extra 0.05 s steps just past the 3 s mark, so the check doesn't depend on which frame
  // lands exactly on it.
  world.Seconds(3.05f);
  EXPECT_EQ(world.Text("Percent"), "100 %");
  EXPECT_EQ(world.store().GetString(keys::kCrownsAltered), "");  // leaving now costs nothing
  world.Seconds(2);
  // The mark is set between 3 s and 5 s, as the loading screen goes. From here on, leaving is no
  // longer free.
  EXPECT_EQ(world.store().GetString(keys::kCrownsAltered), "Incorrect");
  EXPECT_EQ(world.engine.Find("Loading"), nullptr);
  world.Seconds(5);
  EXPECT_EQ(world.Text("Count"), "3");
  // Frozen, the mana bars stopped, the end test off, until "Battle!".
  EXPECT_EQ(world.Fighter().spd, 0);
  EXPECT_EQ(world.Opponent().spd, 0);
  EXPECT_EQ(world.store().GetInt(keys::kManaBarRun), 0);
  // A fallen opponent during the count must not bring up a panel, which shows that the end test
  // waits for "Battle!".
  world.Opponent().health.SetCurrentVal(0);
  world.Seconds(1);
  EXPECT_EQ(world.Text("Count"), "2");
  world.Seconds(1);
  EXPECT_EQ(world.Text("Count"), "1");
  EXPECT_FALSE(world.PanelShown("Victory"));
  // Health has to be restored before the next second passes. Otherwise the end test would start on
  // an opponent already at 0 and finish the battle at once.
  world.Opponent().health.SetCurrentVal(world.Opponent().health.MaxVal());

  world.Seconds(1);
  EXPECT_EQ(world.Text("Count"), "Battle!");
  EXPECT_GT(world.Fighter().spd, 0);
  // Both fighters get back the speed kept in `Realspd`; `spd` alone was zeroed for the freeze.
  EXPECT_EQ(world.Fighter().spd, world.Fighter().Realspd);
  EXPECT_EQ(world.Opponent().spd, world.Opponent().Realspd);
  EXPECT_EQ(world.store().GetInt(keys::kManaBarRun), 1);
  EXPECT_EQ(world.engine.Find("VisorPlayer"), nullptr);
  EXPECT_EQ(world.engine.Find("VisorEnemy"), nullptr);
  world.Seconds(1.05f);
  EXPECT_EQ(world.Text("Count"), "");
}

TEST(RankedBattle, AFailedRequestAsksAgainWithTheSceneReloaded) {
  BattleWorld world;
  // Scripted replies are used up in order before the `ScriptAlways` one: a network error, then a
  // status 500, then the record. Both kinds of failure must lead to another request, which gives
  // the three requests counted below.
  world.net().Script("FindEnemy.php", ScriptedReply::NetworkError());
  world.net().Script("FindEnemy.php", ScriptedReply::Status(500));
  world.net().ScriptAlways("FindEnemy.php", ScriptedReply::Text(std::string(kRivalRecord)));
  world.Load("Battle");
  world.Seconds(3);
  EXPECT_EQ(world.net().RequestsTo("FindEnemy.php").size(), 3u);
  EXPECT_EQ(world.engine.ActiveSceneName(), "Battle");
  EXPECT_EQ(world.Text("EnemyName"), "rival");
}

// A server that stays down: after a few seconds of failed requests the player reads why above the
// loading screen, through every reload, until a request goes through.
TEST(RankedBattle, AnOutageShowsTheRetryNoticeUntilARequestGoesThrough) {
  BattleWorld world;
  // Six failures keep the outage going past the check at 4.5 s but end before the one at 8.5 s.
  // The seventh request gets the record, hence the count of 7.
  for (int i = 0; i < 6; ++i) world.net().Script("FindEnemy.php", ScriptedReply::NetworkError());
  world.net().ScriptAlways("FindEnemy.php", ScriptedReply::Text(std::string(kRivalRecord)));
  world.Load("Battle");
  world.Seconds(1.5f);
  // At 1.5 s requests have already failed, but a short hiccup must not raise the notice.
  EXPECT_EQ(world.engine.Find(profile::RetryNotice::kObjectName), nullptr) << "too soon";
  world.Seconds(3);
  ASSERT_NE(world.engine.Find(profile::RetryNotice::kObjectName), nullptr);
  EXPECT_EQ(world.engine.ActiveSceneName(), "Battle");
  world.Seconds(4);
  EXPECT_EQ(world.net().RequestsTo("FindEnemy.php").size(), 7u);
  EXPECT_EQ(world.Text("EnemyName"), "rival");
  EXPECT_EQ(world.engine.Find(profile::RetryNotice::kObjectName), nullptr);
}

// Unlike a failed request, a reply that arrives but can't be read as an opponent is not retried.
// The cases are an empty reply, an error text and a record cut off after 80 characters.
TEST(RankedBattle, AReplyThatIsNoOpponentLeavesForTheMenuWithAMessage) {
  for (std::string reply : {std::string(""), std::string("Error: no opponent"),
                            std::string(kRivalRecord.substr(0, 80))}) {
    SCOPED_TRACE(reply);
    BattleWorld world;
    // An earlier opponent's name, there to show that a rejected reply leaves the stored name
    // untouched.
    world.store().SetString(keys::kEnemyName, "stale");
    world.net().ScriptAlways("FindEnemy.php", ScriptedReply::Text(reply));
    world.Load("Battle");
    world.Frames(3);
    EXPECT_EQ(world.store().GetString(keys::kUserMessage), kNoOpponentMessage);
    EXPECT_EQ(world.store().GetString(keys::kEnemyName), "stale");
    world.Seconds(3);
    EXPECT_EQ(world.engine.ActiveSceneName(), "MainMenu");
    // The leave mark was never set, so being sent back to the menu costs the player no crowns.
    EXPECT_EQ(world.store().GetString(keys::kCrownsAltered), "");
  }
}

// Each band of ten levels moves 6 crowns from the victory bound to the defeat bound, and the two
// add up to 36 throughout: 30 and 6 below level 10, 6 and 30 from level 40.
TEST(RankedBattle, CrownsAwardBandsByLevel) {
  struct Case {
    int level, victory, defeat;
  };
  // Both ends of each band are listed, so a limit that is off by one fails here. Level 50 shows
  // that the last band goes on past 49.
  const Case cases[] = {{0, 30, 6},   {9, 30, 6},   {10, 24, 12}, {19, 24, 12}, {20, 18, 18},
                        {29, 18, 18}, {30, 12, 24}, {39, 12, 24}, {40, 6, 30},  {50, 6, 30}};
  for (const Case& c : cases) {
    EXPECT_EQ(EnemyFinder::CrownsLowerBound(c.level, true), c.victory) << c.level;
    EXPECT_EQ(EnemyFinder::CrownsLowerBound(c.level, false), c.defeat) << c.level;
  }
}

// Through the intro, then a fighter (or both) falls.
struct Finish {
  // Text, because the profile store holds both values as strings.
  std::string level, crowns;
  // Both may be true, which is the only way to test which fighter is looked at first.
  bool opponentFalls, playerFalls;
  bool victory;
  // Lowest award for the level. The shown amount may be up to 7 higher, so a bound of 30 allows 30
  // to 37.
  int lower;
};

TEST(RankedBattle, FinishShowsTheAwardAndPostsTheNewTotalOnce) {
  // In the third case a loss of at least 30 from 10 crowns would go below zero, so the posted
  // total must be 0.
  const Finish cases[] = {
      {"9", "100", true, false, true, 30},
      {"10", "100", false, true, false, 12},
      {"45", "10", false, true, false, 30},  // floored at 0
      {"5", "100", true, true, true, 30},    // both fall: the opponent is tested first
  };
  for (const Finish& c : cases) {
    SCOPED_TRACE(c.level + " " + c.crowns);
    RankedWorld world;
    world.store().SetString(keys::kLevel, c.level);
    world.store().SetString(keys::kCrowns, c.crowns);
    world.Load("Battle");
    // Just past the end of the count at about 13 s. Any earlier and the end test would still be
    // off, so the falls below would go unnoticed.
    world.Seconds(13.1f);
    ASSERT_TRUE(world.Finder().started);
    // Scripted before the fall, because the total is posted as soon as the battle ends.
    world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text(""));
    if (c.opponentFalls) world.Opponent().health.SetCurrentVal(0);
    if (c.playerFalls) world.Fighter().health.SetCurrentVal(0);
    world.Frames(3);

    EXPECT_TRUE(world.PanelShown(c.victory ? "Victory" : "Defeat"));
    EXPECT_FALSE(world.PanelShown(c.victory ? "Defeat" : "Victory"));
    EXPECT_EQ(world.engine.time().timeScale, 0);
    const std::string shown = world.Find(c.victory ? "Victory" : "Defeat")
                                  .GetChild(2)
                                  ->GetComponent<engine::ui::Label>()
                                  ->text;
    // The label is a sign, a space and the number, so the amount starts at the third character: "+
    // 34" gives 34.
    ASSERT_EQ(shown.substr(0, 2), c.victory ? "+ " : "- ");
    const int amount = std::stoi(shown.substr(2));
    EXPECT_GE(amount, c.lower);
    EXPECT_LT(amount, c.lower + 8);
    const int crowns = std::stoi(c.crowns);
    // Worked out from the amount on the label, so the panel and the post must share one award.
    // With 100 crowns, "+ 34" must post 134 and "- 15" must post 85.
    const int total = c.victory ? crowns + amount : std::max(crowns - amount, 0);

    // The end test has stopped: a later fall changes nothing, and the total goes out once.
    world.Fighter().health.SetCurrentVal(0);
    world.Frames(5);
    const auto posts = world.net().RequestsTo("PlayerData.php");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].SectionNames(),
              (std::vector<std::string>{"NamePost", "ThingPost", "CrownsPost"}));
    EXPECT_EQ(posts[0].Section("ThingPost"), "Crowns");
    EXPECT_EQ(posts[0].Section("CrownsPost"), std::to_string(total));
    EXPECT_EQ(world.store().GetString(keys::kCrowns), c.crowns);  // the next sync brings it
  }
}

// With no readable total there is nothing to add the award to. Treating the empty value as 0 would
// post the award as the player's whole total, so the panel is shown but nothing is sent.
TEST(RankedBattle, AnUnreadableCrownsTotalIsNeverPostedAsTheAwardAlone) {
  RankedWorld world;
  world.store().SetString(keys::kCrowns, "");
  world.Load("Battle");
  world.Seconds(13.1f);
  world.Opponent().health.SetCurrentVal(0);
  world.Frames(3);
  EXPECT_TRUE(world.PanelShown("Victory"));
  EXPECT_TRUE(world.net().RequestsTo("PlayerData.php").empty());
}

TEST(RankedBattle, TheFinishButtonsStoreTheResultForTheRewardScene) {
  for (bool victory : {true, false}) {
    RankedWorld world;
    world.Load("Battle");
    world.Seconds(13.1f);
    (victory ? world.Opponent().health : world.Fighter().health).SetCurrentVal(0);
    world.Frames(2);
    EnemyFinder& finder = world.Finder();
    // Either button leads to the reward scene; what differs is the stored result. A defeat is
    // stored as "Lose", not under the panel's name "Defeat".
    victory ? finder.GoToBounty() : finder.GoToMenu();
    world.Frames(2);
    EXPECT_EQ(world.store().GetString(keys::kResult), victory ? "Victory" : "Lose");
    EXPECT_EQ(world.engine.ActiveSceneName(), "BountyBattle");
  }
}

TEST(RankedBattle, WithoutARewardSceneTheButtonsGoToTheMenuWithoutTheLeavePenalty) {
  // `false` builds the world without the reward scene.
  RankedWorld world(false);
  world.Load("Battle");
  world.Seconds(13.1f);
  world.Opponent().health.SetCurrentVal(0);
  world.Frames(2);
  world.Finder().GoToBounty();
  world.Frames(2);
  EXPECT_EQ(world.engine.ActiveSceneName(), "MainMenu");
  // The intro had set this to "Incorrect". The way to the menu must replace it, or a finished
  // battle would count as one the player left.
  EXPECT_EQ(world.store().GetString(keys::kCrownsAltered), "Correct");
}

// Follows hero 16 from the stored id through the catalogue row to the created opponent, then
// through the intro to the end.
TEST(HeroBattle, CreatesTheChosenHeroWithItsCatalogueStats) {
  BattleWorld world;
  world.store().SetInt(keys::kHeroID, 16);
  world.Load("BattleHero");
  world.Frames(2);
  const HeroRow& hero = *FindHero(16);
  // Four heroes to a tier: (16 - 1) / 4 is 3, the fourth tier, Epic.
  EXPECT_EQ(hero.tier, HeroTier::Epic);
  EXPECT_EQ(world.store().GetString(keys::kEnemyStats), "400,230,135,200,120,060,080,080");
  PlayerController& copy = world.Opponent();
  // The suffix shows that the opponent is an instance made from the template, while the name label
  // below uses the plain catalogue name.
  EXPECT_EQ(copy.object().name(), std::string(hero.name) + "(Clone)");
  // The first stat, 400, becomes 4000 points of health.
  EXPECT_EQ(copy.health.MaxVal(), 4000);
  EXPECT_TRUE(copy.isHero);
  EXPECT_EQ(world.Text("EnemyName"), hero.name);
  // Its own skills in its slots, its portrait shown.
  EXPECT_EQ(copy.PlayerSkill[0]->GetComponent<Skill>()->ID, hero.skills[0]);
  ASSERT_NE(world.engine.Find(hero.name), nullptr);
  EXPECT_NE(world.Find(hero.name).GetComponent<engine::ui::Image>()->sprite, nullptr);

  world.Seconds(13.1f);
  HeroFinder& finder = *world.Find("HeroFinder").GetComponent<HeroFinder>();
  // `enemy` is filled in at "Battle!", so it is checked after the count.
  EXPECT_EQ(finder.enemy, &copy.object());
  EXPECT_EQ(world.store().GetString(keys::kEnemyName), std::string(hero.name) + "(Clone)");
  EXPECT_EQ(copy.spd, copy.Realspd);
  // A hero battle sets no leave mark, even once the fight is on.
  EXPECT_EQ(world.store().GetString(keys::kCrownsAltered), "");

  // Both fall together: a victory; nothing posted, nothing awarded.
  copy.health.SetCurrentVal(0);
  world.Fighter().health.SetCurrentVal(0);
  world.Frames(2);
  EXPECT_TRUE(world.PanelShown("Victory"));
  EXPECT_TRUE(world.net().Requests().empty());
}

// The ids lie just outside 1..24 or below zero. `GetHero` leaves before it creates an opponent, so
// no object carries the enemy tag.
TEST(HeroBattle, NoSuchHeroLeavesForTheMenuWithAMessage) {
  for (int id : {0, 25, -1}) {
    BattleWorld world;
    world.store().SetInt(keys::kHeroID, id);
    world.Load("BattleHero");
    world.Frames(2);
    EXPECT_EQ(world.engine.FindWithTag("PlayerBattleEnemy"), nullptr);
    EXPECT_EQ(world.store().GetString(keys::kUserMessage), kNoHeroMessage);
    world.Seconds(3);
    EXPECT_EQ(world.engine.ActiveSceneName(), "MainMenu");
  }
}

TEST(HeroBattle, OnlyAFirstVictoryLeadsToTheReward) {
  for (char mark : {'0', '1'}) {
    BattleWorld world;
    std::string heroes(24, '0');
    // Hero 5 has its mark at index 4, because ids start at 1. '0' means not beaten yet and leads
    // to the reward; '1' goes straight to the menu.
    heroes[4] = mark;
    world.store().SetString(keys::kHeros, heroes);
    world.store().SetInt(keys::kHeroID, 5);
    world.Load("BattleHero");
    world.Seconds(13.1f);
    world.Opponent().health.SetCurrentVal(0);
    world.Frames(2);
    world.Find("HeroFinder").GetComponent<HeroFinder>()->GoToBounty();
    world.Frames(2);
    EXPECT_EQ(world.engine.ActiveSceneName(), mark == '0' ? "BountyHero" : "MainMenu");
    // The ranked battle's result value stays empty, since a hero battle doesn't use it.
    EXPECT_EQ(world.store().GetString(keys::kResult), "");
  }
}

TEST(HeroBattle, EveryHeroHasATemplateAndTheTierOfItsNumber) {
  BattleWorld world;
  for (const HeroRow& hero : HeroCatalogue()) {
    // Without its template a hero can't be fought: `GetHero` would turn to the menu as if the id
    // were unknown.
    EXPECT_TRUE(world.engine.assets().HasTemplate(HeroTemplatePath(hero))) << hero.name;
    // Relies on the order of `HeroTier`: ids 1 to 4 give 0, ids 21 to 24 give 5. Reordering the
    // enum or the ids breaks this.
    EXPECT_EQ(static_cast<int>(hero.tier), (hero.id - 1) / 4) << hero.name;
  }
}

TEST(RaidBattle, BossStatsByLevelBand) {
  const std::pair<int, std::string_view> cases[] = {
      {0, "000,025,020,065,030,040,030,030"},  {9, "000,025,020,065,030,040,030,030"},
      {10, "000,065,050,110,075,060,050,050"}, {29, "000,110,090,240,130,080,070,070"},
      {49, "000,410,365,540,400,110,110,110"}, {50, "000,510,395,640,430,120,130,130"},
      {80, "000,510,395,640,430,120,130,130"}};
  // From level 50 up the stats stay the same, as levels 50 and 80 show.
  for (auto [level, stats] : cases) EXPECT_EQ(BossFinder::BossStats(level), stats) << level;
}

// Fractions round up, so 0.25 is reported as "1" and a boss with any health left is not reported
// as dead; below zero gives "0". Large values stay plain digits, because a stored health such as
// "1E+07" is refused when a raid loads.
TEST(RaidBattle, RemainingHealthIsReportedAsAWholeNumber) {
  const std::pair<float, std::string_view> cases[] = {{0, "0"},
                                                      {-3.5f, "0"},
                                                      {0.25f, "1"},
                                                      {123456.75f, "123457"},
                                                      {9999999, "9999999"},
                                                      {10000000, "10000000"}};
  for (auto [health, text] : cases) EXPECT_EQ(BossFinder::LifeText(health), text) << health;
}

TEST(RaidBattle, FightsTheBossAndReportsResultThenHealthBeforeTheMenu) {
  BattleWorld world;
  auto store = world.store();
  store.SetInt(keys::kBossID, 1);
  store.SetString(keys::kLifeBoss, "5000");
  store.SetString(keys::kLevel, "12");
  store.SetInt(keys::kRaidBattleDamage, 77);  // from an earlier fight
  world.Load("BattleRaid");
  world.Frames(2);
  // Damage left from an earlier fight is cleared at the start, or it would be added to this one.
  EXPECT_EQ(store.GetInt(keys::kRaidBattleDamage), 0);
  EXPECT_EQ(store.GetString(keys::kEnemyStats), "000,065,050,110,075,060,050,050");
  PlayerController& boss = world.Opponent();
  EXPECT_TRUE(boss.isBoss);
  EXPECT_EQ(boss.health.MaxVal(), 10'000'000);
  // The boss starts from the stored health, not from its maximum, so damage carries over between
  // fights.
  EXPECT_EQ(boss.health.CurrentVal(), 5000);
  EXPECT_EQ(world.Text("EnemyName"), "Leviathan");

  world.Seconds(9.9f);
  EXPECT_EQ(world.Text("Count"), "1");
  world.Seconds(0.2f);
  EXPECT_EQ(world.Text("Count"), "Battle!");  // 10 s from the start
  EXPECT_EQ(boss.spd, boss.Realspd);
  boss.GetDmg(120.5f, 1);  // 120.5 - def 50 + 1
  const int dealt = store.GetInt(keys::kRaidBattleDamage);
  // The hit takes 71.5, but the stored damage is a whole number and drops the half.
  EXPECT_EQ(dealt, 71);
  world.Fighter().health.SetCurrentVal(0);
  world.Frames(2);
  ASSERT_TRUE(world.PanelShown("Defeat"));
  EXPECT_EQ(world.Find("Defeat").GetChild(2)->GetComponent<engine::ui::Label>()->text,
            "Your damage: 71");

  // Each exchange waits for the one before; a failed result report still leads on.
  world.net().Script("PlayerData.php", ScriptedReply::NetworkError().Delay(3));
  // The delays hold each reply back for a while, so the checks below can see that the second
  // request isn't sent before the first is answered.
  world.net().ScriptAlways("DamageBoss.php", ScriptedReply::Text("").Delay(3));
  world.Find("BossFinder").GetComponent<BossFinder>()->GoToMenu();
  world.Find("BossFinder").GetComponent<BossFinder>()->GoToMenu();  // a second tap: nothing more
  world.Frames(2);
  ASSERT_EQ(world.net().RequestsTo("PlayerData.php").size(), 1u);
  EXPECT_TRUE(world.net().RequestsTo("DamageBoss.php").empty());
  const auto result = world.net().RequestsTo("PlayerData.php")[0];
  EXPECT_EQ(result.SectionNames(),
            (std::vector<std::string>{"NamePost", "ThingPost", "DmgBossPost", "TimeBossFight"}));
  EXPECT_EQ(result.Section("ThingPost"), "RaidStats");
  EXPECT_EQ(result.Section("DmgBossPost"), "71");
  world.Frames(5);
  ASSERT_EQ(world.net().RequestsTo("DamageBoss.php").size(), 1u);
  // Health keeps the half that the damage figure drops: 5000 - 71.5 is 4928.5, reported as "4929".
  EXPECT_EQ(world.net().RequestsTo("DamageBoss.php")[0].Section("LifeBossPost"),
            BossFinder::LifeText(5000 - 71.5f));
  // The menu has to wait for the health report too, whose reply is still pending here.
  EXPECT_EQ(world.engine.ActiveSceneName(), "BattleRaid");
  world.Frames(6);
  EXPECT_EQ(world.engine.ActiveSceneName(), "MainMenu");
}

// A raid result the server refuses (too soon after the last fight by its clock, or more damage
// than one fight deals) is told with the server's reason and not sent again; the menu follows once
// the message has been read. A network error is not told (the first test).
TEST(RaidBattle, ARefusedResultIsToldWithItsReasonAndNotResent) {
  BattleWorld world;
  auto store = world.store();
  store.SetInt(keys::kBossID, 1);
  store.SetString(keys::kLifeBoss, "5000");
  world.Load("BattleRaid");
  world.Seconds(10.2f);
  ASSERT_EQ(world.Text("Count"), "Battle!");
  world.Fighter().health.SetCurrentVal(0);
  world.Frames(2);
  ASSERT_TRUE(world.PanelShown("Defeat"));

  world.net().Script("PlayerData.php",
                     ScriptedReply::Status(422,
                                           "Refused: one raid fight every 30 minutes; the next "
                                           "in 12:00"));
  // Any further result post would be accepted, so a resend would show up in the request count at
  // the end.
  world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text("OK"));
  world.net().ScriptAlways("DamageBoss.php", ScriptedReply::Text("OK"));
  world.Find("BossFinder").GetComponent<BossFinder>()->GoToMenu();
  world.Frames(5);
  // The reply's own "Refused: " prefix gives way to the message's wording; the reason after it is
  // passed on unchanged.
  EXPECT_EQ(store.GetString(keys::kUserMessage),
            "The server refused a change: one raid fight every 30 minutes; the next in 12:00");
  EXPECT_NE(world.engine.Find("UserMessage(Clone)"), nullptr);
  EXPECT_EQ(world.engine.ActiveSceneName(), "BattleRaid") << "the message is read first";
  world.Seconds(3);
  EXPECT_EQ(world.engine.ActiveSceneName(), "MainMenu");
  EXPECT_EQ(world.net().RequestsTo("PlayerData.php").size(), 1u);
  // The refusal concerns the result alone; the boss's remaining health is still reported, once.
  EXPECT_EQ(world.net().RequestsTo("DamageBoss.php").size(), 1u);
}

// The first two cases have an id without a boss. The others have boss 1 with a health that isn't
// plain digits: empty, with an exponent, or with a fraction.
TEST(RaidBattle, NoBossOrAnUnreadableHealthLeavesForTheMenuWithAMessage) {
  const std::pair<int, std::string> cases[] = {
      {2, "5000"}, {0, "5000"}, {1, ""}, {1, "1E+07"}, {1, "987654.3"}};
  for (const auto& [id, life] : cases) {
    SCOPED_TRACE(life);
    BattleWorld world;
    world.store().SetInt(keys::kBossID, id);
    world.store().SetString(keys::kLifeBoss, life);
    world.Load("BattleRaid");
    world.Frames(2);
    EXPECT_EQ(world.engine.FindWithTag("PlayerBattleEnemy"), nullptr);
    EXPECT_EQ(world.store().GetString(keys::kUserMessage), kNoBossMessage);
    world.Seconds(3);
    EXPECT_EQ(world.engine.ActiveSceneName(), "MainMenu");
    // Nothing may be sent, so a health that couldn't be read is never reported back in another
    // form.
    EXPECT_TRUE(world.net().Requests().empty());
  }
}

}  // namespace
}  // namespace skirmish::battle
