// Typed events between parts of a game that do not hold each other: the part where something
// happened raises an event of a small struct type, and whoever cares has subscribed to that type
// on the same engine. Each engine keeps one list of listeners per event type in its service slot.
// A subscription is scoped: it ends when the `Subscription` goes (a member of the listening
// behaviour goes with it), so no listener is called after its owner has gone, and it outlives the
// engine safely. Events are for the rare moments one screen must tell another (a purchase, a
// craft, an equip), not for per-frame traffic.
//
//   struct RecipeBought { int item; };
//   engine::Subscription bought_ = engine::Subscribe<RecipeBought>(
//       engine(), [self = engine::ComponentRef<Page>(this)](const RecipeBought& e) {
//         if (Page* page = self.Get()) page->Refresh(e.item);
//       });
//   engine::Raise(engine(), RecipeBought{3});
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

namespace detail {
class ListenerList {
 public:
  virtual ~ListenerList() = default;
  virtual void Remove(uint64_t id) = 0;
};
}  // namespace detail

// One listener's place on an event's list; moving it hands the place on, destroying it (or
// Cancel) takes the listener off.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::ListenerList> list, uint64_t id)
      : list_(std::move(list)), id_(id) {}
  Subscription(Subscription&& other) noexcept
      : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Cancel();
      list_ = std::move(other.list_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Cancel(); }

  void Cancel() {
    if (auto list = list_.lock()) list->Remove(id_);
    list_.reset();
    id_ = 0;
  }
  explicit operator bool() const { return id_ != 0 && !list_.expired(); }

 private:
  std::weak_ptr<detail::ListenerList> list_;
  uint64_t id_ = 0;
};

// The listeners of event type `E` on one engine, in the order they subscribed.
template <typename E>
class EventListeners {
 public:
  using Listener = std::function<void(const E&)>;

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    const uint64_t id = list_->next++;
    list_->entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return Subscription(list_, id);
  }

  // Calls every listener subscribed when the event is raised and still subscribed when its turn
  // comes: a listener may subscribe or cancel others (or itself) from inside the call.
  void Raise(const E& event) const {
    const std::vector<Entry> now = list_->entries;
    for (const Entry& entry : now)
      if (list_->Holds(entry.id)) (*entry.call)(event);
  }

  std::size_t size() const { return list_->entries.size(); }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<Listener> call;
  };
  struct List final : detail::ListenerList {
    std::vector<Entry> entries;
    uint64_t next = 1;
    void Remove(uint64_t id) override {
      std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
    bool Holds(uint64_t id) const {
      return std::any_of(entries.begin(), entries.end(),
                         [id](const Entry& e) { return e.id == id; });
    }
  };
  std::shared_ptr<List> list_ = std::make_shared<List>();
};

// Subscribes `listener` to the events of type `E` raised on `engine`.
template <typename E>
[[nodiscard]] Subscription Subscribe(Engine& engine, std::function<void(const E&)> listener) {
  return engine.services().Get<EventListeners<E>>().Subscribe(std::move(listener));
}

// Tells every listener of `E` on `engine` (none: nothing happens).
template <typename E>
void Raise(Engine& engine, const E& event) {
  if (const auto* listeners = engine.services().Find<EventListeners<E>>()) listeners->Raise(event);
}

}  // namespace engine
