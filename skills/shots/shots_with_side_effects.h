// Shots that change one rule of the self-cast shot: the shared pain that wounds its own caster
// first, the draining ball that hurts again after each re-arming and heals its caster, and the
// forked bolt that flies through what it hits and at the end of its flight forks into two small
// bolts flying off sideways. Their names, numbers and looks are rows of the shot kit; their
// classes are hand-written around its shared start, travel and hit.
#pragma once

#include <string>

#include "engine/core/object_ref.h"
#include "skills/shots/shot_kit.h"

namespace skirmish::shots {

namespace rows {
// clang-format off
inline constexpr ShotRow kSideEffects[] = {
    // class, start method, template, damage, type, motion, spin, spd, Duration, radius, look
    {"SharePain", "StartSharePain", "SharePain", {.mag = 2}, 2, Motion::Turned, 0, 4.5f, 3, 0.3f, {engine::art::EffectShape::Orb, engine::Color::Bytes(200, 40, 90), 72}},
    // Its life is its 15 armings, not its `Duration`.
    {"DrainingBallOffline", "StartDrainingball", "DrainingBall", {.atk = 0.5f}, 2, Motion::Spinning, 4, 2.5f, 5, 0.35f, {engine::art::EffectShape::Ring, engine::Color::Bytes(120, 40, 160), 80}},
    // Flies 1.2 s before it forks.
    {"ForkedBoltOffline", "StartForkedBolt", "ForkedBolt", {.mag = 1.3f}, 2, Motion::Turned, 0, 5, 1, 0.25f, {engine::art::EffectShape::Bolt, engine::Color::Bytes(150, 200, 255), 80}},
    {"MiniBoltOffline", "StartBolt", "MiniForkedBolt", {}, 2, Motion::Kept, 0, 5, 1, 0.18f, {engine::art::EffectShape::Bolt, engine::Color::Bytes(180, 220, 255), 48}},
};
// clang-format on
consteval const ShotRow& SideEffects(std::string_view className) {
  return kSideEffects[RowIndex(kSideEffects, className)];
}
}  // namespace rows

// "SkillsPrefabsOffline/SharePain": its caster first loses 5 % of its current health as true
// damage; then a turned shot of twice the caster's magic, damage type 2.
class SharePain final : public engine::Behaviour {
 public:
  static constexpr const ShotRow& kRow = rows::SideEffects("SharePain");
  static constexpr float kWoundShare = 5.0f / 100;  // of the caster's current health
  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  engine::Vec3 Dir{};
  int pos = 0;
  std::string nameplay;
  bool dmgDone = false;
  float playerMag = 0;
  engine::ObjectRef playerCaster;
  float RealSpd = 0;
  std::string getStats;
  float calcHealth = 0;

  std::string TypeName() const override { return std::string(kRow.className); }

  void StartSharePain(const battle::CastContext& cast);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/DrainingBall": spins 8 degrees a frame; while it touches a fighter other
// than its caster it hurts it once per arming (damage type 2) and heals its caster by the damage
// less the fighter's resistance; re-armed every 0.35 s, it ends after its 15th arming or at its
// first hit on the dummy. It acts only while a contact lasts, from the step after the touch.
class DrainingBallOffline final : public engine::Behaviour {
 public:
  static constexpr const ShotRow& kRow = rows::SideEffects("DrainingBallOffline");
  static constexpr float kArming = 0.35f;  // seconds between re-armings
  static constexpr int kArmings = 15;
  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  engine::Vec3 Dir{};
  std::string nameplay;
  int pos = 0;
  bool dmgDone = false;
  float playerMag = 0;  // holds the caster's attack, as the class has it
  engine::ObjectRef playerCaster;
  float RealSpd = 0;
  std::string getStats;

  std::string TypeName() const override { return std::string(kRow.className); }

  void StartDrainingball(const battle::CastContext& cast);
  void OnTriggerStay(engine::Collider& other) override;

 protected:
  void OnUpdate() override;

 private:
  engine::Routine CastDrainingball();
  void Drain(engine::Collider& other);
};

// "SkillsPrefabsOffline/ForkedBolt": turned, damage type 2; it hits the first dummy or fighter it
// touches once and flies on, and after `Duration` seconds forks into two small bolts of the same
// damage, one flying right and one left. A bolt ended before then forks nothing.
class ForkedBoltOffline final : public engine::Behaviour {
 public:
  static constexpr const ShotRow& kRow = rows::SideEffects("ForkedBoltOffline");
  float Dmg = 0;
  float spd = 0;
  float Duration = 0;
  engine::Vec3 Dir{};
  int pos = 0;
  std::string nameplay;
  bool dmgDone = false;
  float playerMag = 0;
  engine::ObjectRef playerCaster;
  float RealSpd = 0;
  std::string getStats;

  std::string TypeName() const override { return std::string(kRow.className); }

  void StartForkedBolt(const battle::CastContext& cast);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;

 private:
  engine::Routine CastForkedBolt();
};

// "SkillsPrefabsOffline/MiniForkedBolt": turned a quarter round once; flies along its direction
// whatever its side, the left-flying one drawn mirrored; damage type 2, one hit.
class MiniBoltOffline final : public engine::Behaviour {
 public:
  static constexpr const ShotRow& kRow = rows::SideEffects("MiniBoltOffline");
  float Dmg = 0;
  float spd = 0;
  float Duration = 0;
  engine::Vec3 Dir{};
  std::string nameplay;
  bool dmgDone = false;

  std::string TypeName() const override { return std::string(kRow.className); }

  void StartBolt(float dmg, engine::Vec3 dir, const std::string& namep);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;

 private:
  engine::Routine CastBolt();
};

// Their templates, art and starters.
void RegisterSideEffectShots(engine::Engine& e);

}  // namespace skirmish::shots
