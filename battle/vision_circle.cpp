/*
 * Passes trigger contacts on to the `PlayerController` of the circle's direct parent, looked up
 * anew at each contact.
 */
#include "battle/vision_circle.h"

#include "battle/player_controller.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace skirmish::battle {

namespace {
// Null without a parent or without a controller on it; the contact is then dropped.
PlayerController* OpponentAbove(const engine::Object& o) {
  return o.parent() != nullptr ? o.parent()->GetComponent<PlayerController>() : nullptr;
}
}  // namespace

void VisionCircle::OnTriggerEnter(engine::Collider& other) {
  if (PlayerController* opponent = OpponentAbove(object())) opponent->SeeObject(other.object());
}

void VisionCircle::OnTriggerExit(engine::Collider& other) {
  if (PlayerController* opponent = OpponentAbove(object())) opponent->LoseObject(other.object());
}

}  // namespace skirmish::battle
