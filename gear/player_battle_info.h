// The data holder of a two-player arena fighter: its name, colour string and gear string, copied
// from the profile when its scene starts.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace skirmish::gear {

class PlayerBattleInfo : public engine::Behaviour {
 public:
  std::string playername;
  std::string colors;
  std::string gear;

  std::string TypeName() const override { return "PlayerBattleInfo"; }

 protected:
  void OnStart() override;
};

}  // namespace skirmish::gear
