#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && object_ != nullptr && object_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (object_ == nullptr || !object_->activeInHierarchy()) return;
  if (on)
    object_->engine().ActivateComponent(*this);
  else
    object_->engine().DeactivateComponent(*this);
}

}  // namespace engine
