// Test helper: a fresh folder of its own under the system's temporary folder (TMPDIR), made when
// the helper is and removed with everything in it when it goes, for tests and benches that need
// files (a store, a database, a picture). Its name is unique, so parallel runs and other builds'
// runs never share one. Plain code (no engine), so the server's tests use it too.
//
//   ScratchFolder scratch("prefs");
//   auto prefs = Prefs::Open(scratch / "prefs.sqlite3");
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::testing {

class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view prefix = "skirmish") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a scratch folder from " + pattern);
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::testing
