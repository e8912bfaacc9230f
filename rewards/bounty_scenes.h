// The reward scenes and their registration.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::rewards {

// The art and the scenes "BountyBattle", "BountyDaily", "Bounty4Hours", "BountyHero" and
// "BountyRaid".
void RegisterRewards(engine::Engine& engine);

}  // namespace skirmish::rewards
