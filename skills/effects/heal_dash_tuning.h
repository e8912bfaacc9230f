// The heals and the dashes, one row each. A heal heals its caster at once by a share of one stat
// and holds it still for a while; a dash speeds its caster up for a fraction of a second. A new
// member is a new row.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace skirmish::effects::tuning {

struct HealRow {
  int id;
  std::string_view behaviourClass, startMethod,
      templateName;       // template under "SkillsPrefabsOffline/"
  bool magic;             // heals by a share of Mag (else of Atk)
  float localMultiplier;  // when the local fighter casts it
  float opponentMultiplier;
  float rootTime;        // seconds the caster is held still
  engine::Color colour;  // of its drops and ring (the children it fades)
};

struct DashRow {
  int id;
  std::string_view behaviourClass, startMethod, templateName;
  float amount;     // added to the caster's `spd` for `time`
  float time;       // seconds
  float lifetime;   // seconds its object lasts (the after-image's); 0: ends with the dash
  bool afterImage;  // left where the dash began, fading by 0.1 a frame
  engine::Color colour;
};

// clang-format off
inline constexpr HealRow kHeals[] = {
    // id  class                  entry                template          magic local opp  root
    {90, "SacredWater",         "StartRejuvenation", "SacredWater",    true,  0.4f, 0.3f, 1.5f,
         engine::Color::Bytes(120, 200, 255)},
    {95, "UltralifePotion",     "StartPotion",       "UltralifePotion", false, 0.45f, 0.45f, 2,
         engine::Color::Bytes(250, 110, 150)},
    {63, "RejuvenationOffline", "StartRejuvenation", "Rejuvenation",   true,  0.3f, 0.3f, 3,
         engine::Color::Bytes(120, 240, 130)},
};

inline constexpr DashRow kDashes[] = {
    // id  class          entry               template       amount time  lifetime image
    {20, "DashOffline", "StartDash",        "Dash",        5,     0.5f,  0,       false,
         engine::Color::Bytes(230, 235, 255)},
    {56, "ShadowyStep", "StartShadowyStep", "ShadowyStep", 6,     0.65f, 4,       true,
         engine::Color::Bytes(90, 60, 140)},
};
// clang-format on

// A heal's children lose this much opacity a frame; the after-image loses `kImageFade`.
inline constexpr float kHealFade = 0.01f;
inline constexpr float kImageFade = 0.1f;
// How many drops circle a heal's fighter (its children), and how far out.
inline constexpr int kHealDrops = 6;
inline constexpr float kHealDropRing = 0.45f;

}  // namespace skirmish::effects::tuning
