// The named text sections of one request, from a multipart or a URL-encoded form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skirmish::server {

class Form {
 public:
  Form() = default;
  // Fails (nullopt, with the reason in `error`) on a section name given twice.
  static std::optional<Form> FromSections(std::vector<std::pair<std::string, std::string>> sections,
                                          std::string* error);

  // nullptr when the section is absent.
  const std::string* Find(std::string_view name) const;
  // The section's text, or "" when it is absent.
  std::string_view Text(std::string_view name) const;

 private:
  std::vector<std::pair<std::string, std::string>> sections_;
};

}  // namespace skirmish::server
