// The notice a waiting player sees while the server does not answer: once a resend loop has
// failed for kShowAfter seconds of real time, a plate across the top of the screen says so, above
// everything, until every loop that waited that long has gone through (or ended with its scene).
// Built when an outage begins and destroyed when it ends (both rare); it takes no taps.
//
//   std::shared_ptr<RetryNotice> notice = SharedPerEngine<RetryNotice>(engine);
//   notice->Hold();     // this loop has failed long enough
//   notice->Release();  // it went through
#pragma once

#include <string_view>

#include "engine/core/object_ref.h"

namespace skirmish::profile {

class RetryNotice {
 public:
  static constexpr double kShowAfter = 3.0;
  static constexpr std::string_view kText = "Cannot reach the server, retrying...";
  static constexpr std::string_view kObjectName = "RetryNotice";

  explicit RetryNotice(engine::Engine& engine) : engine_(&engine) {}

  void Hold();
  void Release();

 private:
  void Build();

  engine::Engine* engine_;
  int holders_ = 0;
  engine::ObjectRef root_;
};

}  // namespace skirmish::profile
