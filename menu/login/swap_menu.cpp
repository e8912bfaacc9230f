/*
 * Each switch hides one panel before showing the other, so both are not shown at once.
 */
#include "menu/login/swap_menu.h"

#include "engine/core/object.h"
#include "menu/checked_refs.h"

namespace skirmish::menu {

void SwapMenu::StartSwapRight() {
  Show(RegisterMenu, false);
  Show(LoginMenu, true);
}

void SwapMenu::StartSwapLeft() {
  Show(LoginMenu, false);
  Show(RegisterMenu, true);
}

}  // namespace skirmish::menu
