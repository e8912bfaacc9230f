/*
 * Registers the scene in which the local fighter practises on the dummy. Registration sets up the
 * shared battle parts at once, while the scene's builder runs when the scene is loaded. The
 * builder makes the dummy, the fighter and the canvas first, because the HUD is wired to all
 * three: the health bar goes to the fighter, and the panel's buttons act on the dummy through
 * `TrainerHUD`.
 */
#include "battle/training_scene.h"

#include <string>

#include "battle/battle_tuning.h"
#include "battle/effect_registry.h"
#include "battle/player_controller_offline.h"
#include "battle/scene_parts.h"
#include "battle/stat.h"
#include "battle/trainer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "profile/outbox_sender.h"

namespace skirmish::battle {

namespace {
using engine::Color;
using engine::Vec2;
namespace ui = engine::ui;

void BuildHud(engine::Engine& e, engine::Object& canvas, engine::Object& trainer,
              PlayerControllerOffline& fighter) {
  // The fighter's health, top left.
  fighter.health.bar = &BuildHealthBar(e, canvas, "HealthBar", {-200, 600}, {330, 40});

  // The way back to the menu, above the joystick.
  ui::Image& back = AddImage(e, "BackToMenu", canvas, {-290, -318}, {150, 52}, kPanelColour);
  // The handler keeps a reference to the engine, so the engine must outlive the button.
  back.object().AddComponent<ui::Button>().AddClickHandler([&e] { e.LoadScene("MainMenu"); });
  AddLabel(e, "BackToMenuText", back.object(), {0, 0}, {150, 52}, "Menu", 28);

  // The dummy's panel, top right.
  ui::Image& panel = AddImage(e, "TrainerPanel", canvas, {200, 580}, {340, 100}, kPanelColour);
  auto& hud = panel.object().AddComponent<TrainerHUD>();
  hud.trainer = &trainer;
  // The zeros are placeholders until `TrainerHUD::OnStart` writes the profile's values.
  hud.def = &AddLabel(e, "DefLabel", panel.object(), {-40, 22}, {180, 40}, "def = 0", 26);
  hud.res = &AddLabel(e, "ResLabel", panel.object(), {-40, -22}, {180, 40}, "res = 0", 26);
  struct ButtonSpec {
    const char* name;
    const char* caption;
    Vec2 at;
    void (TrainerHUD::*handler)();
  };
  // Each pair shares its label's height: y 22 for defence, -22 for resistance. Buttons 42 wide at
  // x 80 and 130 leave a gap of 8.
  const ButtonSpec buttons[] = {{"DecreaseDef", "-", {80, 22}, &TrainerHUD::DecreaseDef},
                                {"IncreaseDef", "+", {130, 22}, &TrainerHUD::IncreaseDef},
                                {"DecreaseRes", "-", {80, -22}, &TrainerHUD::DecreaseRes},
                                {"IncreaseRes", "+", {130, -22}, &TrainerHUD::IncreaseRes}};
  for (const ButtonSpec& b : buttons) {
    ui::Image& image =
        AddImage(e, b.name, panel.object(), b.at, {42, 38}, Color::Bytes(90, 80, 110));
    auto& button = image.object().AddComponent<ui::Button>();
    // The member pointer is copied because `buttons` is gone by the time of a click; the component
    // reference is tested so that a click without a live panel does nothing.
    button.AddClickHandler([h = engine::ComponentRef<TrainerHUD>(hud), handler = b.handler] {
      if (h) (h.Get()->*handler)();
    });
    AddLabel(e, std::string(b.name) + "Text", image.object(), {0, 0}, {42, 38}, b.caption, 28);
  }
}
}  // namespace

void RegisterTraining(engine::Engine& engine) {
  RegisterBattleParts(engine);
  engine.RegisterScene("Training", [](engine::Engine& e) {
    engine::Engine::Batch batch(e);
    PrepareFighters(e, {});
    // What the menu left in the profile outbox goes on while the training runs.
    profile::KeepSending(e);
    BuildCamera(e);
    BuildArena(e);
    engine::Object& trainer = BuildTrainer(e, tuning::kTrainerStart);
    engine::Object& fighter = BuildLocalFighter(e, tuning::kLocalFighterStart);
    e.CreateObject("SoundSource").AddComponent<engine::AudioSource>();

    engine::Object& canvas = BuildCanvas(e);
    BuildSkillBar(e, canvas);
    // The controller is dereferenced unchecked, so `BuildLocalFighter` must return an object that
    // carries a `PlayerControllerOffline`.
    BuildHud(e, canvas, trainer, *fighter.GetComponent<PlayerControllerOffline>());
  });
}

}  // namespace skirmish::battle
