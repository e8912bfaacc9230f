/*
 * Registers every family of effects with the engine in one call, each table of rows paired with
 * the kit that turns a row into a template and a registry entry.
 */
#include "skills/effects/effect_templates.h"

#include "engine/core/engine.h"
#include "skills/effects/carriers.h"
#include "skills/effects/companions.h"
#include "skills/effects/effect_art.h"
#include "skills/effects/effect_kit.h"
#include "skills/effects/growing_waves.h"
#include "skills/effects/heals_dashes.h"
#include "skills/effects/puddles.h"
#include "skills/effects/sacred_cross.h"
#include "skills/effects/shields.h"
#include "skills/effects/stat_buffs.h"
#include "skills/effects/sweeps.h"

namespace skirmish::effects {

void RegisterEffects(engine::Engine& engine) {
  // The crosses are registered last, so finding this template means an earlier call got that far.
  // The check relies on kCrosses keeping a row named SacredCross.
  if (engine.assets().HasTemplate("SkillsPrefabsOffline/SacredCross")) return;  // once is enough
  // Comes first, as the families prepare their art while they register.
  RegisterEffectArt(engine);
  RegisterEffectFamily<tuning::kStatBuffs, StatBuff>(engine);
  RegisterEffectFamily<tuning::kPuddles, Flask>(engine);
  RegisterEffectFamily<tuning::kSweeps, Sweep>(engine);
  RegisterEffectFamily<tuning::kCarriers, FlameCarrier>(engine);
  RegisterEffectFamily<tuning::kCompanions, Companion>(engine);
  RegisterEffectFamily<tuning::kHeals, Heal>(engine);
  RegisterEffectFamily<tuning::kDashes, Dash>(engine);
  RegisterEffectFamily<tuning::kWaves, GrowingWave>(engine);
  RegisterEffectFamily<tuning::kShields, Shield>(engine);
  RegisterEffectFamily<tuning::kWalls, Wall>(engine);
  RegisterEffectFamily<tuning::kCrosses, SacredCross>(engine);
}

}  // namespace skirmish::effects
