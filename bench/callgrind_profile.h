// Reads a profile written by valgrind's callgrind tool and shares out its instructions: how many
// were spent in the functions (or the inlined code of the source files) a predicate picks, out
// of all those collected. Used by benchmarks whose goal is a share of instructions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct InstructionShare {
  uint64_t picked = 0;  // in the picked functions and files, with what they call outside them
  uint64_t total = 0;
  double Share() const { return total > 0 ? double(picked) / double(total) : 0.0; }
};

struct ProfilePick {
  std::function<bool(const std::string& function)> function;
  std::function<bool(const std::string& file)> file;  // code of this file inlined anywhere
};

// Null when the file cannot be read or holds no instruction counts.
std::optional<InstructionShare> ReadInstructionShare(const std::filesystem::path& profile,
                                                     const ProfilePick& pick);

// Runs this program again under callgrind with `args` (collection off at the start: the run
// toggles it around what it measures) and `env` (NAME=VALUE) added to its environment, writing
// the profile to `out`. False when valgrind cannot be run or the run fails.
bool RunSelfUnderCallgrind(const std::vector<std::string>& args, const std::string& env,
                           const std::filesystem::path& out);

}  // namespace bench
