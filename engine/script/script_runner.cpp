/*
 * Plays parsed script commands against the engine from a frame hook. Each Step carries on from the
 * command at `next_`, running commands in one frame until one waits, yields the frame or fails.
 * Run acts on a single command and reports an Outcome; Step alone advances `next_` and keeps the
 * wait clocks. Failures from Run, Step and GiveUp all end in Fail, whose error text stops later
 * steps. The helpers above the class read the scene, both to test a wait and to describe what it
 * saw.
 */
#include "engine/script/script_runner.h"

#include <chrono>
#include <sstream>

#include "engine/backend/platform.h"
#include "engine/core/engine.h"
#include "engine/http/http_client.h"
#include "engine/script/scene_dump.h"
#include "engine/script/widget_text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace engine {

namespace {

std::vector<Object*> ActiveNamed(const Engine& engine, const std::string& name) {
  std::vector<Object*> out;
  for (Object* o : engine.Objects())
    if (o->name() == name && o->activeInHierarchy()) out.push_back(o);
  return out;
}

// The texts of the object and its active descendants, in depth-first child order.
void CollectTexts(const Object& o, std::vector<std::string>& out) {
  // The object itself is not tested for being active: ActiveNamed and the loop below have done
  // that before the call.
  if (auto text = WidgetText(o)) out.push_back(*text);
  for (const Object* child : o.children())
    if (child->activeInHierarchy()) CollectTexts(*child, out);
}

// Texts stay separate, so a wait cannot match across two labels. An object nested in another of
// the same name is collected twice.
std::vector<std::string> TextsOf(const Engine& engine, const std::string& name) {
  std::vector<std::string> texts;
  for (Object* o : ActiveNamed(engine, name)) CollectTexts(*o, texts);
  return texts;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// What a wait saw, for its failure message.
std::string WhatWasSeen(const Engine& engine, const ScriptCommand& c) {
  switch (c.op) {
    case ScriptOp::WaitScene:
      return "the active scene is " + Quoted(engine.ActiveSceneName());
    case ScriptOp::WaitActive:
      return "no active object is named " + Quoted(c.name);
    case ScriptOp::WaitText: {
      if (ActiveNamed(engine, c.name).empty()) return "no active object is named " + Quoted(c.name);
      std::vector<std::string> texts = TextsOf(engine, c.name);
      if (texts.empty()) return Quoted(c.name) + " shows no text";
      std::string seen = Quoted(c.name) + " shows ";
      for (size_t i = 0; i < texts.size(); ++i) seen += (i ? ", " : "") + Quoted(texts[i]);
      return seen;
    }
    default:
      return "";
  }
}

// The clock's zero point is arbitrary, so only differences between two readings mean anything.
double RealSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A stream prints 0.08 as "0.08", where std::to_string would give "0.080000".
std::string Seconds(double s) {
  std::ostringstream out;
  out << s;
  return out.str();
}

// `frames` also reports Outcome::Wait but is left out, so it never times out: its own count ends
// it.
bool IsWait(ScriptOp op) {
  return op == ScriptOp::WaitScene || op == ScriptOp::WaitActive || op == ScriptOp::WaitText;
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, std::vector<ScriptCommand> commands,
                           ScriptRunnerOptions options)
    : engine_(engine), commands_(std::move(commands)), options_(options) {}

// Call once: a second hook would step twice a frame, and a tap would be released in the frame that
// pressed it.
void ScriptRunner::Attach() {
  engine_.AddFrameHook([this] { Step(); });
}

void ScriptRunner::Step() {
  if (failed()) return;
  if (releasePointer_) {  // also after a tap that ended the script
    // The release takes a whole step of its own, so the frame sees it before the next command
    // runs.
    releasePointer_ = false;
    engine_.input().ReleasePointer();
    return;
  }
  while (next_ < commands_.size()) {
    const ScriptCommand& c = commands_[next_];
    Outcome outcome = Run(c);
    // Run returns Done even after a failure, so this check must come before the outcome is used,
    // or the script would move on past the failed command.
    if (failed()) return;
    if (outcome == Outcome::Wait) {
      // Frame lengths summed, so a pause of the game's time scale does not stop the bound. They
      // count only while nothing is awaited from the server: headless frames run far faster than
      // the clock, so a reply or a resend pause of a fraction of a second would otherwise use up
      // the whole bound and fail the wait on the next frame that shows nothing new.
      if (waited_++ == 0) {
        // The first frame only starts the clocks and adds no time. With a bound of 0.08 s, no
        // real-time floor and frames of 1/60 s, the sixth frame reaches 5/60 = 0.083 and fails.
        waitedSeconds_ = 0;
        waitSinceReal_ = RealSeconds();
        waitSinceRealtime_ = engine_.time().realtime;
      } else if (!AwaitingServer() ||
                 RealSeconds() - waitSinceReal_ >= options_.maxInFlightRealSeconds) {
        // The in-flight limit runs from the start of the wait, not from the start of the request.
        waitedSeconds_ += engine_.time().unscaledDeltaTime;
      }
      if (IsWait(c.op) && waitedSeconds_ >= options_.maxWaitSeconds &&
          engine_.time().realtime - waitSinceRealtime_ >= options_.minWaitRealSeconds)
        Fail(c, "gave up after " + Seconds(options_.maxWaitSeconds) + " s of game time (" +
                    WhatWasSeen(engine_, c) + ")");
      return;
    }
    // Advancing before the yield below keeps a `key` or `tap` from being repeated on the next
    // frame.
    ++next_;
    waited_ = 0;
    // The engine is only asked to quit and may run further frames, so the script is moved to its
    // end here.
    if (c.op == ScriptOp::Quit) next_ = commands_.size();
    if (outcome == Outcome::YieldFrame) return;
  }
}

bool ScriptRunner::AwaitingServer() const {
  if (!engine_.HasHttp()) return false;
  const HttpClient& http = engine_.http();
  return http.InFlight() > 0 || http.HoldingOff(engine_.time().realtime);
}

// A waiting command is run again every frame until it is done, so the paths that return Wait must
// change nothing.
ScriptRunner::Outcome ScriptRunner::Run(const ScriptCommand& c) {
  Input& input = engine_.input();
  switch (c.op) {
    case ScriptOp::WaitScene:
      return engine_.ActiveSceneName() == c.name ? Outcome::Done : Outcome::Wait;
    case ScriptOp::WaitActive:
      return engine_.Find(c.name) != nullptr ? Outcome::Done : Outcome::Wait;
    // A part of one text is enough: `Hello` matches a label showing "Hello, Ann".
    case ScriptOp::WaitText:
      for (const std::string& t : TextsOf(engine_, c.name))
        if (t.find(c.text) != std::string::npos) return Outcome::Done;
      return Outcome::Wait;
    case ScriptOp::Frames:
      // `frames 3` waits with `waited_` at 0, 1 and 2, then is done on the fourth frame, which
      // also runs the commands after it.
      return waited_ < c.count ? Outcome::Wait : Outcome::Done;
    case ScriptOp::Click: {
      Object* o = engine_.Find(c.name);
      ui::Button* button = o != nullptr ? o->GetComponent<ui::Button>() : nullptr;
      if (button == nullptr) {
        Fail(c, o == nullptr ? "no active object is named " + Quoted(c.name)
                             : Quoted(c.name) + " has no button");
        return Outcome::Done;
      }
      button->Click();
      return Outcome::Done;
    }
    case ScriptOp::Type: {
      Object* o = engine_.Find(c.name);
      ui::InputField* field = o != nullptr ? o->GetComponent<ui::InputField>() : nullptr;
      if (field == nullptr) {
        Fail(c, o == nullptr ? "no active object is named " + Quoted(c.name)
                             : Quoted(c.name) + " has no input field");
        return Outcome::Done;
      }
      // `type name` without a text passes an empty string here.
      field->SetText(c.text);
      return Outcome::Done;
    }
    case ScriptOp::Key:
      input.TapKey(c.key);
      return Outcome::YieldFrame;
    case ScriptOp::Axis:
      // The next command runs in this same frame; a script that wants the game to see these axes
      // first needs a `frames 1` after it.
      input.SetScriptedAxes(c.point);
      return Outcome::Done;
    case ScriptOp::Tap:
      // The pointer moves first so that the press happens at the new point.
      input.MovePointer(c.point);
      input.PressPointer();
      releasePointer_ = true;
      return Outcome::YieldFrame;
    case ScriptOp::Dump: {
      std::string why;
      if (!WriteSceneDump(engine_, c.name, why)) Fail(c, why);
      return Outcome::Done;
    }
    case ScriptOp::Screenshot:
      if (engine_.platform() == nullptr)
        Fail(c, "there is no platform to take the picture");
      else if (!engine_.platform()->Screenshot(engine_, c.name))
        Fail(c, "cannot write the picture " + c.name);
      return Outcome::Done;
    case ScriptOp::Quit:
      engine_.Quit();
      return Outcome::Done;
  }
  return Outcome::Done;
}

// Does nothing after a failure, so the first error is kept, nor once every command has been taken,
// which also keeps the index below in range.
void ScriptRunner::GiveUp(const std::string& why) {
  if (failed() || next_ >= commands_.size()) return;
  const ScriptCommand& c = commands_[next_];
  std::string seen = IsWait(c.op) ? " (" + WhatWasSeen(engine_, c) + ")" : "";
  Fail(c, why + seen);
}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& why) {
  // The text is never empty, which is what makes failed() true from here on.
  error_ = "line " + std::to_string(c.line) + ": " + c.source + ": " + why;
  engine_.Quit();
}

}  // namespace engine
