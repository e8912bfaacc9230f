// "skirmish prefs ...": reads and writes the plain preferences store from the command line (the
// credential store is never touched).
//
//   prefs get KEY              prints the value (text as stored, an integer in decimal)
//   prefs set [--int] KEY VALUE
//   prefs dump                 prints every key as one JSON object, integers as numbers
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace skirmish {

inline constexpr const char* kPrefsFileName = "prefs.db";

// Returns the exit code: 0 done, 1 a missing key or a failed write. Throws UsageError for words
// that make no command.
int RunPrefsCommand(const std::filesystem::path& dataDir, const std::vector<std::string>& args,
                    std::ostream& out, std::ostream& err);

}  // namespace skirmish
