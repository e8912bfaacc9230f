/*
 * Finds the opponent's PlayerController on the parent object, so the sensor has to be a direct
 * child of the opponent; without a parent or controller it returns before drawing a random number.
 */
#include "battle/detect_trigger_fields.h"

#include "battle/player_controller.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace skirmish::battle {

void DetectTriggerFields::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag("Finish")) return;
  engine::Object* parent = object().parent();
  PlayerController* opponent =
      parent != nullptr ? parent->GetComponent<PlayerController>() : nullptr;
  if (opponent == nullptr) return;
  rndChange = engine().random().Range(0, 11);
  if (rndChange <= 3) opponent->rev = -opponent->rev;
}

}  // namespace skirmish::battle
