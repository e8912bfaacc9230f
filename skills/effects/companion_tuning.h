// The companions, one row each: its two sprites (front, nearer "PointUp"; back), the form of its
// y offset, the shot it fires and how often. A new companion is a new row.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Object;
}
namespace skirmish::battle {
struct CastContext;
}

namespace skirmish::effects::tuning {

// Starts a companion's shot, made from its template at the companion, for the companion's caster.
using ShotStart = void (*)(engine::Object& shot, const battle::CastContext& cast);

struct CompanionRow {
  int id;
  std::string_view behaviourClass, startMethod, templateName;
  std::string_view frontSprite, backSprite;  // asset paths
  bool pushedY;                         // y offset pushed away from 0 (else drawn from -0.25..0.25)
  int frontChildOrder, backChildOrder;  // sorting order of its children 0 and 1 (0: not set)
  std::string_view shotTemplate;        // asset path
  ShotStart startShot;
  float period;  // seconds between two shots
};

// The companion's own drawing order (above the fighters, below the flying shots).
inline constexpr int kCompanionOrder = 110;
// Each frame it covers this share of the gap to its place beside its caster.
inline constexpr float kFollowShare = 1.0f / 25;

}  // namespace skirmish::effects::tuning
