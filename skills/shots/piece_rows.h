// The volley pieces, one row each, keyed by the skill whose volley makes them (the raid boss's
// too): names, damage type, their templates' values and looks, and what a few do beyond the rest.
// `Piece<Id>` is the row's class. A new piece is its row; one that moves or hits its own way names
// its rule there, and the rule's policy is written once (`piece_motions.h`).
#pragma once

#include "skills/shots/piece_kit.h"
#include "skills/shots/piece_motions.h"

namespace skirmish::shots {

namespace rows {
using art::PieceShape;
using engine::Color;
using P = PieceRule;

// The further templates of the pieces that have more than one.
// clang-format off
inline constexpr PieceLook kWeapons[] = {
    {"SkillsPrefabsOffline/Weapon2", 5, 3, 0.22f, PieceShape::Hammer, Color::Bytes(120, 140, 200), 64},
    {"SkillsPrefabsOffline/Weapon3", 5, 3, 0.22f, PieceShape::Chakram, Color::Bytes(200, 80, 80), 48}};
// Further looks for piece 71, whose own row holds the first one, "Rune1"; the row takes these in
// through .more, so the array has to stand above the table. The values run in the order of a row's
// braces: template, spd, Duration, radius, shape, colour, size. All four keep Rune1's speed 4.5,
// lifetime 3, radius 0.2 and orb shape, and differ from it in colour, the last also in size, 44
// against 40. A change to how runes fly therefore has to be made here and in row 71 alike, or
// runes of one kind would move or reach differently from the others.
inline constexpr PieceLook kRunes[] = {
    {"SkillsPrefabsOffline/Rune2", 4.5f, 3, 0.2f, PieceShape::Orb, Color::Bytes(255, 180, 90), 40},
    {"SkillsPrefabsOffline/Rune3", 4.5f, 3, 0.2f, PieceShape::Orb, Color::Bytes(240, 240, 140), 40},
    {"SkillsPrefabsOffline/Rune4", 4.5f, 3, 0.2f, PieceShape::Orb, Color::Bytes(255, 200, 150), 40},
    {"SkillsPrefabsOffline/Rune5", 4.5f, 3, 0.2f, PieceShape::Orb, Color::Bytes(255, 255, 200), 44}};
// Further looks for piece 33, beside the "RottenThing" template in its own row. Speed 4, lifetime
// 3 and radius 0.22 repeat that row's values, so the three differ only in what is drawn: a rock of
// size 44 there, an orb and a ghost of size 40 here. Names, damage type and the spin of 24 are
// given once in the row, and an entry here carries none of them. The template strings must match
// the prefab paths exactly, since pieces are instantiated by path.
inline constexpr PieceLook kRottenThings[] = {
    {"SkillsPrefabsOffline/RottenThing2", 4, 3, 0.22f, PieceShape::Orb, Color::Bytes(140, 170, 50), 40},
    {"SkillsPrefabsOffline/RottenThing3", 4, 3, 0.22f, PieceShape::Ghost, Color::Bytes(100, 130, 70), 40}};

// An id is a skill number, not a position, and the rows are not sorted by it. Two rows share id
// 66, so the half ends in 1 to be told from the scream; another second row for one id needs such a
// number too. Speed is in units a second whatever the direction's length: a side beam at 6 - 2 = 4
// takes two steps a frame and covers 8, against the middle beam's 6. Spin is in degrees a frame,
// 28 for the halfmoon. Where .kin is set it is the template's last name plus "(Clone)", so
// renaming such a template means changing both.
inline constexpr PieceRow kPieces[] = {
    // id, class, entry, lifetime, type, {template, spd, Duration, radius, shape, colour, size}, extra
    {1, "ShurikenOffline", "StartShuriken", "CastShuriken", 1, {"SkillsPrefabsOffline/Shuriken", 5, 3, 0.2f, PieceShape::Shuriken, Color::Bytes(190, 200, 215), 52}, {.spin = 64}},
    {3, "DaggerOffline", "StartDagger", "CastDagger", 1, {"SkillsPrefabsOffline/Dagger", 5.5f, 3, 0.18f, PieceShape::Dagger, Color::Bytes(150, 90, 200), 72}},
    {4, "ArrowOffline", "StartArrow", "CastArrow", 1, {"SkillsPrefabsOffline/Arrow", 6, 3, 0.16f, PieceShape::Arrow, Color::Bytes(90, 170, 90), 84}},
    {12, "RoarOffline", "StartRoar", "CastRoar", 1, {"SkillsPrefabsOffline/Roar", 4.5f, 2, 0.3f, PieceShape::Wave, Color::Bytes(235, 120, 60), 72}},
    {18, "FlameOffline", "StartFlame", "CastFlame", 2, {"SkillsPrefabsOffline/Flame", 4.5f, 3, 0.22f, PieceShape::Flame, Color::Bytes(255, 165, 50), 64}},
    {15, "GhostOffline", "StartGhost", "", 2, {"SkillsPrefabsOffline/Ghost", 2.5f, 0, 0.24f, PieceShape::Ghost, Color::Bytes(170, 230, 220), 52}, {.kin = "Ghost(Clone)", .rule = P::Homing}},
    {68, "GhoulOffline", "StartGhoul", "", 2, {"SkillsPrefabsOffline/Ghoul", 2, 0, 0.28f, PieceShape::Ghoul, Color::Bytes(120, 150, 90), 60}, {.kin = "Ghoul(Clone)", .turnsForOpponent = true, .rule = P::Homing}},
    {45, "RockOffline", "StartRock", "CastRock", 2, {"SkillsPrefabsOffline/Rock", 4.5f, 3, 0.25f, PieceShape::Rock, Color::Bytes(140, 120, 100), 52}, {.spin = 24}},
    {46, "Weapon", "StartWeapon", "CastWeapon", 1, {"SkillsPrefabsOffline/Weapon", 5, 3, 0.22f, PieceShape::Dagger, Color::Bytes(200, 160, 60), 70}, {.spin = 24, .more = kWeapons}},
    {26, "IceShardOffline", "StartIce", "CastIce", 2, {"SkillsPrefabsOffline/IceShard", 5, 3, 0.18f, PieceShape::Shard, Color::Bytes(150, 220, 255), 64}},
    {38, "Needle", "StartNeedle", "CastNeedle", 1, {"SkillsPrefabsOffline/Needle", 7, 3, 0.1f, PieceShape::Arrow, Color::Bytes(210, 210, 200), 52}},
    {34, "SwordlightOffline", "StartLightSword", "CastLightSword", 1, {"SkillsPrefabsOffline/SwordLight", 5, 3, 0.2f, PieceShape::Dagger, Color::Bytes(255, 240, 150), 80}},
    {98, "Nitrofire", "StartNitrofire", "CastTwinBlade", 2, {"SkillsPrefabsOffline/Nitrofire", 5, 3, 0.24f, PieceShape::Flame, Color::Bytes(90, 200, 255), 64}},
    {93, "Superchakram", "StartSuperchakram", "CastBird", 1, {"SkillsPrefabsOffline/Superchakram", 6, 3, 0.2f, PieceShape::Chakram, Color::Bytes(230, 200, 90), 44}},
    {61, "TiamatFlame", "StartTiamatFlame", "CastFlame", 2, {"SkillsPrefabsOffline/TiamatFlame", 5, 2, 0.22f, PieceShape::Flame, Color::Bytes(240, 70, 40), 56}},
    {70, "HammerLight", "StartHammer", "CastHammer", 3, {"SkillsPrefabsOffline/HammerLight", 4.5f, 3, 0.26f, PieceShape::Hammer, Color::Bytes(255, 230, 140), 64}},
    {19, "DartOffline", "StartDart", "CastDart", 1, {"SkillsPrefabsOffline/Dart", 6.5f, 3, 0.12f, PieceShape::Arrow, Color::Bytes(120, 200, 120), 56}},
    {104, "DeathSoul", "StartDeathSoul", "CastFlame", 2, {"SkillsPrefabsOffline/DeathSoul", 5, 3, 0.2f, PieceShape::Ghost, Color::Bytes(120, 60, 150), 44}},
    {82, "DancingSword", "StartDancing", "CastChakram", 1, {"SkillsPrefabsOffline/DancingSword", 4.5f, 3, 0.24f, PieceShape::Dagger, Color::Bytes(170, 210, 255), 76}, {.spin = 18}},
    {40, "ArrowAlluvium", "StartArrowAlluvium", "CastArrow", 1, {"SkillsPrefabsOffline/ArrowAlluvium", 6, 3, 0.16f, PieceShape::Arrow, Color::Bytes(80, 140, 230), 84}},
    {30, "SharpedAirOffline", "StartAir", "CastFlame", 0, {"SkillsPrefabsOffline/SharpedAir", 5.5f, 3, 0.26f, PieceShape::Wave, Color::Bytes(220, 240, 245), 70}},
    {71, "RuneOffline", "StartRune", "CastRune", 1, {"SkillsPrefabsOffline/Rune1", 4.5f, 3, 0.2f, PieceShape::Orb, Color::Bytes(255, 215, 90), 40}, {.more = kRunes}},
    {94, "Rouken", "StartRouken", "CastArrow", 1, {"SkillsPrefabsOffline/Rouken", 5.5f, 3, 0.2f, PieceShape::Shuriken, Color::Bytes(210, 60, 60), 50}, {.spin = 48}},
    {73, "Chakram", "StartChakram", "CastChakram", 1, {"SkillsPrefabsOffline/Chakram", 5, 3, 0.22f, PieceShape::Chakram, Color::Bytes(230, 170, 60), 48}, {.spin = 64}},
    {96, "ArrowTeledirected", "StartArrowTeledirected", "CastArrow", 1, {"SkillsPrefabsOffline/ArrowTeledirected", 5, 5, 0.16f, PieceShape::Arrow, Color::Bytes(230, 120, 200), 84}, {.kin = "ArrowTeledirected(Clone)", .rule = P::Seeking}},
    {97, "RayLaser", "StartRayLaser", "CastArrow", 2, {"SkillsPrefabsOffline/RayLaser", 6, 4, 0.16f, PieceShape::Bolt, Color::Bytes(255, 80, 120), 64}, {.rule = P::Seeking}},
    {33, "RottenThingOffline", "StartRot", "CastRot", 2, {"SkillsPrefabsOffline/RottenThing", 4, 3, 0.22f, PieceShape::Rock, Color::Bytes(110, 150, 60), 44}, {.spin = 24, .more = kRottenThings}},
    // Works out its own damage: 1.75 x its caster's attack, as true damage.
    {92, "CrimsonDagger", "StartCrimson", "CastFlame", 0, {"SkillsPrefabsOffline/CrimsonDagger", 5.5f, 3, 0.18f, PieceShape::Dagger, Color::Bytes(200, 30, 50), 72}, {.ownAtk = 1.75f}},
    {66, "ScreamOffline", "StartScream", "CastEcho", 1, {"SkillsPrefabsOffline/Echo", 4.5f, 1, 0.3f, PieceShape::Wave, Color::Bytes(200, 120, 255), 76}, {.rule = P::Splitting}},
    {66, "DividedScreamOffline", "StartDividedScream", "CastEcho", 1, {"SkillsPrefabsOffline/EchoDivided", 4.5f, 2, 0.22f, PieceShape::Wave, Color::Bytes(220, 160, 255), 56}, {.rule = P::Half}, 1},
    {75, "HalfmoonOffline", "StartHalfmoon", "CastTwinBlade", 1, {"SkillsPrefabsOffline/HalfmoonBlade", 4.5f, 3, 0.26f, PieceShape::Wave, Color::Bytes(200, 220, 255), 64}, {.spin = 28, .rule = P::Bouncing}},
    {21, "CurvedBladeOffline", "StartTwinBlade", "CastTwinBlade", 1, {"SkillsPrefabsOffline/CurvedBlade", 4.5f, 3, 0.22f, PieceShape::Shard, Color::Bytes(190, 200, 230), 60}, {.spin = 16, .rule = P::Curving}},
    {103, "BubbleToxic", "StartBubble", "CastFlame", 2, {"SkillsPrefabsOffline/BubbleToxic", 3, 4, 0.3f, PieceShape::Orb, Color::Bytes(120, 220, 80), 64}, {.rule = P::Pulsing}},
    {51, "BloodOffline", "StartBlood", "CastBlood", 2, {"SkillsPrefabsOffline/Blood", 5, 4, 0.18f, PieceShape::Flame, Color::Bytes(190, 20, 40), 44}, {.reversed = true}},
    // A side beam flies 2 slower, so the beam's speed stays well above 2.
    {53, "Beam", "StartBeam", "CastBeam", 2, {"SkillsPrefabsOffline/Beam", 6, 3, 0.2f, PieceShape::Bolt, Color::Bytes(255, 250, 190), 72}, {.rule = P::Bending}},
    {76, "Horn", "StartHorn", "CastDagger", 1, {"SkillsPrefabsOffline/Horn", 5, 3, 0.18f, PieceShape::Shard, Color::Bytes(235, 225, 200), 56}},
    {55, "Thunderbird", "StartBird", "CastBird", 1, {"SkillsPrefabsOffline/Thunderbird", 6, 2, 0.2f, PieceShape::Bolt, Color::Bytes(150, 200, 255), 56}},
    // The raid boss's: its flames, its pulsing bubble (the toxic bubble's rule under its own
    // class) and its shards, which clear the attack objects they touch.
    {110, "LeviathanFlame", "StartLeviathanFlame", "CastFlame", 2, {"SkillsBossPrefabs/LeviathanFlame", 6, 3, 0.18f, PieceShape::Wave, Color::Bytes(60, 220, 210), 44}},
    {111, "LeviathanBubble", "StartBubble", "CastFlame", 2, {"SkillsBossPrefabs/LeviathanBubble", 3, 5, 0.32f, PieceShape::Ring, Color::Bytes(90, 160, 255), 64}, {.rule = P::Pulsing}},
    {112, "IceShardHell", "StartIceShardHell", "CastIce", 2, {"SkillsBossPrefabs/IceShardHell", 7, 3, 0.22f, PieceShape::Shard, Color::Bytes(190, 235, 255), 70}, {.rule = P::Clearing}},
};
// clang-format on
}  // namespace rows

// N tells apart rows that share an id: Piece<66> is the scream and Piece<66, 1> its half, while an
// id with one row leaves N at 0. The table itself is a template argument, so it must stay inline
// constexpr: being inline gives it one identity across the program, and Piece<53> then names the
// same type in every source file that includes this header. Without inline each file would have
// its own table and its own types, and a component made in one would not be found by type from
// another. Rows that share a rule still give separate classes, so a search for Piece<103> does not
// find Piece<111>.
template <int Id, int N = 0>
using Piece = PieceKit<rows::kPieces, Id, N>;

}  // namespace skirmish::shots
