/*
 * Builds a form in which a section name occurs once, then answers lookups by an exact,
 * case-sensitive scan in sending order.
 */
#include "server/form.h"

namespace skirmish::server {

std::optional<Form> Form::FromSections(std::vector<std::pair<std::string, std::string>> sections,
                                       std::string* error) {
  Form form;
  for (auto& [name, value] : sections) {
    if (form.Find(name) != nullptr) {
      // Two values for one name: refuse rather than guess which one the sender meant.
      if (error) *error = "section " + name + " sent twice";
      return std::nullopt;
    }
    // Moved only after the duplicate check, which still reads the name.
    form.sections_.emplace_back(std::move(name), std::move(value));
  }
  return form;
}

const std::string* Form::Find(std::string_view name) const {
  for (const auto& [key, value] : sections_) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::string_view Form::Text(std::string_view name) const {
  const std::string* value = Find(name);
  // The view points into this form's own string, so it must not outlive the form.
  return value ? std::string_view(*value) : std::string_view();
}

}  // namespace skirmish::server
