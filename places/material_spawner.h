// The material spawner of a gathering scene: every 7 seconds it draws a number from 0 to 100; a
// draw above 60 makes one material object, of a tier that the place's level and the same draw
// decide, and the spawner rests until that material is picked and its popup closed, or until it
// escapes (a Sea or Space material that reaches its target), which re-arms it.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/routine/routine.h"

namespace skirmish::places {

struct GatheringRow;

inline constexpr float kSpawnPeriod = 7;
inline constexpr float kSpawnThreshold = 60;

// The tier (1..6) a draw `chance` above 60 gives at `level` (1..6): every test is strictly
// greater, from the highest tier the level allows down; 0 for a draw of 60 or less.
int TierFor(int level, float chance);

class MaterialSpawner : public engine::Behaviour {
 public:
  const GatheringRow* row = nullptr;
  float chance = 0;  // the last draw
  int material = 0;  // the last tier drawn, 0 when the draw made nothing
  int level = 0;

  std::string TypeName() const override { return "MaterialSpawner"; }

  // Starts the next cycle unless a material is out.
  void CallMat();
  // The material out was picked and its popup closed, or it escaped: the next cycle starts.
  void Release();
  bool parked() const { return parked_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Routine AppearMaterial();
  bool parked_ = false;
};

}  // namespace skirmish::places
