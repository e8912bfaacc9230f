// 2D triggers and walls. (Being written: only the calls the frame loop makes are fixed here.)
#pragma once

namespace engine {

class Engine;

class Physics2D {
 public:
  explicit Physics2D(Engine& engine) : engine_(engine) {}
  // One fixed step of dt seconds of game time: moves bodies, resolves walls, reports contacts.
  void Step(float dt);
  // Forgets every collider and contact (scene change).
  void Clear();

 private:
  Engine& engine_;
};

}  // namespace engine
