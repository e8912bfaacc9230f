/*
 * Owns the objects of a running game and takes them through each frame: input, starts, fixed
 * steps, updates, routines, drawing, then teardown. objects_ holds them in creation order, with
 * byId_ and byName_ as indexes beside it. Destroying goes in stages: the request stops per-frame
 * calls and routines at once, the end of the frame runs the last callbacks, and only then is the
 * memory freed, so a callback can pass its own object to Destroy and go on. Activation runs
 * through ActivateComponent, which an open batch holds back. A scene asked for with LoadScene
 * waits for the frame's teardown to finish.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/audio/audio_system.h"
#include "engine/backend/platform.h"
#include "engine/core/contained_error.h"
#include "engine/physics/physics2d.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
// The engine made last or the last to begin a frame; null once that engine is gone, even if
// another still exists.
Engine* gCurrent = nullptr;
}

Engine::Engine(EngineConfig config) : config_(config), random_(config.seed) {
  time_.fixedDeltaTime = config.fixedDeltaTime;
  physics_ = std::make_unique<Physics2D>(*this);
  ui_ = std::make_unique<UiSystem>(*this);
  audio_ = std::make_shared<SilentAudio>();
  gCurrent = this;
}

Engine::~Engine() {
  // Runs while the physics, interface and audio still exist, since teardown callbacks may reach
  // them through the engine.
  UnloadAll();
  routines_.Clear();
  if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
  if (gCurrent == nullptr) throw std::logic_error("no engine is running");
  return *gCurrent;
}

bool Engine::HasCurrent() { return gCurrent != nullptr; }

HttpClient& Engine::http() const {
  if (!http_) throw std::logic_error("the engine has no web client");
  return *http_;
}

Prefs& Engine::prefs() const {
  if (!prefs_) throw std::logic_error("the engine has no preferences store");
  return *prefs_;
}

CredentialStore& Engine::credentials() const {
  if (!credentials_) throw std::logic_error("the engine has no credential store");
  return *credentials_;
}

// ---------------------------------------------------------------------------------------------
// Objects

Object& Engine::NewObject(std::string name, Object* parent) {
  auto* o = new Object(*this, nextObjectId_++, std::move(name));
  objects_.push_back(o);
  byId_[o->id_] = o;
  if (parent != nullptr) {
    o->parent_ = parent;
    parent->children_.push_back(o);
    o->activeInHierarchy_ = parent->activeInHierarchy_;
  }
  // Done last, because it reads the activity just taken from the parent: a child made under an
  // inactive parent is not listed.
  Findable(*o);
  return *o;
}

// Brings the name index in line with the object's state, whichever way it changed; does nothing
// when they already agree.
void Engine::Findable(Object& o) {
  const bool findable = o.activeInHierarchy() && !o.destroyed_;
  if (findable == (o.nameList_ != nullptr)) return;
  if (!findable) {
    Unlist(o);
    return;
  }
  NameList& list = byName_[o.name_];
  // Oldest first: a new object goes last at once, one switched on again walks back to its place.
  Object* before = list.last;
  while (before != nullptr && before->id_ > o.id_) before = before->namePrev_;
  // before is now the newest listed object older than o, or null. With ids 3, 7 and 9 listed, a
  // returning 5 walks past 9 and 7 and is linked between 3 and 7.
  o.namePrev_ = before;
  o.nameNext_ = before != nullptr ? before->nameNext_ : list.first;
  (o.namePrev_ != nullptr ? o.namePrev_->nameNext_ : list.first) = &o;
  (o.nameNext_ != nullptr ? o.nameNext_->namePrev_ : list.last) = &o;
  // Keeps the address of the map's value, so byName_ has to be a container whose entries stay put
  // when others come and go.
  o.nameList_ = &list;
}

void Engine::Unlist(Object& o) {
  NameList* list = o.nameList_;
  if (list == nullptr) return;
  (o.namePrev_ != nullptr ? o.namePrev_->nameNext_ : list->first) = o.nameNext_;
  (o.nameNext_ != nullptr ? o.nameNext_->namePrev_ : list->last) = o.namePrev_;
  o.nameList_ = nullptr;
  o.namePrev_ = o.nameNext_ = nullptr;
  // An emptied list leaves the map, which lets Find use the first entry without a check. The name
  // must still be the one the object was listed under.
  if (list->first == nullptr) byName_.erase(o.name_);
}

Object& Engine::CreateObject(std::string name, Object* parent) {
  return NewObject(std::move(name), parent);
}

Object& Engine::Instantiate(std::string_view templatePath, Vec3 position, Quat rotation,
                            Object* parent) {
  const TemplateFactory& factory = assets_.Template(templatePath);
  return Instantiate(factory, Assets::BaseName(templatePath) + "(Clone)", position, rotation,
                     parent);
}

Object& Engine::Instantiate(const TemplateFactory& factory, std::string name, Vec3 position,
                            Quat rotation, Object* parent) {
  // Holds activation back while the factory builds, so callbacks find the whole tree in place.
  // Inside an outer batch they wait for that one to close.
  Batch batch(*this);
  Object& root = NewObject(std::move(name), parent);
  root.transform().SetPosition(position);
  root.transform().SetRotation(rotation);
  factory(root);
  return root;
}

void Engine::Destroy(Object* o, float delaySeconds) {
  if (o == nullptr || o->destroyRequested_) return;
  if (delaySeconds > 0) {
    // Kept by id, not by pointer, as the object may be gone when the time comes. The time is
    // scaled game time, so the delay stands still at time scale 0.
    delayedDestroys_.emplace(time_.time + delaySeconds, o->id_);
    return;
  }
  RequestDestroy(*o);
  // Only the top object is queued; DestroyNow finds its children itself.
  destroyQueue_.push_back(o);
}

void Engine::RequestDestroy(Object& o) {
  // The whole subtree: no more per-frame calls, routines end now; the objects stay (and may still
  // touch triggers) until the end of the frame. Walked by index: an ended routine's locals may
  // add components or children as they go.
  o.destroyRequested_ = true;
  ActivityChanged();
  // Find stops returning the object now, although it stays in objects_ until it is freed.
  Unlist(o);
  for (size_t i = 0; i < o.components_.size(); ++i)
    if (auto* b = ComponentAs<Behaviour>(*o.components_[i])) {
      b->acting_ = false;
      routines_.StopAll(*b);
    }
  for (size_t i = 0; i < o.children_.size(); ++i)
    if (!o.children_[i]->destroyRequested_) RequestDestroy(*o.children_[i]);
}

Object* Engine::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it != byName_.end() ? it->second.first : nullptr;
}

// Scans in creation order, so the oldest active match wins.
Object* Engine::FindWithTag(std::string_view tag) const {
  for (Object* o : objects_)
    if (o->activeInHierarchy() && o->tag_ == tag) return o;
  return nullptr;
}

std::vector<Object*> Engine::FindObjectsWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  for (Object* o : objects_)
    if (o->activeInHierarchy() && o->tag_ == tag) out.push_back(o);
  return out;
}

// Returns a copy, which lets UnloadAll destroy objects while it walks the result. Inactive roots
// are included.
std::vector<Object*> Engine::RootObjects() const {
  std::vector<Object*> out;
  for (Object* o : objects_)
    if (o->parent_ == nullptr && !o->destroyed_) out.push_back(o);
  return out;
}

// The object already carries its new name here. Unlist would look for the emptied list under that
// name, so the unlinking is repeated with oldName.
void Engine::NameChanged(Object& o, const std::string& oldName) {
  NameList* list = o.nameList_;
  if (list == nullptr) return;  // not findable: nothing listed under either name
  // Taken out under its old name, put in under the new one.
  (o.namePrev_ != nullptr ? o.namePrev_->nameNext_ : list->first) = o.nameNext_;
  (o.nameNext_ != nullptr ? o.nameNext_->namePrev_ : list->last) = o.namePrev_;
  o.nameList_ = nullptr;
  o.namePrev_ = o.nameNext_ = nullptr;
  if (list->first == nullptr) byName_.erase(oldName);
  Findable(o);
}

// ---------------------------------------------------------------------------------------------
// Component lifecycle

void Engine::ComponentAdded(Component& c) {
  // Per-frame calls follow this order of adding. Entries leave only in FreeDestroyed.
  if (auto* b = ComponentAs<Behaviour>(c)) behaviours_.push_back(b);
}

// Takes a component as far as its state allows: OnCreate once in its life, then OnEnable if it is
// enabled. Repeated calls do no harm, since created_ and live_ record what has already run.
void Engine::ActivateComponent(Component& c) {
  if (batchDepth_ > 0) {
    batchPending_.push_back(&c);
    return;
  }
  Object& o = *c.object_;
  if (c.destroyed_ || !o.activeInHierarchy()) return;
  if (!c.created_) {
    // Set before the call, so an activation from inside OnCreate cannot run it a second time.
    c.created_ = true;
    c.OnCreate();
    // OnCreate may have switched its own object off.
    if (!o.activeInHierarchy()) return;
  }
  // Tested after OnCreate, so a disabled component on an active object is still created.
  if (!c.enabled_ || c.live_) return;
  c.live_ = true;
  auto* b = ComponentAs<Behaviour>(c);
  // A behaviour that started earlier gets per-frame calls again at once; a new one waits for
  // RunStarts.
  if (b != nullptr && b->started_) b->acting_ = true;
  c.OnEnable();
  // live_ is read again because OnEnable may have disabled the component.
  if (b != nullptr && !b->started_ && !b->startQueued_ && c.live_) {
    b->startQueued_ = true;
    startQueue_.push_back(b);
  }
}

void Engine::DeactivateComponent(Component& c) {
  if (!c.live_) return;
  // Cleared before any callback, so each OnEnable is matched by one OnDisable even if OnDisable
  // disables the component again.
  c.live_ = false;
  if (auto* b = ComponentAs<Behaviour>(c)) {
    b->acting_ = false;
    routines_.StopAll(*b);
  }
  c.OnDisable();
}

void Engine::CloseBatch() {
  // Only the outermost close goes on: from depth 2 the first close returns, the second activates
  // the list.
  if (--batchDepth_ > 0) return;
  // Activation callbacks may open batches of their own (instantiating); take the list first.
  while (!batchPending_.empty()) {
    std::vector<Component*> pending;
    pending.swap(batchPending_);
    for (Component* c : pending) ActivateComponent(*c);
  }
}

// ---------------------------------------------------------------------------------------------
// Errors

void Engine::ContainError(Component& c, const char* where, const std::exception_ptr& error,
                          bool switchOff) {
  ++containedErrors_;
  const std::string name = c.object_ != nullptr ? c.object_->name() : std::string("(none)");
  ReportContainedError("error: " + c.TypeName() + " on \"" + name + "\", in " + where + ": " +
                       DescribeException(error) + (switchOff ? " (switched off)" : ""));
  if (!switchOff || !c.enabled_) return;
  try {
    // This may run OnDisable, which can throw too. That error is reported with switchOff false, so
    // the recursion ends there.
    c.SetEnabled(false);
  } catch (...) {
    ContainError(c, "OnDisable", std::current_exception(), false);
  }
}

// ---------------------------------------------------------------------------------------------
// Scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> out;
  for (auto& [name, _] : scenes_) out.push_back(name);
  return out;
}

void Engine::LoadScene(std::string_view name) {
  // Checked now, so a wrong name fails in the caller and not at the end of the frame. Of several
  // requests in one frame the last one wins.
  if (!HasScene(name)) throw AssetError("no scene named \"" + std::string(name) + "\"");
  pendingScene_ = std::string(name);
  sceneLoadRequested_ = true;
}

void Engine::LoadSceneNow(std::string_view name) {
  auto it = scenes_.find(name);
  // Thrown before anything is unloaded, so an unknown name leaves the current scene as it is.
  if (it == scenes_.end()) throw AssetError("no scene named \"" + std::string(name) + "\"");
  UnloadAll();
  if (prefs_) prefs_->Commit();  // what the old scene wrote, down to its last teardown
  activeScene_ = it->first;
  // The scene's components are activated only after the builder has made all of them.
  Batch batch(*this);
  it->second(*this);
}

void Engine::UnloadAll() {
  for (Object* o : objects_) {
    // Every object is marked before the first teardown callback, so a callback that calls Destroy
    // on any of them has no effect.
    o->destroyRequested_ = true;
    o->nameList_ = nullptr;  // the lists are dropped whole below
  }
  ActivityChanged();
  routines_.Clear();
  unloading_ = true;
  for (Object* o : RootObjects()) DestroyNow(*o);
  unloading_ = false;
  byName_.clear();
  // Anything made while the scene went (a teardown making objects) is listed again.
  for (Object* o : objects_) {
    o->nameList_ = nullptr;
    if (!o->destroyed_) Findable(*o);
  }
  byId_.clear();
  destroyQueue_.clear();
  delayedDestroys_.clear();
  // Comes after the destroy queues are emptied, so neither holds a pointer to a freed object.
  FreeDestroyed();
  startQueue_.clear();
  // Drops the old scene's leftover part of a step.
  fixedAccumulator_ = 0;
  if (physics_) physics_->Clear();
  if (ui_) ui_->Clear();
}

// ---------------------------------------------------------------------------------------------
// Frame loop

void Engine::Frame(float unscaledDeltaTime) {
  gCurrent = this;
  time_.unscaledDeltaTime = unscaledDeltaTime;
  // The time scale slows deltaTime and time, but not realtime.
  time_.deltaTime = unscaledDeltaTime * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.realtime = realtimeSource_ ? realtimeSource_() : time_.realtime + unscaledDeltaTime;
  ++time_.frameCount;

  input_.BeginFrame();
  if (platform_) platform_->PollEvents(*this, input_);
  for (auto& hook : frameHooks_) hook();
  ui_->ProcessInput();
  // Ahead of the steps and updates, so OnStart comes before a behaviour's first OnFixedStep or
  // OnUpdate.
  RunStarts();
  RunFixedSteps();
  RunUpdates();
  for (auto& hook : pumpHooks_) hook();
  routines_.ResumeDue();
  if (platform_) platform_->Present(*this);
  EndOfFrame();
  if (prefs_) prefs_->CommitIfDue(time_.realtime);  // store writes reach the disk once a second
}

void Engine::RunStarts() {
  // Takes the queue first: behaviours that an OnStart switches on are queued for the next frame.
  std::vector<Behaviour*> queue;
  queue.swap(startQueue_);
  for (Behaviour* b : queue) {
    b->startQueued_ = false;
    if (b->started_ || b->destroyed_) continue;
    // Switched off again before its first frame: it starts when it is next switched on.
    if (!b->live_ || b->object_->destroyRequested_) continue;
    // Set before the call, so an OnStart that throws is not run again.
    b->started_ = true;
    b->acting_ = true;
    Guarded(*b, "OnStart", [b] { b->OnStart(); });
  }
}

void Engine::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  if (step <= 0) return;
  int steps = 0;
  // With a step of 0.02 and frames of 0.05, the first frame runs 2 steps and keeps 0.01, the
  // second runs 3. The small tolerance stops rounding from putting off a step that is due.
  while (fixedAccumulator_ + 1e-7 >= step && steps < config_.maxFixedStepsPerFrame) {
    fixedAccumulator_ -= step;
    ++steps;
    time_.inFixedStep = true;
    // Walked by index up to a count taken first, since a callback may add behaviours and make the
    // vector reallocate.
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      if (b->acting_) Guarded(*b, "OnFixedStep", [b] { b->OnFixedStep(); });
    }
    physics_->Step(time_.fixedDeltaTime);
    time_.inFixedStep = false;
  }
  // After a long frame the backlog is cut to one step at most, so the game does not race to catch
  // up. With a limit of 5 and a step of 0.02, a frame of 1 second leaves 0.9, cut to 0.02.
  if (steps == config_.maxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, step);
}

void Engine::RunUpdates() {
  // Behaviours added during the loop start acting next frame; the count is taken first.
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b->acting_) Guarded(*b, "OnUpdate", [b] { b->OnUpdate(); });
  }
}

void Engine::EndOfFrame() {
  // The entries are sorted by time, so the loop can stop at the first one not yet due.
  while (!delayedDestroys_.empty() && delayedDestroys_.begin()->first <= time_.time) {
    uint64_t id = delayedDestroys_.begin()->second;
    delayedDestroys_.erase(delayedDestroys_.begin());
    // An id that is not found belongs to an object that went earlier.
    if (auto it = byId_.find(id); it != byId_.end()) Destroy(it->second);
  }
  // OnDestroy may destroy more objects: keep going until the queue is empty.
  while (!destroyQueue_.empty()) {
    std::vector<Object*> queue;
    queue.swap(destroyQueue_);
    // A queued object may already have gone in this loop, for example a child destroyed on its own
    // before its parent was.
    for (Object* o : queue)
      if (!o->destroyed_) DestroyNow(*o);
  }
  FreeDestroyed();
  if (sceneLoadRequested_) {
    // Cleared before loading, so a scene that asks for another one while it is built gets it at
    // the end of the next frame.
    sceneLoadRequested_ = false;
    std::string name = std::move(pendingScene_);
    LoadSceneNow(name);
  }
}

void Engine::DestroyNow(Object& root) {
  // Pre-order: the parent is switched off before its children, as when it is deactivated. The
  // walk's lists are kept from one destroy to the next (a shot goes with every hit); a teardown
  // that unloads the scene from inside one gets lists of its own.
  std::vector<Object*> ownOrder, ownStack;
  const bool nested = destroyWalking_;
  std::vector<Object*>& order = nested ? ownOrder : destroyOrder_;
  std::vector<Object*>& stack = nested ? ownStack : destroyStack_;
  struct Walking {
    bool& flag;
    bool before;
    // Restores the flag on every way out, a throwing callback included.
    ~Walking() { flag = before; }
  } walking{destroyWalking_, nested};
  destroyWalking_ = true;
  order.clear();
  stack.clear();
  stack.push_back(&root);
  while (!stack.empty()) {
    Object* cur = stack.back();
    stack.pop_back();
    order.push_back(cur);
    // Pushed in reverse so the first child is popped first: a root with children A and B, and A1
    // under A, gives root, A, A1, B.
    for (auto it = cur->children_.rbegin(); it != cur->children_.rend(); ++it) stack.push_back(*it);
  }
  ActivityChanged();
  // The whole subtree is disabled before the first OnDestroy, so no OnDestroy sees a relative that
  // is still live.
  for (Object* o : order) {
    o->destroyRequested_ = true;
    Unlist(*o);
    for (auto& c : o->components_) DeactivateComponent(*c);
  }
  for (Object* o : order) {
    for (auto& c : o->components_) {
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      // A component that was never activated had no OnCreate, so it gets no OnDestroy either.
      if (c->created_) c->OnDestroy();
    }
    o->destroyed_ = true;
    if (unloading_) continue;  // the indexes are dropped whole
    byId_.erase(o->id_);
  }
  // A surviving parent must drop its pointer, which would dangle once the object is freed.
  if (root.parent_ != nullptr && !root.parent_->destroyed_) {
    auto& sib = root.parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &root), sib.end());
  }
  behavioursDirty_ = true;
}

void Engine::FreeDestroyed() {
  if (!behavioursDirty_) return;
  behavioursDirty_ = false;
  // Both behaviour lists are purged before the deletes, because the test reads each behaviour's
  // object. The order of those that stay is kept.
  behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(),
                                   [](Behaviour* b) { return b->object_->destroyed_; }),
                    behaviours_.end());
  startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(),
                                   [](Behaviour* b) { return b->object_->destroyed_; }),
                    startQueue_.end());
  std::vector<Object*> dead;
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [&](Object* o) {
                                  if (!o->destroyed_) return false;
                                  // Collected here because remove_if does not preserve the removed
                                  // elements at the end of the vector.
                                  dead.push_back(o);
                                  return true;
                                }),
                 objects_.end());
  for (Object* o : dead) delete o;
}

}  // namespace engine
