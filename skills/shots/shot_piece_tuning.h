// The template values of the volley pieces: speed, lifetime, hit radius and look, one row per
// object template under "SkillsPrefabsOffline/".
#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "skills/shots/pieces_with_own_motion.h"
#include "skills/shots/shot_art.h"
#include "skills/shots/shot_pieces.h"

namespace skirmish::shots::tuning {

// One row of `kPieces`, holding what may differ between templates that share a class: "Weapon",
// "Weapon2" and "Weapon3" all carry `Weapon` but have their own shape, colour and size. The rules
// of the class itself, such as damage type and spin, are in its row in `shot_pieces.h`. The table
// fills these fields by position, so a new field belongs at the end or every row must change with
// it; `spd` and `Duration` swapped as 5 and 3 would still compile.
struct PieceLook {
  // Need not match the class name: "Echo" carries `ScreamOffline`. The `kin` of the ghost, the
  // ghoul and the seeking arrow is this name followed by "(Clone)", so renaming one of those
  // templates means changing its `kin` too, or pieces of one kind would end each other on touch.
  std::string_view name;  // the template's name under "SkillsPrefabsOffline/"
  // A pointer to `AddPiece` or `AddHoming` for one class; both have the same signature, so one
  // table can hold both sorts. The choice also settles the physics layer: `AddPiece` moves the
  // root to `kPieceLayer` unless the class names a `kin`, while `AddHoming` leaves the layer
  // alone, since homing pieces must meet other effects to end on them.
  PieceAdder add;         // the piece class the template carries
  // For a seeking piece the same number also limits its turning, in degrees per second:
  // "ArrowTeledirected" at 5 moves up to 5 units and turns up to 5 degrees each second.
  float spd;              // units per second (a homing piece's `speed`)
  // Together with `spd` this bounds the reach of a seeking piece: "RayLaser" at 6 for 4 seconds
  // covers at most 24 units. Whole seconds only, as the pieces store it as an int. `AddHoming`
  // ignores the value.
  int Duration;           // seconds; 0 for a homing piece, which has none
  // Independent of the picture, so changing `size` does not change what the piece hits. "Needle"
  // has a circle 0.2 units across (twice 0.1) under a picture of size 0.52.
  float radius;           // of the trigger circle, in units
  // Only the picture; behaviour comes from `add`. "RottenThing3" is drawn as a ghost but flies as
  // a plain piece and does not chase.
  art::PieceShape shape;
  // Can be the only thing that tells two templates apart on screen: "Dagger" and "CrimsonDagger"
  // have the same shape, size, speed, lifetime and radius.
  engine::Color colour;
  // Divide by 100 to compare it with `radius`: 72 is 0.72 units.
  int size;  // pixels at 100 per unit
};

using art::PieceShape;
// clang-format off
inline constexpr PieceLook kPieces[] = {
    // name            class                           spd   Duration radius shape   colour         size
    {"Shuriken", &AddPiece<ShurikenOffline>, 5, 3, 0.2f, PieceShape::Shuriken, engine::Color::Bytes(190, 200, 215), 52},
    {"Dagger", &AddPiece<DaggerOffline>, 5.5f, 3, 0.18f, PieceShape::Dagger, engine::Color::Bytes(150, 90, 200), 72},
    {"Arrow", &AddPiece<ArrowOffline>, 6, 3, 0.16f, PieceShape::Arrow, engine::Color::Bytes(90, 170, 90), 84},
    {"Roar", &AddPiece<RoarOffline>, 4.5f, 2, 0.3f, PieceShape::Wave, engine::Color::Bytes(235, 120, 60), 72},
    {"Flame", &AddPiece<FlameOffline>, 4.5f, 3, 0.22f, PieceShape::Flame, engine::Color::Bytes(255, 165, 50), 64},
    {"Ghost", &AddHoming<GhostOffline>, 2.5f, 0, 0.24f, PieceShape::Ghost, engine::Color::Bytes(170, 230, 220), 52},
    {"Ghoul", &AddHoming<GhoulOffline>, 2, 0, 0.28f, PieceShape::Ghoul, engine::Color::Bytes(120, 150, 90), 60},
    {"Rock", &AddPiece<RockOffline>, 4.5f, 3, 0.25f, PieceShape::Rock, engine::Color::Bytes(140, 120, 100), 52},
    {"Weapon", &AddPiece<Weapon>, 5, 3, 0.22f, PieceShape::Dagger, engine::Color::Bytes(200, 160, 60), 70},
    {"Weapon2", &AddPiece<Weapon>, 5, 3, 0.22f, PieceShape::Hammer, engine::Color::Bytes(120, 140, 200), 64},
    {"Weapon3", &AddPiece<Weapon>, 5, 3, 0.22f, PieceShape::Chakram, engine::Color::Bytes(200, 80, 80), 48},
    {"IceShard", &AddPiece<IceShardOffline>, 5, 3, 0.18f, PieceShape::Shard, engine::Color::Bytes(150, 220, 255), 64},
    {"Needle", &AddPiece<Needle>, 7, 3, 0.1f, PieceShape::Arrow, engine::Color::Bytes(210, 210, 200), 52},
    {"SwordLight", &AddPiece<SwordlightOffline>, 5, 3, 0.2f, PieceShape::Dagger, engine::Color::Bytes(255, 240, 150), 80},
    {"Nitrofire", &AddPiece<Nitrofire>, 5, 3, 0.24f, PieceShape::Flame, engine::Color::Bytes(90, 200, 255), 64},
    {"Superchakram", &AddPiece<Superchakram>, 6, 3, 0.2f, PieceShape::Chakram, engine::Color::Bytes(230, 200, 90), 44},
    {"TiamatFlame", &AddPiece<TiamatFlame>, 5, 2, 0.22f, PieceShape::Flame, engine::Color::Bytes(240, 70, 40), 56},
    {"HammerLight", &AddPiece<HammerLight>, 4.5f, 3, 0.26f, PieceShape::Hammer, engine::Color::Bytes(255, 230, 140), 64},
    {"Dart", &AddPiece<DartOffline>, 6.5f, 3, 0.12f, PieceShape::Arrow, engine::Color::Bytes(120, 200, 120), 56},
    {"DeathSoul", &AddPiece<DeathSoul>, 5, 3, 0.2f, PieceShape::Ghost, engine::Color::Bytes(120, 60, 150), 44},
    {"DancingSword", &AddPiece<DancingSword>, 4.5f, 3, 0.24f, PieceShape::Dagger, engine::Color::Bytes(170, 210, 255), 76},
    {"ArrowAlluvium", &AddPiece<ArrowAlluvium>, 6, 3, 0.16f, PieceShape::Arrow, engine::Color::Bytes(80, 140, 230), 84},
    {"SharpedAir", &AddPiece<SharpedAirOffline>, 5.5f, 3, 0.26f, PieceShape::Wave, engine::Color::Bytes(220, 240, 245), 70},
    {"Rune1", &AddPiece<RuneOffline>, 4.5f, 3, 0.2f, PieceShape::Orb, engine::Color::Bytes(255, 215, 90), 40},
    {"Rune2", &AddPiece<RuneOffline>, 4.5f, 3, 0.2f, PieceShape::Orb, engine::Color::Bytes(255, 180, 90), 40},
    {"Rune3", &AddPiece<RuneOffline>, 4.5f, 3, 0.2f, PieceShape::Orb, engine::Color::Bytes(240, 240, 140), 40},
    {"Rune4", &AddPiece<RuneOffline>, 4.5f, 3, 0.2f, PieceShape::Orb, engine::Color::Bytes(255, 200, 150), 40},
    {"Rune5", &AddPiece<RuneOffline>, 4.5f, 3, 0.2f, PieceShape::Orb, engine::Color::Bytes(255, 255, 200), 44},
    {"Rouken", &AddPiece<Rouken>, 5.5f, 3, 0.2f, PieceShape::Shuriken, engine::Color::Bytes(210, 60, 60), 50},
    {"Chakram", &AddPiece<Chakram>, 5, 3, 0.22f, PieceShape::Chakram, engine::Color::Bytes(230, 170, 60), 48},
    {"ArrowTeledirected", &AddPiece<ArrowTeledirected>, 5, 5, 0.16f, PieceShape::Arrow, engine::Color::Bytes(230, 120, 200), 84},
    {"RayLaser", &AddPiece<RayLaser>, 6, 4, 0.16f, PieceShape::Bolt, engine::Color::Bytes(255, 80, 120), 64},
    {"RottenThing", &AddPiece<RottenThingOffline>, 4, 3, 0.22f, PieceShape::Rock, engine::Color::Bytes(110, 150, 60), 44},
    {"RottenThing2", &AddPiece<RottenThingOffline>, 4, 3, 0.22f, PieceShape::Orb, engine::Color::Bytes(140, 170, 50), 40},
    {"RottenThing3", &AddPiece<RottenThingOffline>, 4, 3, 0.22f, PieceShape::Ghost, engine::Color::Bytes(100, 130, 70), 40},
    {"CrimsonDagger", &AddPiece<CrimsonDagger>, 5.5f, 3, 0.18f, PieceShape::Dagger, engine::Color::Bytes(200, 30, 50), 72},
    {"Echo", &AddPiece<ScreamOffline>, 4.5f, 1, 0.3f, PieceShape::Wave, engine::Color::Bytes(200, 120, 255), 76},
    {"EchoDivided", &AddPiece<DividedScreamOffline>, 4.5f, 2, 0.22f, PieceShape::Wave, engine::Color::Bytes(220, 160, 255), 56},
    {"HalfmoonBlade", &AddPiece<HalfmoonOffline>, 4.5f, 3, 0.26f, PieceShape::Wave, engine::Color::Bytes(200, 220, 255), 64},
    {"CurvedBlade", &AddPiece<CurvedBladeOffline>, 4.5f, 3, 0.22f, PieceShape::Shard, engine::Color::Bytes(190, 200, 230), 60},
    {"BubbleToxic", &AddPiece<BubbleToxic>, 3, 4, 0.3f, PieceShape::Orb, engine::Color::Bytes(120, 220, 80), 64},
    {"Blood", &AddPiece<BloodOffline>, 5, 4, 0.18f, PieceShape::Flame, engine::Color::Bytes(190, 20, 40), 44},
    // A side beam flies 2 slower, so the beam's speed stays well above 2.
    {"Beam", &AddPiece<Beam>, 6, 3, 0.2f, PieceShape::Bolt, engine::Color::Bytes(255, 250, 190), 72},
    {"Horn", &AddPiece<Horn>, 5, 3, 0.18f, PieceShape::Shard, engine::Color::Bytes(235, 225, 200), 56},
    {"Thunderbird", &AddPiece<Thunderbird>, 6, 2, 0.2f, PieceShape::Bolt, engine::Color::Bytes(150, 200, 255), 56},
};
// clang-format on

// The sprite paths of the pieces' looks.
inline constexpr std::string_view kPieceSpritePrefix = "Effects/Pieces/";

}  // namespace skirmish::shots::tuning
