// The reward scenes and their registration.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::rewards {

// The art and the scenes "BountyBattle", "BountyDaily" and "Bounty4Hours".
void RegisterRewards(engine::Engine& engine);

}  // namespace skirmish::rewards
