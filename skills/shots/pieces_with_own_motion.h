// Volley pieces with a flight of their own, written out because they fit no row of the piece kit:
// the scream that splits into two halves if it has hit nothing by the end of its flight, the
// halves, the halfmoon blade that bounces sideways between the arena's edges, the curving blade
// whose sideways drift bends back frame by frame, and the toxic bubble whose size, and damage with
// it, swells and shrinks. Each takes its side, travel and hit from the shared rules.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/math/vec.h"

namespace engine {
class Collider;
}

namespace skirmish::shots {

// "SkillsPrefabsOffline/Echo": damage type 1, turned; after `Duration` seconds (a float) unhit it
// becomes two "SkillsPrefabsOffline/EchoDivided" halves of half its damage, 0.75 to either side.
class ScreamOffline final : public engine::Behaviour {
 public:
  static constexpr int kType = 1;            // damage type of its hit
  static constexpr float kHalfShare = 0.5f;  // of its damage, for each half

  float Dmg = 0;
  float spd = 0;
  float Duration = 0;
  std::string nameplay;
  engine::Vec3 Dir{};
  bool dmgDone = false;
  int pos = 0;
  engine::ObjectRef playerCaster;

  std::string TypeName() const override { return "ScreamOffline"; }

  void StartScream(float dmg, engine::Vec3 dir, const std::string& namep);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;

 private:
  engine::Routine CastEcho();
};

// "SkillsPrefabsOffline/EchoDivided": a half of a scream, flying on the scream's side.
class DividedScreamOffline final : public engine::Behaviour {
 public:
  static constexpr int kType = 1;

  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  std::string nameplay;
  engine::Vec3 Dir{};
  bool dmgDone = false;
  int pos = 0;

  std::string TypeName() const override { return "DividedScreamOffline"; }

  void StartDividedScream(float dmg, engine::Vec3 dir, const std::string& namep, int pose);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;

 private:
  engine::Routine CastEcho();
};

// "SkillsPrefabsOffline/HalfmoonBlade": damage type 1, spins 28 degrees a frame; its sideways
// step reverses whenever it is left of "PointUp" or right of "PointUpRight".
class HalfmoonOffline final : public engine::Behaviour {
 public:
  static constexpr int kType = 1;

  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  engine::Vec3 Dir{};
  std::string nameplay;
  bool dmgDone = false;
  int pos = 0;
  engine::ObjectRef left;
  engine::ObjectRef right;
  int turn = 1;

  std::string TypeName() const override { return "HalfmoonOffline"; }

  void StartHalfmoon(float dmg, engine::Vec3 dir, const std::string& namep);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;

 private:
  engine::Routine CastTwinBlade();
};

// "SkillsPrefabsOffline/CurvedBlade": damage type 1, spins 16 degrees a frame; the x of its
// direction falls by a sixtieth of its start every frame, so it curves across.
class CurvedBladeOffline final : public engine::Behaviour {
 public:
  static constexpr int kType = 1;

  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  engine::Vec3 Dir{};
  std::string nameplay;
  bool dmgDone = false;
  int pos = 0;
  float restX = 0;

  std::string TypeName() const override { return "CurvedBladeOffline"; }

  void StartTwinBlade(float dmg, engine::Vec3 dir, const std::string& namep);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;

 private:
  engine::Routine CastTwinBlade();
};

// The pulsing bubble: damage type 2, neither turned nor spinning; starts at a random size from 0.5
// to 1 and swells and shrinks by 0.03 a frame between about 0.5 and 1, its damage its given damage
// times its size. One kit over a row that names its class: the toxic bubbles' "BubbleToxic"
// (template "SkillsPrefabsOffline/BubbleToxic") and the raid boss's "LeviathanBubble".
struct BubbleRow {
  std::string_view className;
};

template <const BubbleRow& Row>
class PulsingBubble final : public engine::Behaviour {
 public:
  static constexpr const BubbleRow& row = Row;
  static constexpr int kType = 2;

  float Dmg = 0;
  float trueDmg = 0;
  float spd = 0;
  std::string nameplay;
  int Duration = 0;
  engine::Vec3 Dir{};
  int pos = 0;
  bool dmgDone = false;
  float rndSize = 0;
  int turnSize = 1;

  std::string TypeName() const override { return std::string(Row.className); }

  void StartBubble(float dmg, engine::Vec3 dir, const std::string& caster);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;

 private:
  engine::Routine CastFlame();
};

inline constexpr BubbleRow kBubbleToxicRow{"BubbleToxic"};
inline constexpr BubbleRow kLeviathanBubbleRow{"LeviathanBubble"};

using BubbleToxic = PulsingBubble<kBubbleToxicRow>;
using LeviathanBubble = PulsingBubble<kLeviathanBubbleRow>;

// "SkillsPrefabsOffline/Beam": damage type 2, turned along its path. The middle beam (way 1)
// flies straight; a side beam (way 2 or 3) flies 2 units a second slower but takes two steps a
// frame, and the x of its direction falls by a fiftieth of its start every frame, so it bends
// across the middle beam's line.
class Beam final : public engine::Behaviour {
 public:
  static constexpr int kType = 2;

  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  std::string nameplay;
  engine::Vec3 Dir{};
  int pos = 0;
  bool dmgDone = false;
  float restX = 0;
  int theWay = 0;

  std::string TypeName() const override { return "Beam"; }

  void StartBeam(float dmg, engine::Vec3 dir, const std::string& caster, int way);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;

 private:
  engine::Routine CastBeam();
};

}  // namespace skirmish::shots
