// Frame time. deltaTime is the unscaled frame time times the global time scale, so motion stops at
// time scale 0 while per-frame calls still run.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  float deltaTime = 0;          // scaled frame time
  float unscaledDeltaTime = 0;  // real frame time
  float timeScale = 1;
  float fixedDeltaTime = 1.0f / 60;  // length of one fixed (physics) step in game time
  double time = 0;                   // game time since start (scaled)
  double realtime = 0;               // real time since start (see Engine::SetRealtimeSource)
  uint64_t frameCount = 0;           // frames begun so far; the first frame is 1
  bool inFixedStep = false;
};

}  // namespace engine
