// A found material lying in, swimming through, flying across or falling into a gathering scene.
// It is picked the first frame the ray from the camera through the pointer hits its pick box (no
// press is needed) and hands its tier to the found-material popup. A Sea or Space material that
// reaches its target unpicked escapes and re-arms the spawner, so a visit never stops making
// materials.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/math/vec.h"

namespace engine {
class Engine;
}

namespace skirmish::places {

struct GatheringRow;
class MaterialLayer;
class MaterialSpawner;

inline constexpr std::string_view kPickBoxName = "MaterialFoundTest";

class MaterialObject : public engine::Behaviour {
 public:
  const GatheringRow* row = nullptr;
  int rarityMat = 0;  // 1..6
  float speed = 0;
  engine::ComponentRef<MaterialSpawner> spawner;

  std::string TypeName() const override { return "MaterialObject"; }

  void PickMaterial();
  engine::Vec3 target() const { return target_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::ComponentRef<MaterialLayer> layerMat_;
  engine::Vec3 target_{};
  bool done_ = false;
};

// Makes the material object of `row`'s place with tier `tier` (placed as it starts).
void SpawnMaterial(engine::Engine& engine, const GatheringRow& row, int tier,
                   engine::ComponentRef<MaterialSpawner> spawner);

}  // namespace skirmish::places
