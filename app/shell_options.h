// The shell's command line, read into one record before anything starts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace skirmish {

struct ShellOptions {
  std::optional<std::string> serverUrl;  // "" or unset: the built-in local server
  std::optional<std::filesystem::path> dataDir;
  bool headless = false;
  std::optional<uint64_t> frames;  // stop after this many frames
  std::optional<float> fixedDt;    // seconds per frame; unset: 1/60 headless, real time windowed
  std::optional<uint64_t> seed;
  std::string scene = "Launcher";
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> dumpScene;
  std::optional<std::filesystem::path> screenshot;
  bool version = false;
  bool help = false;
  bool prefs = false;                  // the "prefs" command; its words follow
  std::vector<std::string> prefsArgs;  // everything after "prefs"
};

// A command line the shell cannot run; what() says which part.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws UsageError for an unknown option, a missing or malformed value, or a stray word.
ShellOptions ParseShellOptions(int argc, char** argv);

// The options and commands with what each does: printed by --help and after a usage error.
const char* ShellUsage();

}  // namespace skirmish
