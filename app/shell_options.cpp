/*
 * Turns the command line into a ShellOptions record by looking each word up in a table of options.
 * The loop in ParseShellOptions finds the entry, fetches the value if the entry takes one, and
 * lets the entry's function check it and store it in the record. The first word that does not fit
 * throws UsageError, so a caller gets a complete record or none. The word "prefs" ends the loop
 * and keeps the rest of the line for the prefs command.
 */
#include "app/shell_options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

namespace skirmish {

namespace {

// Accepts the text only if the whole of it is one number that fits T. "1x" leaves ptr before the
// end, and "-3" gives an error for an unsigned T because from_chars takes a minus sign only for
// signed types. `what` completes the message, as in "--frames needs a whole number of frames".
template <typename T>
T ParseNumber(std::string_view option, std::string_view text, const char* what) {
  T value{};
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size())
    throw UsageError(std::string(option) + " needs " + what + ", not \"" + std::string(text) +
                     "\"");
  return value;
}

std::string ServerUrl(std::string_view text) {
  std::string url(text);
  if (url.empty()) return url;  // the built-in server
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
    throw UsageError("--server needs an http:// or https:// address, not \"" + url + "\"");
  if (url.back() != '/') url += '/';  // request paths are appended to the base address
  return url;
}

// One row of the option table. When takesValue is false, apply is handed an empty view and ignores
// it.
struct OptionSpec {
  std::string_view name;
  bool takesValue;
  std::function<void(ShellOptions&, std::string_view)> apply;
};

// Built on the first call and shared by later ones. The functions assign to the record, so an
// option given twice keeps its last value.
const std::vector<OptionSpec>& Specs() {
  static const std::vector<OptionSpec> kSpecs = {
      {"--server", true, [](ShellOptions& o, std::string_view v) { o.serverUrl = ServerUrl(v); }},
      {"--data-dir", true,
       [](ShellOptions& o, std::string_view v) {
         if (v.empty()) throw UsageError("--data-dir needs a folder");
         o.dataDir = std::filesystem::path(v);
       }},
      {"--headless", false, [](ShellOptions& o, std::string_view) { o.headless = true; }},
      {"--frames", true,
       [](ShellOptions& o, std::string_view v) {
         o.frames = ParseNumber<uint64_t>("--frames", v, "a whole number of frames");
       }},
      {"--fixed-dt", true,
       [](ShellOptions& o, std::string_view v) {
         float dt = ParseNumber<float>("--fixed-dt", v, "a number of seconds");
         // from_chars also reads "nan" and "inf" as floats. NaN is neither <= 0 nor > 1, so the
         // range tests alone would let it through.
         if (!std::isfinite(dt) || dt <= 0 || dt > 1)
           throw UsageError("--fixed-dt needs seconds above 0 and at most 1");
         o.fixedDt = dt;
       }},
      {"--seed", true,
       [](ShellOptions& o, std::string_view v) {
         o.seed = ParseNumber<uint64_t>("--seed", v, "a whole number");
       }},
      {"--scene", true,
       [](ShellOptions& o, std::string_view v) {
         if (v.empty()) throw UsageError("--scene needs a scene name");
         o.scene = std::string(v);
       }},
      {"--script", true, [](ShellOptions& o, std::string_view v) { o.script = v; }},
      {"--dump-scene", true, [](ShellOptions& o, std::string_view v) { o.dumpScene = v; }},
      {"--screenshot", true, [](ShellOptions& o, std::string_view v) { o.screenshot = v; }},
      {"--version", false, [](ShellOptions& o, std::string_view) { o.version = true; }},
      {"--help", false, [](ShellOptions& o, std::string_view) { o.help = true; }},
      {"-h", false, [](ShellOptions& o, std::string_view) { o.help = true; }},
  };
  return kSpecs;
}

}  // namespace

const char* ShellUsage() {
  return "usage: skirmish [OPTION...]\n"
         "       skirmish [--data-dir DIR] prefs get KEY\n"
         "       skirmish [--data-dir DIR] prefs set [--int] KEY VALUE\n"
         "       skirmish [--data-dir DIR] prefs dump\n"
         "options:\n"
         "  --server URL        the game server's base address, ending in \"/\"; without it the\n"
         "                      game runs its own server on a free loopback port\n"
         "  --data-dir DIR      profile store, credentials and the local server's database\n"
         "                      (default $XDG_DATA_HOME/skirmish)\n"
         "  --headless          no window, no audio device\n"
         "  --frames N          stop after N frames\n"
         "  --fixed-dt SECONDS  frame time (default 1/60 when headless)\n"
         "  --seed N            seed of the game's random numbers\n"
         "  --scene NAME        first scene (default \"Launcher\")\n"
         "  --script FILE       play a script of commands\n"
         "  --dump-scene FILE   write the live scene tree as JSON at exit\n"
         "  --screenshot FILE   write a PNG of the last frame (also headless)\n"
         "  --version           print the program's version and the protocol version\n"
         "  -h, --help          print this and exit\n";
}

ShellOptions ParseShellOptions(int argc, char** argv) {
  ShellOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // This is tested before the option lookup, so later words such as --int reach the prefs
    // command unparsed; --data-dir therefore has to stand before "prefs". In "--scene prefs" the
    // word has already been taken as a value and does not start the command.
    if (arg == "prefs") {
      options.prefs = true;
      options.prefsArgs.assign(argv + i + 1, argv + argc);
      break;
    }
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& s : Specs())
      if (s.name == arg) spec = &s;
    if (spec == nullptr) {
      if (arg.rfind("-", 0) == 0) throw UsageError("unknown option \"" + std::string(arg) + "\"");
      throw UsageError("unexpected word \"" + std::string(arg) + "\"");
    }
    std::string_view value;
    if (spec->takesValue) {
      // The next word is the value whatever it looks like: "--frames --headless" hands
      // "--headless" to the number parser, which refuses it.
      if (i + 1 >= argc) throw UsageError(std::string(arg) + " needs a value");
      value = argv[++i];
    }
    spec->apply(options, value);
  }
  return options;
}

}  // namespace skirmish
