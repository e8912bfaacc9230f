// The training dummy: takes every hit and shows what it would have cost against its own defence
// and resistance; it has no health. `TrainerHUD` is the panel whose buttons change those two.
#pragma once

#include <string>

#include "battle/dmg_text.h"
#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"

namespace engine::ui {
class Label;
}
namespace engine {
class Object;
}

namespace skirmish::battle {

class Trainer : public engine::Behaviour {
 public:
  int def = 0;
  int res = 0;
  std::string textDmg;  // object template of the damage number

  std::string TypeName() const override { return "Trainer"; }

  void GetDmg(float dmg, int type);
  // The amount the last hit showed (for the panel and tests).
  float lastShown() const { return lastShown_; }
  int hits() const { return hits_; }

 protected:
  void OnStart() override;

 private:
  float lastShown_ = 0;
  int hits_ = 0;
  FloatingNumber dmgNumber_;
};

class TrainerHUD : public engine::Behaviour {
 public:
  engine::ComponentRef<engine::ui::Label> def;
  engine::ComponentRef<engine::ui::Label> res;
  engine::ObjectRef trainer;

  std::string TypeName() const override { return "TrainerHUD"; }

  void IncreaseDef();
  void IncreaseRes();
  void DecreaseDef();
  void DecreaseRes();

 protected:
  void OnStart() override;

 private:
  Trainer* Dummy() const;
  void Show();
};

}  // namespace skirmish::battle
