// The named text sections a request carries: the parts of a multipart form, or the fields of a
// URL-encoded one (its query and, for a URL-encoded body, the body too).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skirmish::server {

using Sections = std::vector<std::pair<std::string, std::string>>;

// The sections in the order sent, or nullopt with the reason in `error` for a malformed form.
std::optional<Sections> ReadSections(std::string_view contentType, std::string_view query,
                                     std::string_view body, std::string* error);

}  // namespace skirmish::server
