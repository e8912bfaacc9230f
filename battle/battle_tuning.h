// Tunable values of the battle core and the training ground, in one place.
#pragma once

#include "engine/math/vec.h"

namespace skirmish::battle::tuning {

// The shortest shared cooldown a cooldown-reduction stat can give, in seconds.
inline constexpr float kShortestReload = 0.5f;

// The arena, in world units (the camera shows 7.68 x 12.8 units). The opponent's sidestep compares
// positions with the fixed lines x = -20 and y = -34, so every arena is laid out around the point
// where they cross: they divide it into left and right, and into the two fighters' halves.
inline constexpr float kSidestepX = -20;
inline constexpr float kSidestepY = -34;
inline constexpr engine::Vec3 kArenaCentre{kSidestepX, kSidestepY, 0};
inline constexpr float kCameraSize = 6.4f;
inline constexpr engine::Vec3 kCameraAt{kSidestepX, kSidestepY - 0.85f, -10};
inline constexpr float kArenaHalfWidth = 3.3f;
inline constexpr float kArenaLeft = kSidestepX - kArenaHalfWidth;
inline constexpr float kArenaRight = kSidestepX + kArenaHalfWidth;
inline constexpr float kArenaBottom = kSidestepY - 4.75f;
inline constexpr float kArenaTop = kSidestepY + 4.75f;
inline constexpr float kWallThickness = 0.3f;
inline constexpr engine::Vec3 kPointUp{kSidestepX, kSidestepY + 3.75f, 0};
inline constexpr engine::Vec3 kPointUpRight{kSidestepX + 2.6f, kSidestepY + 3.75f, 0};
inline constexpr engine::Vec3 kPointDown{kSidestepX, kSidestepY - 4.05f, 0};
inline constexpr engine::Vec3 kLocalFighterStart{kSidestepX, kSidestepY - 3.45f, 0};
inline constexpr engine::Vec3 kTrainerStart{kSidestepX, kSidestepY + 2.55f, 0};
// Where the opponent of a battle stands (the ranked opponent; heroes and the boss spawn there).
inline constexpr engine::Vec3 kOpponentStart = kTrainerStart;
// The line across the middle of a battle arena that keeps each fighter in its own half (shots
// fly over it).
inline constexpr float kArenaMidline = kSidestepY;
// Strips across the opponent's half where its patrol may turn back, and their depth.
inline constexpr float kPatrolFieldRows[] = {kSidestepY + 1.35f, kSidestepY + 3.15f};
inline constexpr float kPatrolFieldDepth = 0.3f;

// Fighters: the hit box on the root, the floor collider under the feet.
inline constexpr engine::Vec2 kFighterHitBox{0.7f, 1.4f};
inline constexpr engine::Vec2 kFighterHitOffset{0, 0.7f};
inline constexpr engine::Vec2 kFloorBox{0.7f, 0.25f};
inline constexpr float kFighterLabelHeight = 1.75f;
// The opponent's mana bar, the lowest of the bars across the top of the battle screen, in UI units
// from the screen's centre; the camera shows 100 UI units to the world unit.
inline constexpr float kEnemyManaBarY = 536;
inline constexpr float kEnemyManaBarHeight = 12;
inline constexpr float kUiUnitsPerWorldUnit = 640 / kCameraSize;
// A name tag's picture is this high (world units); its centre stays this far under the top bars.
inline constexpr float kNameTagHeight = 0.36f;
inline constexpr float kNameTagCeiling =
    kCameraAt.y + (kEnemyManaBarY - kEnemyManaBarHeight / 2) / kUiUnitsPerWorldUnit -
    kNameTagHeight / 2 - 0.05f;
// The raid boss's hit box.
inline constexpr engine::Vec2 kBossHitBox{2.6f, 2.2f};

// The battle intro: how fast the portraits slide apart (UI units per second, at most the step
// toward a target that is always this far ahead).
inline constexpr float kVisorSlideSpeed = 800;
inline constexpr float kVisorSlideStep = 10;
// How long a battle that cannot begin shows why before going back to the menu (real seconds),
// and how long a failed opponent request waits before the scene asks again.
inline constexpr float kLeaveMessageSeconds = 2.5f;
inline constexpr float kRetryRequestSeconds = 1;

// Training dummy's defence and resistance stay within these through the panel's buttons.
inline constexpr int kTrainerStatMax = 99;
inline constexpr int kTrainerStatMin = 0;

}  // namespace skirmish::battle::tuning
