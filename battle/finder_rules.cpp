/*
 * Carries out the steps of a battle finder that don't depend on its class: creating the opponent,
 * playing and pausing sounds, showing the loading and finish panels, and leaving for another
 * scene. The templates in the header pass in the finder's object references, which are resolved on
 * each call, and a missing object or audio source turns the step into a no-op. Messages and flags
 * for the next scene go through the profile store and are written before that scene is loaded.
 */
#include "battle/finder_rules.h"

#include <stdexcept>

#include "battle/mana_bar_enemy.h"
#include "battle/scene_parts.h"
#include "battle/stat.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/label_text.h"

namespace skirmish::battle {

namespace {
engine::AudioSource* SourceOf(const engine::ObjectRef& ref) {
  engine::Object* holder = ref.Get();
  return holder != nullptr ? holder->GetComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

PlayerController& CreateOpponentAt(engine::Engine& engine, const std::string& path, engine::Vec3 at,
                                   ManaBarEnemy* bar, LifeBar* healthBar) {
  engine::Object& copy = engine.Instantiate(path, at);
  auto* fighter = copy.GetComponent<PlayerController>();
  // The result is a reference, so a template without a `PlayerController` can only be reported by
  // throwing.
  if (fighter == nullptr) throw std::logic_error("template " + path + " holds no opponent");
  if (bar != nullptr) WireEnemyBar(*bar, *fighter);
  fighter->health.bar = healthBar;
  return *fighter;
}

void PlayOnce(const engine::ObjectRef& holder) {
  if (auto* source = SourceOf(holder); source != nullptr && source->clip)
    source->PlayOneShot(source->clip);
}

void PlayMusic(const engine::ObjectRef& holder) {
  if (auto* source = SourceOf(holder)) source->Play();
}

void PauseMusic(const engine::ObjectRef& holder) {
  if (auto* source = SourceOf(holder)) source->Pause();
}

void MuteAttackObjects(engine::Engine& engine) {
  for (engine::Object* o : engine.FindObjectsWithTag("AttackObject"))
    if (auto* source = o->GetComponent<engine::AudioSource>()) source->SetMute(true);
}

void ShowLoadingDone(const engine::ObjectRef& ref) {
  engine::Object* loading = ref.Get();
  // Each step down hands a null on, so the single test below covers a missing loading screen,
  // child 2 and its child 0 alike.
  engine::Object* bar = loading != nullptr ? loading->GetChild(2) : nullptr;
  bar = bar != nullptr ? bar->GetChild(0) : nullptr;
  if (bar == nullptr) return;
  if (engine::Object* fill = bar->GetChild(0))
    if (auto* image = fill->GetComponent<engine::ui::Image>()) image->SetFillAmount(1);
  if (engine::Object* percent = bar->GetChild(1))
    SetText(percent->GetComponent<engine::ui::Label>(), "100 %");
}

engine::Object* ShowFinishPanel(const engine::ObjectRef& ref, Outcome outcome) {
  engine::Object* canvasFinish = ref.Get();
  if (canvasFinish == nullptr) return nullptr;
  // Anything but `Victory` picks child 1, `Undecided` included, so call this only once the outcome
  // is known.
  engine::Object* panel = canvasFinish->GetChild(outcome == Outcome::Victory ? 0 : 1);
  if (panel != nullptr) panel->SetActive(true);
  return panel;
}

// Takes `message` by value so the coroutine's frame owns the text; `engine` is only referenced and
// must outlive the wait.
engine::Routine LeaveBattle(engine::Engine& engine, std::string message) {
  // Stored before the toast is created, so the text is already in the profile when the toast
  // appears.
  profile::ProfileStore::Of(engine).SetString(profile::keys::kUserMessage, message);
  if (engine.assets().HasTemplate("UserMessage")) engine.Instantiate("UserMessage");
  co_await engine::WaitRealtime(tuning::kLeaveMessageSeconds);
  engine.LoadScene("MainMenu");
}

void GoToRewardOrMenu(engine::Engine& engine, std::string_view scene) {
  if (engine.HasScene(scene)) {
    engine.LoadScene(scene);
    return;
  }
  // `FreezeBattle` sets the time scale to 0; this undoes it before the menu loads. The reward
  // scene's path above leaves the scale as it was.
  engine.time().timeScale = 1;
  profile::ProfileStore::Of(engine).SetString(profile::keys::kCrownsAltered, "Correct");
  engine.LoadScene("MainMenu");
}

}  // namespace skirmish::battle
