/*
 * Builds the account scene in code: a login panel and a hidden register panel on one canvas, with
 * a SwapMenu that holds references to both. Each behaviour is added to its object before the
 * widgets are made, so the builders can store widget references in it and wire buttons to its
 * methods. Those references are how Login, CreateUser and the creator later reach their fields,
 * buttons and images. Starting tints and the first class are set here, while the figure's sprites
 * wait for the creator to start.
 */
#include "menu/login/login_scene.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "menu/checked_refs.h"
#include "menu/login/character_creator_manager.h"
#include "menu/login/create_user.h"
#include "menu/login/login.h"
#include "menu/login/login_tuning.h"
#include "menu/login/preview_figure.h"
#include "menu/login/swap_menu.h"
#include "menu/startup/launcher_tuning.h"
#include "menu/startup/scene_widgets.h"
#include "profile/appearance.h"
#include "profile/colour_string.h"
#include "profile/player_classes.h"

// Object names that scripts and code rely on:
//   Canvas, SwapMenu, LoginMenu, RegisterMenu, CharacterCreator;
//   login panel:    namePlayer, password, StartLogin, StartSwapLeft;
//   register panel: namePlayer2, password2, verifyPassword, StartInsertDatabaseStart,
//                   StartSwapRight;
//   creator:        Head, Body, RightArm, LeftArm, RightLeg, LeftLeg, Face, Eyes, Hair, BackHair,
//                   Class, ClassText, ChangeSex, NextEyesColor, PrevEyesColor, NextHairColor,
//                   PrevHairColor, NextSkinColor, PrevSkinColor, NextClass, PrevClass.
// The register panel's name and password fields take the suffix 2: a script names both panels'
// fields alike.

namespace skirmish::menu {

using profile::ClassName;

namespace {

using engine::Vec2;

// The Login passed in sits on the parent LoginMenu object, not on this panel. The swap button
// calls a third object, the SwapMenu.
void BuildLoginPanel(engine::Object& panel, Login& login, SwapMenu& swap) {
  widgets::AddLabel(panel, "LoginTitle", "Log in", login::kTitleSize, login::kLoginTitle,
                    login::kTitleFontSize);
  login.message = std::string(login::kMessageTemplate);
  login.namePlayer =
      &widgets::AddInputField(panel, "namePlayer", "Name", login::kFieldSize, login::kLoginName);
  login.password = &widgets::AddInputField(panel, "password", "Password", login::kFieldSize,
                                           login::kLoginPassword, /*password=*/true);
  // The reference is kept because LoginToDB holds this button busy while its request is out.
  login.loginButton = &widgets::AddButton(panel, "StartLogin", "Log in", login::kWideButtonSize,
                                          login::kLoginButton, Checked(login, &Login::StartLogin));
  widgets::AddButton(panel, "StartSwapLeft", "Create an account", login::kWideButtonSize,
                     login::kToRegisterButton, Checked(swap, &SwapMenu::StartSwapLeft));
}

// A caption between a previous and a next button.
void AddChoiceRow(engine::Object& creator, std::string_view caption, float row,
                  std::string_view prevName, std::string_view nextName, std::function<void()> prev,
                  std::function<void()> next) {
  // The suffix keeps names apart: the caption for "Eyes" becomes "EyesCaption", while "Eyes"
  // itself stays the name of the figure's image.
  widgets::AddLabel(creator, std::string(caption) + "Caption", caption, login::kChoiceCaptionSize,
                    {login::kChoiceColumn, row});
  // Both arrows sit the same distance from the column's centre, one on each side of the caption.
  widgets::AddButton(creator, prevName, "<", login::kArrowSize,
                     {login::kChoiceColumn - login::kArrowSpread, row}, std::move(prev));
  widgets::AddButton(creator, nextName, ">", login::kArrowSize,
                     {login::kChoiceColumn + login::kArrowSpread, row}, std::move(next));
}

// Fills in every image and label reference of the creator. This has to be done before it starts,
// because DressPreview skips a part whose reference is empty.
void BuildCreator(engine::Object& creator, CharacterCreatorManager& cc) {
  // The figure's parts, back to front; its ground point is the group's bottom centre.
  engine::Object& figure = widgets::AddGroup(creator, "Figure", login::kFigureSize, {0, 0});
  auto& figureRect = engine::ui::UiRect::Of(figure);
  // The pivot decides which point of the group the position below places: half the width across
  // and at the bottom edge.
  figureRect.SetPivot({0.5f, 0});
  figureRect.SetAnchoredPosition(login::kFigureGround);
  // Pointers to the creator's own references, so the loop can fill them in. The order is also the
  // drawing order, so moving an entry changes which part covers which.
  engine::ComponentRef<engine::ui::Image>* parts[] = {
      &cc.BackHair, &cc.LeftLeg, &cc.RightLeg, &cc.Body, &cc.LeftArm,
      &cc.RightArm, &cc.Head,    &cc.Face,     &cc.Eyes, &cc.Hair,
  };
  // Runs parallel to the list above: entry i here names the object that entry i there will refer
  // to. Reorder or extend both together, since the loop takes its length from the first list only.
  const char* names[] = {"BackHair", "LeftLeg", "RightLeg", "Body", "LeftArm",
                         "RightArm", "Head",    "Face",     "Eyes", "Hair"};
  for (std::size_t i = 0; i < std::size(parts); ++i) {
    // The face keeps this white, as neither of the tint loops below includes it.
    engine::ui::Image& image =
        widgets::AddImage(figure, names[i], {0, 0}, {0, 0}, engine::Color::White());
    // The figure is only a picture and should not catch taps.
    image.raycastTarget = false;
    *parts[i] = &image;  // dressed when the creator first shows
  }
  // The starting look: the choices' first colours.
  for (engine::ui::Image* part : {cc.Eyes.Get(), cc.Hair.Get(), cc.BackHair.Get()})
    part->color = cc.White;
  // White and skinWhite are number 1 of their palettes, which matches the creator's initial
  // counters and the keys CreateUser writes in OnCreate. The creator's start hook applies no tint,
  // so a different colour here would show until the player pressed a button.
  for (engine::ui::Image* part : {cc.Head.Get(), cc.Body.Get(), cc.LeftArm.Get(), cc.RightArm.Get(),
                                  cc.LeftLeg.Get(), cc.RightLeg.Get()})
    part->color = cc.skinWhite;

  widgets::AddButton(creator, "ChangeSex", "Male / Female", login::kSexButtonSize,
                     login::kSexButton, Checked(cc, &CharacterCreatorManager::ChangeSex));
  // Names and handlers both go previous first, then next; swapping one pair alone would make an
  // arrow do the opposite of its name.
  AddChoiceRow(creator, "Eyes", login::kEyesRow, "PrevEyesColor", "NextEyesColor",
               Checked(cc, &CharacterCreatorManager::PrevEyesColor),
               Checked(cc, &CharacterCreatorManager::NextEyesColor));
  AddChoiceRow(creator, "Hair", login::kHairRow, "PrevHairColor", "NextHairColor",
               Checked(cc, &CharacterCreatorManager::PrevHairColor),
               Checked(cc, &CharacterCreatorManager::NextHairColor));
  AddChoiceRow(creator, "Skin", login::kSkinRow, "PrevSkinColor", "NextSkinColor",
               Checked(cc, &CharacterCreatorManager::PrevSkinColor),
               Checked(cc, &CharacterCreatorManager::NextSkinColor));

  // Class is not built as a choice row because its arrows flank the icon instead of a caption. The
  // reference is assigned first, as the next lines work through it.
  cc.Class = &widgets::AddImage(creator, "Class", login::kClassIconBox, login::kClassIcon,
                                engine::Color::White());
  // Class 1 matches the creator's initial playerClass. The start hook dresses body parts only, so
  // the icon and the label below need their first value here.
  cc.Class->SetSprite(ClassName(1));
  cc.Class->preserveAspect = true;
  cc.Class->raycastTarget = false;
  widgets::AddButton(creator, "PrevClass", "<", login::kArrowSize,
                     {login::kClassIcon.x - login::kArrowSpread, login::kClassIcon.y},
                     Checked(cc, &CharacterCreatorManager::PrevClass));
  widgets::AddButton(creator, "NextClass", ">", login::kArrowSize,
                     {login::kClassIcon.x + login::kArrowSpread, login::kClassIcon.y},
                     Checked(cc, &CharacterCreatorManager::NextClass));
  cc.ClassText = &widgets::AddLabel(creator, "ClassText", ClassName(1), login::kClassTextSize,
                                    login::kClassText);
}

void BuildRegisterPanel(engine::Object& panel, CreateUser& create, SwapMenu& swap) {
  widgets::AddLabel(panel, "RegisterTitle", "New account", login::kTitleSize, login::kRegisterTitle,
                    login::kTitleFontSize);
  create.message = std::string(login::kMessageTemplate);
  create.namePlayer = &widgets::AddInputField(panel, "namePlayer2", "Name", login::kFieldSize,
                                              login::kRegisterName);
  create.password = &widgets::AddInputField(panel, "password2", "Password", login::kFieldSize,
                                            login::kRegisterPassword, /*password=*/true);
  // Kept apart from the password field because InsertDataBaseStart compares the two texts before
  // it sends anything.
  create.verifyPassword =
      &widgets::AddInputField(panel, "verifyPassword", "Repeat the password", login::kFieldSize,
                              login::kRegisterVerify, /*password=*/true);
  // The creator is a child of the register panel, so it is hidden and shown with it.
  engine::Object& creator =
      widgets::AddGroup(panel, "CharacterCreator", login::kCreatorSize, login::kCreatorPosition);
  BuildCreator(creator, creator.AddComponent<CharacterCreatorManager>());
  create.registerButton = &widgets::AddButton(
      panel, "StartInsertDatabaseStart", "Register", login::kWideButtonSize, login::kRegisterButton,
      Checked(create, &CreateUser::StartInsertDatabaseStart));
  // Unlike the login panel's swap button, this one is stored, because CreateUser holds it busy
  // together with the register button.
  create.backButton =
      &widgets::AddButton(panel, "StartSwapRight", "Back to log in", login::kWideButtonSize,
                          login::kToLoginButton, Checked(swap, &SwapMenu::StartSwapRight));
}

}  // namespace

void BuildLoginScene(engine::Engine& engine) {
  engine::Object& canvas = widgets::AddScreen(engine);
  // SwapMenu gets an object of its own beside the two panels, so hiding either panel does not
  // deactivate it.
  auto& swap = widgets::AddGroup(canvas, "SwapMenu", {0, 0}, {0, 0}).AddComponent<SwapMenu>();

  engine::Object& loginMenu = widgets::AddGroup(canvas, "LoginMenu", {768, 1280}, {0, 0});
  engine::ui::Image& logo = widgets::AddImage(loginMenu, "Logo", login::kLogoSize,
                                              login::kLogoPosition, engine::Color::White());
  logo.SetSprite(launcher::kLogoSprite);
  logo.preserveAspect = true;
  logo.raycastTarget = false;
  engine::Object& loginPanel = widgets::AddImage(loginMenu, "LoginPanel", login::kLoginPanelSize,
                                                 login::kLoginPanelPosition, widgets::kPanel)
                                   .object();
  // Login goes on the outer group, which holds both the logo and the panel.
  BuildLoginPanel(loginPanel, loginMenu.AddComponent<Login>(), swap);

  engine::Object& registerMenu =
      widgets::AddImage(canvas, "RegisterMenu", login::kRegisterPanelSize, {0, 0}, widgets::kPanel)
          .object();
  BuildRegisterPanel(registerMenu, registerMenu.AddComponent<CreateUser>(), swap);
  // Hidden once it is fully built. Left active, the creator would start with the scene and dress
  // its figure for a player who only logs in.
  registerMenu.SetActive(false);

  // The swap buttons were wired before these references existed. That works because their handlers
  // run on a tap, after the build has finished.
  swap.LoginMenu = &loginMenu;
  swap.RegisterMenu = &registerMenu;
}

}  // namespace skirmish::menu
