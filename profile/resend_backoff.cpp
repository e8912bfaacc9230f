#include "profile/resend_backoff.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/http/http_client.h"

namespace skirmish::profile {
namespace {

// Frame times are added up in single precision: a try due "one frame later" must not wait two.
constexpr double kSlack = 1e-4;

}  // namespace

void ResendBackoff::Failed(double now) {
  ++failures_;
  failedAt_ = now;
}

double ResendBackoff::Delay() const {
  if (failures_ == 0) return 0;
  // Past 8 doublings the cap holds anyway; the exponent stays small.
  const int doublings = std::min(failures_ - 1, 16);
  return std::min(kLongestDelay, kFirstDelay * std::ldexp(1.0, doublings));
}

bool ResendBackoff::Due(double now) const {
  return failures_ == 0 || now + kSlack >= failedAt_ + Delay();
}

void ResendBackoff::HoldOff(engine::Engine& engine) const {
  if (engine.HasHttp()) engine.http().HoldOffUntil(failedAt_ + Delay());
}

engine::WaitAwaiter ResendBackoff::AfterFailure() {
  engine::Engine& engine = engine::Engine::Current();
  Failed(engine.time().realtime);
  HoldOff(engine);
  return engine::WaitRealtime(static_cast<float>(Delay() - kSlack));
}

}  // namespace skirmish::profile
