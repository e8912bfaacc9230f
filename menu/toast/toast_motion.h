// What both toast behaviours do alike: place the toast on the screen's "Canvas", rise, and fade
// the label out before removing the toast.
#pragma once

#include "engine/math/vec.h"
#include "engine/routine/routine.h"

namespace engine {
class Behaviour;
class Object;
class Transform;
namespace ui {
class Label;
}
}  // namespace engine

namespace skirmish::menu::toast {

// The start both toasts share, after the text is set: places the toast on the Canvas, sets the
// three fields to their constants and starts the fade.
void StartToast(engine::Behaviour& toast, engine::ui::Label& label, float& speed,
                engine::Vec3& direction, float& fadeTime);

// Makes the toast a child of the active object "Canvas", keeping its world placement, then moves
// it to the toasts' line (`kLine` from the Canvas's centre), moves the toasts still near the line
// up to make room, and gives it a canvas of its own drawn above every other. Without a Canvas it
// stays where it was created.
void PlaceOnCanvas(engine::Object& toast);

// One frame's rise: `direction` x `speed` x `deltaTime` along the toast's own axes.
void Rise(engine::Transform& toast, engine::Vec3 direction, float speed, float deltaTime);

// Fades `label`'s alpha (and the toast's plate with it) linearly from its alpha at the start to 0
// over `fadeTime` seconds of game time, one step a frame (the first at once), and destroys `toast`
// on the first step at which the whole time has passed; so the label is never drawn fully
// transparent.
engine::Routine FadeOut(engine::Object& toast, engine::ui::Label& label, float fadeTime);

}  // namespace skirmish::menu::toast
