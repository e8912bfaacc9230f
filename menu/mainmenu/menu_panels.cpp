/*
 * Holds name and builder pairs in a vector whose order is the build order: a replaced builder
 * keeps its slot, and building runs through the slots front to back.
 */
#include "menu/mainmenu/menu_panels.h"

#include <algorithm>

namespace skirmish::menu {

void MenuPanels::Set(std::string name, MenuPanelBuilder build) {
  auto it = std::find_if(panels_.begin(), panels_.end(),
                         [&](const auto& panel) { return panel.first == name; });
  if (it != panels_.end())
    it->second = std::move(build);
  else
    panels_.emplace_back(std::move(name), std::move(build));
}

bool MenuPanels::Has(std::string_view name) const {
  return std::any_of(panels_.begin(), panels_.end(),
                     [&](const auto& panel) { return panel.first == name; });
}

std::vector<std::string> MenuPanels::Names() const {
  std::vector<std::string> names;
  names.reserve(panels_.size());
  for (const auto& panel : panels_) names.push_back(panel.first);
  return names;
}

void MenuPanels::BuildAll(const MenuPanelSite& site) const {
  // An empty builder is skipped, since calling an empty std::function throws; its name still
  // counts in Has and Names.
  for (const auto& panel : panels_)
    if (panel.second) panel.second(site);
}

}  // namespace skirmish::menu
