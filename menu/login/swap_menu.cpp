#include "menu/login/swap_menu.h"

#include "engine/core/object.h"

namespace skirmish::profile {

void SwapMenu::StartSwapRight() {
  RegisterMenu->SetActive(false);
  LoginMenu->SetActive(true);
}

void SwapMenu::StartSwapLeft() {
  LoginMenu->SetActive(false);
  RegisterMenu->SetActive(true);
}

}  // namespace skirmish::profile
