// What the three battle finders (ranked, hero, raid) share: the portrait slide, the end test, the
// steps of the intro timeline and of the finish, and leaving a battle that cannot begin. Templates
// over the finder class, since the finders share field names but no base.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "battle/battle_tuning.h"
#include "battle/player_controller.h"
#include "battle/player_controller_offline.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/label_text.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::battle {

enum class Outcome { Undecided, Victory, Defeat };

// Plays the own clip of the audio source on `holder` once, over whatever it plays.
void PlayOnce(const engine::ObjectRef& holder);
// Starts (or resumes) or pauses the audio source on `holder`.
void PlayMusic(const engine::ObjectRef& holder);
void PauseMusic(const engine::ObjectRef& holder);
// Mutes the sound of every skill effect still alive (tag "AttackObject").
void MuteAttackObjects(engine::Engine& engine);
// The loading screen's bar (child 2, child 0: image child 0, percentage child 1) full.
void ShowLoadingDone(const engine::ObjectRef& loading);
// Switches on child 0 (victory) or child 1 (defeat) of the finish panel and gives it.
engine::Object* ShowFinishPanel(const engine::ObjectRef& canvasFinish, Outcome outcome);
// Shows `message` as a toast and goes back to "MainMenu" once it has been read. For a battle
// that cannot begin (no opponent record, no such hero or boss).
engine::Routine LeaveBattle(engine::Engine& engine, std::string message);
// Messages of the battles that cannot begin.
inline constexpr std::string_view kNoOpponentMessage =
    "No opponent could be found. please try again later.";
inline constexpr std::string_view kNoHeroMessage = "Choose a hero to fight first.";
inline constexpr std::string_view kNoBossMessage = "No raid boss to fight right now.";
// Where a finish panel's button leads when this build has no reward scene `scene`: the reward
// hand-over is marked done and the menu is loaded.
void GoToRewardOrMenu(engine::Engine& engine, std::string_view scene);

class LifeBar;
class ManaBarEnemy;

// Creates the opponent of template `path` at `at`, unturned, and wires it to the scene's opponent
// mana bar and health bar (a template cannot hold them); gives its fighter component.
PlayerController& CreateOpponentAt(engine::Engine& engine, const std::string& path, engine::Vec3 at,
                                   ManaBarEnemy* bar, LifeBar* healthBar);

template <typename Finder>
PlayerController& CreateOpponent(Finder& f, const std::string& path) {
  const engine::Object* spawn = f.spawn.Get();
  const engine::Vec3 at = spawn != nullptr ? spawn->transform().Position() : engine::Vec3{};
  return CreateOpponentAt(f.engine(), path, at, f.enemyBar.Get(), f.enemyHealthBar.Get());
}

template <typename Finder>
float OpponentHealth(const Finder& f) {
  const engine::Object* enemy = f.enemy.Get();
  const auto* c = enemy != nullptr ? enemy->template GetComponent<PlayerController>() : nullptr;
  return c != nullptr ? c->health.CurrentVal() : 0;
}

template <typename Finder>
float PlayerHealth(const Finder& f) {
  const engine::Object* player = f.player.Get();
  const auto* c =
      player != nullptr ? player->template GetComponent<PlayerControllerOffline>() : nullptr;
  return c != nullptr ? c->health.CurrentVal() : 0;
}

// Every frame while `moveVisors`: each portrait moves toward a point always 10 units ahead, the
// player's to the right and the opponent's to the left, by at most 800 x delta time.
template <typename Finder>
void SlideVisors(Finder& f) {
  if (!f.moveVisors) return;
  const float step =
      std::min(tuning::kVisorSlideStep, tuning::kVisorSlideSpeed * f.engine().time().deltaTime);
  if (engine::Object* visor = f.visorPlayer.Get()) {
    engine::Vec3 p = visor->transform().localPosition;
    visor->transform().localPosition = {p.x + step, p.y, p.z};
  }
  if (engine::Object* visor = f.visorEnemy.Get()) {
    engine::Vec3 p = visor->transform().localPosition;
    visor->transform().localPosition = {p.x - step, p.y, p.z};
  }
}

// Once the battle has begun and until it is finished: the opponent at 0 is a victory, tested
// first, so a frame in which both fall is won.
template <typename Finder>
Outcome EndTest(const Finder& f) {
  if (!f.started || f.finished || !f.enemy) return Outcome::Undecided;
  if (OpponentHealth(f) <= 0) return Outcome::Victory;
  if (PlayerHealth(f) <= 0) return Outcome::Defeat;
  return Outcome::Undecided;
}

// The opening of the intro once the opponent is set up: three seconds (less `spent` on the way
// there since the server's reply), then the loading bar full and two seconds more.
template <typename Finder>
engine::Routine FinishLoading(Finder& f, float spent = 0) {
  co_await engine::WaitSeconds(std::max(3 - spent, 0.0f));
  ShowLoadingDone(f.loading);
  co_await engine::WaitSeconds(2);
}

// The drums, and the loading screen gone.
template <typename Finder>
void RaiseCurtain(Finder& f) {
  PlayOnce(f.audioDrums);
  if (engine::Object* loading = f.loading.Get()) loading->SetActive(false);
}

// One countdown step: the label and the beep.
template <typename Finder>
void CountDown(Finder& f, std::string_view text) {
  SetText(f.count, text);
  PlayOnce(f.audioBeep);
}

// "3", "2", "1", a second each; the raid starts its music with the "1".
template <typename Finder>
engine::Routine CountDownFromThree(Finder& f, bool musicAtOne = false) {
  for (std::string_view step : {"3", "2", "1"}) {
    if (musicAtOne && step == "1") PlayMusic(f.audioSource);
    CountDown(f, step);
    co_await engine::WaitSeconds(1);
  }
}

// The end of the intro: one second of "Battle!", then the label is cleared.
template <typename Finder>
engine::Routine ClearCall(Finder& f) {
  co_await engine::WaitSeconds(1);
  SetText(f.count, "");
}

// "Battle!" up to the opponent: the label, the gong, the portraits off, the local fighter free.
template <typename Finder>
void BattleCall(Finder& f) {
  SetText(f.count, "Battle!");
  PlayOnce(f.audioGong);
  if (engine::Object* visor = f.visorPlayer.Get()) visor->SetActive(false);
  if (engine::Object* visor = f.visorEnemy.Get()) visor->SetActive(false);
  if (engine::Object* player = f.player.Get())
    if (auto* c = player->template GetComponent<PlayerControllerOffline>()) c->spd = c->Realspd;
}

// "Battle!" from the opponent on: the opponent free, both mana bars running, the end test on.
template <typename Finder>
void BattleBegins(Finder& f) {
  if (engine::Object* enemy = f.enemy.Get())
    if (auto* c = enemy->template GetComponent<PlayerController>()) c->spd = c->Realspd;
  profile::ProfileStore::Of(f.engine()).SetInt(profile::keys::kManaBarRun, 1);
  f.started = true;
}

// The first steps of every finish: the gong, the music paused, the whole scene frozen.
template <typename Finder>
void FreezeBattle(Finder& f) {
  PlayOnce(f.audioGong);
  PauseMusic(f.audioSource);
  f.engine().time().timeScale = 0;
}

// Looks up the created opponent copy by the name on the `enemyName` label + "(Clone)", stores its
// name as `EnemyName` and gives it; null (and `EnemyName` untouched) when there is none.
template <typename Finder>
engine::Object* FindCreatedOpponent(Finder& f) {
  if (!f.enemyName) return nullptr;
  const std::string name = f.enemyName->text + "(Clone)";
  engine::Object* found = f.engine().Find(name);
  if (found != nullptr)
    profile::ProfileStore::Of(f.engine()).SetString(profile::keys::kEnemyName, name);
  return found;
}

// "Battle!" against an opponent created from a template: the call, the copy found by its name,
// released, and the label cleared a second later; without the copy the battle leaves with
// `whyNot`.
template <typename Finder>
engine::Routine CallBattleOnCreated(Finder& f, std::string_view whyNot) {
  BattleCall(f);
  f.enemy = FindCreatedOpponent(f);
  if (!f.enemy) {
    co_await LeaveBattle(f.engine(), std::string(whyNot));
    co_return;
  }
  BattleBegins(f);
  co_await ClearCall(f);
}

}  // namespace skirmish::battle
