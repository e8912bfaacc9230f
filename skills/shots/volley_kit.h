// The volley spawners: the effect of a skill that deals no damage itself. It reads its caster's
// stats once, works out one damage for the whole volley and makes its pieces with it: all at
// once, in waves, or as a stream of pieces drawn at random, some while holding their caster
// still. Then it ends; the pieces fly and hit by themselves.
//
// A member is one `VolleyRow` in the table `kVolleys` (`volley_rows.h`), keyed by its skill;
// `VolleySpawner<Id>` is its class, and its pieces are the piece of the same skill, `Piece<Id>`
// (or of the skill its row names).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "battle/cast_context.h"
#include "battle/effect_registry.h"
#include "battle/fighter_guard.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/math/vec.h"
#include "skills/kit/flight.h"
#include "skills/kit/rows.h"
#include "skills/shots/piece_rows.h"

namespace skirmish::shots {

// Where the pieces are made: where the skill table put the spawner (the caster's position at the
// cast), where the caster stands as each piece is made, or at fixed arena heights (one for the
// local fighter's casts, one for any other caster's) and an x drawn between the x of "PointUp"
// and of "PointUpRight", whoever stands where; those pieces go straight along (0, -1, 0).
enum class MadeAt { OwnPosition, CasterNow, RainLine };

// A fan of pieces with fixed dx, made in one frame, then a wait before the next wave.
struct Wave {
  std::span<const float> dx;
  float waitAfter = 0;
};

struct VolleyDamage {
  float atk = 0;  // times the caster's attack
  float mag = 0;  // times its magic
  float fixed = 0;
};

struct VolleyRow {
  int id;                         // its row in the skill table (a companion's, for what it fires)
  std::string_view className;     // the behaviour class on its template
  std::string_view entry;         // its start method
  std::string_view routine;       // its routine, "" when it fires all at once
  std::string_view templatePath;  // its object template
  VolleyDamage damage;            // one damage for every piece
  MadeAt at;
  std::span<const Wave> waves;  // fixed fans, in order
  // A stream after the waves: `streamCount` pieces, each dx drawn from the closed range, the
  // wait after each (but the last, unless `waitAfterLast`); all at once when it has no routine.
  int streamCount = 0;
  float dxFrom = 0, dxTo = 0;
  float streamWait = 0;
  bool waitAfterLast = false;
  bool roots = false;            // holds its caster still until the volley is over
  bool currentName = false;      // hands on the caster object's current name, not the cast's
  bool aimsAtTarget = false;     // hands each piece its target's position instead of a direction
  bool staysAfter = false;       // its own object stays in the scene once the volley is over
  float localY = 0, otherY = 0;  // the heights of `MadeAt::RainLine`
  // The pieces' templates, piece by piece, cycled; empty: its piece's own, in their order.
  std::span<const std::string_view> pieces = {};
  int piece = 0;  // the skill whose piece it fires; 0: its own
};

// The template of a volley's piece number `n`.
constexpr std::string_view VolleyPiece(const VolleyRow& row, const PieceRow& piece, std::size_t n) {
  return row.pieces.empty() ? PieceTemplate(piece, n) : row.pieces[n % row.pieces.size()];
}

// The steps every spawner takes, written once. The dx of a stream piece, drawn from the row's
// closed range.
float DrawStreamDx(engine::Engine& e, const VolleyRow& row);
// Where piece number `n` is made, by the row's `at`.
engine::Vec3 PieceOrigin(engine::Engine& e, const VolleyRow& row, engine::Vec3 own,
                         const engine::Object* caster, bool local, const engine::ObjectRef& left,
                         const engine::ObjectRef& right);
// A piece's aim: its direction (dx, 1, 0), straight down for a rain, or its target's position now.
engine::Vec3 PieceAim(engine::Engine& e, const VolleyRow& row, float dx, const std::string& caster);

template <const auto& Rows, int Id>
class VolleyKit final : public engine::Behaviour, public kit::CasterStats {
 public:
  static constexpr const VolleyRow& kRow = kit::RowOf(Rows, Id);
  using PieceClass = Piece<kRow.piece != 0 ? kRow.piece : Id>;

  engine::ObjectRef playerCaster;
  float dmg = 0;
  float RealSpd = 0;
  engine::ObjectRef left;  // "PointUp" and "PointUpRight", for a rain
  engine::ObjectRef right;

  std::string TypeName() const override { return std::string(kRow.className); }

  // The row's entry (`StartShuriken`, `StartDaggerRain`, ...), reached through the effect
  // registry under the row's class and entry names.
  void Start(const battle::CastContext& cast) {
    playerCaster = cast.caster;
    local_ = cast.local;
    if constexpr (kRow.at == MadeAt::RainLine) {
      left = engine().Find("PointUp");
      right = engine().Find("PointUpRight");
    }
    if constexpr (kRow.roots) {
      rooted_ = battle::FighterGuard::Root(cast.Fighter());
      RealSpd = rooted_.saved();
    }
    // A volley of fixed damage reads no stats.
    if constexpr (kRow.damage.atk != 0 || kRow.damage.mag != 0) {
      getStats = cast.stats;
      if constexpr (kRow.damage.atk != 0) playerAtk = cast.atk;
      if constexpr (kRow.damage.mag != 0) playerMag = cast.mag;
    }
    dmg = kRow.damage.atk * playerAtk + kRow.damage.mag * playerMag + kRow.damage.fixed;
    if constexpr (kRow.routine.empty()) {
      int n = 0;
      for (const Wave& wave : kRow.waves)
        for (float dx : wave.dx) Make(n++, dx, cast.nameplay);
      for (int i = 0; i < kRow.streamCount; ++i)
        Make(n++, DrawStreamDx(engine(), kRow), cast.nameplay);
      End();
    } else {
      StartRoutine(Fire(cast.nameplay));
    }
  }

 private:
  // The row's routine (`DelayDaggers`, `CastAvalanche`, ...).
  engine::Routine Fire(std::string caster) {
    int n = 0;
    for (std::size_t w = 0; w < kRow.waves.size(); ++w) {
      for (float dx : kRow.waves[w].dx) Make(n++, dx, caster);
      const bool last = w + 1 == kRow.waves.size() && kRow.streamCount == 0;
      if (!last && kRow.waves[w].waitAfter > 0)
        co_await engine::WaitSeconds(kRow.waves[w].waitAfter);
    }
    for (int i = 0; i < kRow.streamCount; ++i) {
      Make(n++, DrawStreamDx(engine(), kRow), caster);
      if (i + 1 < kRow.streamCount || kRow.waitAfterLast)
        co_await engine::WaitSeconds(kRow.streamWait);
    }
    End();
  }

  void Make(int n, float dx, const std::string& caster) {
    engine::Object* c = playerCaster.Get();
    const engine::Vec3 at =
        PieceOrigin(engine(), kRow, transform().Position(), c, local_, left, right);
    PieceClass::Make(engine(), VolleyPiece(kRow, PieceClass::kRow, std::size_t(n)), at, dmg,
                     PieceAim(engine(), kRow, dx, caster),
                     kRow.currentName && c != nullptr ? c->name() : caster, n);
  }

  void End() {
    rooted_.GiveBack();
    if constexpr (!kRow.staysAfter) engine().Destroy(&object());
  }

  // A caster held still walks again whichever way the spawner ends.
  battle::FighterGuard rooted_;
  bool local_ = false;  // cast by the local fighter
};

// ---- Registration

// A spawner's template holds only its class: it shows nothing, and carries no collider, so no
// effect that clears attack objects can end a volley half-way. Its entry goes to the effect
// registry, and its pieces' templates are what it makes.
template <const auto& Rows, std::size_t I>
void RegisterVolleyRow(engine::Engine& e) {
  using V = VolleyKit<Rows, Rows[I].id>;
  const std::string path(V::kRow.templatePath);
  e.assets().RegisterTemplate(path, [](engine::Object& root) { root.AddComponent<V>(); });
  battle::EffectRegistry& effects = battle::EffectRegistry::Of(e);
  effects.Add(&V::Start, V::kRow.className, V::kRow.entry);
  const std::size_t kinds =
      V::kRow.pieces.empty() ? 1 + V::PieceClass::kRow.extra.more.size() : V::kRow.pieces.size();
  for (std::size_t n = 0; n < kinds; ++n)
    effects.AddMade(path, VolleyPiece(V::kRow, V::PieceClass::kRow, n));
}

template <const auto& Rows>
void RegisterVolleyTable(engine::Engine& e) {
  kit::ForEachRow<Rows>([&e](auto i) { RegisterVolleyRow<Rows, decltype(i)::value>(e); });
}

}  // namespace skirmish::shots
