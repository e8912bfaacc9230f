/*
 * Stops game time behind the maintenance panel; the launcher's OnStart sets the scale back to 1.
 */
#include "menu/startup/internet_connection.h"

#include "engine/core/engine.h"
#include "menu/checked_refs.h"

namespace skirmish::menu {

void InternetConnection::Maintenance() {
  Show(serverUnderMaintenance, true);
  engine().time().timeScale = 0;
}

void InternetConnection::Return() { engine().LoadScene("Launcher"); }

}  // namespace skirmish::menu
