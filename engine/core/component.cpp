/*
 * Numbers the component types and keeps a component's enabled flag in step with the engine's
 * activation calls.
 */
#include "engine/core/component.h"

#include <atomic>

#include "engine/core/component_type.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

// Starts at 1, because 0 means a component was never attached.
uint32_t detail::NextComponentTypeId() {
  static std::atomic<uint32_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && object_ != nullptr && object_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (object_ != nullptr) object_->engine().ActivityChanged();
  // On an inactive object only the flag changes; no callback runs here.
  if (object_ == nullptr || !object_->activeInHierarchy()) return;
  if (on)
    object_->engine().ActivateComponent(*this);
  else
    object_->engine().DeactivateComponent(*this);
}

}  // namespace engine
