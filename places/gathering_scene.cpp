/*
 * Registers one scene for each row of `kGatheringRows` and the function that draws the rows'
 * pictures. Loading a scene builds it from its row: screen and camera first, then the spawner and
 * the places its materials use, then the found-material popup and the menu. The row's `motion`
 * decides between a wide area with a joystick and a panning camera, and a fixed view with paths.
 * Spawner and popup keep a pointer to the row, which is valid across scene loads because the rows
 * are constants with static storage.
 */
#include "places/gathering_scene.h"

#include <array>
#include <string>

#include "engine/assets/art.h"
#include "engine/assets/art_icon.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "gear/material_art.h"
#include "menu/checked_refs.h"
#include "menu/startup/scene_widgets.h"
#include "places/gathering_camera.h"
#include "places/gathering_rows.h"
#include "places/material_layer.h"
#include "places/material_spawner.h"
#include "profile/outbox_sender.h"

namespace skirmish::places {
namespace {

namespace widgets = menu::widgets;
using engine::Vec2;
using menu::Checked;

constexpr int kPictureSize = 110;
constexpr float kPickHalfWidth = 3;
constexpr float kPickHalfHeight = 3.3f;

// The shape follows the motion and the colour the path, so the Sea's and Space's pictures are both
// circles but are keyed separately. A path that no row names gives `nullopt`.
std::optional<engine::Sprite> DrawPlacePicture(std::string_view path) {
  using engine::art::IconShape;
  for (const GatheringRow& row : kGatheringRows) {
    if (row.picture != path) continue;
    const IconShape shape = row.motion == Motion::None       ? IconShape::Hexagon
                            : row.motion == Motion::ToTarget ? IconShape::Circle
                                                             : IconShape::RoundedSquare;
    engine::Sprite sprite =
        engine::art::MakeShapeSprite(shape, kPictureSize, engine::art::KeyColor(row.picture), "?");
    // Makes the sprite `kPickSize` wide in the world whatever its resolution: 110 pixels at 110 /
    // 1.2, about 91.7 pixels a unit, span 1.2 units.
    sprite.pixelsPerUnit = kPictureSize / kPickSize;
    return sprite;
  }
  return std::nullopt;
}

// Without motion, two opposite corners mark out an area of 6 x 6.6 units about the origin.
// Otherwise ten numbered points are created in order under one parent, so a point's number is also
// its place among the children; `Motion` refers to them by these numbers.
void BuildPaths(engine::Engine& engine, const GatheringRow& row) {
  if (row.motion == Motion::None) {
    engine.CreateObject("LeftPick").transform().SetPosition({-kPickHalfWidth, -kPickHalfHeight, 0});
    engine.CreateObject("RightPick").transform().SetPosition({kPickHalfWidth, kPickHalfHeight, 0});
    return;
  }
  engine::Object& positions = engine.CreateObject("Positions");
  for (int i = 0; i < 10; ++i) {
    // Five steps of 1.5 from -3 to 3, repeated for the second five. For `ToTarget`, point 1 is at
    // (-4.5, -1.5) and point 6 at (4.5, -1.5), both outside the view's half width of 3.75. For
    // `Fall`, x runs from -2.4 to 2.4 at height 6, above the view's upper edge at 5.
    const float along = -3 + 1.5f * static_cast<float>(i % 5);
    // Starts 0..4 and targets 5..9: across the view left to right, or down from above it.
    const engine::Vec3 at = row.motion == Motion::ToTarget
                                ? engine::Vec3{i < 5 ? -4.5f : 4.5f, along, 0}
                                : engine::Vec3{along * 0.8f, 6, 0};
    engine.CreateObject("Position" + std::to_string(i), &positions).transform().SetPosition(at);
  }
}

void BuildPopup(engine::Object& canvas, const GatheringRow& row) {
  engine::Object& layer = widgets::AddGroup(canvas, "LayerPickMaterial", {600, 560}, {0, 0});
  auto& popup = layer.AddComponent<MaterialLayer>();
  popup.row = &row;
  // The sound has an object of its own outside the layer, so it does not hang on the layer being
  // active.
  auto& sound = canvas.engine().CreateObject("FoundSound").AddComponent<engine::AudioSource>();
  // Synthesised on the first build and then shared by the popups of all scenes built later.
  static const engine::AudioClipPtr chime =
      std::make_shared<const engine::AudioClip>(engine::synth::Chime("FoundMaterial", 990, 0.6f));
  sound.clip = chime;
  popup.audioS = &sound;
  widgets::AddImage(layer, "FoundBackdrop", {600, 560}, {0, 0}, widgets::kPanel).raycastTarget =
      false;
  engine::ui::Image& image =
      widgets::AddImage(layer, "FoundImage", {160, 160}, {0, 130}, engine::Color::White());
  image.raycastTarget = false;
  popup.imageMat = &image;
  // The texts start empty; the popup fills them through these pointers when a material is found.
  popup.nameMat = &widgets::AddLabel(layer, "FoundName", "", {520, 50}, {0, -10}, 34);
  popup.rarityMat = &widgets::AddLabel(layer, "FoundRarity", "", {520, 40}, {0, -60}, 26);
  popup.amountMat = &widgets::AddLabel(layer, "FoundAmount", "", {520, 40}, {0, -110}, 26);
  widgets::AddButton(layer, "HideLayer", "Collect", {220, 76}, {0, -200},
                     Checked(popup, &MaterialLayer::HideLayer));
}

void BuildMenu(engine::Object& canvas) {
  engine::Object& menu =
      widgets::AddImage(canvas, "PlaceMenu", {520, 420}, {0, 100}, widgets::kPanel).object();
  auto& m = menu.AddComponent<MineMenu>();
  widgets::AddLabel(menu, "PlaceMenuTitle", "Menu", {400, 60}, {0, 140}, 36);
  widgets::AddButton(menu, "ExitMine", "Main menu", {300, 80}, {0, 20},
                     Checked(m, &MineMenu::ExitMine));
  widgets::AddButton(menu, "Back", "Back", {300, 80}, {0, -110}, Checked(m, &MineMenu::Back));
  // This button belongs to the canvas and not to the menu: a hidden menu hides its children, and
  // nothing could then open it again.
  widgets::AddButton(canvas, "ShowMenu", "Menu", {160, 70}, {290, 580},
                     Checked(m, &MineMenu::ShowMenu));
  menu.SetActive(false);
}

void BuildGatheringScene(engine::Engine& engine, const GatheringRow& row) {
  engine::Object& canvas = widgets::AddScreen(engine);
  // The place is the world behind the canvas: the screen's own backdrop would hide it.
  canvas.GetChild(0)->SetActive(false);
  if (engine::Object* camera = engine.Find("Main Camera")) {
    camera->GetComponent<engine::Camera>()->backgroundColor = row.background;
    // Goes together with the joystick further down, which is added under the same condition; the
    // camera reads the axes that stick provides.
    if (row.motion == Motion::None) camera->AddComponent<MoveCamMine>();
  }
  // The writes of an action made just before entering (an upgrade) go on here.
  profile::KeepSending(engine);
  auto& spawner = engine.CreateObject(std::string(row.spawnerName)).AddComponent<MaterialSpawner>();
  spawner.row = &row;
  BuildPaths(engine, row);
  widgets::AddLabel(canvas, std::string(row.scene) + "Title", row.scene, {400, 70}, {-150, 580},
                    44);
  if (row.motion == Motion::None) {
    engine::ui::Image& base = widgets::AddImage(canvas, "Joystick", {220, 220}, {-230, -480},
                                                engine::Color::Bytes(255, 255, 255, 70));
    auto& stick = base.object().AddComponent<engine::ui::Joystick>();
    engine::ui::Image& knob = widgets::AddImage(base.object(), "JoystickHandle", {90, 90}, {0, 0},
                                                engine::Color::Bytes(255, 255, 255, 150));
    // Lets a touch on the knob reach the base below it, which carries the `Joystick`.
    knob.raycastTarget = false;
    stick.handle = &knob.object();
  }
  BuildPopup(canvas, row);
  BuildMenu(canvas);
}

}  // namespace

void RegisterPlaceScenes(engine::Engine& engine) {
  gear::RegisterMaterialArt(engine);
  engine.assets().RegisterSpriteFamily("Places/", DrawPlacePicture);
  // Capturing `row` by reference is sound after the loop ends, because it refers to the element of
  // the static array and not to a copy.
  for (const GatheringRow& row : kGatheringRows)
    engine.RegisterScene(std::string(row.scene),
                         [&row](engine::Engine& e) { BuildGatheringScene(e, row); });
}

}  // namespace skirmish::places
