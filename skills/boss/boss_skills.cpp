/*
 * Flies the boss's bolts, runs the volleys that fire pieces, and registers the templates, art and
 * starts behind them. A volley works out its damage once, then Make creates each piece from its
 * template and passes on the damage, direction and caster. A bolt moves every frame and settles
 * its hits on trigger contacts. It stays inert until one of its Start methods has set a caster
 * name, since an empty nameplay means not started.
 */
#include "skills/boss/boss_skills.h"

#include <memory>
#include <optional>

#include "battle/effect_registry.h"
#include "battle/effect_rules.h"
#include "battle/fighter_ref.h"
#include "battle/radius_damage.h"
#include "battle/trainer.h"
#include "engine/assets/art_effect.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "skills/effects/effect_art.h"
#include "skills/shots/pieces_with_own_motion.h"
#include "skills/shots/shot_pieces.h"

namespace skirmish::boss {

namespace rules = battle::effects;
namespace effect_art = ::skirmish::effects;

namespace {
// The boss's magic is all magical damage.
constexpr int kType = 2;
// The layers whose effects the clearing leaves alone.
constexpr int kSparedLayers[] = {8, 9};
constexpr int kBoltOrder = 120;
// The clearing bolts sit on a spared layer: the three shards of one fan are made on one spot, and
// would otherwise clear one another on their first frame.
constexpr int kClearingLayer = kSparedLayers[1];
}  // namespace

void ClearingHit(engine::Object& self, engine::Object& o, float Dmg, const std::string& nameplay,
                 bool& dmgDone) {
  engine::Engine& e = self.engine();
  if (o.CompareTag("Trainer")) {
    if (!dmgDone)
      if (auto* trainer = o.GetComponent<battle::Trainer>()) {
        trainer->GetDmg(Dmg, kType);
        e.Destroy(&self);
      }
    dmgDone = true;
  }
  // The caster is recognised by its object name, so the shot passes through it. The hit counts as
  // spent only when a fighter is found behind the tagged object.
  if ((o.CompareTag("PlayerBattleEnemy") || o.CompareTag("Player")) && !dmgDone &&
      o.name() != nameplay)
    if (const battle::FighterRef f = battle::FighterOf(o)) {
      f.GetDmg(Dmg, kType);
      e.Destroy(&self);
      dmgDone = true;
    }
  // This does not look at dmgDone, so one bolt can clear any number of effects on its way.
  if (o.CompareTag("AttackObject") && o.layer() != kSparedLayers[0] &&
      o.layer() != kSparedLayers[1])
    e.Destroy(&o);
}

// ---- Bolts

template <const tuning::BoltRow& Row>
void Bolt<Row>::Start(const battle::CastContext& cast) {
  nameplay = cast.nameplay;
  getStats = cast.stats;
  playerMag = cast.mag;
  // The tomb scales its row's factor by the caster's mag here, whereas pieces arrive with their
  // damage already scaled.
  Dmg = Row.mag * playerMag;
  Dir = {0, 1, 0};
  pos = cast.side;
  // This timer ends a bolt that never hits anything.
  StartRoutine(rules::DestroyAfter(object(), static_cast<float>(Duration)));
}

// The damage is taken as given; multiplying by mag again would count it twice. The side comes from
// where the piece stands now, so the object must be in position before this call, as Make ensures
// by instantiating it at the spot.
template <const tuning::BoltRow& Row>
void Bolt<Row>::Start(float dmg, engine::Vec3 dir, const std::string& caster) {
  Dmg = dmg;
  Dir = dir;
  nameplay = caster;
  pos = rules::DecideSide(engine(), transform().Position());
  StartRoutine(rules::DestroyAfter(object(), static_cast<float>(Duration)));
}

template <const tuning::BoltRow& Row>
void Bolt<Row>::OnUpdate() {
  if (nameplay.empty()) return;  // not started
  rules::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  rules::Turn(transform(), Dir, pos);
}

template <const tuning::BoltRow& Row>
void Bolt<Row>::OnTriggerEnter(engine::Collider& other) {
  // Before Start there is no caster name to spare and the damage is still 0, so an early contact
  // is ignored.
  if (nameplay.empty()) return;
  if constexpr (Row.clears)
    ClearingHit(object(), other.object(), Dmg, nameplay, dmgDone);
  else
    rules::StandardHit(object(), other, Dmg, kType, nameplay, dmgDone);
}

// The member templates are defined in this source file, so each row used elsewhere needs its
// instantiation here; without it the program would not link.
template class Bolt<tuning::kMarineTomb>;
template class Bolt<tuning::kLeviathanFlame>;
template class Bolt<tuning::kIceShardHell>;

// ---- Volleys

template <int Id>
void Volley<Id>::Start(const battle::CastContext& cast) {
  playerCaster = cast.caster;
  getStats = cast.stats;
  playerMag = cast.mag;
  // Every piece carries this full amount; it is not shared out among them.
  dmg = Row.mag * playerMag;
  // A row without a routine fires its whole fan in this call and the volley object is done.
  // Otherwise the object has to stay alive to run the stream.
  if constexpr (Row.routine.empty()) {
    for (float dx : Row.fan) Make(dx, cast.nameplay);
    engine().Destroy(&object());
  } else {
    StartRoutine(Stream(cast.nameplay));
  }
}

// The caster's name is taken by value because the coroutine runs on after Start has returned, when
// a reference into the cast could dangle.
template <int Id>
engine::Routine Volley<Id>::Stream(std::string caster) {
  for (int i = 0; i < Row.streamCount; ++i) {
    Make(engine().random().Range(Row.dxFrom, Row.dxTo), caster);
    // The wait also follows the last piece, so the volley object lasts for streamCount waits in
    // all.
    co_await engine::WaitSeconds(Row.wait);
  }
  engine().Destroy(&object());
}

template <int Id>
void Volley<Id>::Make(float dx, const std::string& caster) {
  // The caster may be gone by the time a later piece is due. The piece then starts from the
  // volley's own position, as it does for rows without casterNow. With casterNow, a stream follows
  // the caster as it moves.
  engine::Object* c = playerCaster.Get();
  const engine::Vec3 at =
      Row.casterNow && c != nullptr ? c->transform().Position() : transform().Position();
  // The vector is not normalised here: a dx of 0 points straight along y with length 1, and a dx
  // of 0.5 leans sideways with a length of about 1.12.
  const engine::Vec3 dir{dx, 1, 0};
  engine::Engine& e = engine();
  auto path = [](std::string_view name) {
    return std::string(tuning::kTemplatePrefix) + std::string(name);
  };
  switch (Row.piece) {
    case tuning::Piece::Flame:
      if (auto* p = e.Instantiate(path(tuning::kLeviathanFlame.templateName), at)
                        .template GetComponent<LeviathanFlame>())
        p->Start(dmg, dir, caster);
      break;
    case tuning::Piece::Shard:
      if (auto* p = e.Instantiate(path(tuning::kIceShardHell.templateName), at)
                        .template GetComponent<IceShardHell>())
        p->Start(dmg, dir, caster);
      break;
    case tuning::Piece::Bubble:
      if (auto* p = e.Instantiate(path(tuning::kBubbleTemplate), at)
                        .template GetComponent<shots::LeviathanBubble>())
        p->StartBubble(dmg, dir, caster);
      break;
  }
}

// The number picks the row in tuning::kVolleys, so a new volley needs its row as well as a line
// here.
template class Volley<110>;
template class Volley<111>;
template class Volley<112>;

// ---- Registration

namespace {
std::string ArtPath(std::string_view name) {
  return std::string(tuning::kArtPrefix) + std::string(name);
}

std::string TemplatePath(std::string_view name) {
  return std::string(tuning::kTemplatePrefix) + std::string(name);
}

// The templates capture this shared pointer, so the art is prepared once at registration, lives as
// long as a template needs it and serves every object built from it.
std::shared_ptr<effect_art::PreparedArt> Prepared(engine::Engine& e, std::string_view name) {
  return effect_art::PrepareArt(e, TemplatePath(name), ArtPath(name));
}

// The template of the piece a volley fires.
std::string_view PieceTemplate(tuning::Piece piece) {
  switch (piece) {
    case tuning::Piece::Flame:
      return tuning::kLeviathanFlame.templateName;
    case tuning::Piece::Shard:
      return tuning::kIceShardHell.templateName;
    case tuning::Piece::Bubble:
      break;
  }
  // The bubble case leaves the switch to end here, which also gives the function a result on every
  // path.
  return tuning::kBubbleTemplate;
}

// The flying object's root: tag, picture, trigger and the danger the opponent sidesteps.
void Body(engine::Object& root, const effect_art::PreparedArt& art, float radius) {
  // ClearingHit looks for this tag, so an object built here can be cleared unless its layer is a
  // spared one.
  root.SetTag("AttackObject");
  effect_art::DrawArt(root, art, kBoltOrder);
  auto& hit = root.AddComponent<engine::CircleCollider>();
  hit.radius = radius;
  hit.isTrigger = true;
  // The danger radius equals the collider's, so what the opponent avoids matches what can hit;
  // change both together.
  root.AddComponent<battle::RadiusDamage>().radius = radius;
}

template <const tuning::BoltRow& Row>
void RegisterBolt(engine::Engine& e) {
  e.assets().RegisterTemplate(std::string(tuning::kTemplatePrefix) + std::string(Row.templateName),
                              [art = Prepared(e, Row.templateName)](engine::Object& root) {
                                Body(root, *art, Row.radius);
                                // A piece that clears nothing keeps off its kin's contacts;
                                // a clearing one is spared by its fellows.
                                root.SetLayer(Row.clears ? kClearingLayer : shots::kPieceLayer);
                                root.AddComponent<Bolt<Row>>();
                              });
}

template <int Id>
void RegisterVolley(engine::Engine& e) {
  using V = Volley<Id>;
  // It shows nothing and carries no collider: no clearing can end a volley half-way.
  e.assets().RegisterTemplate(TemplatePath(V::Row.templateName),
                              [](engine::Object& root) { root.AddComponent<V>(); });
  battle::EffectRegistry& effects = battle::EffectRegistry::Of(e);
  effects.Add(&V::Start, V::Row.className, V::Row.entry);
  // Ties the volley's template to that of the piece it fires. PieceTemplate must therefore agree
  // with the switch in Make.
  effects.AddMade(TemplatePath(V::Row.templateName), TemplatePath(PieceTemplate(V::Row.piece)));
}

std::optional<engine::Sprite> Paint(std::string_view path) {
  namespace art = engine::art;
  // Cuts the prefix off by length alone, so the path must begin with kArtPrefix. What remains is
  // compared with the template names, as ArtPath builds both from the same name.
  const std::string_view name = path.substr(tuning::kArtPrefix.size());
  for (const tuning::BoltRow* row :
       {&tuning::kMarineTomb, &tuning::kLeviathanFlame, &tuning::kIceShardHell})
    if (name == row->templateName) return art::MakeEffectSprite(row->shape, row->colour, row->size);
  // The ring's size follows the collider radius: a radius of 0.5 would give 100.
  if (name == tuning::kBubbleTemplate)
    return art::MakeEffectSprite(art::EffectShape::Ring, tuning::kBubbleColour,
                                 int(200 * tuning::kBubbleRadius));
  return std::nullopt;
}
}  // namespace

void RegisterBossSkills(engine::Engine& e) {
  // The tomb stands for the whole set. This text has to match kTemplatePrefix followed by the
  // tomb's template name, or a second call would register everything again.
  if (e.assets().HasTemplate("SkillsBossPrefabs/MarineTomb")) return;  // once is enough
  e.assets().RegisterSpriteFamily(std::string(tuning::kArtPrefix), Paint);
  RegisterBolt<tuning::kMarineTomb>(e);
  // Bolt has two Start overloads, so the cast picks the one that takes a CastContext. Volley has a
  // single Start and needs no cast.
  battle::EffectRegistry::Of(e).Add(
      static_cast<void (MarineTomb::*)(const battle::CastContext&)>(&MarineTomb::Start),
      tuning::kMarineTomb.className, tuning::kMarineTomb.entry);
  // Flames and shards get a template but no registry start, because their volley calls Start on
  // them directly.
  RegisterBolt<tuning::kLeviathanFlame>(e);
  RegisterBolt<tuning::kIceShardHell>(e);
  e.assets().RegisterTemplate(
      std::string(tuning::kTemplatePrefix) + std::string(tuning::kBubbleTemplate),
      [art = Prepared(e, tuning::kBubbleTemplate)](engine::Object& root) {
        Body(root, *art, tuning::kBubbleRadius);
        root.SetLayer(shots::kPieceLayer);
        auto& bubble = root.AddComponent<shots::LeviathanBubble>();
        // Speed and duration are set while the object is being built, so they are in place before
        // Make calls StartBubble.
        bubble.spd = tuning::kBubbleSpd;
        bubble.Duration = tuning::kBubbleDuration;
      });
  RegisterVolley<110>(e);
  RegisterVolley<111>(e);
  RegisterVolley<112>(e);
}

}  // namespace skirmish::boss
