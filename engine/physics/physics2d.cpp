#include "engine/physics/physics2d.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {

// A body this close to a wall still touches it, so one pushed flush against a wall and left
// there keeps its contact instead of flickering out and back in.
constexpr float kContactSkin = 1e-3f;
// Pushes per body and step: enough to leave a corner between two walls.
constexpr int kMaxPushes = 4;
// Pairs (and events) looked ahead: what they will read is asked for this far ahead, so the cache
// misses overlap instead of queueing.
constexpr size_t kAhead = 8;

bool ActiveChain(const Object& o) {
  for (const Object* p = &o; p != nullptr; p = p->parent())
    if (!p->activeSelf()) return false;
  return true;
}

// The same bits (so a NaN equals itself and -0 differs from 0), as 32-bit words compared inline.
template <typename T>
bool SameBits(const T& a, const T& b) {
  static_assert(sizeof(T) % 4 == 0);
  constexpr size_t kWords = sizeof(T) / 4;
  uint32_t x[kWords], y[kWords];
  std::memcpy(x, &a, sizeof(T));
  std::memcpy(y, &b, sizeof(T));
  uint32_t differ = 0;
  for (size_t i = 0; i < kWords; ++i) differ |= x[i] ^ y[i];
  return differ == 0;
}

}  // namespace

Physics2D::Physics2D(Engine& engine) : engine_(engine) {
  layerMask_.fill(~0u);
  groupsMeet_.fill(~uint64_t{0});
}

[[gnu::always_inline]] inline void Physics2D::Emit(Collider* a, Collider* b, uint32_t slotA,
                                                   uint32_t slotB, uint32_t contact,
                                                   Callback callback) {
  if (eventCount_ == events_.size()) [[unlikely]]
    events_.resize(std::max<size_t>(64, 2 * events_.size()));
  uint32_t ref = contact;
  if (IsExit(callback)) [[unlikely]] {
    if (exitCount_ == exits_.size()) exits_.resize(std::max<size_t>(16, 2 * exits_.size()));
    exits_[exitCount_] = {a, b};
    ref = static_cast<uint32_t>(exitCount_++);
  }
  events_[eventCount_++] = {slotA, slotB, ref, callback, a->id_ > b->id_};
}

void Physics2D::Emit(Collider* a, Collider* b, uint32_t contact, Callback callback) {
  Emit(a, b, static_cast<uint32_t>(a->slot_), static_cast<uint32_t>(b->slot_), contact, callback);
}

[[gnu::always_inline]] inline void Physics2D::Emit(const Entry& a, const Entry& b, uint32_t contact,
                                                   Callback callback) {
  Emit(a.collider, b.collider, static_cast<uint32_t>(&a - entries_.data()),
       static_cast<uint32_t>(&b - entries_.data()), contact, callback);
}

Physics2D::~Physics2D() { Clear(); }

// ---------------------------------------------------------------------------------------------
// Layers

void Physics2D::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount)
    throw std::out_of_range("layer out of range 0..31: " + std::to_string(a) + ", " +
                            std::to_string(b));
  if (collide) {
    layerMask_[a] |= 1u << b;
    layerMask_[b] |= 1u << a;
  } else {
    layerMask_[a] &= ~(1u << b);
    layerMask_[b] &= ~(1u << a);
  }
  // The grid's groups are the layers, and 32 for an object outside the matrix, which meets all.
  const uint64_t outside = uint64_t{1} << kLayerCount;
  for (int l = 0; l < kLayerCount; ++l)
    groupsMeet_[static_cast<size_t>(l)] = layerMask_[static_cast<size_t>(l)] | outside;
}

bool Physics2D::GetLayerCollision(int a, int b) const {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount)
    throw std::out_of_range("layer out of range 0..31: " + std::to_string(a) + ", " +
                            std::to_string(b));
  return Meets(a, b);
}

bool Physics2D::Meets(int a, int b) const {
  // An object on a layer outside the matrix meets everything, as all layers do by default.
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return true;
  return (layerMask_[a] >> b & 1u) != 0;
}

// ---------------------------------------------------------------------------------------------
// Live colliders

void Physics2D::Register(Collider& c) {
  if (c.slot_ >= 0) return;
  Entry e;
  e.collider = &c;
  e.object = &c.object();
  e.id = c.id_;
  c.slot_ = static_cast<int>(entries_.size());
  entries_.push_back(std::move(e));
  placements_.emplace_back();
  ups_.emplace_back();
  listeners_.emplace_back();
  wallsChanged_ = true;  // the walls' indices are kept sorted
}

void Physics2D::Forget(Collider& c) {
  if (c.slot_ < 0) return;
  for (uint32_t n = EntryOf(c).contacts; n != PairMap::kNone;) {
    const uint32_t next = contacts_[n].next[SideOf(contacts_[n], c)];
    RemoveContact(n);
    n = next;
  }
  const auto slot = static_cast<size_t>(c.slot_);
  if (slot + 1 != entries_.size()) {
    entries_[slot] = std::move(entries_.back());
    placements_[slot] = placements_.back();
    ups_[slot] = ups_.back();
    listeners_[slot] = listeners_.back();
    entries_[slot].collider->slot_ = static_cast<int>(slot);
  }
  entries_.pop_back();
  placements_.pop_back();
  ups_.pop_back();
  listeners_.pop_back();
  c.slot_ = -1;
  ++forgets_;
  wallsChanged_ = true;
}

void Physics2D::Unregister(Collider& c) {
  if (c.slot_ < 0) return;
  const size_t begin = eventCount_, exitsBegin = exitCount_;
  for (uint32_t n = EntryOf(c).contacts; n != PairMap::kNone;) {
    const Contact& k = contacts_[n];
    const int side = SideOf(k, c);
    Emit(&c, k.side[1 - side], PairMap::kNone,
         states_[n].kind == Kind::kTrigger ? Callback::kTriggerExit : Callback::kCollisionExit);
    n = k.next[side];
  }
  Forget(c);
  Dispatch(begin, exitsBegin, false);
}

// ---------------------------------------------------------------------------------------------
// Contacts

Physics2D::Entry& Physics2D::EntryOf(const Collider& c) {
  return entries_[static_cast<size_t>(c.slot_)];
}

uint32_t Physics2D::AddContact(Collider& a, Collider& b, Kind kind) {
  uint32_t n;
  if (freeContacts_.empty()) {
    n = static_cast<uint32_t>(contacts_.size());
    contacts_.emplace_back();
    states_.emplace_back();
  } else {
    n = freeContacts_.back();
    freeContacts_.pop_back();
  }
  Contact& k = contacts_[n];
  k.side[0] = a.id_ < b.id_ ? &a : &b;
  k.side[1] = a.id_ < b.id_ ? &b : &a;
  const uint64_t key = PairMap::Key(a.id_, b.id_);
  states_[n] = {key, stamp_, PairMap::kNone, kind};
  for (int s = 0; s < 2; ++s) {
    Entry& e = EntryOf(*k.side[s]);
    k.prev[s] = PairMap::kNone;
    k.next[s] = e.contacts;
    if (e.contacts != PairMap::kNone) {
      Contact& head = contacts_[e.contacts];
      head.prev[SideOf(head, *k.side[s])] = n;
    }
    e.contacts = n;
  }
  contactOf_.Set(key, n);
  return n;
}

void Physics2D::Unlink(uint32_t n, int side) {
  Contact& k = contacts_[n];
  const Collider& c = *k.side[side];
  if (k.prev[side] != PairMap::kNone) {
    Contact& p = contacts_[k.prev[side]];
    p.next[SideOf(p, c)] = k.next[side];
  } else {
    EntryOf(c).contacts = k.next[side];
  }
  if (k.next[side] != PairMap::kNone) {
    Contact& x = contacts_[k.next[side]];
    x.prev[SideOf(x, c)] = k.prev[side];
  }
}

void Physics2D::RemoveContact(uint32_t n) {
  Unlink(n, 0);
  Unlink(n, 1);
  ContactState& k = states_[n];
  contactOf_.Erase(k.key);
  k.kind = Kind::kFree;  // an event still naming it is not delivered
  freeContacts_.push_back(n);
}

void Physics2D::Clear() {
  for (Entry& e : entries_) {
    e.collider->slot_ = -1;
    e.collider->physics_ = nullptr;
  }
  entries_.clear();
  placements_.clear();
  ups_.clear();
  listeners_.clear();
  contacts_.clear();
  states_.clear();
  freeContacts_.clear();
  lastPairs_.clear();
  pairsNow_.clear();
  contactOf_.Clear();
  eventCount_ = 0;
  exitCount_ = 0;
  walls_.clear();
  bodies_.clear();
  wallsChanged_ = true;
  ++forgets_;
  ++clears_;
}

// ---------------------------------------------------------------------------------------------
// The step

void Physics2D::Step(float /*dt*/) {
  if (stepping_) return;  // a handler stepping the physics again: ignored
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{stepping_};
  stepping_ = true;
  ++stamp_;
  seen_ = 0;
  cursor_ = 0;
  pairsNow_.clear();

  // A step made by a handler of exits sent outside a step keeps those still waiting below its own.
  const size_t begin = eventCount_, exitsBegin = exitCount_;
  RefreshShapes();
  if (ResolveBodies()) RefreshPushed();
  CollectTriggerPairs();
  CollectSeparations();
  lastPairs_.swap(pairsNow_);
  Dispatch(begin, exitsBegin, true);
}

void Physics2D::RefreshComponents(uint32_t slot) {
  Entry& e = entries_[slot];
  const auto& comps = e.object->components();
  if (comps.size() == e.componentsSeen) return;
  e.componentsSeen = comps.size();
  Listeners& l = listeners_[slot];
  l = {};
  l.object = e.object;
  l.collider = e.collider;
  e.body = nullptr;
  e.hears = 0;
  for (const auto& c : comps) {
    if (auto* b = ComponentAs<Behaviour>(*c)) {
      const uint8_t callbacks = b->contactCallbacks();
      if (callbacks == 0) continue;  // hears nothing: never called
      e.hears |= callbacks;
      if (l.count < l.list.size()) {
        l.callbacks[l.count] = callbacks;
        l.list[l.count++] = b;
      } else {
        l.many = true;
      }
    } else if (auto* body = ComponentAs<Body>(*c); body != nullptr && e.body == nullptr) {
      e.body = body;
    }
  }
}

[[gnu::always_inline]] inline bool Physics2D::Reshape(Entry& e, Placement& last, Pose& up) {
  const Object& o = *e.object;
  const Collider& c = *e.collider;
  const Transform& t = o.transform();
  const Object* parent = o.parent();
  // Compared where they lie: a copy made first and read back whole would stall on its stores.
  auto samePose = [](const Pose& p, const Transform& now) {
    return SameBits(p.position, now.localPosition) && SameBits(p.rotation, now.localRotation) &&
           SameBits(p.scale, now.localScale);
  };
  auto keepPose = [](Pose& p, const Transform& now) {
    p.position = now.localPosition;
    p.rotation = now.localRotation;
    p.scale = now.localScale;
  };
  const Vec2 size = c.ShapeSize();
  const bool sameOwn = last.known && last.parent == parent && samePose(last.own, t) &&
                       SameBits(last.offset, c.offset) && SameBits(last.size, size);
  if (parent == nullptr) [[likely]] {
    if (sameOwn) return false;
    last.known = true;
    last.parent = nullptr;
    keepPose(last.own, t);
    last.offset = c.offset;
    last.size = size;
    // A root object's world placement is its local one.
    c.PlaceShape(ColliderFrame::Of(t.localPosition, t.localRotation, t.localScale), e.shape);
    return true;
  }
  if (parent->parent() != nullptr) {
    last.known = false;  // deeper hierarchies are not followed: made anew every step
  } else {
    const Transform& p = parent->transform();
    if (sameOwn && samePose(up, p)) return false;
    last.known = true;
    last.parent = parent;
    keepPose(last.own, t);
    keepPose(up, p);
    last.offset = c.offset;
    last.size = size;
  }
  const Transform::Placement w = t.World();
  c.PlaceShape(ColliderFrame::Of(w.position, w.rotation, w.scale), e.shape);
  return true;
}

void Physics2D::RefreshShapes() {
  bodies_.clear();
  const auto count = static_cast<uint32_t>(entries_.size());
  // The pair search's input, made alongside: every entry with a finite shape.
  boxes_.resize(count);
  boxOwner_.resize(count);
  boxGroup_.resize(count);
  uint32_t boxes = 0;
  for (uint32_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.object->components().size() != e.componentsSeen) [[unlikely]]
      RefreshComponents(i);
    e.layer = e.object->layer();
    e.trigger = e.collider->isTrigger;
    e.moving = !e.trigger && e.body != nullptr && e.body->live();
    const bool wall = !e.trigger && !e.moving;
    if (Reshape(e, placements_[i], ups_[i])) {
      e.box = Bounds(e.shape);
      e.valid = IsFinite(e.box);
      if (wall || e.wall) wallsChanged_ = true;
    }
    if (wall != e.wall) {
      e.wall = wall;
      wallsChanged_ = true;
    }
    e.boxIndex = e.valid ? boxes : PairMap::kNone;
    if (!e.valid) continue;
    if (e.moving) bodies_.push_back(i);
    boxes_[boxes] = e.box;
    boxOwner_[boxes] = i;
    boxGroup_[boxes] = e.layer >= 0 && e.layer < kLayerCount ? static_cast<uint8_t>(e.layer)
                                                             : uint8_t{kLayerCount};
    ++boxes;
  }
  boxes_.resize(boxes);
  boxOwner_.resize(boxes);
  boxGroup_.resize(boxes);
}

void Physics2D::RefreshPushed() {
  // Nothing ran between the shapes being made and the pushes: only the pushed objects' colliders
  // and those of children (whose parent may have been pushed) can have moved.
  auto pushed = [this](const Object* o) {
    return std::find(pushedObjects_.begin(), pushedObjects_.end(), o) != pushedObjects_.end();
  };
  const auto count = static_cast<uint32_t>(entries_.size());
  for (uint32_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.object->parent() == nullptr && !pushed(e.object)) continue;
    if (!Reshape(e, placements_[i], ups_[i])) continue;
    e.box = Bounds(e.shape);
    e.valid = IsFinite(e.box);
    if (e.wall) wallsChanged_ = true;
    if (e.valid != (e.boxIndex != PairMap::kNone)) {
      RefreshShapes();  // a shape turned finite or not: the pair search's input is made anew
      return;
    }
    if (e.valid) boxes_[e.boxIndex] = e.box;
  }
}

void Physics2D::SortWalls() {
  wallsChanged_ = false;
  walls_.clear();
  widestWall_ = 0;
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (!e.valid || !e.wall) continue;
    walls_.push_back(i);
    widestWall_ = std::max(widestWall_, e.box.max.x - e.box.min.x);
  }
  std::sort(walls_.begin(), walls_.end(),
            [&](uint32_t a, uint32_t b) { return entries_[a].box.min.x < entries_[b].box.min.x; });
}

[[gnu::always_inline]] inline uint32_t Physics2D::FindContact(uint64_t key) {
  // Where the last step's pairs, walked alongside, have this one next (or one further on, when
  // a pair before it has gone), its contact is known without hashing, once its record says it
  // still is that pair's.
  const size_t last = lastPairs_.size();
  auto holds = [&](uint32_t n) { return states_[n].key == key && states_[n].kind != Kind::kFree; };
  if (cursor_ < last && holds(lastPairs_[cursor_])) return lastPairs_[cursor_++];
  if (cursor_ + 1 < last && holds(lastPairs_[cursor_ + 1])) {
    cursor_ += 2;
    return lastPairs_[cursor_ - 1];
  }
  const uint32_t n = contactOf_.Find(key);
  // Seen last step elsewhere in the list: the walk goes on from there.
  if (n != PairMap::kNone) {
    const uint32_t memo = states_[n].memo;
    if (states_[n].stamp + 1 == stamp_ && memo < last && lastPairs_[memo] == n) cursor_ = memo + 1;
  }
  return n;
}

[[gnu::always_inline]] inline void Physics2D::Record(Entry& a, Entry& b, Kind kind) {
  const Callback enter =
      kind == Kind::kTrigger ? Callback::kTriggerEnter : Callback::kCollisionEnter;
  const uint64_t key = PairMap::Key(a.id, b.id);
  uint32_t n = FindContact(key);
  if (n == PairMap::kNone) {
    n = AddContact(*a.collider, *b.collider, kind);
    states_[n].memo = static_cast<uint32_t>(pairsNow_.size());
    pairsNow_.push_back(n);
    ++seen_;
    if (Heard(a, b, enter)) Emit(a, b, n, enter);
    return;
  }
  ContactState& k = states_[n];
  if (k.stamp == stamp_) return;  // already counted this step
  k.stamp = stamp_;
  k.memo = static_cast<uint32_t>(pairsNow_.size());
  pairsNow_.push_back(n);
  ++seen_;
  if (k.kind == kind) {
    if (kind == Kind::kTrigger && Heard(a, b, Callback::kTriggerStay))
      Emit(a, b, n, Callback::kTriggerStay);
    return;
  }
  // One side turned trigger or solid: the old contact ends and the new one begins.
  const Callback exit =
      k.kind == Kind::kTrigger ? Callback::kTriggerExit : Callback::kCollisionExit;
  if (Heard(a, b, exit)) Emit(a, b, PairMap::kNone, exit);
  k.kind = kind;
  if (Heard(a, b, enter)) Emit(a, b, n, enter);
}

bool Physics2D::ResolveBodies() {
  if (bodies_.empty()) return false;
  if (wallsChanged_) SortWalls();  // walls stand still: most steps keep last step's order
  if (walls_.empty()) return false;

  pushedObjects_.clear();
  for (const uint32_t index : bodies_) {
    Entry& body = entries_[index];
    // Walls whose x range may reach the body's (grown by the contact skin).
    auto forEachWall = [&](auto&& fn) {
      const float lo = body.box.min.x - widestWall_ - kContactSkin;
      const float hi = body.box.max.x + kContactSkin;
      auto it = std::lower_bound(walls_.begin(), walls_.end(), lo,
                                 [&](uint32_t w, float v) { return entries_[w].box.min.x < v; });
      for (; it != walls_.end() && entries_[*it].box.min.x <= hi; ++it) {
        Entry& wall = entries_[*it];
        if (wall.object == body.object || !Meets(body.layer, wall.layer)) continue;
        fn(wall);
      }
    };
    for (int i = 0; i < kMaxPushes; ++i) {
      Penetration deepest;
      deepest.depth = 0;
      bool found = false;
      forEachWall([&](Entry& wall) {
        if (!AabbOverlap(body.box, wall.box)) return;
        Penetration p = Collide(body.shape, wall.shape);
        if (p.depth > deepest.depth) {
          deepest = p;
          found = true;
        }
      });
      if (!found) break;
      Transform& t = body.object->transform();
      Vec3 pos = t.Position();
      Vec2 move = deepest.normal * deepest.depth;
      t.SetPosition({pos.x - move.x, pos.y - move.y, pos.z});
      if (pushedObjects_.empty() || pushedObjects_.back() != body.object)
        pushedObjects_.push_back(body.object);
      body.shape = body.collider->WorldShape();
      body.box = Bounds(body.shape);
      body.valid = IsFinite(body.box);
      if (!body.valid) break;
    }
    if (!body.valid) continue;
    Aabb reach{body.box.min - Vec2{kContactSkin, kContactSkin},
               body.box.max + Vec2{kContactSkin, kContactSkin}};
    forEachWall([&](Entry& wall) {
      if (AabbOverlap(reach, wall.box) && Collide(body.shape, wall.shape).depth > -kContactSkin)
        Record(body, wall, Kind::kCollision);
    });
  }
  return !pushedObjects_.empty();
}

void Physics2D::CollectTriggerPairs() {
  // Layers that never meet are not even paired by the grid (pieces of one volley at one spot).
  const Broadphase::Groups groups{boxGroup_, &groupsMeet_};
  const std::span<Broadphase::Pair> pairs = broadphase_.FindPairs(boxes_, &groups);
  // The pairs come in grid order, the entries in the order they were made. First the pairs that
  // touch, kept in place over the grid's (as entry indices), then their contacts: apart, each
  // loop can ask for what it will read a few pairs ahead.
  const size_t count = pairs.size();
  Broadphase::Pair* touched = pairs.data();
  size_t touching = 0;
  for (size_t k = 0; k < count; ++k) {
    if (k + kAhead < count) [[likely]] {
      __builtin_prefetch(&entries_[boxOwner_[pairs[k + kAhead].first]]);
      __builtin_prefetch(&entries_[boxOwner_[pairs[k + kAhead].second]]);
    }
    const uint32_t i = boxOwner_[pairs[k].first], j = boxOwner_[pairs[k].second];
    const Entry& a = entries_[i];
    const Entry& b = entries_[j];
    if (!a.trigger && !b.trigger) continue;
    if (a.object == b.object) continue;
    if (Overlaps(a.shape, b.shape)) touched[touching++] = {i, j};
  }
  // Most pairs touched last step too, next in its list: their stay is told here (every other
  // case, and a new contact, goes through Record).
  const uint32_t* last = lastPairs_.data();
  const size_t lastCount = lastPairs_.size();
  pairsNow_.reserve(pairsNow_.size() + touching);
  for (size_t k = 0; k < touching; ++k) {
    Entry& a = entries_[touched[k].first];
    Entry& b = entries_[touched[k].second];
    const uint64_t key = PairMap::Key(a.id, b.id);
    if (cursor_ < lastCount) [[likely]] {
      const uint32_t n = last[cursor_];
      ContactState& st = states_[n];
      if (st.key == key && st.kind == Kind::kTrigger && st.stamp != stamp_) [[likely]] {
        ++cursor_;
        st.stamp = stamp_;
        st.memo = static_cast<uint32_t>(pairsNow_.size());
        pairsNow_.push_back(n);
        ++seen_;
        if (Heard(a, b, Callback::kTriggerStay)) Emit(a, b, n, Callback::kTriggerStay);
        continue;
      }
    }
    Record(a, b, Kind::kTrigger);
  }
}

void Physics2D::CollectSeparations() {
  if (seen_ == contactOf_.size()) return;  // every contact was seen again
  for (uint32_t n = 0; n < states_.size(); ++n) {
    const ContactState& k = states_[n];
    if (k.kind == Kind::kFree || k.stamp == stamp_) continue;
    const Contact& c = contacts_[n];
    const Callback exit =
        k.kind == Kind::kTrigger ? Callback::kTriggerExit : Callback::kCollisionExit;
    if (Heard(EntryOf(*c.side[0]), EntryOf(*c.side[1]), exit))
      Emit(c.side[0], c.side[1], PairMap::kNone, exit);
    RemoveContact(n);
  }
}

// ---------------------------------------------------------------------------------------------
// Delivery

[[gnu::always_inline]] inline bool Physics2D::Hears(const Behaviour& b) const {
  if (!b.enabled()) return false;
  const Object& o = b.object();
  if (!o.IsDestroyRequested()) [[likely]]
    return o.activeInHierarchy();
  // Asked to be destroyed: still hears contacts during the steps of its last frame, but not while
  // it is taken down.
  return stepping_ && ActiveChain(o);
}

[[gnu::always_inline]] inline uint64_t Physics2D::HearingKey() const {
  return engine_.activityChanges() * 2 + (stepping_ ? 1 : 0);
}

[[gnu::always_inline]] inline void Physics2D::Invoke(Behaviour& b, Collider& other,
                                                     Callback callback) {
  try {
    switch (callback) {
      case Callback::kTriggerEnter:
        b.OnTriggerEnter(other);
        break;
      case Callback::kTriggerStay:
        b.OnTriggerStay(other);
        break;
      case Callback::kTriggerExit:
        b.OnTriggerExit(other);
        break;
      case Callback::kCollisionEnter:
        b.OnCollisionEnter(other);
        break;
      case Callback::kCollisionExit:
        b.OnCollisionExit(other);
        break;
    }
  } catch (...) {
    static constexpr const char* kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit",
                                             "OnCollisionEnter", "OnCollisionExit"};
    b.engine().ContainError(b, kNames[static_cast<size_t>(callback)], std::current_exception(),
                            true);
  }
}

[[gnu::always_inline]] inline void Physics2D::Deliver(Collider& self, int slot, Collider& other,
                                                      Callback callback) {
  if (slot >= 0) [[likely]] {
    // The step took the list at its start: behaviours added by its handlers hear from the next.
    if (!stepping_) RefreshComponents(static_cast<uint32_t>(slot));
    Listeners& l = listeners_[static_cast<size_t>(slot)];
    if (!l.many) [[likely]] {
      const uint64_t now = HearingKey();
      if (l.heardAt != now) [[unlikely]]
        Rehear(l, now);
      unsigned who = l.ready >> (3 * static_cast<unsigned>(callback)) & 7u;
      if (who == 0) return;
      const auto list = l.list;  // copied: handlers may rebuild the list or move the entry
      Invoke(*list[static_cast<size_t>(__builtin_ctz(who))], other, callback);
      for (who &= who - 1; who != 0; who &= who - 1) {
        Behaviour& b = *list[static_cast<size_t>(__builtin_ctz(who))];
        // A handler before this one may have switched it off.
        if (HearingKey() == now || Hears(b)) Invoke(b, other, callback);
      }
      return;
    }
  }
  DeliverToEach(self, other, callback);
}

void Physics2D::Rehear(Listeners& l, uint64_t now) {
  l.ready = 0;
  for (unsigned i = 0; i < l.count; ++i) {
    if (!Hears(*l.list[i])) continue;
    for (unsigned callback = 0; callback < kCallbacks; ++callback)
      if ((l.callbacks[i] >> callback & 1) != 0)
        l.ready |= static_cast<uint16_t>(1u << (3 * callback + i));
  }
  l.heardAt = now;
}

void Physics2D::DeliverToEach(Collider& self, Collider& other, Callback callback) {
  // Walked by index over what exists now: handlers may add components.
  const auto& comps = self.object().components();
  const size_t n = comps.size();
  const uint8_t bit = Bit(callback);
  for (size_t i = 0; i < n; ++i)
    if (auto* b = ComponentAs<Behaviour>(*comps[i]);
        b != nullptr && (b->contactCallbacks() & bit) != 0 && Hears(*b))
      Invoke(*b, other, callback);
}

[[gnu::always_inline]] inline void Physics2D::Prefetch(size_t ahead, size_t end) const {
  // The listeners far ahead, and the first behaviour of those asked for earlier, which have come
  // by now: the call reads its class's table there.
  if (ahead < end) {
    __builtin_prefetch(&listeners_[events_[ahead].slotA]);
    __builtin_prefetch(&listeners_[events_[ahead].slotB]);
  }
  const size_t near = ahead - kAhead / 2;
  if (near < end) {
    __builtin_prefetch(listeners_[events_[near].slotA].list[0]);
    __builtin_prefetch(listeners_[events_[near].slotB].list[0]);
  }
}

[[gnu::always_inline]] inline std::pair<Collider*, Collider*> Physics2D::SidesOf(
    const Event& ev, bool slotsHold) const {
  if (slotsHold) [[likely]]
    return {listeners_[ev.slotA].collider, listeners_[ev.slotB].collider};
  if (IsExit(ev.callback)) return {exits_[ev.ref].a, exits_[ev.ref].b};
  const Contact& k = contacts_[ev.ref];
  return ev.aIsSide1 ? std::pair{k.side[1], k.side[0]} : std::pair{k.side[0], k.side[1]};
}

void Physics2D::Dispatch(size_t begin, size_t exitsBegin, bool slotsHold) {
  const size_t end = eventCount_;
  // A handler may switch either side of a later contact off (which sends that contact's exits
  // at once): from the first collider taken out on, each contact is checked before delivery, by
  // its record, which taking a collider out marks free.
  const uint64_t forgetsBefore = forgets_;
  const uint64_t clearsBefore = clears_;
  auto gone = [&](const Event& ev) {
    if (forgets_ == forgetsBefore || IsExit(ev.callback)) return false;
    const Kind kind = ev.callback <= Callback::kTriggerExit ? Kind::kTrigger : Kind::kCollision;
    return ev.ref >= states_.size() || states_[ev.ref].kind != kind;
  };
  for (size_t i = begin; i < end; ++i) {
    // The entries named in the event stay where they are until a collider is taken out.
    const bool hold = slotsHold && forgets_ == forgetsBefore;
    if (hold) Prefetch(i + kAhead, end);
    const Event ev = events_[i];  // a handler's own events may move the buffer
    if (gone(ev)) continue;
    const auto [a, b] = SidesOf(ev, hold);
    Deliver(*a, hold ? static_cast<int>(ev.slotA) : a->slot_, *b, ev.callback);
    if (clears_ != clearsBefore) return;  // the scene went away with every collider
    if (gone(ev)) continue;
    const bool holdNow = slotsHold && forgets_ == forgetsBefore;
    Deliver(*b, holdNow ? static_cast<int>(ev.slotB) : b->slot_, *a, ev.callback);
    if (clears_ != clearsBefore) return;
  }
  eventCount_ = begin;
  exitCount_ = exitsBegin;
}

// ---------------------------------------------------------------------------------------------
// Queries

std::vector<Collider*> Physics2D::Query(const Shape& probe, bool firstOnly) const {
  struct Hit {
    float z;
    uint32_t id;
    Collider* collider;
  };
  std::vector<Hit> hits;
  const Aabb probeBox = Bounds(probe);
  for (const Entry& e : entries_) {
    Shape s = e.collider->WorldShape();
    if (!IsFinite(s) || !AabbOverlap(Bounds(s), probeBox) || !Overlaps(probe, s)) continue;
    const float z = e.object->transform().Position().z;
    if (std::isfinite(z)) hits.push_back({z, e.id, e.collider});
  }
  auto above = [](const Hit& a, const Hit& b) { return a.z != b.z ? a.z < b.z : a.id > b.id; };
  std::vector<Collider*> out;
  if (firstOnly) {
    auto it = std::min_element(hits.begin(), hits.end(), above);
    if (it != hits.end()) out.push_back(it->collider);
    return out;
  }
  std::sort(hits.begin(), hits.end(), above);
  for (const Hit& h : hits) out.push_back(h.collider);
  return out;
}

Collider* Physics2D::OverlapPoint(Vec2 worldPoint) const {
  auto hits = Query(MakeCircle(worldPoint, 0), true);
  return hits.empty() ? nullptr : hits.front();
}

Collider* Physics2D::OverlapCircle(Vec2 center, float radius) const {
  auto hits = Query(MakeCircle(center, radius), true);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider*> Physics2D::OverlapAll(Vec2 worldPoint) const {
  return Query(MakeCircle(worldPoint, 0), false);
}

}  // namespace engine
