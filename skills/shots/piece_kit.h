// The kit of the volley pieces: one projectile of a volley, made by its spawner and started with a
// finished damage, a direction (dx, 1, 0) and the caster's name. It takes its side from where it
// was made, flies along the arena turned along its path or spinning, hurts the first fighter
// (never its caster) or dummy it touches once, and is gone after that hit or its lifetime.
//
// A member is one `PieceRow` in the table `kPieces` (`piece_rows.h`), keyed by the skill whose
// volley makes it; `Piece<Id>` is its class, and its volley `VolleySpawner<Id>` makes it. A piece
// that moves or hits its own way names its rule in its row, and the rule's policy
// (`piece_motions.h`) is mixed into its class, holding only the fields of its own.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "battle/cast_context.h"
#include "battle/effect_registry.h"
#include "battle/effect_rules.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/math/vec.h"
#include "engine/physics/collider.h"
#include "skills/kit/flight.h"
#include "skills/kit/prepared_art.h"
#include "skills/kit/rows.h"
#include "skills/shots/shot_art.h"

namespace skirmish::shots {

// A template of a piece: its values and look.
struct PieceLook {
  std::string_view templatePath;
  float spd;     // units per second (a homing piece's `speed`)
  int Duration;  // seconds; 0 for a homing piece, which has none
  float radius;  // of the trigger circle and its danger, in units
  art::PieceShape shape;
  engine::Color colour;
  int size;  // pixels at 100 per unit
};

// The policy of a piece that moves or hits its own way (`PiecePolicy` below).
enum class PieceRule {
  Straight,   // the plain piece
  Homing,     // chases its target, no lifetime
  Seeking,    // flies at its target, turning toward a fixed attitude
  Splitting,  // unhit, splits into two halves (its kind 1)
  Half,       // a split piece's half, on the side it is handed
  Bouncing,   // its sideways step turns at the band's edges
  Curving,    // its sideways drift bends back frame by frame
  Pulsing,    // its size, and its damage with it, swell and shrink
  Bending,    // the side beams bend across the middle one
  Clearing,   // clears the attack objects it touches
};

// What a few pieces do beyond the rest.
struct PieceExtra {
  float spin = 0;  // degrees a frame at time scale 1; 0: turned along its path
  // When not 0 the piece works out its own damage at its start, this times its caster's attack
  // as the caster's stats string holds it then, and ignores the damage it is handed.
  float ownAtk = 0;
  // Flies the other way of its side (toward position + `Dir` on side 1, - `Dir` on side 2), drawn
  // half a turn round once on side 2 before its first frame turns it.
  bool reversed = false;
  // The object name of its own kind, which it passes through; another skill effect ends it. "":
  // other effects do not end it, and it sits on the layer of pieces that never meet one another.
  std::string_view kin = "";
  bool turnsForOpponent = false;  // a homing piece drawn half a turn round when the opponent casts
  PieceRule rule = PieceRule::Straight;
  std::span<const PieceLook> more = {};  // further templates of its class, in the volley's order
};

struct PieceRow {
  int id;                      // the skill whose volley makes it
  std::string_view className;  // the behaviour class on the piece's templates
  std::string_view entry;      // its start method
  std::string_view lifetime;   // its lifetime routine
  int type;                    // the damage type of its hit
  PieceLook look;              // its first template
  PieceExtra extra = {};
  int n = 0;  // 1: made by the piece of kind 0 of its skill
};

inline constexpr std::string_view kPieceSpritePrefix = "Effects/Pieces/";

// The physics layer of the pieces that act on no other skill effect: it does not meet itself, so
// pairs of them are never checked. Pieces that end on other effects stay on the default layer.
inline constexpr int kPieceLayer = 10;

// The `n`-th template of a row's pieces: its first template, then the further ones, cycled.
constexpr std::string_view PieceTemplate(const PieceRow& row, std::size_t n) {
  const std::size_t k = n % (1 + row.extra.more.size());
  return k == 0 ? row.look.templatePath : row.extra.more[k - 1].templatePath;
}

// ---- The policies

// The plain piece's steps, the hooks every policy has: how its volley makes and starts it, what
// its start does once its damage, direction and caster are set, its life, one frame of its flight,
// its hit, and what its template holds beyond the kit's.
template <typename Self>
struct PlainPiece {
  // Made by its volley as its piece number `n` from the template at `path` at `at`; `aim` is its
  // direction (dx, 1, 0), or for a piece that aims, the point it is handed.
  static void Make(engine::Engine& e, std::string_view path, engine::Vec3 at, float dmg,
                   engine::Vec3 aim, const std::string& caster, int /*n*/) {
    if (auto* piece = e.Instantiate(path, at).template GetComponent<Self>())
      piece->Start(dmg, aim, caster);
  }
  // Its side from where it was made, its policy's start, its life.
  void Launch(Self& s) {
    s.pos = battle::effects::DecideSide(s.engine(), s.transform().Position());
    if (Self::kRow.extra.reversed && s.pos == 2) s.transform().Rotate({0, 0, 180});
    s.Begin(s);
    s.StartRoutine(s.Life(s));
  }
  void Begin(Self&) {}
  engine::Routine Life(Self& s) { return battle::effects::DestroyAfter(s.object(), s.Duration); }
  void Fly(Self& s) {
    constexpr const PieceExtra& x = Self::kRow.extra;
    const engine::Time& time = s.engine().time();
    battle::effects::Travel(s.transform(), x.reversed ? engine::Vec3{} - s.Dir : s.Dir, s.pos,
                            s.spd, time.deltaTime);
    if constexpr (x.spin == 0)
      battle::effects::Turn(s.transform(), s.Dir, s.pos);
    else
      battle::effects::Spin(s.transform(), x.spin / 2, time.timeScale);
  }
  void Hit(Self& s, engine::Collider& other) {
    battle::effects::StandardHit(s.object(), other, s.Dmg, Self::kRow.type, s.nameplay, s.dmgDone);
  }
  static void Build(engine::Object& root, Self& /*piece*/, const PieceLook& /*look*/) {
    if (Self::kRow.extra.kin.empty()) root.SetLayer(kPieceLayer);
  }
};

// The policy of a rule: the plain piece, or the specialisation `piece_motions.h` gives.
template <PieceRule Rule, typename Self>
struct PiecePolicy : PlainPiece<Self> {};

// ---- The class of a row

template <const auto& Rows, int Id, int N = 0>
class PieceKit final
    : public engine::Behaviour,
      public kit::Flight,
      public PiecePolicy<kit::RowOf(Rows, Id, N).extra.rule, PieceKit<Rows, Id, N>> {
 public:
  static constexpr const PieceRow& kRow = kit::RowOf(Rows, Id, N);
  // The piece of another kind of the same skill (what a scream splits into).
  template <int K>
  using Kind = PieceKit<Rows, Id, K>;

  std::string TypeName() const override { return std::string(kRow.className); }

  // The row's entry (`StartDagger`, `StartFlame`, ...).
  void Start(float dmg, engine::Vec3 dir, const std::string& caster) {
    Dmg = dmg;
    if constexpr (kRow.extra.ownAtk != 0)
      Dmg = kRow.extra.ownAtk * battle::MakeCastContext(engine(), caster).atk;
    Dir = dir;
    nameplay = caster;
    this->Launch(*this);
  }
  void OnTriggerEnter(engine::Collider& other) override { this->Hit(*this, other); }

 protected:
  void OnUpdate() override { this->Fly(*this); }
};

// ---- Registration

// The path of a look's picture.
std::string PieceSprite(const PieceLook& look);

// A row of a table: a template for each of its looks; a piece of a later kind is made by the one
// of kind 0.
template <const auto& Rows, std::size_t I>
void RegisterPieceRow(engine::Engine& e) {
  using P = PieceKit<Rows, Rows[I].id, Rows[I].n>;
  const auto registerLook = [&e](const PieceLook& look) {
    kit::RegisterFlyingTemplate(e, look.templatePath, PieceSprite(look), look.radius,
                                [&look](engine::Object& root) {
                                  P& piece = root.AddComponent<P>();
                                  piece.spd = look.spd;
                                  piece.Duration = static_cast<float>(look.Duration);
                                  P::Build(root, piece, look);
                                });
  };
  registerLook(P::kRow.look);
  for (const PieceLook& look : P::kRow.extra.more) registerLook(look);
  if constexpr (P::kRow.n != 0)
    battle::EffectRegistry::Of(e).AddMade(P::template Kind<0>::kRow.look.templatePath,
                                          P::kRow.look.templatePath);
}

template <const auto& Rows>
void RegisterPieceTable(engine::Engine& e) {
  kit::ForEachRow<Rows>([&e](auto i) { RegisterPieceRow<Rows, decltype(i)::value>(e); });
}

}  // namespace skirmish::shots
