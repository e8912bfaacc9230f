/*
 * Moves the camera by the stick's axes once per fixed step and opens, closes or leaves the scene's
 * menu. `PanStep` tests the position before the move, so a step from 29.8 by 0.5 ends at 30.3 and
 * the next step brings it back.
 */
#include "places/gathering_camera.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace skirmish::places {
namespace {

// Keeps a returned position off the bound. Exactly on it, the `<=` or `>=` test would catch the
// next step too and drop its movement, and the camera could never leave the edge.
constexpr float kInside = 0.0001f;

// One axis: 0 or 1 for whether the movement counts, and the position after the bound test.
float Bound(float& p, float d, float bound) {
  if (p <= -bound) {
    p = d >= 0 ? -(bound - kInside) : -bound;
    return 0;
  }
  if (p >= bound) {
    p = d <= 0 ? bound - kInside : bound;
    return 0;
  }
  return 1;
}

}  // namespace

engine::Vec2 PanStep(engine::Vec2 at, engine::Vec2 move) {
  const float limiteY = Bound(at.y, move.y, kPanBounds.y);
  const float limiteX = Bound(at.x, move.x, kPanBounds.x);
  return {at.x + move.x * limiteX, at.y + move.y * limiteY};
}

void MoveCamMine::OnFixedStep() {
  const engine::Input& input = engine().input();
  const engine::Vec2 move{input.GetAxis("Horizontal") / moveSpeed,
                          input.GetAxis("Vertical") / moveSpeed};
  engine::Transform& t = object().transform();
  const engine::Vec3 p = t.Position();
  const engine::Vec2 next = PanStep({p.x, p.y}, move);
  t.SetPosition({next.x, next.y, p.z});
}

void MineMenu::ExitMine() { engine().LoadScene("MainMenu"); }
void MineMenu::Back() { object().SetActive(false); }
void MineMenu::ShowMenu() { object().SetActive(true); }

}  // namespace skirmish::places
