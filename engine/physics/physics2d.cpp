#include "engine/physics/physics2d.h"

namespace engine {

void Physics2D::Step(float) { (void)engine_; }
void Physics2D::Clear() {}

}  // namespace engine
