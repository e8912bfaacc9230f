#include "menu/startup/internet_connection.h"

#include "engine/core/engine.h"

namespace skirmish::profile {

void InternetConnection::Maintenance() {
  serverUnderMaintenance->SetActive(true);
  engine().time().timeScale = 0;
}

void InternetConnection::Return() { engine().LoadScene("Launcher"); }

}  // namespace skirmish::profile
