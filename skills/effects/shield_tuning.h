// The shields and the turning walls, one row each: how a shield is placed, whether it holds its
// caster, how long it lasts, how it blocks and whether it gives the other fighter its speed back;
// a wall's lifetime and its ring of blocking pieces; and each template's look. A new shield or
// wall is a new row.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace skirmish::effects::tuning {

// How a blocker stops an attack object: the absorbing form stops any number and breaks on one
// on layer 8; the one-block form stops one (none on layer 8) and ends.
enum class Blocking { Absorbing, OneBlock };

struct ShieldRow {
  int id;
  std::string_view behaviourClass, startMethod, routine, templateName;  // routine "": none
  bool follows;    // keeps to its caster each frame (else stays where it was cast)
  bool roots;      // holds its caster still while it lasts
  float lifetime;  // seconds; 0: until its first attack object
  Blocking blocking;
  bool speedReset;  // each attack object gives the other fighter its own speed back
  // Template values.
  float radius;  // of its trigger circle, units
  engine::Color colour;
};

struct WallRow {
  int id;
  std::string_view behaviourClass, startMethod, templateName;
  int time;           // whole seconds
  int pieces;         // blocking pieces evenly round the caster
  float ring;         // their distance from the caster, units
  float pieceRadius;  // of each piece's trigger circle
  engine::Color colour;
};

// The layer whose attack objects break an absorbing shield and pass a one-block one.
inline constexpr int kBreakingLayer = 8;

// clang-format off
inline constexpr ShieldRow kShields[] = {
    // id   class                entry                routine    template
    {62,  "PermafrostOffline",   "StartFrost",        "Fadeout", "Permafrost",
          true,  true,  2, Blocking::Absorbing, false, 0.75f, engine::Color::Bytes(150, 220, 255)},
    {102, "Bastion",             "StartBastion",      "Fadeout", "Bastion",
          true,  true,  4, Blocking::Absorbing, false, 0.85f, engine::Color::Bytes(200, 170, 110)},
    {27,  "MagicShellOffline",   "StartShell",        "Fadeout", "MagicShell",
          true,  false, 1, Blocking::Absorbing, true,  0.7f,  engine::Color::Bytes(140, 120, 255)},
    {35,  "DivineShieldOffline", "StartDivineShield", "",        "DivineShield",
          true,  false, 0, Blocking::OneBlock,  true,  0.7f,  engine::Color::Bytes(255, 225, 120)},
    {84,  "Ultrashield",         "StartUltrashield",  "Fadeout", "Ultrashield",
          false, false, 3, Blocking::Absorbing, false, 1.1f,  engine::Color::Bytes(90, 230, 200)},
    {81,  "Praesidium",          "StartPraesidium",   "Fadeout", "Praesidium",
          false, false, 3, Blocking::Absorbing, false, 1.1f,  engine::Color::Bytes(240, 240, 250)},
};

inline constexpr WallRow kWalls[] = {
    {91, "BladeWall", "StartWall", "BladeWall", 5, 6, 1.1f, 0.22f, engine::Color::Bytes(210, 215, 230)},
    {85, "BoneCage",  "StartCage", "BoneCage",  5, 8, 1.0f, 0.2f,  engine::Color::Bytes(235, 225, 200)},
};
// clang-format on

// A wall turns by 2 x this x the time scale degrees a frame; each piece spins by 2 x `kBoneSpin`.
inline constexpr float kWallSpin = 2;
inline constexpr float kBoneSpin = 12;

}  // namespace skirmish::effects::tuning
