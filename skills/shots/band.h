// The band a zig-zagging effect turns back at: between the x of "PointUp" and of "PointUpRight",
// found once at its start. The zig-zag shots and the bouncing blades take it as a plain base, so
// its fields are theirs.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/object_ref.h"

namespace skirmish::shots {

struct Band {
  engine::ObjectRef left;
  engine::ObjectRef right;
  int turn = 1;  // the sign of its sideways step

  void FindBand(engine::Engine& e) {
    left = e.Find("PointUp");
    right = e.Find("PointUpRight");
  }
  // Turns back when `x` lies strictly outside the band (a missing edge never turns it).
  void TurnAtEdges(float x) {
    const engine::Object* l = left.Get();
    const engine::Object* r = right.Get();
    if ((l != nullptr && x < l->transform().Position().x) ||
        (r != nullptr && x > r->transform().Position().x))
      turn = -turn;
  }
};

}  // namespace skirmish::shots
