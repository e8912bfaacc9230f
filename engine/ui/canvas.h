// The root of a tree of widgets drawn in screen space over the world. Canvases draw by
// sortingOrder (higher on top; equal orders in creation order). A canvas inside another canvas's
// tree (a widget with a canvas of its own) is drawn as a canvas of its own, by its own order.
#pragma once

#include <string>

#include "engine/ui/widget.h"

namespace engine::ui {

class Canvas : public Widget {
 public:
  int sortingOrder = 0;
  // A message drawn over the screen on purpose (a toast, a notice strip): what it covers is meant
  // to be covered for a while, so the layout check does not count it as a picture over text.
  bool overlay = false;

  std::string TypeName() const override { return "Canvas"; }
  Kind kind() const override { return Kind::Canvas; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::ui
