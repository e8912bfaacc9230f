// 2D triggers and walls.
//
// Each fixed step (after every behaviour's OnFixedStep):
//   1. every live collider's world shape is taken from its object's transform, rebuilt only when
//      that transform, its parent's, or the collider's offset or size changed since the last step
//      (colliders deeper in a hierarchy are rebuilt every step);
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
// each is checked again just before it is delivered. Events go into one buffer reused from step to
// step; a contact ended by a handler is told apart by its record, not by a search.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/quat.h"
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

  // kFree marks a contact record on the free list.
  enum class Kind : uint8_t { kTrigger, kCollision, kFree };
  // The callback an event makes on both sides.
  enum class Callback : uint8_t {
    kTriggerEnter,
    kTriggerStay,
    kTriggerExit,
    kCollisionEnter,
    kCollisionExit
  };
  static constexpr unsigned kCallbacks = 5;
  // Two colliders in touch, side 0 the one with the lower id. Each contact sits in both
  // colliders' lists (linked through it, so taking one out is constant time) and in the pair map.
  // What every step reads of it is kept apart (ContactState), in an array of its own.
  struct Contact {
    Collider* side[2];
    uint32_t next[2];
    uint32_t prev[2];
  };
  struct ContactState {
    uint64_t key;    // the pair of collider ids
    uint32_t stamp;  // step in which it was last seen
    uint32_t memo;   // its place in the list of pairs recorded in that step
    Kind kind;
  };
  // The fields the pair pass reads come first, within the first cache line or two.
  struct Entry {
    Collider* collider;
    Object* object;
    uint32_t id;
    int layer = 0;
    bool trigger = false;
    bool valid = false;   // finite shape
    bool moving = false;  // solid, on an object with a live Body
    bool wall = false;    // solid, on an object without a live Body
    uint8_t hears = 0;    // the callbacks some behaviour of its object overrides (Callback bits)
    Shape shape;
    Aabb box;
    size_t componentsSeen = SIZE_MAX;  // components are only ever added: a count tells change
    Body* body = nullptr;
    uint32_t contacts = PairMap::kNone;  // first of its contacts
    uint32_t boxIndex = PairMap::kNone;  // its place in the pair search's input, if it has one
  };
  // Who hears an entry's contacts: the object's behaviours that override a contact callback, with
  // the callbacks each overrides; an object with more than fit here is walked directly. Kept apart
  // from the entries, small, for the delivery loop.
  struct Listeners {
    Object* object = nullptr;
    Collider* collider = nullptr;
    std::array<Behaviour*, 3> list{};
    std::array<uint8_t, 3> callbacks{};
    uint8_t count = 0;
    bool many = false;
    // Bit 3 * callback + i: list[i] overrides that callback and hears contacts now,
    uint16_t ready = 0;
    uint64_t heardAt = UINT64_MAX;  // as of this HearingKey()
  };
  // A local placement as it was when a world shape was last made from it.
  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  // What an entry's world shape was made from; kept apart from the entries, which the pair
  // search reads. A child's parent's placement is kept in ups_.
  struct Placement {
    Pose own;           // the object's local placement
    Vec2 offset, size;  // the collider's
    const Object* parent = nullptr;
    bool known = false;  // false: make the shape anew
  };
  // Small, for the many of a crowded step: the colliders are read from the entries while those
  // hold, else from the contact's record (an enter or a stay) or the exits' list.
  struct Event {
    uint32_t slotA, slotB;  // the colliders' entries when the event was made
    uint32_t ref;           // an enter or a stay: its contact; an exit: its pair in exits_
    Callback callback;
    bool aIsSide1;  // an enter or a stay: a is its contact's side 1
  };
  struct ExitPair {
    Collider* a;
    Collider* b;
  };
  static bool IsExit(Callback c) {
    return c == Callback::kTriggerExit || c == Callback::kCollisionExit;
  }

  void Register(Collider& c);
  void Unregister(Collider& c);
  void Forget(Collider& c);  // out of the lists without callbacks

  Entry& EntryOf(const Collider& c);
  static int SideOf(const Contact& k, const Collider& c) { return k.side[0] == &c ? 0 : 1; }
  uint32_t AddContact(Collider& a, Collider& b, Kind kind);
  void RemoveContact(uint32_t n);
  void Unlink(uint32_t n, int side);

  void RefreshComponents(uint32_t slot);
  // Makes the entry's shape anew when what it is made from changed; true when it did.
  static bool Reshape(Entry& e, Placement& last, Pose& up);
  void RefreshShapes();
  // After bodies were pushed: the shapes that moved with them.
  void RefreshPushed();
  void SortWalls();
  bool ResolveBodies();
  void CollectTriggerPairs();
  uint32_t FindContact(uint64_t key);
  void Record(Entry& a, Entry& b, Kind kind);
  void CollectSeparations();
  // Whether a side of the pair overrides the callback.
  static bool Heard(const Entry& a, const Entry& b, Callback callback) {
    return ((a.hears | b.hears) & Bit(callback)) != 0;
  }
  static uint8_t Bit(Callback callback) {
    return static_cast<uint8_t>(1u << static_cast<unsigned>(callback));
  }
  // Adds an event; its colliders' entries are where they are now.
  void Emit(Collider* a, Collider* b, uint32_t slotA, uint32_t slotB, uint32_t contact,
            Callback callback);
  void Emit(Collider* a, Collider* b, uint32_t contact, Callback callback);
  void Emit(const Entry& a, const Entry& b, uint32_t contact, Callback callback);
  // Delivers the events from `begin` to the end of the buffer, then drops them. `slotsHold`:
  // no collider was taken out since they were made, so the entries they name are where they were.
  void Dispatch(size_t begin, size_t exitsBegin, bool slotsHold);
  // The event's colliders, a and b.
  std::pair<Collider*, Collider*> SidesOf(const Event& ev, bool slotsHold) const;
  // Asks for the listeners event `ahead` will be delivered to.
  void Prefetch(size_t ahead, size_t end) const;
  void Deliver(Collider& self, int slot, Collider& other, Callback callback);
  void DeliverToEach(Collider& self, Collider& other, Callback callback);
  bool Hears(const Behaviour& b) const;
  // Works out which of the list hear now.
  void Rehear(Listeners& l, uint64_t now);
  // Changes whenever what Hears() answers may have: anything switched on or off, or a step begun
  // or ended.
  uint64_t HearingKey() const;
  static void Invoke(Behaviour& b, Collider& other, Callback callback);
  bool Meets(int layerA, int layerB) const;
  std::vector<Collider*> Query(const Shape& probe, bool firstOnly) const;

  Engine& engine_;
  std::array<uint32_t, kLayerCount> layerMask_;
  std::array<uint64_t, Broadphase::kGroups> groupsMeet_;  // layerMask_ as the grid's groups
  std::vector<Entry> entries_;
  std::vector<Placement> placements_;  // beside entries_
  std::vector<Pose> ups_;              // beside entries_
  std::vector<Listeners> listeners_;   // beside entries_
  std::vector<Contact> contacts_;
  std::vector<ContactState> states_;  // beside contacts_
  std::vector<uint32_t> freeContacts_;
  PairMap contactOf_;  // pair of collider ids -> index in contacts_
  uint32_t stamp_ = 0;
  size_t seen_ = 0;       // contacts seen in this step: all of them means none parted
  uint64_t forgets_ = 0;  // colliders taken out so far: a change tells dispatch to re-check
  uint64_t clears_ = 0;   // Clear() calls so far: a dispatch stops after one
  bool stepping_ = false;
  bool wallsChanged_ = true;  // walls_ must be made anew

  // Events waiting for delivery: a dispatch takes the ones from where it began, so a handler's
  // own dispatch (a collider switched off) stacks above the step's.
  std::vector<Event> events_;
  size_t eventCount_ = 0;
  std::vector<ExitPair> exits_;  // the exits' colliders, stacked alike
  size_t exitCount_ = 0;
  // The pairs recorded in the last step, in order, and those of this one. The grid hands most pairs
  // over in the same order step after step, so a contact is found by walking the last list
  // alongside (a place in it found once puts the walk back in step) before the pair map is asked.
  std::vector<uint32_t> lastPairs_, pairsNow_;  // their contacts
  size_t cursor_ = 0;
  // Scratch kept between steps to avoid reallocating. The boxes are made with the shapes.
  std::vector<uint32_t> walls_;  // sorted by the left edge of their boxes
  float widestWall_ = 0;
  std::vector<uint32_t> bodies_;
  std::vector<const Object*> pushedObjects_;  // in this step, by ResolveBodies
  std::vector<Aabb> boxes_;
  std::vector<uint32_t> boxOwner_;
  std::vector<uint8_t> boxGroup_;  // the layer, or 32 for one outside the matrix
  Broadphase broadphase_;
};

}  // namespace engine
