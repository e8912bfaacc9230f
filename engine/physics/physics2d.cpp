#include "engine/physics/physics2d.h"

#include <algorithm>
#include <cmath>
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

bool ActiveChain(const Object& o) {
  for (const Object* p = &o; p != nullptr; p = p->parent())
    if (!p->activeSelf()) return false;
  return true;
}

void Call(Behaviour& b, Collider& other, bool trigger, bool enter, bool stay) {
  const char* where = "OnTriggerExit";
  try {
    if (trigger) {
      if (enter) {
        where = "OnTriggerEnter";
        b.OnTriggerEnter(other);
      } else if (stay) {
        where = "OnTriggerStay";
        b.OnTriggerStay(other);
      } else {
        b.OnTriggerExit(other);
      }
    } else if (enter) {
      where = "OnCollisionEnter";
      b.OnCollisionEnter(other);
    } else if (!stay) {
      where = "OnCollisionExit";
      b.OnCollisionExit(other);
    }
  } catch (...) {
    b.engine().ContainError(b, where, std::current_exception(), true);
  }
}

}  // namespace

Physics2D::Physics2D(Engine& engine) : engine_(engine) { layerMask_.fill(~0u); }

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
    entries_[slot].collider->slot_ = static_cast<int>(slot);
  }
  entries_.pop_back();
  c.slot_ = -1;
  ++forgets_;
}

void Physics2D::Unregister(Collider& c) {
  if (c.slot_ < 0) return;
  std::vector<Event> exits;
  for (uint32_t n = EntryOf(c).contacts; n != PairMap::kNone;) {
    const Contact& k = contacts_[n];
    const int side = SideOf(k, c);
    exits.push_back({EventType::kExit, k.kind, &c, k.side[1 - side]});
    n = k.next[side];
  }
  Forget(c);
  Dispatch(exits);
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
  } else {
    n = freeContacts_.back();
    freeContacts_.pop_back();
  }
  Contact& k = contacts_[n];
  k.side[0] = a.id_ < b.id_ ? &a : &b;
  k.side[1] = a.id_ < b.id_ ? &b : &a;
  k.stamp = stamp_;
  k.kind = kind;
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
  contactOf_.Set(PairMap::Key(a.id_, b.id_), n);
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
  Contact& k = contacts_[n];
  contactOf_.Erase(PairMap::Key(k.side[0]->id_, k.side[1]->id_));
  freeContacts_.push_back(n);
}

void Physics2D::Clear() {
  for (Entry& e : entries_) {
    e.collider->slot_ = -1;
    e.collider->physics_ = nullptr;
  }
  entries_.clear();
  contacts_.clear();
  freeContacts_.clear();
  contactOf_.Clear();
  events_.clear();
  ++forgets_;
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

  events_.clear();
  RefreshShapes();
  if (ResolveBodies()) RefreshShapes();  // pushed bodies carry their children along
  CollectTriggerPairs();
  CollectSeparations();

  std::vector<Event> events;
  events.swap(events_);
  Dispatch(events);
  events.clear();
  if (events.capacity() > events_.capacity()) events_.swap(events);
}

void Physics2D::RefreshComponents(Entry& e) {
  const auto& comps = e.object->components();
  if (comps.size() == e.componentsSeen) return;
  e.componentsSeen = comps.size();
  e.behaviourCount = 0;
  e.manyBehaviours = false;
  e.body = nullptr;
  for (const auto& c : comps) {
    if (auto* b = ComponentAs<Behaviour>(*c)) {
      if (e.behaviourCount < e.behaviours.size())
        e.behaviours[e.behaviourCount++] = b;
      else
        e.manyBehaviours = true;
    } else if (auto* body = ComponentAs<Body>(*c); body != nullptr && e.body == nullptr) {
      e.body = body;
    }
  }
}

void Physics2D::RefreshShapes() {
  for (Entry& e : entries_) {
    RefreshComponents(e);
    e.layer = e.object->layer();
    e.trigger = e.collider->isTrigger;
    e.moving = !e.trigger && e.body != nullptr && e.body->live();
    e.shape = e.collider->WorldShape();
    e.box = Bounds(e.shape);
    e.valid = IsFinite(e.box);
  }
}

bool Physics2D::ResolveBodies() {
  walls_.clear();
  bool anyBody = false;
  float widest = 0;
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (!e.valid || e.trigger) continue;
    if (e.moving) {
      anyBody = true;
    } else {
      walls_.push_back(i);
      widest = std::max(widest, e.box.max.x - e.box.min.x);
    }
  }
  if (!anyBody || walls_.empty()) return false;
  std::sort(walls_.begin(), walls_.end(),
            [&](uint32_t a, uint32_t b) { return entries_[a].box.min.x < entries_[b].box.min.x; });

  bool pushed = false;
  for (Entry& body : entries_) {
    if (!body.valid || !body.moving) continue;
    // Walls whose x range may reach the body's (grown by the contact skin).
    auto forEachWall = [&](auto&& fn) {
      const float lo = body.box.min.x - widest - kContactSkin;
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
      body.shape = body.collider->WorldShape();
      body.box = Bounds(body.shape);
      body.valid = IsFinite(body.box);
      if (!body.valid) break;
      pushed = true;
    }
    if (!body.valid) continue;
    Aabb reach{body.box.min - Vec2{kContactSkin, kContactSkin},
               body.box.max + Vec2{kContactSkin, kContactSkin}};
    forEachWall([&](Entry& wall) {
      if (AabbOverlap(reach, wall.box) && Collide(body.shape, wall.shape).depth > -kContactSkin)
        Record(body, wall, Kind::kCollision);
    });
  }
  return pushed;
}

void Physics2D::CollectTriggerPairs() {
  boxes_.clear();
  boxOwner_.clear();
  boxGroup_.clear();
  for (uint32_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].valid) {
      const int layer = entries_[i].layer;
      boxes_.push_back(entries_[i].box);
      boxOwner_.push_back(i);
      boxGroup_.push_back(layer >= 0 && layer < kLayerCount ? static_cast<uint8_t>(layer)
                                                            : uint8_t{kLayerCount});
    }
  // Layers that never meet are not even paired by the grid (pieces of one volley at one spot).
  std::array<uint64_t, Broadphase::kGroups> meets;
  const uint64_t outside = uint64_t{1} << kLayerCount;
  for (int l = 0; l < kLayerCount; ++l) meets[static_cast<size_t>(l)] = layerMask_[l] | outside;
  meets[kLayerCount] = ~uint64_t{0};
  const Broadphase::Groups groups{boxGroup_, &meets};
  broadphase_.FindPairs(boxes_, pairs_, &groups);
  // The pairs come in grid order, the entries in the order they were made: ask for the entries
  // a few pairs ahead, so the cache misses overlap instead of queueing.
  constexpr size_t kAhead = 8;
  auto prefetch = [&](uint32_t box) {
    const Entry* p = &entries_[boxOwner_[box]];
    __builtin_prefetch(p);
    __builtin_prefetch(reinterpret_cast<const char*>(p) + 64);
  };
  for (size_t k = 0; k < pairs_.size(); ++k) {
    if (k + kAhead < pairs_.size()) {
      prefetch(pairs_[k + kAhead].first);
      prefetch(pairs_[k + kAhead].second);
    }
    const auto [i, j] = pairs_[k];
    Entry& a = entries_[boxOwner_[i]];
    Entry& b = entries_[boxOwner_[j]];
    if (!a.trigger && !b.trigger) continue;
    if (a.object == b.object || !Meets(a.layer, b.layer)) continue;
    if (Overlaps(a.shape, b.shape)) Record(a, b, Kind::kTrigger);
  }
}

void Physics2D::Record(Entry& a, Entry& b, Kind kind) {
  const bool heard = a.behaviourCount > 0 || b.behaviourCount > 0;
  const uint32_t n = contactOf_.Find(PairMap::Key(a.id, b.id));
  if (n == PairMap::kNone) {
    AddContact(*a.collider, *b.collider, kind);
    if (heard) events_.push_back({EventType::kEnter, kind, a.collider, b.collider});
    return;
  }
  Contact& k = contacts_[n];
  if (k.stamp == stamp_) return;  // already counted this step
  k.stamp = stamp_;
  if (k.kind == kind) {
    if (kind == Kind::kTrigger && heard)
      events_.push_back({EventType::kStay, kind, a.collider, b.collider});
    return;
  }
  // One side turned trigger or solid: the old contact ends and the new one begins.
  if (heard) events_.push_back({EventType::kExit, k.kind, a.collider, b.collider});
  k.kind = kind;
  if (heard) events_.push_back({EventType::kEnter, kind, a.collider, b.collider});
}

void Physics2D::CollectSeparations() {
  for (Entry& e : entries_) {
    for (uint32_t n = e.contacts; n != PairMap::kNone;) {
      const Contact& k = contacts_[n];
      const int side = SideOf(k, *e.collider);
      const uint32_t next = k.next[side];
      // The side with the lower id reports it.
      if (k.stamp != stamp_ && side == 0) {
        const Entry& other = EntryOf(*k.side[1]);
        if (e.behaviourCount > 0 || other.behaviourCount > 0)
          events_.push_back({EventType::kExit, k.kind, e.collider, k.side[1]});
        RemoveContact(n);
      }
      n = next;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Delivery

bool Physics2D::StillTouching(const Collider& a, const Collider& b, Kind kind) const {
  if (a.slot_ < 0 || b.slot_ < 0) return false;
  const uint32_t n = contactOf_.Find(PairMap::Key(a.id_, b.id_));
  return n != PairMap::kNone && contacts_[n].kind == kind;
}

void Physics2D::Dispatch(const std::vector<Event>& events) {
  // A handler may switch either side of a later contact off (which sends that contact's exits
  // at once): from the first collider taken out on, each contact is checked before delivery.
  const uint64_t forgetsBefore = forgets_;
  auto gone = [&](const Event& ev) {
    return ev.type != EventType::kExit && forgets_ != forgetsBefore &&
           !StillTouching(*ev.a, *ev.b, ev.kind);
  };
  for (const Event& ev : events) {
    if (gone(ev)) continue;
    Deliver(*ev.a, *ev.b, ev.type, ev.kind);
    if (gone(ev)) continue;
    Deliver(*ev.b, *ev.a, ev.type, ev.kind);
  }
}

void Physics2D::Deliver(Collider& self, Collider& other, EventType type, Kind kind) {
  const bool trigger = kind == Kind::kTrigger;
  const bool enter = type == EventType::kEnter;
  const bool stay = type == EventType::kStay;
  // Behaviours of an object asked to be destroyed still hear contacts during the steps of its
  // last frame, but not while it is taken down.
  auto hears = [this](const Behaviour& b) {
    if (!b.enabled()) return false;
    const Object& o = b.object();
    if (!o.IsDestroyRequested()) return o.activeInHierarchy();
    return stepping_ && ActiveChain(o);
  };
  if (self.slot_ >= 0) {
    Entry& e = entries_[static_cast<size_t>(self.slot_)];
    // The step took the list at its start: behaviours added by its handlers hear from the next.
    if (!stepping_) RefreshComponents(e);
    if (!e.manyBehaviours) {
      // Copied: handlers may add components (and so rebuild the list) or move the entry.
      const auto list = e.behaviours;
      const size_t n = e.behaviourCount;
      for (size_t i = 0; i < n; ++i)
        if (hears(*list[i])) Call(*list[i], other, trigger, enter, stay);
      return;
    }
  }
  // Walked by index over what exists now: handlers may add components.
  const auto& comps = self.object().components();
  const size_t n = comps.size();
  for (size_t i = 0; i < n; ++i)
    if (auto* b = ComponentAs<Behaviour>(*comps[i]); b != nullptr && hears(*b))
      Call(*b, other, trigger, enter, stay);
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
