#include "battle/boss_finder.h"

#include <cmath>

#include "battle/finder_rules.h"
#include "battle/opponent_templates.h"
#include "battle/skill.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/label_text.h"
#include "profile/date_time_text.h"
#include "profile/outbox_sender.h"
#include "profile/profile_formats.h"
#include "profile/profile_write.h"
#include "profile/server_exchange.h"
#include "profile/server_request.h"
#include "profile/server_requests.h"

namespace skirmish::battle {

namespace {
namespace keys = profile::keys;

struct StatsBand {
  int fromLevel;
  std::string_view stats;
};
// From the top band down; the constitution field is unused, the boss's health is the server's.
constexpr StatsBand kBossBands[] = {
    {50, "000,510,395,640,430,120,130,130"}, {40, "000,410,365,540,400,110,110,110"},
    {30, "000,210,185,340,230,100,090,090"}, {20, "000,110,090,240,130,080,070,070"},
    {10, "000,065,050,110,075,060,050,050"}, {0, "000,025,020,065,030,040,030,030"},
};

// The boss fights with its own four skills and their costs; its last two slots stay empty.
struct BossSlot {
  int id;
  float cost;
};
constexpr BossSlot kBossSlots[] = {{109, 7}, {110, 8}, {111, 6}, {112, 10}, {0, 0}, {0, 0}};

void FillBossSlots(PlayerController& boss) {
  for (int slot = 1; slot <= 6; ++slot) {
    const BossSlot& s = kBossSlots[slot - 1];
    boss.SetSkills(s.id, slot);
    if (engine::Object* o = boss.PlayerSkill[static_cast<size_t>(slot - 1)].Get())
      if (auto* skill = o->GetComponent<Skill>()) {
        skill->cost = s.cost;
        skill->SetInfo();
      }
  }
}
}  // namespace

std::vector<int> BossFinder::BossSkills() {
  std::vector<int> ids;
  for (const BossSlot& s : kBossSlots) ids.push_back(s.id);
  return ids;
}

std::string_view BossFinder::BossStats(int level) {
  for (const StatsBand& band : kBossBands)
    if (level >= band.fromLevel) return band.stats;
  return kBossBands[std::size(kBossBands) - 1].stats;
}

std::string BossFinder::LifeText(float health) {
  const double whole = std::ceil(std::max(0.0, static_cast<double>(health)));
  return std::to_string(static_cast<long long>(whole));
}

void BossFinder::OnStart() {
  auto store = profile::ProfileStore::Of(engine());
  BossID = store.GetInt(keys::kBossID);
  store.SetInt(keys::kRaidBattleDamage, 0);
  StartRoutine(GetBoss());
  engine().time().timeScale = 1;
}

engine::Routine BossFinder::GetBoss() {
  auto store = profile::ProfileStore::Of(engine());
  SetText(playerName, store.GetString(keys::kPlayerName));
  // An unreadable remaining health would start the boss at 0: a fight won before it began, and
  // a beaten boss reported for everyone.
  if (BossID != 1 || !engine().assets().HasTemplate(kBossTemplate) ||
      !profile::ParseDecimalText(store.GetString(keys::kLifeBoss))) {
    co_await LeaveBattle(engine(), std::string(kNoBossMessage));
    co_return;
  }
  const int level =
      static_cast<int>(profile::ParseDecimalText(store.GetString(keys::kLevel)).value_or(0));
  store.SetString(keys::kEnemyStats, BossStats(level));
  PlayerController& boss = CreateOpponent(*this, std::string(kBossTemplate));
  heroToInstantiate = &boss.object();
  FillBossSlots(boss);
  DrawOpponentPicture(visorEnemy.Get(), BossID - 1, kBossName);
  boss.SetupEnemy();
  SetText(enemyName, kBossName);
  co_await FinishLoading(*this);

  RaiseCurtain(*this);
  co_await engine::WaitSeconds(2);

  moveVisors = true;
  if (auto* roar = heroToInstantiate->GetComponent<engine::AudioSource>(); roar && boss.hurt[2])
    roar->PlayOneShot(boss.hurt[2]);
  co_await CountDownFromThree(*this, true);

  co_await CallBattleOnCreated(*this, kNoBossMessage);
}

void BossFinder::OnUpdate() {
  SlideVisors(*this);
  const Outcome outcome = EndTest(*this);
  if (outcome == Outcome::Undecided) return;
  FreezeBattle(*this);
  if (engine::Object* panel = ShowFinishPanel(canvasFinish, outcome))
    if (engine::Object* damage = panel->GetChild(2))
      SetText(damage->GetComponent<engine::ui::Label>(),
              "Your damage: " + std::to_string(profile::ProfileStore::Of(engine()).GetInt(
                                    keys::kRaidBattleDamage)));
  MuteAttackObjects(engine());
  finished = true;
}

void BossFinder::GoToMenu() {
  // A second tap while the reports are out sends nothing more.
  if (leaving_) return;
  leaving_ = true;
  StartRoutine(DatabaseUpdate());
}

engine::Routine BossFinder::DatabaseUpdate() {
  auto store = profile::ProfileStore::Of(engine());
  const std::string when = profile::FormatDateTimeText(engine().clock().Now());
  auto result = profile::FireAndForget(
      profile::RaidStatsWriteRequest(store.GetString(keys::kPlayerName),
                                     std::to_string(store.GetInt(keys::kRaidBattleDamage)), when));
  co_await engine::WaitRequest(result);
  if (enemy != nullptr) {
    auto report =
        profile::FireAndForget(profile::BossDamageRequest(LifeText(OpponentHealth(*this))));
    co_await engine::WaitRequest(report);
  }
  // A result the server refuses (a fight too soon after the last by its clock, more damage than
  // one fight can deal) counts for nothing: the player reads why before the menu, and it is not
  // sent again. A network error stays unseen, as for any fire-and-forget post.
  if (profile::Refused(*result)) {
    co_await LeaveBattle(engine(), profile::RefusalMessage(result->text));
    co_return;
  }
  engine().LoadScene("MainMenu");
}

}  // namespace skirmish::battle
