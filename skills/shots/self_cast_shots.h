// The self-cast shots made from rows: each flies straight along the arena, hurts once and ends
// after its hit or its lifetime. A new member is one row here plus its alias; `RegisterShots`
// registers every row.
#pragma once

#include "skills/shots/shot_kit.h"

namespace skirmish::shots {

namespace rows {
using engine::Color;
using engine::art::EffectShape;
constexpr Motion Turned = Motion::Turned;
constexpr Motion Kept = Motion::Kept;
constexpr Motion Spinning = Motion::Spinning;

// The murder is a fixed blow, whatever the caster's stats. The spike and the dart are fired by
// companions, which start them by their names from where they stand.
// clang-format off
inline constexpr ShotRow kSelfCast[] = {
    // class, start method, template, damage, type, motion, spin, spd, Duration, radius, look
    {"FireballOffline", "StartFireball", "Fireball", {.mag = 1.6f}, 2, Turned, 0, 4.5f, 3, 0.28f, {EffectShape::Orb, Color::Bytes(255, 120, 30), 64}},
    {"FlyerJavelinOffline", "StartJavelin", "FlyerJavelin", {.atk = 1.7f}, 1, Turned, 0, 6, 3, 0.22f, {EffectShape::Arrow, Color::Bytes(200, 200, 210), 96}},
    {"FierceAttackOffline", "StartFierce", "FierceAttack", {.atk = 1.6f}, 1, Turned, 0, 5, 3, 0.3f, {EffectShape::WaveArc, Color::Bytes(240, 70, 60), 80}},
    {"EvilSoulOffline", "StartEvilSoul", "EvilSoul", {.mag = 1.8f}, 2, Turned, 0, 2.5f, 3, 0.28f, {EffectShape::Orb, Color::Bytes(150, 60, 220), 64}, {.gain = 4}},
    {"SentenceOffline", "StartSentence", "Sentence", {.atk = 1.8f, .mag = 1.6f}, 3, Turned, 0, 4.5f, 3, 0.3f, {EffectShape::Shard, Color::Bytes(250, 230, 120), 96}},
    {"GiantPunch", "StartPunch", "GiantPunch", {.atk = 1.2f}, 1, Turned, 0, 4, 3, 0.35f, {EffectShape::Orb, Color::Bytes(230, 170, 110), 80}},
    {"GoldenSunOffline", "StartSun", "GoldenSun", {.mag = 1.2f}, 2, Kept, 0, 4, 3, 0.35f, {EffectShape::Ring, Color::Bytes(255, 210, 60), 80}, {.flipOnFarSide = true}},
    {"FaceOfFear", "StartFear", "FaceOfFear", {.mag = 1.85f}, 2, Turned, 0, 4.5f, 3, 0.3f, {EffectShape::Orb, Color::Bytes(90, 220, 140), 72}},
    {"Firedraco", "StartFiredraco", "Fireballdraco", {.mag = 0.4f}, 2, Turned, 0, 4.5f, 3, 0.2f, {EffectShape::Orb, Color::Bytes(255, 150, 40), 44}},
    {"Ram", "StartRam", "Ram", {.atk = 0.6f}, 1, Turned, 0, 4, 3, 0.25f, {EffectShape::WaveArc, Color::Bytes(200, 180, 150), 60}},
    {"SpikeOffline", "StartSpike", "Spike", {.atk = 0.4f}, 1, Turned, 0, 5, 3, 0.2f, {EffectShape::Shard, Color::Bytes(170, 140, 100), 50}},
    {"MagicDartOffline", "StartMagicDart", "MagicDart", {.mag = 0.3f}, 2, Turned, 0, 5.5f, 3, 0.18f, {EffectShape::Arrow, Color::Bytes(230, 140, 255), 56}},
    {"ThrowingAxeOffline", "StartAxe", "ThrowingAxe", {.atk = 1.4f}, 1, Spinning, 12, 5, 3, 0.25f, {EffectShape::Shard, Color::Bytes(180, 190, 200), 60}},
    {"ShotlightOffline", "StartShotLight", "Shotlight", {.atk = 1.2f, .mag = 1.2f}, 3, Kept, 0, 6, 3, 0.25f, {EffectShape::Bolt, Color::Bytes(255, 250, 170), 80}},
    {"Murder", "StartMurder", "Murder", {.fixed = 125}, 0, Turned, 0, 5, 3, 0.25f, {EffectShape::Shard, Color::Bytes(160, 20, 30), 80}},
    {"IvoryTrident", "StartTrident", "IvoryTrident", {.atk = 2}, 1, Turned, 0, 5.5f, 3, 0.22f, {EffectShape::Arrow, Color::Bytes(240, 235, 220), 110}},
    {"Supernova", "StartSupernova", "Supernova", {.mag = 1.65f}, 2, Turned, 0, 4, 3, 0.38f, {EffectShape::Orb, Color::Bytes(120, 190, 255), 90}},
    {"Megaxe", "StartMegaxe", "Megaxe", {.atk = 1.85f}, 1, Turned, 0, 4.5f, 3, 0.32f, {EffectShape::WaveArc, Color::Bytes(210, 120, 60), 96}},
    {"TemplarVerdict", "StartTemplar", "VerdictTemplar", {.atk = 1.85f}, 1, Kept, 0, 5, 3, 0.3f, {EffectShape::Bolt, Color::Bytes(255, 220, 120), 90}},
};
// clang-format on
}  // namespace rows

// The classes, each reachable by its row's class name.
template <std::size_t I>
using SelfCast = Shot<rows::kSelfCast, I>;
consteval std::size_t SelfCastRow(std::string_view className) {
  return RowIndex(rows::kSelfCast, className);
}
using FireballOffline = SelfCast<SelfCastRow("FireballOffline")>;
using FlyerJavelinOffline = SelfCast<SelfCastRow("FlyerJavelinOffline")>;
using FierceAttackOffline = SelfCast<SelfCastRow("FierceAttackOffline")>;
using EvilSoulOffline = SelfCast<SelfCastRow("EvilSoulOffline")>;
using SentenceOffline = SelfCast<SelfCastRow("SentenceOffline")>;
using GiantPunch = SelfCast<SelfCastRow("GiantPunch")>;
using GoldenSunOffline = SelfCast<SelfCastRow("GoldenSunOffline")>;
using FaceOfFear = SelfCast<SelfCastRow("FaceOfFear")>;
using Firedraco = SelfCast<SelfCastRow("Firedraco")>;
using Ram = SelfCast<SelfCastRow("Ram")>;
using SpikeOffline = SelfCast<SelfCastRow("SpikeOffline")>;
using MagicDartOffline = SelfCast<SelfCastRow("MagicDartOffline")>;
using ThrowingAxeOffline = SelfCast<SelfCastRow("ThrowingAxeOffline")>;
using ShotlightOffline = SelfCast<SelfCastRow("ShotlightOffline")>;
using Murder = SelfCast<SelfCastRow("Murder")>;
using IvoryTrident = SelfCast<SelfCastRow("IvoryTrident")>;
using Supernova = SelfCast<SelfCastRow("Supernova")>;
using Megaxe = SelfCast<SelfCastRow("Megaxe")>;
using TemplarVerdict = SelfCast<SelfCastRow("TemplarVerdict")>;

}  // namespace skirmish::shots
