// The engine: owns the objects of the active scene, the scene registry, time, routines and the
// subsystems, and runs the frame loop.
//
// One frame:
//   1. time advances; input edges clear; the platform and frame hooks feed input
//   2. UI input (button clicks, text fields, the on-screen joystick)
//   3. start of every behaviour waiting for it (objects created earlier, now active)
//   4. fixed steps: per-step calls, then the 2D physics step with its contact callbacks
//   5. per-frame calls, in creation order
//   6. web requests pumped, routines resumed
//   7. the platform presents (draws) the frame
//   8. end of frame: delayed and requested destroys, then a requested scene load
//
// An exception escaping a behaviour's OnStart, OnFixedStep, OnUpdate or contact callback, a
// button's click handler or a routine ends that one, not the game: one line naming it goes to
// stderr (contained_error.h), the behaviour is switched off (a routine just ends; one awaited by
// another throws out of that one's co_await, as a call would) and the frame goes on.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/clock/clock.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/quat.h"
#include "engine/random/random.h"
#include "engine/routine/routine_scheduler.h"

namespace engine {

class Physics2D;
class UiSystem;
class AudioSystem;
class Platform;
class HttpClient;
class Prefs;
class CredentialStore;

struct EngineConfig {
  // One physics step per frame of the 60 a second that windowed and headless runs both play at.
  float fixedDeltaTime = 1.0f / 60;
  int maxFixedStepsPerFrame = 8;
  uint64_t seed = 0x5eed;
};

using SceneBuilder = std::function<void(Engine&)>;

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The engine most recently created or running a frame (game code has one).
  static Engine& Current();
  static bool HasCurrent();

  // ---- Objects ----
  // A new empty object at the origin (under `parent` if given), active.
  Object& CreateObject(std::string name, Object* parent = nullptr);
  // An instance of a registered template, named after the path's last segment plus "(Clone)".
  // Throws AssetError naming the path when there is no such template.
  Object& Instantiate(std::string_view templatePath, Vec3 position = {}, Quat rotation = {},
                      Object* parent = nullptr);
  // The same from a template already found (`Assets::FindTemplate`), the instance named `name`.
  Object& Instantiate(const TemplateFactory& factory, std::string name, Vec3 position = {},
                      Quat rotation = {}, Object* parent = nullptr);
  // Destroys at the end of this frame (or after `delay` seconds of game time). From the request
  // on, the object's routines are stopped and it gets no further per-frame call.
  void Destroy(Object* object, float delaySeconds = 0);

  // The first active object so named, in creation order.
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;
  template <typename T>
  T* FindComponent() const {
    const ComponentKind<T> kind;
    for (Object* o : objects_)
      if (o->activeInHierarchy())
        if (T* t = o->FirstOfKind(kind)) return t;
    return nullptr;
  }
  // The live object with this id (ids are never reused), or null once it has been freed.
  Object* FindById(uint64_t id) const {
    const auto it = byId_.find(id);
    return it != byId_.end() ? it->second : nullptr;
  }
  // Every live object in creation order (roots and children).
  const std::vector<Object*>& Objects() const { return objects_; }
  std::vector<Object*> RootObjects() const;

  // Components added while a batch is open get OnCreate/OnEnable only when the outermost batch
  // closes, so builders can wire references first. Scene builders and templates run in one.
  class Batch {
   public:
    explicit Batch(Engine& e) : e_(e) { ++e_.batchDepth_; }
    ~Batch() { e_.CloseBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Engine& e_;
  };

  // ---- Scenes ----
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  std::vector<std::string> SceneNames() const;
  // Deferred to the end of the frame; ends every object and routine of the old scene.
  void LoadScene(std::string_view name);
  // Immediate: for start-up and tests, outside a frame.
  void LoadSceneNow(std::string_view name);
  const std::string& ActiveSceneName() const { return activeScene_; }

  // ---- Frame loop ----
  void Frame(float unscaledDeltaTime);
  // Called every frame after input was fed by the platform, before anything else runs.
  void AddFrameHook(std::function<void()> hook) { frameHooks_.push_back(std::move(hook)); }
  // Called every frame after the per-frame calls, before routines resume (the web client's pump).
  void AddPumpHook(std::function<void()> hook) { pumpHooks_.push_back(std::move(hook)); }
  // Where `realtime` comes from: seconds since any fixed start, read once a frame. Without one
  // it is the sum of the frame times, which a headless run makes far faster than the clock.
  void SetRealtimeSource(std::function<double()> source) { realtimeSource_ = std::move(source); }
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // ---- Errors ----
  // Moves on at every change to what may act: a component switched on or off, an object
  // activated, deactivated, re-parented or asked to be destroyed. What is worked out from those
  // (who hears contacts) is kept until it moves on.
  uint64_t activityChanges() const { return activityChanges_; }
  void ActivityChanged() { ++activityChanges_; }

  // How many exceptions this engine has contained so far.
  size_t ContainedErrors() const { return containedErrors_; }
  // Contains `error`, which escaped `where` ("OnUpdate", "a routine", ...) of `c`: writes the
  // line, counts it and, with switchOff, switches `c` off. For the engine's own parts.
  void ContainError(Component& c, const char* where, const std::exception_ptr& error,
                    bool switchOff);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  RoutineScheduler& routines() { return routines_; }
  Assets& assets() { return assets_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  Clock& clock() { return clock_; }
  Physics2D& physics() { return *physics_; }
  UiSystem& ui() { return *ui_; }
  AudioSystem& audio() { return *audio_; }
  // What the game keeps per engine (registries, caches, shared request state), one per type.
  Services& services() { return services_; }

  // Platform services set up by the shell (or a test).
  // Held shared so this header needs none of their definitions.
  void SetPlatform(std::shared_ptr<Platform> platform) { platform_ = std::move(platform); }
  Platform* platform() const { return platform_.get(); }
  void SetHttp(std::shared_ptr<HttpClient> http) { http_ = std::move(http); }
  bool HasHttp() const { return http_ != nullptr; }
  HttpClient& http() const;
  void SetPrefs(std::shared_ptr<Prefs> prefs) { prefs_ = std::move(prefs); }
  bool HasPrefs() const { return prefs_ != nullptr; }
  Prefs& prefs() const;
  void SetCredentials(std::shared_ptr<CredentialStore> store) { credentials_ = std::move(store); }
  CredentialStore& credentials() const;
  void SetAudio(std::shared_ptr<AudioSystem> audio) { audio_ = std::move(audio); }

 private:
  friend class Object;
  friend class Component;
  friend class Behaviour;

  Object& NewObject(std::string name, Object* parent);
  void CloseBatch();
  void ComponentAdded(Component& c);
  void ActivateComponent(Component& c);    // became active and enabled
  void DeactivateComponent(Component& c);  // stopped being active and enabled
  void NameChanged(Object& o, const std::string& oldName);
  // Puts the object in its name's list or takes it out, as Find should see it now.
  void Findable(Object& o);
  void Unlist(Object& o);
  // Runs one behaviour callback; an exception escaping it switches the behaviour off.
  template <typename F>
  void Guarded(Behaviour& b, const char* where, F&& call) {
    try {
      call();
    } catch (...) {
      ContainError(b, where, std::current_exception(), true);
    }
  }
  void RunStarts();
  void RunFixedSteps();
  void RunUpdates();
  void EndOfFrame();
  void RequestDestroy(Object& o);  // marks the subtree, stops its routines
  void DestroyNow(Object& o);
  void FreeDestroyed();
  void UnloadAll();

  EngineConfig config_;
  Time time_;
  RoutineScheduler routines_{time_};
  Assets assets_;
  Input input_;
  Random random_;
  Clock clock_;
  std::unique_ptr<Physics2D> physics_;
  std::unique_ptr<UiSystem> ui_;
  std::shared_ptr<AudioSystem> audio_;
  std::shared_ptr<Platform> platform_;
  std::shared_ptr<HttpClient> http_;
  std::shared_ptr<Prefs> prefs_;
  std::shared_ptr<CredentialStore> credentials_;
  Services services_{*this};  // dropped before the platform services it may still use

  std::vector<Object*> objects_;  // live, creation order; owned (freed in FreeDestroyed)
  std::unordered_map<uint64_t, Object*> byId_;
  // Per name, the objects Find may return (active, not being destroyed), oldest first, linked
  // through them: Find takes the first, and an object leaves its list in constant time.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, NameList, NameHash, std::equal_to<>> byName_;
  std::vector<Behaviour*> behaviours_;  // creation order
  std::vector<Behaviour*> startQueue_;
  std::vector<Component*> batchPending_;
  int batchDepth_ = 0;
  std::vector<Object*> destroyQueue_;
  std::vector<Object*> destroyOrder_, destroyStack_;  // DestroyNow's walk, kept between calls
  bool destroyWalking_ = false;
  std::multimap<double, uint64_t> delayedDestroys_;  // game time -> object id
  uint64_t nextObjectId_ = 1;
  bool behavioursDirty_ = false;
  bool unloading_ = false;
  double fixedAccumulator_ = 0;

  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  bool sceneLoadRequested_ = false;
  std::vector<std::function<void()>> frameHooks_;
  std::vector<std::function<void()>> pumpHooks_;
  std::function<double()> realtimeSource_;
  bool quitRequested_ = false;
  size_t containedErrors_ = 0;
  uint64_t activityChanges_ = 0;
};

// Shorthands for the current engine, for game code.
inline Object* Find(std::string_view name) { return Engine::Current().Find(name); }
inline void Destroy(Object* o, float delay = 0) { Engine::Current().Destroy(o, delay); }
inline Time& GameTime() { return Engine::Current().time(); }

}  // namespace engine
