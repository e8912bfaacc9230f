// The pieces every battle scene and opponent template is built from: the arena, the fighters'
// frames, the skill bar and mana bars, health bars and the small UI helpers they use.
//
//   BuildArena(engine);
//   engine::Object& fighter = BuildLocalFighter(engine, tuning::kLocalFighterStart);
//   engine::Object& canvas = BuildCanvas(engine);
//   BuildSkillBar(engine, canvas);
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/math/vec.h"
#include "engine/render/sprite.h"

namespace engine {
class Engine;
class Object;
class SpriteRenderer;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace skirmish::battle {

class LifeBar;
class ManaBarEnemy;
class PlayerController;

inline constexpr std::string_view kDmgTextTemplate = "Battle/DmgText";
inline constexpr std::string_view kHealTextTemplate = "Battle/HealText";
inline constexpr engine::Color kPanelColour{0.08f, 0.07f, 0.1f, 0.78f};
// Panels that open over the arena hide what lies behind them.
inline constexpr engine::Color kPlateColour{0.08f, 0.07f, 0.1f, 1};

// ---- UI helpers: a rectangle, an image, a label (centred, bold) and a world sprite ----
engine::Object& Widget(engine::Engine& e, std::string name, engine::Object& parent,
                       engine::Vec2 pos, engine::Vec2 size);
engine::ui::Image& AddImage(engine::Engine& e, std::string name, engine::Object& parent,
                            engine::Vec2 pos, engine::Vec2 size, engine::Color colour);
engine::ui::Label& AddLabel(engine::Engine& e, std::string name, engine::Object& parent,
                            engine::Vec2 pos, engine::Vec2 size, std::string text, int fontSize,
                            engine::Color colour = engine::Color::White());
engine::SpriteRenderer& AddSprite(engine::Engine& e, std::string name, engine::Object* parent,
                                  engine::Vec3 at, std::string_view sprite, int order);

// The floating-number templates and the arena art.
void RegisterBattleParts(engine::Engine& engine);

// The orthographic camera over the arena.
void BuildCamera(engine::Engine& e);
// Floor, walls (tag "Respawn") and the markers "PointUp", "PointUpRight", "PointDown".
void BuildArena(engine::Engine& e);
// The line across the middle (tag "Respawn", like the walls) that keeps the fighters apart.
void BuildDivider(engine::Engine& e);
// Two strips across the arena (tag "Finish") where a patrolling opponent may turn back.
void BuildPatrolFields(engine::Engine& e);
// The screen canvas "Canvas".
engine::Object& BuildCanvas(engine::Engine& e);

// The local fighter at `at` (tag "Player", built from the profile when it starts).
engine::Object& BuildLocalFighter(engine::Engine& engine, engine::Vec3 at);
// Before a battle scene's first frame: the art of the effects in play (the local fighter's skills
// and `opponentSkills`, with all they make), the numbers' glyphs, the local fighter's look and
// the slots' icons of both, so neither a first cast nor the first frame draws.
void PrepareFighters(engine::Engine& engine, std::span<const int> opponentSkills);
// The training dummy (tag "Trainer").
engine::Object& BuildTrainer(engine::Engine& engine, engine::Vec3 at);
// An opponent's parts on `root`, which carries its `PlayerController`: the rig dressed from the
// front, shadow, floor collider, name label, immobile mark (children 0 to 4), the patrol-field
// sensor (5), the vision circle (6) and the slots "Skill1Enemy".."Skill6Enemy" under child 7.
void BuildOpponentFrame(engine::Engine& e, engine::Object& root, PlayerController& fighter);
// The parts of an opponent that is not dressed as a fighter (the raid boss): its picture on the
// rig (child 0) instead of the paper doll, the rest as `BuildOpponentFrame`; `hitBox` is its size.
void BuildMonsterFrame(engine::Engine& e, engine::Object& root, PlayerController& fighter,
                       std::string_view sprite, engine::Vec2 hitBox);
// The ranked opponent at `at` (tag "PlayerBattleEnemy", set up from the opponent record by
// `PlayerController::SetupEnemy`), wired to a new "ManaBarEnemy" under `canvas`.
engine::Object& BuildOpponent(engine::Engine& engine, engine::Vec3 at, engine::Object& canvas);
// The opponent's mana bar "ManaBarEnemy" under `canvas`, not yet wired to any slots.
ManaBarEnemy& BuildEnemyManaBar(engine::Engine& e, engine::Object& canvas);
// Gives `fighter` the bar and the bar the fighter's six slots.
void WireEnemyBar(ManaBarEnemy& bar, PlayerController& fighter);
// Six slots "Skill1".."Skill6", "ManaBar", the joystick and "SkillsManager", under `canvas`.
void BuildSkillBar(engine::Engine& engine, engine::Object& canvas);
// A health bar in a frame at `at` on `canvas`.
LifeBar& BuildHealthBar(engine::Engine& e, engine::Object& canvas, std::string name,
                        engine::Vec2 at, engine::Vec2 size);

// The hurt sounds of a fighter (three male, three female) and of the raid boss (two hurts and
// the roar).
const std::array<engine::AudioClipPtr, 6>& FighterHurtClips();
const std::array<engine::AudioClipPtr, 6>& BossHurtClips();

}  // namespace skirmish::battle
