// The character creator on the register panel: previous/next buttons for eye colour, hair
// colour, skin tone and class, and a gender switch. Each choice is written to its profile key and
// shown on the preview figure the moment it is made. The figure is dressed when the creator first
// shows, so a player who only logs in never has its art drawn.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace skirmish::menu {

class CharacterCreatorManager : public engine::Behaviour {
 public:
  CharacterCreatorManager();

  // The preview figure's parts.
  engine::ComponentRef<engine::ui::Image> Head;
  engine::ComponentRef<engine::ui::Image> Body;
  engine::ComponentRef<engine::ui::Image> RightArm;
  engine::ComponentRef<engine::ui::Image> LeftArm;
  engine::ComponentRef<engine::ui::Image> RightLeg;
  engine::ComponentRef<engine::ui::Image> LeftLeg;
  engine::ComponentRef<engine::ui::Image> Face;
  engine::ComponentRef<engine::ui::Image> Eyes;
  engine::ComponentRef<engine::ui::Image> Hair;
  engine::ComponentRef<engine::ui::Image> BackHair;
  engine::ComponentRef<engine::ui::Image> Class;  // the class icon
  engine::ComponentRef<engine::ui::Label> ClassText;

  // Skin tones 1..3 and eye and hair colours 1..6 of the appearance palette.
  engine::Color skinWhite, skinBrown, skinBlack;
  engine::Color White, Green, Blue, Brown, Red, Yellow;

  int playerSex = 1;
  int eyesColor = 1;
  int hairColor = 1;
  int skinColor = 1;
  int playerClass = 1;

  std::string TypeName() const override { return "CharacterCreatorManager"; }

  void NextEyesColor();
  void PrevEyesColor();
  void NextHairColor();
  void PrevHairColor();
  void NextSkinColor();
  void PrevSkinColor();
  void NextClass();
  void PrevClass();
  void ChangeSex();

  void ChangeEyesColor();
  void ChangeHairColor();
  void ChangeSkinColor();
  void ChangeClass();

 protected:
  void OnStart() override;

 private:
  // Puts the body sprites of `playerSex` on the preview's parts.
  void DressPreview();
  engine::Color EyeOrHair(int number) const;
  engine::Color Skin(int number) const;
};

}  // namespace skirmish::menu
