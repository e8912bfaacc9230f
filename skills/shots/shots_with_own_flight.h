// Shots with a flight of their own: the zig-zag tornado and corruption, the growing vortex, the
// boomerang that flies back to its caster and the spiked trap that stops and lies. Their names,
// numbers and looks are rows of the shot kit; their classes are hand-written around the kit's
// shared start, travel and hit.
#pragma once

#include <string>

#include "engine/core/object_ref.h"
#include "skills/shots/shot_kit.h"

namespace skirmish::shots {

namespace rows {
// clang-format off
inline constexpr ShotRow kOwnFlight[] = {
    // class, start method, template, damage, type, motion, spin, spd, Duration, radius, look
    {"TornadoOffline", "StartTornado", "Tornado", {.atk = 1.7f}, 1, Motion::Kept, 0, 3.5f, 4, 0.35f, {engine::art::EffectShape::Ring, engine::Color::Bytes(200, 230, 240), 80}},
    {"Corruption", "StartCorruption", "Corruption", {.mag = 1.6f}, 2, Motion::Spinning, 2, 3.5f, 4, 0.3f, {engine::art::EffectShape::Orb, engine::Color::Bytes(120, 200, 60), 72}},
    // Its damage follows its growth; it starts small.
    {"CaosVortexOffline", "StartVortex", "CaosVortex", {}, 2, Motion::Spinning, 22, 2.5f, 4, 0.45f, {engine::art::EffectShape::Ring, engine::Color::Bytes(170, 60, 200), 110}, {.startScale = 0.4f}},
    {"BoomerangOffline", "StartBoomerang", "Boomerang", {.atk = 1.4f}, 1, Motion::Spinning, 14, 5, 1, 0.28f, {engine::art::EffectShape::WaveArc, engine::Color::Bytes(190, 130, 70), 64}},
    // Spins by its speed in its own flight.
    {"SpikedTrap", "StartTrap", "SpikedTrap", {.atk = 2}, 1, Motion::Kept, 0, 4, 1, 0.3f, {engine::art::EffectShape::Ring, engine::Color::Bytes(150, 150, 150), 64}},
};
// clang-format on
consteval const ShotRow& OwnFlight(std::string_view className) {
  return kOwnFlight[RowIndex(kOwnFlight, className)];
}
}  // namespace rows

// "SkillsPrefabsOffline/Tornado": zig-zags between the x of "PointUp" and of "PointUpRight",
// neither turned nor spinning.
class TornadoOffline final : public engine::Behaviour {
 public:
  static constexpr const ShotRow& kRow = rows::OwnFlight("TornadoOffline");
  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  engine::Vec3 Dir{};
  int pos = 0;
  std::string nameplay;
  bool dmgDone = false;
  float playerAtk = 0;
  std::string getStats;
  engine::ObjectRef left;
  engine::ObjectRef right;
  int turn = 1;

  std::string TypeName() const override { return std::string(kRow.className); }

  void StartTornado(const battle::CastContext& cast);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/Corruption": zig-zags like the tornado and spins 4 degrees a frame.
class Corruption final : public engine::Behaviour {
 public:
  static constexpr const ShotRow& kRow = rows::OwnFlight("Corruption");
  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  engine::Vec3 Dir{};
  int pos = 0;
  std::string nameplay;
  bool dmgDone = false;
  float playerMag = 0;
  std::string getStats;
  engine::ObjectRef left;
  engine::ObjectRef right;
  int turn = 1;

  std::string TypeName() const override { return std::string(kRow.className); }

  void StartCorruption(const battle::CastContext& cast);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/CaosVortex": spins 44 degrees a frame and grows frame by frame up to full
// size, its damage multiplier rising with it (up to 2.5).
class CaosVortexOffline final : public engine::Behaviour {
 public:
  static constexpr const ShotRow& kRow = rows::OwnFlight("CaosVortexOffline");
  // Its damage multiplier of the caster's magic: from the start up to the top as it grows.
  static constexpr float kStartMult = 1.2f;
  static constexpr float kTopMult = 2.5f;
  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  engine::Vec3 Dir{};
  int pos = 0;
  std::string nameplay;
  bool dmgDone = false;
  float playerMag = 0;
  std::string getStats;
  float mult = kStartMult;

  std::string TypeName() const override { return std::string(kRow.className); }

  void StartVortex(const battle::CastContext& cast);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/Boomerang": spins 28 degrees a frame, flies back to its caster after its
// lifetime and may hit once on the way out and once on the way back.
class BoomerangOffline final : public engine::Behaviour {
 public:
  static constexpr const ShotRow& kRow = rows::OwnFlight("BoomerangOffline");
  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  engine::Vec3 Dir{};
  std::string nameplay;
  int pos = 0;
  bool dmgDone = false;
  float playerAtk = 0;
  std::string getStats;
  engine::ObjectRef playerCaster;
  bool followP = false;

  std::string TypeName() const override { return std::string(kRow.className); }

  void StartBoomerang(const battle::CastContext& cast);
  engine::Routine CastBoomerang();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/SpikedTrap": spins by its speed while it flies, then lies still for 5
// seconds; it ends with its sound on its hit or after that.
class SpikedTrap final : public engine::Behaviour {
 public:
  static constexpr const ShotRow& kRow = rows::OwnFlight("SpikedTrap");
  static constexpr float kLieSeconds = 5;  // lying still once its flight is over
  float Dmg = 0;
  float spd = 0;
  engine::Vec3 Dir{};
  int pos = 0;
  float Duration = 0;
  std::string nameplay;
  bool dmgDone = false;
  float playerAtk = 0;
  engine::ObjectRef soundSource;
  std::string getStats;

  std::string TypeName() const override { return std::string(kRow.className); }

  void StartTrap(const battle::CastContext& cast);
  engine::Routine CastTrap();
  void OnTriggerEnter(engine::Collider& other) override;

  // Its template's child 0 plays this snap through "SoundSource".
  static void AddSnap(engine::Object& root);

 protected:
  void OnUpdate() override;

 private:
  void PlayTrapSound();
};

// Registers the hand-written shots with their rows.
void RegisterOwnFlightShots(engine::Engine& e);

}  // namespace skirmish::shots
