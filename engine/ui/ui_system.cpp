#include "engine/ui/ui_system.h"

namespace engine {

void UiSystem::ProcessInput() { (void)engine_; }
void UiSystem::Clear() {}

}  // namespace engine
