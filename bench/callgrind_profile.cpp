/*
 * Relaunches the running program under valgrind's callgrind and turns the profile it writes into a
 * picked and a total instruction count. The reader goes through the profile once, line by line:
 * name lines set which function, source file and callee are current, and each cost line is then
 * credited according to that state. The order of lines in the profile therefore matters.
 */
#include "bench/callgrind_profile.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace bench {

namespace {

// "fn=(12) name" defines id 12; "fn=(12)" refers to it again.
struct Names {
  std::unordered_map<std::string, std::string> byId;
  // A name without a number is stored under itself. The returned reference stays valid as the map
  // grows, since unordered_map never moves its elements.
  const std::string& Resolve(const std::string& rest) {
    const size_t close = rest.find(')');
    if (rest.empty() || rest[0] != '(' || close == std::string::npos) return Keep(rest);
    const std::string id = rest.substr(1, close - 1);
    if (close + 1 < rest.size()) byId[id] = rest.substr(close + 2);
    return byId[id];
  }
  const std::string& Keep(const std::string& name) { return byId[name] = name; }
};

// A position may be absolute, relative ("+2", "-1") or "*" for unchanged, so a cost line can start
// with any of these.
bool IsCostLine(const std::string& line) {
  const char c = line.empty() ? 0 : line[0];
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '*';
}

uint64_t CostOf(const std::string& line) {
  std::istringstream in(line);
  std::string position;
  uint64_t cost = 0;
  in >> position >> cost;
  return cost;
}

}  // namespace

std::optional<InstructionShare> ReadInstructionShare(const std::filesystem::path& profile,
                                                     const ProfilePick& pick) {
  std::ifstream in(profile);
  if (!in) return std::nullopt;
  Names files, functions;
  std::unordered_map<std::string, bool> pickedFunction, pickedFile;
  auto functionPicked = [&](const std::string& name) {
    // The predicate runs once per distinct name; later lines reuse its verdict.
    auto [it, fresh] = pickedFunction.try_emplace(name, false);
    if (fresh) it->second = pick.function(name);
    return it->second;
  };
  auto filePicked = [&](const std::string& name) {
    auto [it, fresh] = pickedFile.try_emplace(name, false);
    if (fresh) it->second = pick.file(name);
    return it->second;
  };

  InstructionShare share;
  uint64_t sum = 0;
  bool inPicked = false, fileOfLinesPicked = false, calleePicked = false, callCost = false;
  std::string fileName;
  std::string line;
  while (std::getline(in, line)) {
    if (IsCostLine(line)) {
      const uint64_t cost = CostOf(line);
      // The line after "calls=" holds the callee's inclusive cost. It stays out of the sum because
      // the callee's own lines already carry it.
      if (callCost) {
        // What a picked function calls outside the picked ones counts as its own.
        if (inPicked && !calleePicked) share.picked += cost;
        callCost = false;
      } else {
        sum += cost;
        if (inPicked || fileOfLinesPicked) share.picked += cost;
      }
    } else if (line.rfind("fl=", 0) == 0) {
      fileName = files.Resolve(line.substr(3));
      fileOfLinesPicked = filePicked(fileName);
    } else if (line.rfind("fi=", 0) == 0 || line.rfind("fe=", 0) == 0) {
      fileOfLinesPicked = filePicked(files.Resolve(line.substr(3)));
    } else if (line.rfind("fn=", 0) == 0) {
      inPicked = functionPicked(functions.Resolve(line.substr(3)));
      // A new function starts back in the file of the last "fl=", whatever "fi=" or "fe=" had
      // switched to.
      fileOfLinesPicked = filePicked(fileName);
    } else if (line.rfind("cfn=", 0) == 0) {
      calleePicked = functionPicked(functions.Resolve(line.substr(4)));
    } else if (line.rfind("cfi=", 0) == 0 || line.rfind("cfl=", 0) == 0) {
      // Resolved only for its side effect: the number may be defined here and used alone later.
      files.Resolve(line.substr(4));
    } else if (line.rfind("calls=", 0) == 0) {
      callCost = true;
    } else if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0) {
      share.total = std::strtoull(line.c_str() + line.find(':') + 1, nullptr, 10);
    }
  }
  // Without a summary or totals line, the sum of the self costs serves as the total.
  if (share.total == 0) share.total = sum;
  if (share.total == 0) return std::nullopt;
  return share;
}

bool RunSelfUnderCallgrind(const std::vector<std::string>& args, const std::string& env,
                           const std::filesystem::path& out) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return false;
  std::vector<std::string> argv{"valgrind", "--tool=callgrind", "--collect-atstart=no",
                                "--callgrind-out-file=" + out.string(), self.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (std::string& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  std::string envCopy = env;
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
      dup2(devNull, STDOUT_FILENO);
      dup2(devNull, STDERR_FILENO);
    }
    // putenv keeps the pointer itself, hence the writable copy. Set after the fork, it leaves the
    // parent's environment unchanged.
    putenv(envCopy.data());
    execvp("valgrind", cargv.data());
    // Reached only if execvp fails; _exit skips the exit handlers and stdio buffers inherited from
    // the parent, and 127 makes the parent return false.
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace bench
