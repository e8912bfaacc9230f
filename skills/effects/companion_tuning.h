// The companions, one row each: its two sprites (front, nearer "PointUp"; back), the form of its
// y offset, the shot it fires and how often. A new companion is a new row.
#pragma once

#include <string_view>

namespace skirmish::effects::tuning {

struct CompanionRow {
  int id;
  std::string_view behaviourClass, startMethod, templateName;
  std::string_view frontSprite, backSprite;  // asset paths
  bool pushedY;                         // y offset pushed away from 0 (else drawn from -0.25..0.25)
  int frontChildOrder, backChildOrder;  // sorting order of its children 0 and 1 (0: not set)
  std::string_view shotTemplate;        // asset path
  std::string_view shotClass, shotMethod;  // its start, as the effect registry holds it
  float period;                            // seconds between two shots
};

// clang-format off
inline constexpr CompanionRow kCompanions[] = {
    {9,  "EggFairyOffline", "StartFairy", "EggFairy",
         "SkillsAnimated/EggFairyFront", "SkillsAnimated/EggFairyBack", false, 0, 0,
         "SkillsPrefabsOffline/MagicDart", "MagicDartOffline", "StartMagicDart", 2},
    {23, "WombatOffline", "StartWombat", "Wombat",
         "SkillsAnimated/Wombat", "SkillsAnimated/WombatBack", true, 0, 0,
         "SkillsPrefabsOffline/Spike", "SpikeOffline", "StartSpike", 2},
    {42, "DracobabyOffline", "StartDraco", "Dracobaby",
         "SkillsAnimated/Babydraco", "SkillsAnimated/BabydracoBack", false, 22, 33,
         "SkillsPrefabsOffline/Fireballdraco", "Firedraco", "StartFiredraco", 1.5f},
    {64, "Megarhino", "StartRhino", "Megarhino",
         "SkillsAnimated/Megarhino", "SkillsAnimated/MegarhinoBack", true, 0, 0,
         "SkillsPrefabsOffline/Ram", "Ram", "StartRam", 1.5f},
    {76, "Triceratops", "StartTricera", "Triceratops",
         "SkillsAnimated/Triceratops", "SkillsAnimated/TriceratopsBack", true, 0, 0,
         "SkillsPrefabsOffline/Trihorn", "Trihorn", "StartHorns", 4},
    {106, "WingedGuardian", "StartGuardian", "WingedGuardian",
          "SkillsAnimated/Guardian", "SkillsAnimated/WingedGuardianBack", false, 22, 33,
          "SkillsPrefabsOffline/GuardianShot", "GuardianShot", "StartNecroRing", 5},
};
// clang-format on

// The companion's own drawing order (above the fighters, below the flying shots).
inline constexpr int kCompanionOrder = 110;
// Each frame it covers this share of the gap to its place beside its caster.
inline constexpr float kFollowShare = 1.0f / 25;

}  // namespace skirmish::effects::tuning
