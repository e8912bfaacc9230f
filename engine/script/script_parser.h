// The text form of a play script: one command a line, run in order by ScriptRunner.
//
//   # blank lines and lines starting with "#" are skipped
//   wait scene NAME          until the active scene is NAME
//   wait active NAME         until an active object is named NAME
//   wait text NAME TEXT      until a label or input field on an active object NAME (or below it)
//                            contains TEXT (the rest of the line, inner blanks kept)
//   frames N                 let N frames pass
//   click NAME               click the button on the first active object named NAME
//   type NAME TEXT           set the text of the input field on the first active object NAME
//   key KEY                  tap a key (names as KeyFromName takes them: "Escape", "1", "W" ...)
//   axis X Y                 hold the steering axes at X, Y (each -1..1)
//   tap X Y                  press the pointer at logical screen X, Y; released the next frame
//   dump FILE                write the scene tree as JSON
//   screenshot FILE          write the current picture as a PNG
//   quit                     end the game
//
// Where the last argument is free text (`wait text`, `type`) it runs to the end of the line, so
// a "#" in it is text; elsewhere a word starting with "#" begins a trailing comment.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/math/vec.h"

namespace engine {

enum class ScriptOp {
  WaitScene,
  WaitActive,
  WaitText,
  Frames,
  Click,
  Type,
  Key,
  Axis,
  Tap,
  Dump,
  Screenshot,
  Quit,
};

struct ScriptCommand {
  ScriptOp op = ScriptOp::Quit;
  int line = 0;        // 1-based line in the script text
  std::string source;  // the line as written, without a trailing comment or blanks
  std::string name;    // object or scene name, or a file path
  std::string text;    // free text (wait text, type)
  int count = 0;       // frames
  engine::Key key = engine::Key::Unknown;
  Vec2 point{};  // axis values or screen position
};

// A line that is not a command; what() reads "line N: ...".
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Throws ScriptError for the first bad line.
std::vector<ScriptCommand> ParseScript(std::string_view text);

}  // namespace engine
