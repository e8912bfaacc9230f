// Checks what the live canvases show against the rules of a readable screen:
//   - no label's text overflows its rectangle (laid out as it is drawn: fit, shrink and breaks),
//     and no input field's line of text is taller than the field (cut at its top and bottom);
//   - no picture is drawn over part of a text (a picture drawn after a label, not its own or an
//     ancestor's, overlapping the text as laid out; one covering the whole text hides it on
//     purpose, as does a canvas marked `overlay`, the messages drawn over a screen);
//   - no two visible interactive widgets (buttons, input fields, joysticks) overlap, unless one
//     lies inside the other's tree (a panel that closes on a press around its own buttons) or a
//     press-taking picture drawn between them covers the first whole (a modal panel's shade);
//   - every visible label lies inside the logical screen.
// Each fault names the widgets by their path from the root ("Canvas/Panel/Name"), so a test can
// hold the known ones in a list by key.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Engine;
class Object;

namespace ui {

// Root/.../name of the object.
std::string ObjectPath(const Object& object);

struct LayoutFault {
  std::string key;     // the rule and the widgets: "text overflows: Canvas/Panel/Name"
  std::string detail;  // what was measured
};

// The faults, in draw order; empty when the screen keeps every rule.
std::vector<LayoutFault> CheckLayout(Engine& engine);

}  // namespace ui
}  // namespace engine
