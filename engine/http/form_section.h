// One named text part of a multipart form POST.
#pragma once

#include <string>

namespace engine {

struct FormSection {
  std::string name;
  std::string value;
  bool operator==(const FormSection&) const = default;
};

}  // namespace engine
