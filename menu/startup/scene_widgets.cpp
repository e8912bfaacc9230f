/*
 * Builds the account screens' widgets in layers. One private helper creates a named child object
 * and sets its layout rectangle, and the public builders put an image, label, button or input
 * field on top of that. Buttons and input fields begin as images, so the coloured box and the
 * control share one object. The screen's canvas has to come first, since the other builders need a
 * parent to attach to.
 */
#include "menu/startup/scene_widgets.h"

#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace skirmish::menu::widgets {
namespace {

engine::Object& AddWidget(engine::Object& parent, std::string_view name, engine::Vec2 size,
                          engine::Vec2 position) {
  engine::Object& o = parent.engine().CreateObject(std::string(name), &parent);
  auto& rect = engine::ui::UiRect::Of(o);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return o;
}

}  // namespace

engine::Object& AddScreen(engine::Engine& engine) {
  engine::Object& camera = engine.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>().backgroundColor = kBackground;
  engine::Object& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  engine::ui::UiRect::Of(canvas);
  engine::ui::Image& background = AddImage(canvas, "Background", {0, 0}, {0, 0}, kBackground);
  auto& rect = engine::ui::UiRect::Of(background.object());
  // With the anchors on the parent's opposite corners, the size delta is an addition to the
  // parent's size, so zero means an exact fit: a 1920 by 1080 canvas gets a 1920 by 1080
  // background.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  // The background covers the whole screen, so it must not catch pointer hits.
  background.raycastTarget = false;
  return canvas;
}

engine::Object& AddGroup(engine::Object& parent, std::string_view name, engine::Vec2 size,
                         engine::Vec2 position) {
  return AddWidget(parent, name, size, position);
}

engine::ui::Image& AddImage(engine::Object& parent, std::string_view name, engine::Vec2 size,
                            engine::Vec2 position, engine::Color colour) {
  auto& image = AddWidget(parent, name, size, position).AddComponent<engine::ui::Image>();
  image.color = colour;
  return image;
}

engine::ui::Label& AddLabel(engine::Object& parent, std::string_view name, std::string_view text,
                            engine::Vec2 size, engine::Vec2 position, int fontSize) {
  auto& label = AddWidget(parent, name, size, position).AddComponent<engine::ui::Label>();
  // The label keeps its own copy, so the caller's view need only last for this call.
  label.text = std::string(text);
  label.color = kText;
  label.fontSize = fontSize;
  label.alignment = engine::ui::TextAlign::Center;
  return label;
}

engine::ui::Button& AddButton(engine::Object& parent, std::string_view name,
                              std::string_view caption, engine::Vec2 size, engine::Vec2 position,
                              std::function<void()> onClick) {
  engine::ui::Image& face = AddImage(parent, name, size, position, kButton);
  // The button sits on the same object as its face, so looking up the button's name finds the
  // clickable component.
  auto& button = face.object().AddComponent<engine::ui::Button>();
  button.AddClickHandler(std::move(onClick));
  // The caption's box matches the face in size and centre; its text starts at the default size of
  // 30 and may shrink to 16.
  engine::ui::Label& text =
      AddLabel(face.object(), std::string(name) + "Text", caption, size, {0, 0});
  // Replaces the light colour that AddLabel sets, which would be hard to read on the gold face.
  text.color = kButtonText;
  text.bold = true;
  text.minFontSize = kSmallestCaption;  // a long caption shrinks to fit rather than break
  return button;
}

engine::ui::InputField& AddInputField(engine::Object& parent, std::string_view name,
                                      std::string_view placeholder, engine::Vec2 size,
                                      engine::Vec2 position, bool password) {
  engine::ui::Image& box = AddImage(parent, name, size, position, kField);
  auto& field = box.object().AddComponent<engine::ui::InputField>();
  field.placeholder = std::string(placeholder);
  field.password = password;
  field.fontSize = kTextSize;
  return field;
}

}  // namespace skirmish::menu::widgets
