/*
 * Sets the tag's local y each frame from its parent's world y; without a parent it stays put.
 */
#include "battle/name_tag.h"

#include "engine/core/object.h"

namespace skirmish::battle {

void NameTag::OnUpdate() {
  const engine::Object* fighter = object().parent();
  if (fighter == nullptr) return;
  const float feet = fighter->transform().Position().y;
  transform().localPosition.y = feet + above <= ceiling ? above : -below;
}

}  // namespace skirmish::battle
