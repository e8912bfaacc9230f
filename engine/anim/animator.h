// A fighter's animation controller, reduced to what the game drives: named boolean parameters
// (e.g. walking or standing). Drawing code may read them to pick a pose.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
 public:
  std::string TypeName() const override { return "Animator"; }

  void SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
  // False for a parameter never set.
  bool GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
  }
  const std::map<std::string, bool, std::less<>>& bools() const { return bools_; }

 private:
  std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace engine
