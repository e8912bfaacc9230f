// Self-cast shots with a flight of their own: the zig-zag tornado and corruption, the growing
// vortex, the boomerang that flies back to its caster and the spiked trap that stops and lies.
// Side, travel and the hit rule are the shared ones; each class adds its own motion.
#pragma once

#include <string>

#include "battle/cast_context.h"
#include "engine/core/behaviour.h"
#include "engine/math/vec.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

namespace skirmish::shots {

// "SkillsPrefabsOffline/Tornado": damage type 1; zig-zags between the x of "PointUp" and of
// "PointUpRight", neither turned nor spinning.
class TornadoOffline : public engine::Behaviour {
 public:
  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  engine::Vec3 Dir{};
  int pos = 0;
  std::string nameplay;
  bool dmgDone = false;
  float playerAtk = 0;
  std::string getStats;
  engine::Object* left = nullptr;
  engine::Object* right = nullptr;
  int turn = 1;

  std::string TypeName() const override { return "TornadoOffline"; }

  void StartTornado(const battle::CastContext& cast);
  engine::Routine CastTornado();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/Corruption": damage type 2; zig-zags like the tornado and spins 4
// degrees a frame.
class Corruption : public engine::Behaviour {
 public:
  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  engine::Vec3 Dir{};
  int pos = 0;
  std::string nameplay;
  bool dmgDone = false;
  float playerMag = 0;
  std::string getStats;
  engine::Object* left = nullptr;
  engine::Object* right = nullptr;
  int turn = 1;

  std::string TypeName() const override { return "Corruption"; }

  void StartCorruption(const battle::CastContext& cast);
  engine::Routine CastCorruption();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/CaosVortex": damage type 2; spins 44 degrees a frame and grows frame by
// frame up to full size, its damage multiplier rising with it (up to 2.5).
class CaosVortexOffline : public engine::Behaviour {
 public:
  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  engine::Vec3 Dir{};
  int pos = 0;
  std::string nameplay;
  bool dmgDone = false;
  float playerMag = 0;
  std::string getStats;
  float mult = 1.2f;

  std::string TypeName() const override { return "CaosVortexOffline"; }

  void StartVortex(const battle::CastContext& cast);
  engine::Routine CastVortex();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/Boomerang": damage type 1; spins 28 degrees a frame, flies back to its
// caster after its lifetime and may hit once on the way out and once on the way back.
class BoomerangOffline : public engine::Behaviour {
 public:
  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  engine::Vec3 Dir{};
  std::string nameplay;
  int pos = 0;
  bool dmgDone = false;
  float playerAtk = 0;
  std::string getStats;
  engine::Object* playerCaster = nullptr;
  bool followP = false;

  std::string TypeName() const override { return "BoomerangOffline"; }

  void StartBoomerang(const battle::CastContext& cast);
  engine::Routine CastBoomerang();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/SpikedTrap": damage type 1; spins by its speed while it flies, then lies
// still for 5 seconds; it ends with its sound on its hit or after that.
class SpikedTrap : public engine::Behaviour {
 public:
  float Dmg = 0;
  float spd = 0;
  engine::Vec3 Dir{};
  int pos = 0;
  float Duration = 0;
  std::string nameplay;
  bool dmgDone = false;
  float playerAtk = 0;
  engine::Object* soundSource = nullptr;
  std::string getStats;

  std::string TypeName() const override { return "SpikedTrap"; }

  void StartTrap(const battle::CastContext& cast);
  engine::Routine CastTrap();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;

 private:
  void PlayTrapSound();
};

}  // namespace skirmish::shots
