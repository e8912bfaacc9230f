// The four gathering scenes as rows of one kit: what differs between the Mine, the Sea, Space and
// the Forest (names, the place's level digit, the material object's picture and motion).
#pragma once

#include <array>
#include <string_view>

#include "engine/math/vec.h"
#include "engine/render/sprite.h"
#include "profile/material_catalogue.h"
#include "profile/place_levels.h"

namespace skirmish::places {

enum class Motion {
  None,      // lies where it appeared until picked
  ToTarget,  // travels from one of "Positions" 0..4 to one of 5..9, and escapes there
  Fall,      // falls from one of "Positions" 0..4 and rests at the floor
};

struct GatheringRow {
  std::string_view scene;         // "Mine" ..
  profile::Place place;           // its level digit in `PlaceLevels`
  profile::GatheringPlace finds;  // the catalogue's column
  std::string_view spawnerName;   // "MineBackground" ..
  std::string_view picture;       // "Places/rock1" ..
  Motion motion;
  float speed;  // world units a second
  engine::Color background;
};

// World units: the view is 7.5 x 10 about the camera; the Mine's camera pans over a wider floor.
inline constexpr float kFloorY = -3.3f;  // a falling present rests at or below this height
inline constexpr float kPickSize = 1.2f;

inline constexpr std::array<GatheringRow, 4> kGatheringRows = {{
    {"Mine", profile::Place::Mine, profile::GatheringPlace::Mine, "MineBackground", "Places/rock1",
     Motion::None, 0, engine::Color::Bytes(54, 44, 40)},
    {"Sea", profile::Place::Sea, profile::GatheringPlace::Sea, "SeaBackground", "Places/shadowFish",
     Motion::ToTarget, 1.2f, engine::Color::Bytes(30, 84, 130)},
    {"Space", profile::Place::Space, profile::GatheringPlace::Space, "SpaceBackground",
     "Places/ovni", Motion::ToTarget, 1.6f, engine::Color::Bytes(12, 12, 34)},
    {"Forest", profile::Place::Forest, profile::GatheringPlace::Forest, "ForestBackground",
     "Places/Present", Motion::Fall, 1.5f, engine::Color::Bytes(34, 70, 40)},
}};

const GatheringRow* GatheringRowOf(std::string_view scene);

}  // namespace skirmish::places
