/*
 * Supplies the zig-zag step and the trap's snap sound for the flight policies. The snap clip is
 * built once and shared: preparing it at scene load fills the static that later traps reuse.
 */
#include "skills/shots/shot_flights.h"

#include <memory>

#include "battle/effect_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/engine.h"

namespace skirmish::shots {

void ZigZagStep(engine::Transform& t, Band& band, engine::Vec3 Dir, int pos, float spd, float dt) {
  // Turning comes first, so a shot at the edge already steps back in this frame.
  band.TurnAtEdges(t.Position().x);
  const engine::Vec3 p = t.Position();
  const engine::Vec3 target = (pos == 2 ? p + Dir : p - Dir) + engine::Vec3{float(band.turn), 0, 0};
  // The length spd * dt is measured along the diagonal, so progress along the arena is less than
  // that.
  t.SetPosition(engine::MoveTowards(p, target, spd * dt));
}

namespace {
const engine::AudioClipPtr& TrapSnap() {
  static const engine::AudioClipPtr snap = std::make_shared<const engine::AudioClip>(
      engine::synth::NoiseBurst("TrapSnap", 0.18f, 0.6f, 0.5f, 3));
  return snap;
}
}  // namespace

void AddTrapSnap(engine::Object& root) {
  engine::Object& sound = root.engine().CreateObject("TrapSound", &root);
  sound.AddComponent<engine::AudioSource>().clip = TrapSnap();
}

void PrepareTrapSnap(engine::Engine& e, std::string_view templatePath) {
  // The snap is made when a battle scene loads, not at the first trap.
  battle::EffectRegistry::Of(e).AddPrepare(templatePath, [](engine::Engine&) { TrapSnap(); });
}

// The clip comes from the trap's child 0 but plays on another object, because the trap may be
// destroyed right afterwards. If either source or the clip is missing, nothing plays.
void PlayTrapSnap(engine::Object& trap, const engine::ObjectRef& soundSource) {
  engine::Object* holder = trap.GetChild(0);
  auto* own = holder != nullptr ? holder->GetComponent<engine::AudioSource>() : nullptr;
  engine::Object* source = soundSource.Get();
  auto* out = source != nullptr ? source->GetComponent<engine::AudioSource>() : nullptr;
  if (own != nullptr && out != nullptr && own->clip) out->PlayOneShot(own->clip);
}

}  // namespace skirmish::shots
