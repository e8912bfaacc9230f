/*
 * Answers lookups by skill id from one compile-time array where the row of id n sits at index n -
 * 1. FindSkill checks the range and does the indexing; the icon, cost and kind lookups go through
 * it and read a single field. Icon and cost stop at the last player id, while FindSkill and the
 * kind lookup also accept the boss ids. Since the index comes from arithmetic and not from a
 * search, a row inserted or moved in the middle shifts the ids after it. Nothing is written at run
 * time, so calls need no order or locking.
 */
#include "battle/skill_table.h"

#include <array>

namespace skirmish::battle {
namespace {

// clang-format off
constexpr std::array<SkillRow, kLastSkillId> kRows = {{
    {1, "SkillsPrefabsOffline/Shurikens", "ShurikensOffline", "StartShuriken", "Skills/Shurikens", 2, SkillKind::Attack},
    {2, "SkillsPrefabsOffline/Atk+", "Attack1Offline", "StartAtk", "Skills/Atk+", 10, SkillKind::Buff},
    {3, "SkillsPrefabsOffline/DaggerRain", "DaggerRainOffline", "StartDaggerRain", "Skills/DaggerRain", 6, SkillKind::Attack},
    {4, "SkillsPrefabsOffline/Multishot", "MultishotOffline", "StartMultishot", "Skills/Multishoot", 4, SkillKind::Attack},
    {5, "SkillsPrefabsOffline/Spd+", "Speed1Offline", "StartSpd", "Skills/Spd+", 10, SkillKind::Buff},
    {6, "SkillsPrefabsOffline/SerratedLance", "SerratedLanceOffline", "StartLance", "Skills/SerratedLance", 5, SkillKind::Attack},
    {7, "SkillsPrefabsOffline/Fireball", "FireballOffline", "StartFireball", "Skills/Fireball", 4, SkillKind::Attack},
    {8, "SkillsPrefabsOffline/Mag+", "Magic1Offline", "StartMag", "Skills/Mag+", 10, SkillKind::Buff},
    {9, "SkillsPrefabsOffline/EggFairy", "EggFairyOffline", "StartFairy", "Skills/EggFairy", 9, SkillKind::Pet},
    {10, "SkillsPrefabsOffline/ThrowingAxe", "ThrowingAxeOffline", "StartAxe", "Skills/ThrowingAxe", 4, SkillKind::Attack},
    {11, "SkillsPrefabsOffline/Def+", "Defense1Offline", "StartDef", "Skills/Def+", 10, SkillKind::Buff},
    {12, "SkillsPrefabsOffline/GutturalRoar", "GutturalRoarOffline", "StartRoar", "Skills/GutturalRoar", 3, SkillKind::Attack},
    {13, "SkillsPrefabsOffline/ToxicPuddleFlask", "ToxicPuddleFlaskOffline", "StartFlask", "Skills/ToxicPuddle", 7, SkillKind::Attack},
    {14, "SkillsPrefabsOffline/Res+", "Resistance1Offline", "StartRes", "Skills/Res+", 10, SkillKind::Buff},
    {15, "SkillsPrefabsOffline/Minighosts", "MinighostsOffline", "StartGhosts", "Skills/Minighosts", 4, SkillKind::Attack},
    {16, "SkillsPrefabsOffline/SacredCross", "SacredCrossOffline", "StartSacredCross", "Skills/SacredCross", 6, SkillKind::Attack},
    {17, "SkillsPrefabsOffline/Con+", "Constitution1Offline", "StartCon", "Skills/Con+", 10, SkillKind::Buff},
    {18, "SkillsPrefabsOffline/PurifierFire", "PurifierFireOffline", "StartPurifier", "Skills/PurifierFire", 4, SkillKind::Attack},
    {19, "SkillsPrefabsOffline/PiercingDarts", "PiercingDartsOffline", "StartDarts", "Skills/PiercingDarts", 3, SkillKind::Attack},
    {20, "SkillsPrefabsOffline/Dash", "DashOffline", "StartDash", "Skills/Dash", 2, SkillKind::Attack},
    {21, "SkillsPrefabsOffline/TwinBlades", "TwinBladesOffline", "StartTwinBlades", "Skills/TwinBlades", 7, SkillKind::Attack},
    {22, "SkillsPrefabsOffline/FlyerJavelin", "FlyerJavelinOffline", "StartJavelin", "Skills/FlyerJavelin", 8, SkillKind::Attack},
    {23, "SkillsPrefabsOffline/Wombat", "WombatOffline", "StartWombat", "Skills/Wombat", 9, SkillKind::Pet},
    {24, "SkillsPrefabsOffline/Boomerang", "BoomerangOffline", "StartBoomerang", "Skills/Boomerang", 6, SkillKind::Attack},
    {25, "SkillsPrefabsOffline/ForkedBolt", "ForkedBoltOffline", "StartForkedBolt", "Skills/ForkedBolt", 8, SkillKind::Attack},
    {26, "SkillsPrefabsOffline/IceStorm", "IceStormOffline", "StartStorm", "Skills/IceStorm", 3, SkillKind::Attack},
    {27, "SkillsPrefabsOffline/MagicShell", "MagicShellOffline", "StartShell", "Skills/MagicShell", 5, SkillKind::Attack},
    {28, "SkillsPrefabsOffline/FierceAttack", "FierceAttackOffline", "StartFierce", "Skills/FierceAttack", 6, SkillKind::Attack},
    {29, "SkillsPrefabsOffline/BattleStomp", "BattleStompOffline", "StartStomp", "Skills/BattleStomp", 3, SkillKind::Attack},
    {30, "SkillsPrefabsOffline/CuttingAir", "CuttingAirOffline", "StartAir", "Skills/CuttingAir", 4, SkillKind::Attack},
    {31, "SkillsPrefabsOffline/DrainingBall", "DrainingBallOffline", "StartDrainingball", "Skills/DrainingBall", 8, SkillKind::Attack},
    {32, "SkillsPrefabsOffline/EvilSoul", "EvilSoulOffline", "StartEvilSoul", "Skills/EvilSoul", 4, SkillKind::Attack},
    {33, "SkillsPrefabsOffline/RottenBreath", "RottenBreathOffline", "StartRotten", "Skills/RottenBreath", 7, SkillKind::Attack},
    {34, "SkillsPrefabsOffline/Penitence", "PenitenceOffline", "StartPenitence", "Skills/Penitence", 5, SkillKind::Attack},
    {35, "SkillsPrefabsOffline/DivineShield", "DivineShieldOffline", "StartDivineShield", "Skills/DivineShield", 8, SkillKind::Attack},
    {36, "SkillsPrefabsOffline/Shotlight", "ShotlightOffline", "StartShotLight", "Skills/Shotlight", 4, SkillKind::Attack},
    {37, "SkillsPrefabsOffline/AcidFlask", "AcidFlaskOffline", "StartFlask", "Skills/Acid", 7, SkillKind::Attack},
    {38, "SkillsPrefabsOffline/NeedleBarrage", "NeedleBarrage", "StartNeedleBarrage", "Skills/NeedleBarrage", 6, SkillKind::Attack},
    {39, "SkillsPrefabsOffline/Atk++", "Attack2Offline", "StartAtk", "Skills/Atk++", 10, SkillKind::Buff},
    {40, "SkillsPrefabsOffline/Alluvium", "AlluviumOffline", "StartAlluvium", "Skills/Alluvium", 4, SkillKind::Attack},
    {41, "SkillsPrefabsOffline/Spd++", "Speed2Offline", "StartSpd", "Skills/Spd++", 10, SkillKind::Buff},
    {42, "SkillsPrefabsOffline/Dracobaby", "DracobabyOffline", "StartDraco", "Skills/Dracobaby", 9, SkillKind::Pet},
    {43, "SkillsPrefabsOffline/CaosVortex", "CaosVortexOffline", "StartVortex", "Skills/CaosVortex", 7, SkillKind::Attack},
    {44, "SkillsPrefabsOffline/Mag++", "Magic2Offline", "StartMag", "Skills/Mag++", 10, SkillKind::Buff},
    {45, "SkillsPrefabsOffline/Avalanche", "AvalancheOffline", "StartAvalanche", "Skills/Avalanche", 8, SkillKind::Attack},
    {46, "SkillsPrefabsOffline/Arsenal", "Arsenal", "StartArsenal", "Skills/Arsenal", 8, SkillKind::Attack},
    {47, "SkillsPrefabsOffline/Def++", "Defense2Offline", "StartDef", "Skills/Def++", 10, SkillKind::Buff},
    {48, "SkillsPrefabsOffline/Onslaught", "Onslaught", "StartOnslaught", "Skills/Onslaught", 4, SkillKind::Attack},
    {49, "SkillsPrefabsOffline/Res++", "Resistance2Offline", "StartRes", "Skills/Res++", 10, SkillKind::Buff},
    {50, "SkillsPrefabsOffline/Corruption", "Corruption", "StartCorruption", "Skills/Corruption", 6, SkillKind::Attack},
    {51, "SkillsPrefabsOffline/BloodRain", "BloodRainOffline", "StartBloodRain", "Skills/BloodRain", 5, SkillKind::Attack},
    {52, "SkillsPrefabsOffline/Sentence", "SentenceOffline", "StartSentence", "Skills/Sentence", 7, SkillKind::Attack},
    {53, "SkillsPrefabsOffline/LightBeams", "LightBeamsOffline", "StartBeams", "Skills/LightBeams", 6, SkillKind::Attack},
    {54, "SkillsPrefabsOffline/Con++", "Constitution2Offline", "StartCon", "Skills/Con++", 10, SkillKind::Buff},
    {55, "SkillsPrefabsOffline/Chidori", "Chidori", "StartChidori", "Skills/Chidori", 6, SkillKind::Attack},
    {56, "SkillsPrefabsOffline/ShadowyStep", "ShadowyStep", "StartShadowyStep", "Skills/ShadowyStep", 3, SkillKind::Attack},
    {57, "SkillsPrefabsOffline/Murder", "Murder", "StartMurder", "Skills/Murder", 5, SkillKind::Attack},
    {58, "SkillsPrefabsOffline/NidhoggClaw", "NidhoggsClaw", "StartNidhogg", "Skills/Nidhogg'sClaw", 4, SkillKind::Attack},
    {59, "SkillsPrefabsOffline/Tornado", "TornadoOffline", "StartTornado", "Skills/Tornado", 9, SkillKind::Attack},
    {60, "SkillsPrefabsOffline/SpikedTrap", "SpikedTrap", "StartTrap", "Skills/SpikedTrap", 9, SkillKind::Attack},
    {61, "SkillsPrefabsOffline/TiamatBreath", "TiamatBreath", "StartTiamat", "Skills/Tiamat'sBreath", 7, SkillKind::Attack},
    {62, "SkillsPrefabsOffline/Permafrost", "PermafrostOffline", "StartFrost", "Skills/Permafrost", 8, SkillKind::Attack},
    {63, "SkillsPrefabsOffline/Rejuvenation", "RejuvenationOffline", "StartRejuvenation", "Skills/Rejuvenation", 9, SkillKind::Attack},
    {64, "SkillsPrefabsOffline/Megarhino", "Megarhino", "StartRhino", "Skills/Megarhino", 9, SkillKind::Pet},
    {65, "SkillsPrefabsOffline/GiantPunch", "GiantPunch", "StartPunch", "Skills/GiantPunch", 5, SkillKind::Attack},
    {66, "SkillsPrefabsOffline/Echoscream", "EchoscreamOffline", "StartEchoScream", "Skills/Echoscream", 7, SkillKind::Attack},
    {67, "SkillsPrefabsOffline/Psichopain", "Psichopain", "StartPsicho", "Skills/Psichopain", 4, SkillKind::Attack},
    {68, "SkillsPrefabsOffline/Nightmare", "NightmareOffline", "StartNightmare", "Skills/Nightmare", 6, SkillKind::Attack},
    {69, "SkillsPrefabsOffline/SharePain", "SharePain", "StartSharePain", "Skills/SharePain", 9, SkillKind::Attack},
    {70, "SkillsPrefabsOffline/Jugdment", "JugdmentOffline", "StartJugdment", "Skills/Jugdment", 9, SkillKind::Attack},
    {71, "SkillsPrefabsOffline/SacredRunes", "SacredRunesOffline", "StartRunes", "Skills/SacredRunes", 5, SkillKind::Attack},
    {72, "SkillsPrefabsOffline/GoldenSun", "GoldenSunOffline", "StartSun", "Skills/GoldenSun", 8, SkillKind::Attack},
    {73, "SkillsPrefabsOffline/ChakramsWaves", "ChakramsWaves", "StartChakrams", "Skills/Chakrams", 5, SkillKind::Attack},
    {74, "SkillsPrefabsOffline/Atk+++", "Attack3Offline", "StartAtk", "Skills/Atk+++", 10, SkillKind::Buff},
    {75, "SkillsPrefabsOffline/Halfmoon", "HalfmoonpairOffline", "StartHalfmoons", "Skills/Halfmoon", 8, SkillKind::Attack},
    {76, "SkillsPrefabsOffline/Triceratops", "Triceratops", "StartTricera", "Skills/Triceratops", 9, SkillKind::Pet},
    {77, "SkillsPrefabsOffline/Spd+++", "Speed3Offline", "StartSpd", "Skills/Spd+++", 10, SkillKind::Buff},
    {78, "SkillsPrefabsOffline/IvoryTrident", "IvoryTrident", "StartTrident", "Skills/IvoryTrident", 7, SkillKind::Attack},
    {79, "SkillsPrefabsOffline/ThrowPain", "ThrowPain", "StartPain", "Skills/CircleOfPain", 8, SkillKind::Attack},
    {80, "SkillsPrefabsOffline/Mag+++", "Magic3Offline", "StartMag", "Skills/Mag+++", 10, SkillKind::Buff},
    {81, "SkillsPrefabsOffline/Praesidium", "Praesidium", "StartPraesidium", "Skills/Praesidium", 8, SkillKind::Attack},
    {82, "SkillsPrefabsOffline/SwordDance", "SwordDance", "StartSwordDance", "Skills/SwordDance", 5, SkillKind::Attack},
    {83, "SkillsPrefabsOffline/Def+++", "Defense3Offline", "StartDef", "Skills/Def+++", 10, SkillKind::Buff},
    {84, "SkillsPrefabsOffline/Ultrashield", "Ultrashield", "StartUltrashield", "Skills/Ultrashield", 8, SkillKind::Attack},
    {85, "SkillsPrefabsOffline/BoneCage", "BoneCage", "StartCage", "Skills/BoneCage", 9, SkillKind::Attack},
    {86, "SkillsPrefabsOffline/Res+++", "Resistance3Ofline", "StartRes", "Skills/Res+++", 10, SkillKind::Buff},
    {87, "SkillsPrefabsOffline/NecrofireRing", "NecrofireRing", "StartNecroRing", "Skills/NecrofireRing", 8, SkillKind::Attack},
    {88, "SkillsPrefabsOffline/FaithWave", "FaithWave", "StartWave", "Skills/FaithWave", 7, SkillKind::Attack},
    {89, "SkillsPrefabsOffline/Con+++", "Constitution3Offline", "StartCon", "Skills/Con+++", 10, SkillKind::Buff},
    {90, "SkillsPrefabsOffline/SacredWater", "SacredWater", "StartRejuvenation", "Skills/SacredWater", 9, SkillKind::Attack},
    {91, "SkillsPrefabsOffline/BladeWall", "BladeWall", "StartWall", "Skills/BladeWall", 9, SkillKind::Attack},
    {92, "SkillsPrefabsOffline/CrimsonDeath", "CrimsonDeath", "StartCrimsonDeath", "Skills/CrimsonDeath", 9, SkillKind::Attack},
    {93, "SkillsPrefabsOffline/SteelRain", "SteelRain", "StartSteelRain", "Skills/Steelrain", 9, SkillKind::Attack},
    {94, "SkillsPrefabsOffline/RoukenStorm", "RoukenStorm", "StartRoukenStorm", "Skills/RoukenStorm", 10, SkillKind::Attack},
    {95, "SkillsPrefabsOffline/UltralifePotion", "UltralifePotion", "StartPotion", "Skills/UltralifePotion", 9, SkillKind::Attack},
    {96, "SkillsPrefabsOffline/Telearrows", "Telearrows", "StartTelearrows", "Skills/Telearrows", 8, SkillKind::Attack},
    {97, "SkillsPrefabsOffline/LaserRays", "LaserRays", "StartLaserRays", "Skills/LaserRays", 8, SkillKind::Attack},
    {98, "SkillsPrefabsOffline/NitrofireTwins", "NitrofireTwins", "StartNitrofireTwins", "Skills/NitrofireTwins", 9, SkillKind::Attack},
    {99, "SkillsPrefabsOffline/Supernova", "Supernova", "StartSupernova", "Skills/Supernova", 10, SkillKind::Attack},
    {100, "SkillsPrefabsOffline/Ragnarok", "Ragnarok", "StartRagnarok", "Skills/Ragnarok", 9, SkillKind::Attack},
    {101, "SkillsPrefabsOffline/Megaxe", "Megaxe", "StartMegaxe", "Skills/Megaxe", 10, SkillKind::Attack},
    {102, "SkillsPrefabsOffline/Bastion", "Bastion", "StartBastion", "Skills/Bastion", 7, SkillKind::Attack},
    {103, "SkillsPrefabsOffline/ToxicBubbles", "ToxicBubbles", "StartBubbles", "Skills/ToxicBubbles", 10, SkillKind::Attack},
    {104, "SkillsPrefabsOffline/PathToDeath", "PathToDeath", "StartDeath", "Skills/PathOfDeath", 8, SkillKind::Attack},
    {105, "SkillsPrefabsOffline/FaceOfFear", "FaceOfFear", "StartFear", "Skills/FaceOfFear", 9, SkillKind::Attack},
    {106, "SkillsPrefabsOffline/WingedGuardian", "WingedGuardian", "StartGuardian", "Skills/WingedGuardian", 10, SkillKind::Pet},
    {107, "SkillsPrefabsOffline/VerdictTemplar", "TemplarVerdict", "StartTemplar", "Skills/TemplarVerdict", 9, SkillKind::Attack},
    {108, "SkillsPrefabsOffline/LaunchConsecration", "LauncConsecration", "StartFlask", "Skills/Consecration", 10, SkillKind::Attack},
    {109, "SkillsBossPrefabs/MarineTomb", "MarineTomb", "StartMarineTomb", "", 0, SkillKind::Attack},
    {110, "SkillsBossPrefabs/LeviathanBreath", "LeviathanBreath", "StartLeviathanBreath", "", 0, SkillKind::Attack},
    {111, "SkillsBossPrefabs/MegaBubbles", "MegaBubbles", "StartBubbles", "", 0, SkillKind::Attack},
    {112, "SkillsBossPrefabs/IceHell", "IceHell", "StartIceHell", "", 0, SkillKind::Attack},
}};
// clang-format on

}  // namespace

// Views the array itself, without a copy, so the span stays valid for the whole run. The array's
// length is kLastSkillId: a surplus row does not compile, but a missing one would leave a zeroed
// row with id 0 at the end. A new skill therefore needs its row and the constant changed together.
// Questions that span ids, such as which skills are pets, are answered by walking this span and
// testing each row.
std::span<const SkillRow> SkillRows() { return kRows; }

// Takes constant time and hands out a pointer into static storage, which callers neither own nor
// free, and which may be kept for as long as the program runs. Read behaviourClass and startMethod
// of the row as a pair, because a method name alone does not identify a skill: rows 13, 37 and 108
// share "StartFlask" under three different classes, and rows 103 and 111 share "StartBubbles".
const SkillRow* FindSkill(int id) {
  // The test must come before the subtraction below. Id 0 would give -1, which the cast turns into
  // a huge unsigned index, and std::array's operator[] does no bounds check of its own; the lowest
  // int would even overflow in the subtraction.
  if (id < kFirstSkillId || id > kLastSkillId) return nullptr;
  // Ids count from 1 and the array from 0, so id 1 reads index 0, id 58 reads index 57 and id 112
  // reads index 111, the last one. The cast only matches the array's unsigned index type, as the
  // value is already known to be at least 0.
  return &kRows[static_cast<std::size_t>(id - 1)];
}

// Icon text is stored per row and cannot be built from another column: row 4 has a template ending
// in "Multishot" but the icon "Skills/Multishoot", and row 79 pairs "ThrowPain" with
// "Skills/CircleOfPain". The view refers to a string literal, so it can be held without copying.
std::string_view SkillIcon(int id) {
  // The upper bound is the last player id, not the last id. Id 109 has a row and FindSkill would
  // return it, yet here it gets the same placeholder as 0 or 113, so a slot showing a boss skill
  // looks like one without a player skill.
  if (id < kFirstSkillId || id > kLastPlayerSkillId) return kNoSkillIcon;
  // No null test is needed, because the ids let through, 1..108, lie inside the 1..112 that
  // FindSkill accepts. That holds only while kLastPlayerSkillId does not exceed kLastSkillId.
  return FindSkill(id)->icon;
}

// Player rows cost at least 2, so a result of 0 means that the id is not a player skill and never
// that a player skill is free. Callers that must tell a boss skill from an unknown id have to ask
// FindSkill, since both give 0 here.
int SkillManaCost(int id) {
  // For 109..112 this returns what their rows hold anyway; the check matters for ids without a
  // row, where FindSkill gives nullptr and the read below would dereference it. Using the same
  // bound as SkillIcon keeps the two in step: an id with a real icon also has a real cost.
  if (id < kFirstSkillId || id > kLastPlayerSkillId) return 0;
  return FindSkill(id)->manaCost;
}

// Covers the boss ids as well, unlike the icon and cost lookups, so its range is that of
// FindSkill. Attack is therefore an ambiguous answer: id 110 gets it from its row and id 0 from
// the fallback. Buff and Pet always come from a row, so KindOfSkill(106) being Pet also proves
// that the id exists.
SkillKind KindOfSkill(int id) {
  // Here the null result is a normal case and is tested, which leaves the range check to FindSkill
  // instead of repeating its bounds.
  const SkillRow* row = FindSkill(id);
  // Falling back to Attack puts an unknown id in the group without a once-a-battle limit, and its
  // type text is then the same as for a real attack.
  return row == nullptr ? SkillKind::Attack : row->kind;
}

// Maps the enum to display text without looking at the table, so it pairs with KindOfSkill: id 9
// gives Pet and then "Pet", while id 1 gives Attack and then no text. The results are views of
// literals and outlive the call.
std::string_view SkillKindText(SkillKind kind) {
  // There is no default label, which lets a compiler that checks enum switches warn when a new
  // kind is added without a case here.
  switch (kind) {
    case SkillKind::Buff:
      return "Buff";
    case SkillKind::Pet:
      return "Pet";
    case SkillKind::Attack:
      // Attack is listed only to keep the switch complete; it leaves for the shared return below.
      break;
  }
  // Also reached by a value cast to SkillKind that matches no enumerator, so the function returns
  // a value on every path.
  return "";
}

}  // namespace skirmish::battle
