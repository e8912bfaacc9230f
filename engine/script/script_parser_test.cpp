/*
 * Checks the script parser from outside, through ParseScript and the ScriptError it throws. One
 * table pairs single lines with the command they must become, a second pairs bad lines with part
 * of their error, and a test between them covers comments, blank lines and line numbers. Rows are
 * parsed independently and share no state, so a new case needs just a new row.
 */
#include "engine/script/script_parser.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Fields a row leaves out keep their defaults and are compared too, so `click Login` also proves
// that a click leaves count, key and point untouched.
struct GoodLine {
  std::string line;
  ScriptOp op;
  std::string name = {};
  std::string text = {};
  int count = 0;
  Key key = Key::Unknown;
  Vec2 point{};
  std::string source = {};  // empty: same as the line
};

TEST(ScriptParser, ReadsEveryCommand) {
  // A `#` starts a comment after `click Login`, but stays part of the free text of `wait text` and
  // `type`: `50 # of 100` arrives whole.
  const GoodLine cases[] = {
      {"wait scene MainMenu", ScriptOp::WaitScene, "MainMenu"},
      {"wait active LoginPanel", ScriptOp::WaitActive, "LoginPanel"},
      {"wait text Status Welcome back", ScriptOp::WaitText, "Status", "Welcome back"},
      {"wait text Score 50 # of 100", ScriptOp::WaitText, "Score", "50 # of 100"},
      {"frames 120", ScriptOp::Frames, "", "", 120},
      {"click Login", ScriptOp::Click, "Login"},
      {"click Login   # the big button",
       ScriptOp::Click,
       "Login",
       "",
       0,
       Key::Unknown,
       {},
       "click Login"},
      {"type password se#cret word", ScriptOp::Type, "password", "se#cret word"},
      {"type name", ScriptOp::Type, "name", ""},
      {"key Escape", ScriptOp::Key, "", "", 0, Key::Escape},
      {"key back", ScriptOp::Key, "", "", 0, Key::Escape},
      {"key 3", ScriptOp::Key, "", "", 0, Key::Alpha3},
      {"axis -1 0.5", ScriptOp::Axis, "", "", 0, Key::Unknown, {-1, 0.5f}},
      {"tap 384 640.5", ScriptOp::Tap, "", "", 0, Key::Unknown, {384, 640.5f}},
      {"dump out/scene.json", ScriptOp::Dump, "out/scene.json"},
      {"screenshot shot.png", ScriptOp::Screenshot, "shot.png"},
      {"quit", ScriptOp::Quit},
      {"\t quit \r", ScriptOp::Quit, "", "", 0, Key::Unknown, {}, "quit"},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.line);
    auto cmds = ParseScript(c.line);
    // Fatal, unlike the checks below, because the next line indexes the first command.
    ASSERT_EQ(cmds.size(), 1u);
    const ScriptCommand& cmd = cmds[0];
    EXPECT_EQ(cmd.op, c.op);
    EXPECT_EQ(cmd.line, 1);
    EXPECT_EQ(cmd.name, c.name);
    EXPECT_EQ(cmd.text, c.text);
    EXPECT_EQ(cmd.count, c.count);
    EXPECT_EQ(cmd.key, c.key);
    EXPECT_EQ(cmd.point, c.point);
    EXPECT_EQ(cmd.source, c.source.empty() ? c.line : c.source);
  }
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesKeepingLineNumbers) {
  auto cmds = ParseScript("# start\n\n   \nwait scene Login\r\n  # indented comment\nquit\n");
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].line, 4);
  EXPECT_EQ(cmds[0].name, "Login");
  EXPECT_EQ(cmds[1].line, 6);
  EXPECT_TRUE(ParseScript("").empty());
}

TEST(ScriptParser, RejectsBadLinesNamingTheLine) {
  struct BadLine {
    std::string line;
    std::string message;  // a part of what()
  };
  // Command names are case-sensitive, and a comment is dropped before arguments are counted, so
  // `click # comment only` has no name. 99999999999 is all digits but does not fit a 32-bit count.
  const BadLine cases[] = {
      {"jump 3", "unknown command \"jump\""},
      {"Click Login", "unknown command \"Click\""},
      {"wait", "\"wait\" needs scene, active or text"},
      {"wait forever", "unknown wait \"forever\""},
      {"wait scene", "\"wait scene\" needs an object name"},
      {"wait text Status", "\"wait text\" needs a text"},
      {"wait active A B", "too many arguments for \"wait active\""},
      {"frames", "needs a frame count"},
      {"frames 0", "frame count \"0\" is not a whole number >= 1"},
      {"frames -4", "is not a whole number"},
      {"frames 2.5", "is not a whole number"},
      {"frames 99999999999", "is not a whole number"},
      {"click", "\"click\" needs an object name"},
      {"click # comment only", "\"click\" needs an object name"},
      {"type", "\"type\" needs an object name"},
      {"key", "needs a key name"},
      {"key F13", "unknown key \"F13\""},
      {"axis 0", "needs two axis values"},
      {"axis 1.5 0", "axis value \"1.5\" is outside -1..1"},
      {"axis x 0", "\"x\" is not a number"},
      {"tap 10", "needs two screen coordinates"},
      {"tap 10 nan", "\"nan\" is not a number"},
      {"tap 10 20 30", "too many arguments"},
      {"dump", "\"dump\" needs a file name"},
      {"screenshot a.png b.png", "too many arguments"},
      {"quit now", "too many arguments for \"quit\""},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      ParseScript("# header\n" + c.line + "\n");
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), 2);
      std::string what = e.what();
      // Searching backwards from position 0 can match only at the very start, which makes this a
      // prefix test.
      EXPECT_EQ(what.rfind("line 2: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace engine
