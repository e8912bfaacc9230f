// The base sorting orders of the figures' body and gear pieces: scene data that the setters'
// armour and glove orders fall between.
//
// UI figures (canvas orders): back hair 18, legs 19, boots 20, body 21, arms 22, [standard gloves
// 23], [lowered armour 24], head 25, [standard armour 26], [raised gloves 27], trinket 28, face
// 29, eyes 30, hair 31, helmet 32, weapon 33. Standard gloves thus lie under every armour and
// raised gloves over it; lowered armour passes beneath the neck, standard armour over it.
//
// Battle fighters (sorting orders): back hair 40 (front view), legs 44, boots 46, body 50,
// [lowered armour 52], arms 55, [standard gloves 57], [standard armour 59], [raised gloves 60],
// head 61, face 62 / hair 62 (back view), eyes 63 / back hair 63 (back view, over the head), hair
// 64, helmet 65, trinket 66, weapon 67. Lowered armour passes beneath the arms.
#pragma once

#include <array>

#include "gear/figure_rules.h"
#include "profile/appearance.h"

namespace skirmish::gear::layout {

// In profile::BodyPart order: Head, Hair, BackHair, Face, Eyes, Body, RightArm, LeftArm,
// RightLeg, LeftLeg.
inline constexpr std::array<int, profile::kBodyPartCount> kUiBodyOrders = {25, 31, 18, 29, 30,
                                                                           21, 22, 22, 19, 19};
// In Piece order: Helmet, Armor, ArmRight, ArmLeft, LegRight, LegLeft, Weapon, Trinket. Armour
// and gloves start at their standard orders.
inline constexpr std::array<int, kPieceCount> kUiGearOrders = {32, 26, 23, 23, 20, 20, 33, 28};

inline constexpr std::array<int, profile::kBodyPartCount> kFrontBodyOrders = {61, 64, 40, 62, 63,
                                                                              50, 55, 55, 44, 44};
inline constexpr std::array<int, profile::kBodyPartCount> kBackBodyOrders = {61, 62, 63, 0,  0,
                                                                             50, 55, 55, 44, 44};
inline constexpr std::array<int, kPieceCount> kWorldGearOrders = {65, 59, 57, 57, 46, 46, 67, 66};

}  // namespace skirmish::gear::layout
