// 2D triggers and walls.
//
// Each fixed step (after every behaviour's OnFixedStep):
//   1. every live collider's world shape is taken from its object's transform;
//   2. bodies are pushed out of walls (solid colliders of objects without a live Body), by the
//      least translation, and body/wall pairs that touch report OnCollisionEnter/Exit;
//   3. every pair of colliders on different objects, at least one a trigger, whose layers may
//      meet, that overlaps reports OnTriggerEnter on the first step, OnTriggerStay on every
//      later one and OnTriggerExit when they part.
// A collider that stops being live (switched off, its object deactivated or destroyed at the
// end of the frame) reports OnTriggerExit / OnCollisionExit at once for what it touched.
//
// Callbacks go to each side's behaviours, passing the other side's collider. An object asked to
// be destroyed keeps touching and hearing contacts in the steps until the end of its frame; once
// it is being taken down (and outside the steps) it hears nothing more. Handlers may create,
// move, switch off and destroy objects: contacts are gathered first, kept by collider id, and
// each is checked again just before it is delivered.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/vec.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/pair_map.h"
#include "engine/physics/shape.h"

namespace engine {

class Engine;
class Object;
class Behaviour;
class Body;
class Collider;

class Physics2D {
 public:
  static constexpr int kLayerCount = 32;

  explicit Physics2D(Engine& engine);
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;
  ~Physics2D();

  // One fixed step: resolves walls, reports contacts. dt is not needed: game code moves things.
  void Step(float dt);
  // Forgets every collider and contact (scene change). The layer matrix stays.
  void Clear();

  // Whether colliders on layers a and b meet (both ways). All pairs meet by default, and an
  // object on a layer outside the matrix meets every layer. Throws std::out_of_range for a layer
  // outside 0..31.
  void SetLayerCollision(int a, int b, bool collide);
  bool GetLayerCollision(int a, int b) const;

  // Queries over the live colliders (triggers included), with the shapes as they are now. The
  // topmost collider comes first: the lowest world z (nearest the camera), then the latest made.
  Collider* OverlapPoint(Vec2 worldPoint) const;
  Collider* OverlapCircle(Vec2 center, float radius) const;
  std::vector<Collider*> OverlapAll(Vec2 worldPoint) const;

  size_t LiveColliderCount() const { return entries_.size(); }

 private:
  friend class Collider;

  enum class Kind : uint8_t { kTrigger, kCollision };
  enum class EventType : uint8_t { kEnter, kStay, kExit };
  // Two colliders in touch, side 0 the one with the lower id. Each contact sits in both
  // colliders' lists (linked through it, so taking one out is constant time) and in the pair map.
  struct Contact {
    Collider* side[2];
    uint32_t next[2];
    uint32_t prev[2];
    uint32_t stamp;  // step in which it was last seen
    Kind kind;
  };
  struct Entry {
    Collider* collider;
    Object* object;
    uint32_t id;
    int layer = 0;
    bool trigger = false;
    bool valid = false;   // finite shape
    bool moving = false;  // solid, on an object with a live Body
    Shape shape;
    Aabb box;
    size_t componentsSeen = SIZE_MAX;  // components are only ever added: a count tells change
    // The object's behaviours; one with more than fit here is walked directly.
    std::array<Behaviour*, 3> behaviours{};
    uint8_t behaviourCount = 0;
    bool manyBehaviours = false;
    Body* body = nullptr;
    uint32_t contacts = PairMap::kNone;  // first of its contacts
  };
  struct Event {
    EventType type;
    Kind kind;
    Collider* a;
    Collider* b;
  };

  void Register(Collider& c);
  void Unregister(Collider& c);
  void Forget(Collider& c);  // out of the lists without callbacks

  Entry& EntryOf(const Collider& c);
  static int SideOf(const Contact& k, const Collider& c) { return k.side[0] == &c ? 0 : 1; }
  uint32_t AddContact(Collider& a, Collider& b, Kind kind);
  void RemoveContact(uint32_t n);
  void Unlink(uint32_t n, int side);

  void RefreshComponents(Entry& e);
  void RefreshShapes();
  bool ResolveBodies();
  void CollectTriggerPairs();
  void Record(Entry& a, Entry& b, Kind kind);
  void CollectSeparations();
  void Dispatch(const std::vector<Event>& events);
  void Deliver(Collider& self, Collider& other, EventType type, Kind kind);
  bool StillTouching(const Collider& a, const Collider& b, Kind kind) const;
  bool Meets(int layerA, int layerB) const;
  std::vector<Collider*> Query(const Shape& probe, bool firstOnly) const;

  [[maybe_unused]] Engine& engine_;
  std::array<uint32_t, kLayerCount> layerMask_;
  std::vector<Entry> entries_;
  std::vector<Contact> contacts_;
  std::vector<uint32_t> freeContacts_;
  PairMap contactOf_;  // pair of collider ids -> index in contacts_
  uint32_t stamp_ = 0;
  uint64_t forgets_ = 0;  // colliders taken out so far: a change tells dispatch to re-check
  bool stepping_ = false;

  // Scratch kept between steps to avoid reallocating.
  std::vector<Event> events_;
  std::vector<uint32_t> walls_;
  std::vector<Aabb> boxes_;
  std::vector<uint32_t> boxOwner_;
  std::vector<uint8_t> boxGroup_;  // the layer, or 32 for one outside the matrix
  std::vector<Broadphase::Pair> pairs_;
  Broadphase broadphase_;
};

}  // namespace engine
