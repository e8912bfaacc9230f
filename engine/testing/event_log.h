// Test helper: a behaviour that writes every lifecycle and contact callback into a shared log, so
// a test can assert on the exact order of events.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine::testing {

using EventLog = std::vector<std::string>;

class LoggingBehaviour : public Behaviour {
 public:
  explicit LoggingBehaviour(EventLog& log) : log_(log) {}
  std::string TypeName() const override { return "LoggingBehaviour"; }
  int updates = 0;
  int fixedSteps = 0;

 protected:
  void OnCreate() override { Log("create"); }
  void OnEnable() override { Log("enable"); }
  void OnStart() override { Log("start"); }
  void OnUpdate() override {
    ++updates;
    Log("update");
  }
  void OnFixedStep() override { ++fixedSteps; }
  void OnDisable() override { Log("disable"); }
  void OnDestroy() override { Log("destroy"); }

 public:
  void OnTriggerEnter(Collider&) override { Log("trigger-enter"); }
  void OnTriggerStay(Collider&) override { Log("trigger-stay"); }
  void OnTriggerExit(Collider&) override { Log("trigger-exit"); }
  void OnCollisionEnter(Collider&) override { Log("collision-enter"); }
  void OnCollisionExit(Collider&) override { Log("collision-exit"); }

 private:
  void Log(const char* what) { log_.push_back(object().name() + ":" + what); }
  EventLog& log_;
};

}  // namespace engine::testing
