/*
 * Assembles the launcher screen from the shared widget builders and supplies the logo picture it
 * shows. The scene builder makes the canvas and logo first, then the two components, and the
 * notice panels last, because a panel's button calls into a component and that component in turn
 * keeps a pointer to the panel. Both panels start hidden. The logo is tied to its art by path
 * alone, so the sprite family must be registered under the same path that the image asks for.
 */
#include "menu/startup/launcher_scene.h"

#include <string>

#include "engine/assets/art.h"
#include "engine/assets/art_icon.h"
#include "engine/assets/art_text.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/checked_refs.h"
#include "menu/startup/internet_connection.h"
#include "menu/startup/launcher_loader.h"
#include "menu/startup/launcher_tuning.h"
#include "menu/startup/scene_widgets.h"

namespace skirmish::menu {
namespace {

// A hidden panel with a message and one button.
engine::Object& AddNoticePanel(engine::Object& canvas, std::string_view name, std::string_view text,
                               std::string_view buttonName, std::string_view caption,
                               std::function<void()> onClick) {
  engine::Object& panel =
      widgets::AddImage(canvas, name, launcher::kPanelSize, {0, 0}, widgets::kPanel).object();
  // The text and button are children of the panel, so showing or hiding the panel covers all
  // three.
  widgets::AddLabel(panel, std::string(name) + "Text", text, launcher::kPanelTextSize,
                    launcher::kPanelTextPosition);
  widgets::AddButton(panel, buttonName, caption, launcher::kPanelButtonSize,
                     launcher::kPanelButtonPosition, std::move(onClick));
  panel.SetActive(false);
  return panel;
}

}  // namespace

void BuildLauncherScene(engine::Engine& engine) {
  engine::Object& canvas = widgets::AddScreen(engine);
  engine::ui::Image& logo = widgets::AddImage(canvas, "image", launcher::kLogoSize,
                                              launcher::kLogoPosition, engine::Color::White());
  logo.SetSprite(launcher::kLogoSprite);
  logo.preserveAspect = true;
  // The logo is decoration, so it takes no pointer hits away from controls in the same spot.
  logo.raycastTarget = false;

  auto& loader = engine.CreateObject("LauncherLoader").AddComponent<LauncherLoader>();
  auto& connection = engine.CreateObject("InternetConnection").AddComponent<InternetConnection>();

  loader.versionGame = std::string(launcher::VersionGame());
  loader.image = &logo;
  // Counting from 1 to 300 takes 299 verified frames, about five seconds at 60 frames a second.
  loader.delay = launcher::kDelayStart;
  loader.time = launcher::kDelayFrames;
  loader.versionFailed =
      &AddNoticePanel(canvas, "versionFailed", launcher::kVersionFailedText, "ExitApp",
                      launcher::kExitCaption, Checked(loader, &LauncherLoader::ExitApp));
  // Nothing in the game shows the maintenance panel by itself: Maintenance() is there for a
  // server notice to call.
  connection.serverUnderMaintenance =
      &AddNoticePanel(canvas, "serverUnderMaintenance", launcher::kMaintenanceText, "Return",
                      launcher::kReturnCaption, Checked(connection, &InternetConnection::Return));
}

void RegisterLauncherSprites(engine::Engine& engine) {
  engine.assets().RegisterSpriteFamily(
      std::string(launcher::kLogoSprite),
      [](std::string_view path) -> std::optional<engine::Sprite> {
        // Only the exact path is answered; any other path gets no sprite from here.
        if (path != launcher::kLogoSprite) return std::nullopt;
        engine::Sprite logo = engine::art::MakeShapeSprite(engine::art::IconShape::Shield, 384,
                                                           engine::Color::Bytes(178, 52, 48), "");
        // Draws on a copy, because the sprite holds its picture through a shared pointer and any
        // other holder would see the lettering too.
        auto image = std::make_shared<engine::Image>(*logo.image);
        engine::art::TextStyle style;
        style.pixelSize = 64;
        style.shadow = engine::Color::Bytes(40, 10, 10);
        // The box leaves 24 pixels on either side of the 384-pixel picture: 24 + 336 = 360.
        engine::art::DrawText(*image, "SKIRMISH", {24, 150, 336, 90}, style);
        logo.image = std::move(image);
        return logo;
      });
}

}  // namespace skirmish::menu
