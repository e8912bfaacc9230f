// The shots, one row each, keyed by the skill that casts them (for the spike, the magic dart, the
// little fireball and the ram, the companion that fires them by their names from where it stands;
// the raid boss's tomb too).
// `Shot<Id>` is the row's class. A new shot is its row; one whose flight or side effect is its own
// names its rule there, and the rule's policy is written once (`shot_flights.h`,
// `shot_side_effects.h`). `RegisterShots` registers every row.
#pragma once

#include "skills/shots/shot_flights.h"
#include "skills/shots/shot_kit.h"
#include "skills/shots/shot_side_effects.h"

namespace skirmish::shots {

namespace rows {
using engine::Color;
using engine::art::EffectShape;
constexpr Motion Turned = Motion::Turned;
constexpr Motion Kept = Motion::Kept;
constexpr Motion Spinning = Motion::Spinning;
using R = ShotRule;

// clang-format off
inline constexpr ShotRow kShots[] = {
    // id, class, start method, template, damage, type, motion, spin, spd, Duration, radius, look, extra
    {7, "FireballOffline", "StartFireball", "SkillsPrefabsOffline/Fireball", {.mag = 1.6f}, 2, Turned, 0, 4.5f, 3, 0.28f, {EffectShape::Orb, Color::Bytes(255, 120, 30), 64}},
    {22, "FlyerJavelinOffline", "StartJavelin", "SkillsPrefabsOffline/FlyerJavelin", {.atk = 1.7f}, 1, Turned, 0, 6, 3, 0.22f, {EffectShape::Arrow, Color::Bytes(200, 200, 210), 96}},
    {28, "FierceAttackOffline", "StartFierce", "SkillsPrefabsOffline/FierceAttack", {.atk = 1.6f}, 1, Turned, 0, 5, 3, 0.3f, {EffectShape::WaveArc, Color::Bytes(240, 70, 60), 80}},
    {32, "EvilSoulOffline", "StartEvilSoul", "SkillsPrefabsOffline/EvilSoul", {.mag = 1.8f}, 2, Turned, 0, 2.5f, 3, 0.28f, {EffectShape::Orb, Color::Bytes(150, 60, 220), 64}, {.gain = 4}},
    {52, "SentenceOffline", "StartSentence", "SkillsPrefabsOffline/Sentence", {.atk = 1.8f, .mag = 1.6f}, 3, Turned, 0, 4.5f, 3, 0.3f, {EffectShape::Shard, Color::Bytes(250, 230, 120), 96}},
    {65, "GiantPunch", "StartPunch", "SkillsPrefabsOffline/GiantPunch", {.atk = 1.2f}, 1, Turned, 0, 4, 3, 0.35f, {EffectShape::Orb, Color::Bytes(230, 170, 110), 80}},
    {72, "GoldenSunOffline", "StartSun", "SkillsPrefabsOffline/GoldenSun", {.mag = 1.2f}, 2, Kept, 0, 4, 3, 0.35f, {EffectShape::Ring, Color::Bytes(255, 210, 60), 80}, {.flipOnFarSide = true}},
    {105, "FaceOfFear", "StartFear", "SkillsPrefabsOffline/FaceOfFear", {.mag = 1.85f}, 2, Turned, 0, 4.5f, 3, 0.3f, {EffectShape::Orb, Color::Bytes(90, 220, 140), 72}},
    {42, "Firedraco", "StartFiredraco", "SkillsPrefabsOffline/Fireballdraco", {.mag = 0.4f}, 2, Turned, 0, 4.5f, 3, 0.2f, {EffectShape::Orb, Color::Bytes(255, 150, 40), 44}},
    {64, "Ram", "StartRam", "SkillsPrefabsOffline/Ram", {.atk = 0.6f}, 1, Turned, 0, 4, 3, 0.25f, {EffectShape::WaveArc, Color::Bytes(200, 180, 150), 60}},
    {23, "SpikeOffline", "StartSpike", "SkillsPrefabsOffline/Spike", {.atk = 0.4f}, 1, Turned, 0, 5, 3, 0.2f, {EffectShape::Shard, Color::Bytes(170, 140, 100), 50}},
    {9, "MagicDartOffline", "StartMagicDart", "SkillsPrefabsOffline/MagicDart", {.mag = 0.3f}, 2, Turned, 0, 5.5f, 3, 0.18f, {EffectShape::Arrow, Color::Bytes(230, 140, 255), 56}},
    {10, "ThrowingAxeOffline", "StartAxe", "SkillsPrefabsOffline/ThrowingAxe", {.atk = 1.4f}, 1, Spinning, 12, 5, 3, 0.25f, {EffectShape::Shard, Color::Bytes(180, 190, 200), 60}},
    {36, "ShotlightOffline", "StartShotLight", "SkillsPrefabsOffline/Shotlight", {.atk = 1.2f, .mag = 1.2f}, 3, Kept, 0, 6, 3, 0.25f, {EffectShape::Bolt, Color::Bytes(255, 250, 170), 80}},
    // A fixed blow, whatever the caster's stats.
    {57, "Murder", "StartMurder", "SkillsPrefabsOffline/Murder", {.fixed = 125}, 0, Turned, 0, 5, 3, 0.25f, {EffectShape::Shard, Color::Bytes(160, 20, 30), 80}},
    {78, "IvoryTrident", "StartTrident", "SkillsPrefabsOffline/IvoryTrident", {.atk = 2}, 1, Turned, 0, 5.5f, 3, 0.22f, {EffectShape::Arrow, Color::Bytes(240, 235, 220), 110}},
    {99, "Supernova", "StartSupernova", "SkillsPrefabsOffline/Supernova", {.mag = 1.65f}, 2, Turned, 0, 4, 3, 0.38f, {EffectShape::Orb, Color::Bytes(120, 190, 255), 90}},
    {101, "Megaxe", "StartMegaxe", "SkillsPrefabsOffline/Megaxe", {.atk = 1.85f}, 1, Turned, 0, 4.5f, 3, 0.32f, {EffectShape::WaveArc, Color::Bytes(210, 120, 60), 96}},
    {107, "TemplarVerdict", "StartTemplar", "SkillsPrefabsOffline/VerdictTemplar", {.atk = 1.85f}, 1, Kept, 0, 5, 3, 0.3f, {EffectShape::Bolt, Color::Bytes(255, 220, 120), 90}},
    // With a flight of their own.
    {59, "TornadoOffline", "StartTornado", "SkillsPrefabsOffline/Tornado", {.atk = 1.7f}, 1, Kept, 0, 3.5f, 4, 0.35f, {EffectShape::Ring, Color::Bytes(200, 230, 240), 80}, {.rule = R::ZigZag}},
    {50, "Corruption", "StartCorruption", "SkillsPrefabsOffline/Corruption", {.mag = 1.6f}, 2, Spinning, 2, 3.5f, 4, 0.3f, {EffectShape::Orb, Color::Bytes(120, 200, 60), 72}, {.rule = R::ZigZag}},
    // Its damage follows its growth; it starts small.
    {43, "CaosVortexOffline", "StartVortex", "SkillsPrefabsOffline/CaosVortex", {}, 2, Spinning, 22, 2.5f, 4, 0.45f, {EffectShape::Ring, Color::Bytes(170, 60, 200), 110}, {.startScale = 0.4f, .rule = R::Growing}},
    {24, "BoomerangOffline", "StartBoomerang", "SkillsPrefabsOffline/Boomerang", {.atk = 1.4f}, 1, Spinning, 14, 5, 1, 0.28f, {EffectShape::WaveArc, Color::Bytes(190, 130, 70), 64}, {.rule = R::Returning}},
    // Spins by its speed in its own flight.
    {60, "SpikedTrap", "StartTrap", "SkillsPrefabsOffline/SpikedTrap", {.atk = 2}, 1, Kept, 0, 4, 1, 0.3f, {EffectShape::Ring, Color::Bytes(150, 150, 150), 64}, {.rule = R::Lying}},
    // With a side effect.
    {69, "SharePain", "StartSharePain", "SkillsPrefabsOffline/SharePain", {.mag = 2}, 2, Turned, 0, 4.5f, 3, 0.3f, {EffectShape::Orb, Color::Bytes(200, 40, 90), 72}, {.rule = R::SelfWound}},
    // Its life is its 15 armings, not its `Duration`.
    {31, "DrainingBallOffline", "StartDrainingball", "SkillsPrefabsOffline/DrainingBall", {.atk = 0.5f}, 2, Spinning, 4, 2.5f, 5, 0.35f, {EffectShape::Ring, Color::Bytes(120, 40, 160), 80}, {.rule = R::Draining}},
    // Flies 1.2 s before it forks into two of its kind 1.
    {25, "ForkedBoltOffline", "StartForkedBolt", "SkillsPrefabsOffline/ForkedBolt", {.mag = 1.3f}, 2, Turned, 0, 5, 1, 0.25f, {EffectShape::Bolt, Color::Bytes(150, 200, 255), 80}, {.rule = R::Forking}},
    {25, "MiniBoltOffline", "StartBolt", "SkillsPrefabsOffline/MiniForkedBolt", {}, 2, Kept, 0, 5, 1, 0.18f, {EffectShape::Bolt, Color::Bytes(180, 220, 255), 48}, {.rule = R::Small}, 1},
    // The raid boss's tomb, its damage from the boss's Mag.
    {109, "MarineTomb", "StartMarineTomb", "SkillsBossPrefabs/MarineTomb", {.mag = 3.35f}, 2, Turned, 0, 4.5f, 4, 0.45f, {EffectShape::Orb, Color::Bytes(40, 110, 200), 100}, {.rule = R::Clearing}},
};
// clang-format on
}  // namespace rows

template <int Id, int N = 0>
using Shot = ShotKit<rows::kShots, Id, N>;

}  // namespace skirmish::shots
