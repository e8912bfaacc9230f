#include "battle/enemy_finder.h"

#include <memory>

#include "battle/effect_registry.h"
#include "battle/finder_rules.h"
#include "battle/player_controller.h"
#include "engine/http/http_client.h"
#include "engine/ui/label_text.h"
#include "profile/profile_formats.h"
#include "profile/profile_write.h"
#include "profile/retry_notice.h"
#include "profile/server_exchange.h"
#include "profile/server_requests.h"

namespace skirmish::battle {

namespace {
namespace keys = profile::keys;

// Lower bounds of the crowns award by level band, from 40 and above down to below 10.
constexpr int kBandLevels[] = {40, 30, 20, 10, 0};
constexpr int kVictoryLower[] = {6, 12, 18, 24, 30};
constexpr int kDefeatLower[] = {30, 24, 18, 12, 6};
constexpr int kAwardWidth = 8;
}  // namespace

int EnemyFinder::CrownsLowerBound(int level, bool victory) {
  size_t band = 0;
  while (band + 1 < std::size(kBandLevels) && level < kBandLevels[band]) ++band;
  return victory ? kVictoryLower[band] : kDefeatLower[band];
}

namespace {
// The opponent request asks again by reloading the whole scene, so what it knows of an outage
// lives with the engine: since when the request has failed in a row, and the notice it holds.
struct OpponentRequestStreak {
  double failingSince = -1;  // real time of the first failure in a row; -1: none
  std::shared_ptr<profile::RetryNotice> notice;
};
}  // namespace

void EnemyFinder::OnStart() {
  auto& streak = engine().services().Get<OpponentRequestStreak>();
  if (streak.notice) {  // still failing: the notice goes up again in the new scene
    streak.notice->Release();
    streak.notice->Hold();
  }
  StartRoutine(GetDatabase());
  engine().time().timeScale = 1;
}

engine::Routine EnemyFinder::GetDatabase() {
  auto store = profile::ProfileStore::Of(engine());
  profile::ServerExchange request(
      profile::OpponentRequest(store.GetString(keys::kPlayerName), std::to_string(crownsToUpdate)));
  co_await request.SendOnce();
  auto& streak = engine().services().Get<OpponentRequestStreak>();
  if (request.failed()) {
    // A player kept waiting learns why once the server has failed for a few seconds.
    const double now = engine().time().realtime;
    if (streak.failingSince < 0) streak.failingSince = now;
    if (!streak.notice && now - streak.failingSince >= profile::RetryNotice::kShowAfter) {
      streak.notice = engine().services().Shared<profile::RetryNotice>();
      streak.notice->Hold();
    }
    // The whole scene starts again and asks again; a short pause keeps a server that is down
    // from being asked every frame.
    if (engine().HasHttp()) engine().http().HoldOffUntil(now + tuning::kRetryRequestSeconds);
    co_await engine::WaitRealtime(tuning::kRetryRequestSeconds);
    engine().LoadScene("Battle");
    co_return;
  }
  streak.failingSince = -1;
  if (streak.notice) {
    streak.notice->Release();
    streak.notice.reset();
  }
  const std::string record = request.text();
  store.SetString(keys::kEnemyData, record);
  if (!PlayerController::IsOpponentRecord(record)) {
    // Not an opponent record: there is nobody to fight.
    co_await LeaveBattle(engine(), std::string(kNoOpponentMessage));
    co_return;
  }
  // The names go up at once, under the loading screen: the one the set-up writes to `EnemyName`
  // is the record's own.
  SetText(playerName, store.GetString(keys::kPlayerName));
  SetText(enemyName, PlayerController::CutRecord(record).name);
  // The intro's first three seconds count from the reply; its pictures are drawn in them.
  const double replied = engine().time().time;
  co_await PrepareOpponentLook(record);
  auto* opponent = enemy != nullptr ? enemy->GetComponent<PlayerController>() : nullptr;
  if (opponent == nullptr || !opponent->SetupEnemy()) {
    co_await LeaveBattle(engine(), std::string(kNoOpponentMessage));
    co_return;
  }
  StartRoutine(PrepareOpponentEffects(battle::SkillIds(store.GetString(keys::kEnemySkills))));
  co_await FinishLoading(*this, static_cast<float>(engine().time().time - replied));

  // From here a battle left unfinished costs crowns.
  store.SetString(keys::kCrownsAltered, "Incorrect");
  RaiseCurtain(*this);
  PlayMusic(audioSource);
  co_await engine::WaitSeconds(2);

  moveVisors = true;
  co_await engine::WaitSeconds(3);

  co_await CountDownFromThree(*this);

  BattleCall(*this);
  BattleBegins(*this);
  co_await ClearCall(*this);
}

engine::Routine EnemyFinder::PrepareOpponentLook(std::string record) {
  for (const std::string& key : PlayerController::RecordPictures(record)) {
    engine().assets().FindSprite(key);
    co_await engine::NextFrame();
  }
}

engine::Routine EnemyFinder::PrepareOpponentEffects(std::vector<int> skills) {
  const EffectRegistry& effects = EffectRegistry::Of(engine());
  std::vector<EffectRegistry::PrepareStep> steps;
  for (const auto* step : effects.StepsFor(effects.InPlay(skills))) steps.push_back(*step);
  for (const auto& step : steps) {
    co_await engine::NextFrame();
    step(engine());
  }
}

void EnemyFinder::OnUpdate() {
  SlideVisors(*this);
  const Outcome outcome = EndTest(*this);
  if (outcome != Outcome::Undecided) Finish(outcome == Outcome::Victory);
}

void EnemyFinder::Finish(bool victory) {
  auto store = profile::ProfileStore::Of(engine());
  const int level =
      static_cast<int>(profile::ParseDecimalText(store.GetString(keys::kLevel)).value_or(0));
  const int lower = CrownsLowerBound(level, victory);
  const int amount = engine().random().Range(lower, lower + kAwardWidth);
  crownsToUpdate = amount;
  FreezeBattle(*this);
  SetText(victory ? crownsV : crownsL, (victory ? "+ " : "- ") + std::to_string(amount));
  // An unreadable crowns total is never replaced by the award alone: nothing is posted then.
  const auto crowns = profile::ParseDecimalText(store.GetString(keys::kCrowns));
  if (crowns) {
    const auto total = victory ? *crowns + amount : std::max<int64_t>(*crowns - amount, 0);
    crownsToUpdate = static_cast<int>(total);
  }
  ShowFinishPanel(canvasFinish, victory ? Outcome::Victory : Outcome::Defeat);
  MuteAttackObjects(engine());
  if (crowns) StartRoutine(SetDBCrowns());
  finished = true;
}

engine::Routine EnemyFinder::SetDBCrowns() {
  auto store = profile::ProfileStore::Of(engine());
  auto upload = profile::FireAndForget(profile::ProfileWriteRequest(
      store.GetString(keys::kPlayerName), "Crowns", std::to_string(crownsToUpdate)));
  co_await engine::WaitRequest(upload);
}

void EnemyFinder::GoToBounty() {
  profile::ProfileStore::Of(engine()).SetString(keys::kResult, profile::values::kResultVictory);
  GoToRewardOrMenu(engine(), "BountyBattle");
}

void EnemyFinder::GoToMenu() {
  profile::ProfileStore::Of(engine()).SetString(keys::kResult, profile::values::kResultLose);
  GoToRewardOrMenu(engine(), "BountyBattle");
}

}  // namespace skirmish::battle
