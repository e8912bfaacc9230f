// The self-cast shots: one projectile cast from where its caster stands, flying along the arena
// toward the far end, hurting the first fighter or dummy it touches once, and gone after its hit
// or its lifetime. Each class keeps its own fields; the shared rules do the side, travel, turn and
// hit. Their numbers (stat, multiplier, damage type, motion) differ per class.
#pragma once

#include <string>

#include "battle/cast_context.h"
#include "engine/core/behaviour.h"
#include "engine/math/vec.h"

namespace engine {
class Collider;
}

namespace skirmish::shots {

// "SkillsPrefabsOffline/Fireball": damage type 2, turned along its path.
class FireballOffline : public engine::Behaviour {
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

  std::string TypeName() const override { return "FireballOffline"; }

  void StartFireball(const battle::CastContext& cast);
  engine::Routine CastFireball();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/FlyerJavelin": damage type 1, turned along its path.
class FlyerJavelinOffline : public engine::Behaviour {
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

  std::string TypeName() const override { return "FlyerJavelinOffline"; }

  void StartJavelin(const battle::CastContext& cast);
  engine::Routine CastJavelin();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/FierceAttack": damage type 1, turned along its path.
class FierceAttackOffline : public engine::Behaviour {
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

  std::string TypeName() const override { return "FierceAttackOffline"; }

  void StartFierce(const battle::CastContext& cast);
  engine::Routine CastFierce();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/EvilSoul": damage type 2, turned, gains 4 units per second each second.
class EvilSoulOffline : public engine::Behaviour {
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

  std::string TypeName() const override { return "EvilSoulOffline"; }

  void StartEvilSoul(const battle::CastContext& cast);
  engine::Routine CastEvil();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/Sentence": damage type 3, turned along its path.
class SentenceOffline : public engine::Behaviour {
 public:
  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  engine::Vec3 Dir{};
  int pos = 0;
  std::string nameplay;
  bool dmgDone = false;
  float playerAtk = 0;
  float playerMag = 0;
  std::string getStats;

  std::string TypeName() const override { return "SentenceOffline"; }

  void StartSentence(const battle::CastContext& cast);
  engine::Routine CastSentence();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/GiantPunch": damage type 1, turned along its path.
class GiantPunch : public engine::Behaviour {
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

  std::string TypeName() const override { return "GiantPunch"; }

  void StartPunch(const battle::CastContext& cast);
  engine::Routine CastPunch();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/GoldenSun": damage type 2, not turned; drawn half a turn round once when
// cast from the far end.
class GoldenSunOffline : public engine::Behaviour {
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

  std::string TypeName() const override { return "GoldenSunOffline"; }

  void StartSun(const battle::CastContext& cast);
  engine::Routine CastSun();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/FaceOfFear": damage type 2, turned along its path.
class FaceOfFear : public engine::Behaviour {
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

  std::string TypeName() const override { return "FaceOfFear"; }

  void StartFear(const battle::CastContext& cast);
  engine::Routine CastFireball();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/Fireballdraco": damage type 2, turned along its path.
class Firedraco : public engine::Behaviour {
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

  std::string TypeName() const override { return "Firedraco"; }

  void StartFiredraco(const battle::CastContext& cast);
  engine::Routine CastMagicDart();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/Ram": damage type 1, turned along its path.
class Ram : public engine::Behaviour {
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

  std::string TypeName() const override { return "Ram"; }

  void StartRam(const battle::CastContext& cast);
  engine::Routine CastRam();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/ThrowingAxe": damage type 1, spins 24 degrees a frame.
class ThrowingAxeOffline : public engine::Behaviour {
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

  std::string TypeName() const override { return "ThrowingAxeOffline"; }

  void StartAxe(const battle::CastContext& cast);
  engine::Routine CastAxe();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/Shotlight": damage type 3, keeps the rotation it was made with.
class ShotlightOffline : public engine::Behaviour {
 public:
  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  engine::Vec3 Dir{};
  int pos = 0;
  std::string nameplay;
  bool dmgDone = false;
  float playerAtk = 0;
  float playerMag = 0;
  std::string getStats;

  std::string TypeName() const override { return "ShotlightOffline"; }

  void StartShotLight(const battle::CastContext& cast);
  engine::Routine CastShotLight();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/Murder": damage type 0, turned along its path.
class Murder : public engine::Behaviour {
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

  std::string TypeName() const override { return "Murder"; }

  void StartMurder(const battle::CastContext& cast);
  engine::Routine CastMurder();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/IvoryTrident": damage type 1, turned along its path.
class IvoryTrident : public engine::Behaviour {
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

  std::string TypeName() const override { return "IvoryTrident"; }

  void StartTrident(const battle::CastContext& cast);
  engine::Routine CastAxe();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/Supernova": damage type 2, turned along its path.
class Supernova : public engine::Behaviour {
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

  std::string TypeName() const override { return "Supernova"; }

  void StartSupernova(const battle::CastContext& cast);
  engine::Routine CastFireball();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/Megaxe": damage type 1, turned along its path.
class Megaxe : public engine::Behaviour {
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

  std::string TypeName() const override { return "Megaxe"; }

  void StartMegaxe(const battle::CastContext& cast);
  engine::Routine CastFierce();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/VerdictTemplar": damage type 1, keeps the rotation it was made with.
class TemplarVerdict : public engine::Behaviour {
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

  std::string TypeName() const override { return "TemplarVerdict"; }

  void StartTemplar(const battle::CastContext& cast);
  engine::Routine CastShotLight();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/Spike": damage type 1, turned along its path. Fired by a companion from
// where it stands, so its side follows the companion, its stats the companion's caster.
class SpikeOffline : public engine::Behaviour {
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

  std::string TypeName() const override { return "SpikeOffline"; }

  void StartSpike(const battle::CastContext& cast);
  engine::Routine CastSpike();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

// "SkillsPrefabsOffline/MagicDart": damage type 2, turned along its path; fired by a companion
// as the spike is.
class MagicDartOffline : public engine::Behaviour {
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

  std::string TypeName() const override { return "MagicDartOffline"; }

  void StartMagicDart(const battle::CastContext& cast);
  engine::Routine CastMagicDart();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

}  // namespace skirmish::shots
