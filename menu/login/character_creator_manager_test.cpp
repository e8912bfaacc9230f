/*
 * Drives the character creator through the real login scene: named buttons are clicked, then the
 * profile store and the preview's images are compared with the palette and the body art. Most
 * tests share a fixture that has already opened the register panel. The test of when the figure is
 * dressed builds its own world, because it has to look before that panel opens. Expected values
 * count from 1, where each choice starts.
 */
#include "menu/login/character_creator_manager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gear/gear_art.h"
#include "menu/login/swap_menu.h"
#include "menu/testing/scene_test_world.h"
#include "profile/appearance.h"
#include "profile/colour_string.h"
#include "profile/player_classes.h"
#include "profile/profile_keys.h"

namespace skirmish::menu {

namespace keys = profile::keys;
using profile::BodyPart;
using profile::BodySpritePath;
using profile::EyeOrHairColour;
using profile::kBodyPartCount;
using profile::kFemaleGender;
using profile::kMaleGender;

namespace {

using testing::SceneTestWorld;

class CreatorTest : public ::testing::Test {
 protected:
  // Art is registered before the scene loads, and the frame after the click lets the creator start
  // and dress its figure before a test reads any sprite.
  void SetUp() override {
    // The creator's preview shows the fighter look's body art.
    gear::RegisterGearArt(world.engine);
    world.Load("Login");
    world.Frames(1);
    world.Click("StartSwapLeft");
    world.Frames(1);
  }
  CharacterCreatorManager& Creator() {
    return world.Get<CharacterCreatorManager>("CharacterCreator");
  }
  void Press(const std::string& button, int times) {
    for (int i = 0; i < times; ++i) world.Click(button);
  }
  // An undressed image gives an empty string instead of a null dereference; the reference itself
  // must still be live.
  static std::string SpriteOf(const engine::ComponentRef<engine::ui::Image>& image) {
    return image->sprite ? image->sprite->path : "";
  }

  // GoogleTest builds a new fixture for each test, so presses in one test don't shift the starting
  // choices of another.
  SceneTestWorld world;
};

struct WrapCase {
  std::string button;
  int presses;
  std::string_view key;
  int expected;
  friend void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.button << " x" << c.presses; }
};

class CreatorWrapTest : public CreatorTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(CreatorWrapTest, EachPressWritesItsKeyAndWraps) {
  const WrapCase& c = GetParam();
  Press(c.button, c.presses);
  EXPECT_EQ(world.store().GetInt(c.key), c.expected);
}

// Cases sit on both sides of the wrap: from 1, five Next presses reach eye colour 6 and the sixth
// returns to 1, while seven on hair end at 2. One Prev goes straight to the last number.
INSTANTIATE_TEST_SUITE_P(Buttons, CreatorWrapTest,
                         ::testing::Values(WrapCase{"NextEyesColor", 6, keys::kEyesColor, 1},
                                           WrapCase{"NextEyesColor", 5, keys::kEyesColor, 6},
                                           WrapCase{"PrevEyesColor", 1, keys::kEyesColor, 6},
                                           WrapCase{"NextHairColor", 7, keys::kHairColor, 2},
                                           WrapCase{"PrevHairColor", 1, keys::kHairColor, 6},
                                           WrapCase{"PrevSkinColor", 1, keys::kSkinColor, 3},
                                           WrapCase{"NextSkinColor", 3, keys::kSkinColor, 1},
                                           WrapCase{"NextClass", 6, keys::kPlayerClass, 1},
                                           WrapCase{"PrevClass", 1, keys::kPlayerClass, 6},
                                           WrapCase{"ChangeSex", 1, keys::kPlayerGender, 2},
                                           WrapCase{"ChangeSex", 2, keys::kPlayerGender, 1}));

// A player who only logs in never has the creator's figure drawn: it is dressed when the
// register panel first shows.
TEST(CreatorArt, TheFigureIsDressedOnlyOnceTheRegisterPanelShows) {
  SceneTestWorld world;
  gear::RegisterGearArt(world.engine);
  world.Load("Login");
  // These frames run with the register panel still hidden, which gives a creator that starts too
  // early the chance to show itself.
  world.Frames(3);
  engine::Object* registerMenu = world.Get<SwapMenu>("SwapMenu").RegisterMenu.Get();
  ASSERT_NE(registerMenu, nullptr);
  auto* cc = registerMenu->GetComponentInChildren<CharacterCreatorManager>();
  ASSERT_NE(cc, nullptr);
  // The sprite is the sign of dressing here, since the tints are set while the scene is built.
  for (const auto& part : {cc->Head, cc->Body, cc->Hair, cc->Face})
    EXPECT_EQ(part->sprite, nullptr) << part->object().name();
  world.Click("StartSwapLeft");
  world.Frames(1);
  EXPECT_EQ(cc->Head->sprite,
            world.engine.assets().FindSprite(BodySpritePath(BodyPart::Head, kMaleGender)));
  // An empty picture is still a sprite, so this tells a dressed male back hair from one that was
  // left untouched.
  EXPECT_EQ(cc->BackHair->sprite, world.engine.assets().FindSprite("Sets/Empty"));
}

TEST_F(CreatorTest, ColoursTintTheirPartsAndTheFaceKeepsItsOwn) {
  CharacterCreatorManager& cc = Creator();
  // Read before any press, so the later comparison shows that no eye, hair or skin change reached
  // the face.
  const engine::Color face = cc.Face->color;
  Press("NextEyesColor", 2);
  EXPECT_EQ(cc.Eyes->color, *EyeOrHairColour(3));
  // One step back from 1 wraps to 6, and both hair images must follow.
  Press("PrevHairColor", 1);
  EXPECT_EQ(cc.Hair->color, *EyeOrHairColour(6));
  EXPECT_EQ(cc.BackHair->color, *EyeOrHairColour(6));
  Press("PrevSkinColor", 1);
  for (engine::ui::Image* part : {cc.Head.Get(), cc.Body.Get(), cc.LeftArm.Get(), cc.RightArm.Get(),
                                  cc.LeftLeg.Get(), cc.RightLeg.Get()})
    EXPECT_EQ(part->color, *profile::SkinTone(3)) << part->object().name();
  EXPECT_EQ(cc.Face->color, face);
  EXPECT_EQ(cc.Eyes->color, *EyeOrHairColour(3)) << "a skin tone leaves the eyes alone";
}

TEST_F(CreatorTest, AGenderChangeSwapsTheSpritesAndKeepsTheColours) {
  CharacterCreatorManager& cc = Creator();
  EXPECT_EQ(SpriteOf(cc.BackHair), "Sets/Empty");
  Press("ChangeSex", 1);
  EXPECT_EQ(SpriteOf(cc.BackHair), "Nude/HairBackFemale");
  EXPECT_EQ(SpriteOf(cc.Head), "Nude/NudeHeadFemale");
  // Hair goes from 1 to 3 on the female figure, and the switch back must leave that tint in place.
  Press("NextHairColor", 2);
  Press("ChangeSex", 1);
  EXPECT_EQ(cc.Hair->color, *EyeOrHairColour(3));
  EXPECT_EQ(SpriteOf(cc.Hair), "Nude/Hair");
  EXPECT_EQ(SpriteOf(cc.BackHair), "Sets/Empty");
  // The two hair parts are left out because their paths were checked just above.
  const std::pair<engine::ComponentRef<engine::ui::Image>, BodyPart> parts[] = {
      {cc.Head, BodyPart::Head},         {cc.Body, BodyPart::Body},
      {cc.RightArm, BodyPart::RightArm}, {cc.LeftArm, BodyPart::LeftArm},
      {cc.RightLeg, BodyPart::RightLeg}, {cc.LeftLeg, BodyPart::LeftLeg},
      {cc.Face, BodyPart::Face},         {cc.Eyes, BodyPart::Eyes},
  };
  for (const auto& [image, part] : parts)
    EXPECT_EQ(SpriteOf(image), BodySpritePath(part, kMaleGender));
  EXPECT_EQ(world.store().GetInt(keys::kPlayerGender), 1);
}

TEST_F(CreatorTest, TheClassShowsItsIconAndName) {
  CharacterCreatorManager& cc = Creator();
  // The scene builder sets this icon, so it is there before any class button is pressed.
  EXPECT_EQ(SpriteOf(cc.Class), "Assassin");
  Press("PrevClass", 1);
  EXPECT_EQ(SpriteOf(cc.Class), "Paladin");
  EXPECT_EQ(cc.ClassText->text, "Paladin");
  // From Paladin, class 6, the first press wraps to 1 and the second reaches 2, Hunter.
  Press("NextClass", 2);
  EXPECT_EQ(SpriteOf(cc.Class), "Hunter");
  EXPECT_EQ(cc.ClassText->text, "Hunter");
  EXPECT_EQ(world.store().GetInt(keys::kPlayerClass), 2);
}

TEST_F(CreatorTest, EveryBodyPartAndClassIconIsDrawn) {
  for (int gender : {kMaleGender, kFemaleGender}) {
    for (int i = 0; i < kBodyPartCount; ++i) {
      // The cast relies on the body parts being numbered from 0 without gaps.
      const std::string_view path = BodySpritePath(static_cast<BodyPart>(i), gender);
      auto sprite = world.engine.assets().FindSprite(path);
      // An assertion rather than an expectation, because the next check dereferences the sprite.
      ASSERT_NE(sprite, nullptr) << path;
      EXPECT_GT(sprite->image->width, 0) << path;
    }
  }
  for (int id = 1; id <= profile::kClassCount; ++id)
    EXPECT_NE(world.engine.assets().FindSprite(profile::ClassName(id)), nullptr) << id;
}

}  // namespace
}  // namespace skirmish::menu
