/*
 * Steps each appearance choice through numbers that start at 1 and applies it in two places: the
 * profile store and the preview images that still exist. A Next or Prev handler moves one counter,
 * then calls the matching Change method, which reads that counter. Sprites follow a separate path:
 * DressPreview picks them from the sex alone and is handed no colours, so tints and body art can
 * change independently.
 */
#include "menu/login/character_creator_manager.h"

#include <array>
#include <utility>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/label_text.h"
#include "menu/login/preview_figure.h"
#include "profile/appearance.h"
#include "profile/colour_string.h"
#include "profile/player_classes.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::menu {

namespace keys = profile::keys;
using profile::BodyPart;
using profile::EyeOrHairColour;
using profile::kBodyPartCount;
using profile::kClassCount;
using profile::kEyeColourCount;
using profile::kFemaleGender;
using profile::kHairColourCount;
using profile::kMaleGender;
using profile::kSkinToneCount;
using profile::ProfileStore;
using profile::SkinTone;

namespace {

// One step through 1..count, wrapping at both ends.
int Next(int value, int count) { return value >= count ? 1 : value + 1; }
// With six colours, Next turns 6 into 1 and Prev turns 1 into 6, so the lookups that subtract 1
// stay within their arrays.
int Prev(int value, int count) { return value <= 1 ? count : value - 1; }

}  // namespace

// Each palette lookup is dereferenced unchecked, so tones 1 to 3 and colours 1 to 6 must exist in
// the palette.
CharacterCreatorManager::CharacterCreatorManager()
    : skinWhite(*SkinTone(1)),
      skinBrown(*SkinTone(2)),
      skinBlack(*SkinTone(3)),
      White(*EyeOrHairColour(1)),
      Green(*EyeOrHairColour(2)),
      Blue(*EyeOrHairColour(3)),
      Brown(*EyeOrHairColour(4)),
      Red(*EyeOrHairColour(5)),
      Yellow(*EyeOrHairColour(6)) {}

// The array order must match the palette numbers used in the constructor: 5 reads index 4, Red.
// Hair numbers use this array too, so the hair count must not exceed the eye count.
engine::Color CharacterCreatorManager::EyeOrHair(int number) const {
  const std::array<engine::Color, kEyeColourCount> colours = {White, Green, Blue,
                                                              Brown, Red,   Yellow};
  return colours[static_cast<std::size_t>(number - 1)];
}

engine::Color CharacterCreatorManager::Skin(int number) const {
  const std::array<engine::Color, kSkinToneCount> tones = {skinWhite, skinBrown, skinBlack};
  return tones[static_cast<std::size_t>(number - 1)];
}

void CharacterCreatorManager::NextEyesColor() {
  eyesColor = Next(eyesColor, kEyeColourCount);
  ChangeEyesColor();
}
void CharacterCreatorManager::PrevEyesColor() {
  eyesColor = Prev(eyesColor, kEyeColourCount);
  ChangeEyesColor();
}
void CharacterCreatorManager::NextHairColor() {
  hairColor = Next(hairColor, kHairColourCount);
  ChangeHairColor();
}
void CharacterCreatorManager::PrevHairColor() {
  hairColor = Prev(hairColor, kHairColourCount);
  ChangeHairColor();
}
void CharacterCreatorManager::NextSkinColor() {
  skinColor = Next(skinColor, kSkinToneCount);
  ChangeSkinColor();
}
void CharacterCreatorManager::PrevSkinColor() {
  skinColor = Prev(skinColor, kSkinToneCount);
  ChangeSkinColor();
}
void CharacterCreatorManager::NextClass() {
  playerClass = Next(playerClass, kClassCount);
  ChangeClass();
}
void CharacterCreatorManager::PrevClass() {
  playerClass = Prev(playerClass, kClassCount);
  ChangeClass();
}

// The key is written even if the image has gone.
void CharacterCreatorManager::ChangeEyesColor() {
  ProfileStore::Of(engine()).SetInt(keys::kEyesColor, eyesColor);
  if (auto* eyes = Eyes.Get()) eyes->color = EyeOrHair(eyesColor);
}

// The back hair is tinted even while the male figure shows an empty picture there, so a later
// switch to female already has the right colour.
void CharacterCreatorManager::ChangeHairColor() {
  ProfileStore::Of(engine()).SetInt(keys::kHairColor, hairColor);
  for (const auto& hair : {Hair, BackHair})
    if (auto* image = hair.Get()) image->color = EyeOrHair(hairColor);
}

void CharacterCreatorManager::ChangeSkinColor() {
  ProfileStore::Of(engine()).SetInt(keys::kSkinColor, skinColor);
  // The face is not in the list below and keeps its own colour.
  const engine::Color tone = Skin(skinColor);
  for (const auto& part : {Head, Body, LeftArm, RightArm, LeftLeg, RightLeg})
    if (auto* image = part.Get()) image->color = tone;
}

void CharacterCreatorManager::ChangeClass() {
  ProfileStore::Of(engine()).SetInt(keys::kPlayerClass, playerClass);
  // One name serves as both sprite name and label text, so it must match the name the icon was
  // registered under.
  const std::string_view name = profile::ClassName(playerClass);
  if (auto* icon = Class.Get()) icon->SetSprite(name);
  SetText(ClassText, name);
}

// Only sprites are set here; the scene builder has already given the parts their starting tints.
void CharacterCreatorManager::OnStart() { DressPreview(); }

void CharacterCreatorManager::ChangeSex() {
  // The flip comes first because DressPreview reads this member, not the stored key.
  playerSex = playerSex == kMaleGender ? kFemaleGender : kMaleGender;
  DressPreview();
  ProfileStore::Of(engine()).SetInt(keys::kPlayerGender, playerSex);
}

void CharacterCreatorManager::DressPreview() {
  const std::array<std::pair<engine::ComponentRef<engine::ui::Image>, BodyPart>, kBodyPartCount>
      parts = {{
          {Head, BodyPart::Head},
          {Hair, BodyPart::Hair},
          {BackHair, BodyPart::BackHair},
          {Face, BodyPart::Face},
          {Eyes, BodyPart::Eyes},
          {Body, BodyPart::Body},
          {RightArm, BodyPart::RightArm},
          {LeftArm, BodyPart::LeftArm},
          {RightLeg, BodyPart::RightLeg},
          {LeftLeg, BodyPart::LeftLeg},
      }};
  for (const auto& [image, part] : parts)
    if (auto* shown = image.Get()) DressPreviewPart(*shown, part, playerSex);
}

}  // namespace skirmish::menu
