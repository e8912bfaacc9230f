// Plays a script (see script_parser.h) against the running engine, one step per frame from a
// frame hook, so it sees the scene as the player would: after the platform's input, before the
// widgets and behaviours of the frame.
//
// Scene authoring convention, which lets scripts name what they touch:
//   - an object a scene refers to through a field and that has no name of its own is named
//     after that field ("password" for the field `password`);
//   - a button is named after the handler it calls ("Login" for `Login()`);
//   - a second object that would get the same name gets a number after it ("password",
//     "password2", "password3").
//
// Per frame the runner carries out commands until one has to wait: a `wait` whose condition does
// not hold yet, `frames`, or an input command (`key`, `tap`), which gives the frame to the input.
// A `tap` presses on its frame and releases on the next. A wait fails once it has lasted
// `maxWaitSeconds` of game time, counted only while nothing is awaited from the server (no web
// request in flight, no pause before a resend; past `maxInFlightRealSeconds` of real time it
// counts regardless): headless frames pass far faster than the clock, and a server's reply (a
// password hashed on a busy machine) comes in real time, so game time alone would give up on a
// reply that is on its way, or just after it came. Nor does a wait fail before
// `minWaitRealSeconds` of the engine's real time have passed since it began, so a condition on the
// clock (a chest that opens once a day has passed since its stamp, to the second) comes in time
// however fast the frames run. A wait fails, as does a `click` or `type` that
// finds nothing to act on (a button that is there but not interactable ignores the click, as it
// would a player's); a failure ends the script, asks the engine to quit and is kept in error().
#pragma once

#include <string>
#include <vector>

#include "engine/script/script_parser.h"

namespace engine {

class Engine;

struct ScriptRunnerOptions {
  // How long one wait may take before it fails; the shell lifts the bound when --frames bounds
  // the run.
  double maxWaitSeconds = 600;
  double maxInFlightRealSeconds = 120;
  // The least real time (the engine's `realtime`) a wait lasts before it may fail.
  double minWaitRealSeconds = 5;
};

class ScriptRunner {
 public:
  ScriptRunner(Engine& engine, std::vector<ScriptCommand> commands,
               ScriptRunnerOptions options = {});
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Adds the frame hook that steps the script; the runner must outlive the engine's frames.
  void Attach();
  // One frame's worth of commands (what the hook calls).
  void Step();

  bool finished() const { return next_ >= commands_.size() && !failed(); }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  // The run is over (the frame limit was reached) while the script had not finished: fails
  // naming the command it was at.
  void GiveUp(const std::string& why);

 private:
  enum class Outcome { Done, Wait, YieldFrame };
  Outcome Run(const ScriptCommand& c);
  void Fail(const ScriptCommand& c, const std::string& why);
  // A request is in flight, or the client holds off before sending one again.
  bool AwaitingServer() const;

  Engine& engine_;
  std::vector<ScriptCommand> commands_;
  ScriptRunnerOptions options_;
  size_t next_ = 0;
  long long waited_ = 0;          // frames the current command has been waiting
  double waitedSeconds_ = 0;      // game time it has been waiting
  double waitSinceReal_ = 0;      // and the steady clock's reading, in seconds
  double waitSinceRealtime_ = 0;  // and the engine's real time
  bool releasePointer_ = false;   // a tap pressed last frame
  std::string error_;
};

}  // namespace engine
