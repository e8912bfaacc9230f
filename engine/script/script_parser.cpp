/*
 * Turns script text into a list of commands, driven by a table: the first word, or two for waits,
 * picks a row, and the row's argument kinds decide how the rest of the line is read. ParseScript
 * trims each line and drops empty and comment lines before ParseLine sees it, and ParseLine relies
 * on that. The first bad line throws, so a caller gets either the whole list or none of it.
 */
#include "engine/script/script_parser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {

namespace {

// Text and OptionalText both take the rest of the line; they differ only in that Text refuses an
// empty one, so "type NAME" alone gives an empty text.
enum class Arg { Name, File, Count, KeyName, Axis, Coord, Text, OptionalText };

struct Shape {
  std::string_view word;  // "click", or "wait text" for the two-word waits
  ScriptOp op;
  std::vector<Arg> args;
};

// A free text must be the last argument of its row, because reading it uses up the line.
const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> kShapes = {
      {"wait scene", ScriptOp::WaitScene, {Arg::Name}},
      {"wait active", ScriptOp::WaitActive, {Arg::Name}},
      {"wait text", ScriptOp::WaitText, {Arg::Name, Arg::Text}},
      {"frames", ScriptOp::Frames, {Arg::Count}},
      {"click", ScriptOp::Click, {Arg::Name}},
      {"type", ScriptOp::Type, {Arg::Name, Arg::OptionalText}},
      {"key", ScriptOp::Key, {Arg::KeyName}},
      {"axis", ScriptOp::Axis, {Arg::Axis, Arg::Axis}},
      {"tap", ScriptOp::Tap, {Arg::Coord, Arg::Coord}},
      {"dump", ScriptOp::Dump, {Arg::File}},
      {"screenshot", ScriptOp::Screenshot, {Arg::File}},
      {"quit", ScriptOp::Quit, {}},
  };
  return kShapes;
}

// Axis and Coord name both values, since the same message serves whichever of the pair is missing.
const char* Describe(Arg a) {
  switch (a) {
    case Arg::Name:
      return "an object name";
    case Arg::File:
      return "a file name";
    case Arg::Count:
      return "a frame count";
    case Arg::KeyName:
      return "a key name";
    case Arg::Axis:
      return "two axis values";
    case Arg::Coord:
      return "two screen coordinates";
    case Arg::Text:
    case Arg::OptionalText:
      return "a text";
  }
  return "an argument";
}

// Counting '\r' as a blank lets lines that end in CRLF parse like the others. '\n' is not needed,
// as ParseScript splits on it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Walks one line: words, then possibly the rest as free text.
class Cursor {
 public:
  explicit Cursor(std::string_view s) : s_(s) {}
  void SkipBlanks() {
    while (pos_ < s_.size() && IsBlank(s_[pos_])) ++pos_;
  }
  // Nothing at the end of the line or at a trailing comment.
  std::optional<std::string_view> Word() {
    SkipBlanks();
    if (AtEnd()) return std::nullopt;
    size_t start = pos_;
    while (pos_ < s_.size() && !IsBlank(s_[pos_])) ++pos_;
    // Set at the end of a word and not moved by SkipBlanks, so Consumed stops before the gap and
    // the comment that may follow.
    end_ = pos_;
    return s_.substr(start, pos_ - start);
  }
  // Does not ask AtEnd, so a "#" is kept: after "type NAME", the rest "#1" is text.
  std::string_view Rest() {
    SkipBlanks();
    std::string_view rest = s_.substr(pos_);
    pos_ = end_ = s_.size();
    return rest;
  }
  bool AtEnd() {
    SkipBlanks();
    // Blanks are skipped first, so "#" counts only where a word would start; "a#b" stays one word.
    return pos_ >= s_.size() || s_[pos_] == '#';
  }
  // The text read so far, without what follows (a trailing comment).
  std::string_view Consumed() const { return s_.substr(0, end_); }

 private:
  std::string_view s_;
  size_t pos_ = 0;
  size_t end_ = 0;
};

// The whole word must be a number, so "1.5x" is refused. from_chars also accepts "inf" and "nan",
// which the isfinite test turns away.
std::optional<float> ParseFloat(std::string_view w) {
  float v = 0;
  auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (ec != std::errc() || ptr != w.data() + w.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string Quoted(std::string_view w) { return "\"" + std::string(w) + "\""; }

ScriptCommand ParseLine(std::string_view line, int number) {
  Cursor cur(line);
  // Dereferenced unchecked: the line must start with neither a blank nor "#", or there would be no
  // word here.
  std::string_view first = *cur.Word();
  std::string word(first);
  if (first == "wait") {
    auto kind = cur.Word();
    if (!kind) throw ScriptError(number, "\"wait\" needs scene, active or text");
    // Joined by exactly one space, so any run of blanks between the two words still matches the
    // table.
    word += " ";
    word += *kind;
  }
  const Shape* shape = nullptr;
  for (const Shape& s : Shapes())
    if (s.word == word) shape = &s;
  if (shape == nullptr) {
    // Here word is "wait " plus the kind, so dropping five characters leaves the kind alone: "wait
    // foo" reports "foo".
    if (first == "wait")
      throw ScriptError(
          number, "unknown wait " + Quoted(word.substr(5)) + " (expected scene, active or text)");
    throw ScriptError(number, "unknown command " + Quoted(word));
  }

  ScriptCommand cmd;
  cmd.op = shape->op;
  cmd.line = number;
  auto missing = [&](Arg a) { return ScriptError(number, Quoted(word) + " needs " + Describe(a)); };
  // Counts the numbers read by Axis or Coord: the first goes to x, the next to y, so "axis 0.5 -1"
  // gives the point (0.5, -1).
  int coordIndex = 0;
  for (Arg a : shape->args) {
    if (a == Arg::Text || a == Arg::OptionalText) {
      cmd.text = std::string(cur.Rest());
      if (a == Arg::Text && cmd.text.empty()) throw missing(a);
      continue;
    }
    auto w = cur.Word();
    if (!w) throw missing(a);
    switch (a) {
      case Arg::Name:
      case Arg::File:
        cmd.name = std::string(*w);
        break;
      case Arg::Count: {
        int n = 0;
        auto [ptr, ec] = std::from_chars(w->data(), w->data() + w->size(), n);
        // Refuses trailing characters ("3x"), values too large for an int, and zero or negative
        // counts, which from_chars itself would accept.
        if (ec != std::errc() || ptr != w->data() + w->size() || n < 1)
          throw ScriptError(number, "frame count " + Quoted(*w) + " is not a whole number >= 1");
        cmd.count = n;
        break;
      }
      case Arg::KeyName: {
        auto key = KeyFromName(*w);
        if (!key) throw ScriptError(number, "unknown key " + Quoted(*w));
        cmd.key = *key;
        break;
      }
      case Arg::Axis:
      case Arg::Coord: {
        auto v = ParseFloat(*w);
        if (!v) throw ScriptError(number, Quoted(*w) + " is not a number");
        if (a == Arg::Axis && (*v < -1 || *v > 1))
          throw ScriptError(number, "axis value " + Quoted(*w) + " is outside -1..1");
        (coordIndex++ == 0 ? cmd.point.x : cmd.point.y) = *v;
        break;
      }
      // The text kinds were handled before the switch; these labels only complete it.
      case Arg::Text:
      case Arg::OptionalText:
        break;
    }
  }
  // A trailing comment passes, so "quit # done" is accepted while "quit now" is not.
  if (!cur.AtEnd()) throw ScriptError(number, "too many arguments for " + Quoted(word));
  std::string_view source = cur.Consumed();
  while (!source.empty() && IsBlank(source.back())) source.remove_suffix(1);
  cmd.source = std::string(source);
  return cmd;
}

}  // namespace

std::vector<ScriptCommand> ParseScript(std::string_view text) {
  std::vector<ScriptCommand> out;
  int number = 0;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    // Counted before any line is skipped, so error messages match the script's own numbering,
    // blank and comment lines included.
    ++number;
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    size_t start = 0;
    while (start < line.size() && IsBlank(line[start])) ++start;
    line.remove_prefix(start);
    if (line.empty() || line.front() == '#') continue;
    out.push_back(ParseLine(line, number));
  }
  return out;
}

}  // namespace engine
