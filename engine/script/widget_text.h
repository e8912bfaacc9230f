// The text a script can see on an object: a label's text or an input field's contents.
#pragma once

#include <optional>
#include <string>

namespace engine {

class Object;

// The first label's or input field's text on the object itself (not its children); nothing when
// it has neither.
std::optional<std::string> WidgetText(const Object& object);

}  // namespace engine
