/*
 * Keeps a map of keys and secrets in one length-prefixed file and holds no copy between calls:
 * each operation loads and parses the whole file, and a change writes all of it again. Load
 * decides whether the file may be used, and when it returns nothing, Write and Erase stop before
 * Save, so a refused file is not replaced. Save fills a temporary file and renames it over the
 * real one, so opening the path finds either the old contents or the new.
 */
#include "engine/prefs/file_credential_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// "skirmish-credentials 1\n", then per entry "<key bytes> <secret bytes>\n<key><secret>\n".
constexpr std::string_view kHeader = "skirmish-credentials 1\n";
// Load treats anything larger as damaged; exactly this many bytes still passes.
constexpr size_t kMaxFileBytes = 64 * 1024;

void Complain(const std::filesystem::path& file, const char* what, int error = 0) {
  if (error != 0)
    std::fprintf(stderr, "credential file %s: %s: %s\n", file.c_str(), what, std::strerror(error));
  else
    std::fprintf(stderr, "credential file %s: %s\n", file.c_str(), what);
}

// Takes a decimal number and its terminator off the front of `in`: "14 6\n" with end ' ' gives 14
// and leaves "6\n". Signs, overflow and a missing terminator fail, with `in` left as it was.
bool ReadSize(std::string_view& in, char end, size_t& out) {
  const auto [p, ec] = std::from_chars(in.data(), in.data() + in.size(), out);
  if (ec != std::errc() || p == in.data() || p == in.data() + in.size() || *p != end) return false;
  in.remove_prefix(static_cast<size_t>(p - in.data()) + 1);
  return true;
}

// Entries is deduced because the map type is private to the class. On failure `out` may already
// hold the entries before the damage.
template <typename Entries>
bool Parse(std::string_view in, Entries& out) {
  if (!in.starts_with(kHeader)) return false;
  in.remove_prefix(kHeader.size());
  while (!in.empty()) {
    size_t keySize = 0, secretSize = 0;
    if (!ReadSize(in, ' ', keySize) || !ReadSize(in, '\n', secretSize)) return false;
    // Subtracting step by step keeps huge sizes from wrapping round, as their sum could. For "14
    // 6\n", 21 bytes must follow, with the newline at index 20.
    if (keySize > in.size() || secretSize > in.size() - keySize ||
        in.size() - keySize - secretSize < 1 || in[keySize + secretSize] != '\n')
      return false;
    out.insert_or_assign(std::string(in.substr(0, keySize)),
                         std::string(in.substr(keySize, secretSize)));
    in.remove_prefix(keySize + secretSize + 1);
  }
  return true;
}

// write() may take only part of the data, so this goes on with the rest; a zero return counts as
// failure, so the loop cannot spin.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

FileCredentialStore::FileCredentialStore(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<FileCredentialStore::Entries> FileCredentialStore::Load() const {
  Entries entries;
  // O_NOFOLLOW makes the open fail when the last path component is a symlink.
  const int fd = ::open(file_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // A missing file is an empty store, which lets the first Write create it.
    if (errno == ENOENT) return entries;
    Complain(file_, "cannot be opened", errno);
    return std::nullopt;
  }
  struct stat st {};
  // Checks the open descriptor, not the path, so the file examined is the file read. Mode 0640
  // leaves 040 under the mask and is refused.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
      (st.st_mode & 077) != 0) {
    ::close(fd);
    Complain(file_, "refused: it must be a regular file of this user with mode 0600");
    return std::nullopt;
  }
  std::string data;
  char buffer[4096];
  bool tooLarge = false;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first, since close() may change errno.
      const int error = errno;
      ::close(fd);
      Complain(file_, "cannot be read", error);
      return std::nullopt;
    }
    if (n == 0) break;
    data.append(buffer, static_cast<size_t>(n));
    if (data.size() > kMaxFileBytes) {
      tooLarge = true;
      break;
    }
  }
  ::close(fd);
  if (tooLarge || !Parse(data, entries)) {
    Complain(file_, "damaged; its contents are ignored");
    // Drops entries parsed before the damage, so a damaged file reads as wholly empty, not as a
    // part of itself.
    entries.clear();
  }
  return entries;
}

// An entry with key "Other" and an empty secret becomes "5 0\nOther\n".
bool FileCredentialStore::Save(const Entries& entries) const {
  std::string data(kHeader);
  for (const auto& [key, secret] : entries) {
    data += std::to_string(key.size()) + ' ' + std::to_string(secret.size()) + '\n';
    data += key;
    data += secret;
    data += '\n';
  }
  // Kept in the same folder because rename() cannot cross file systems.
  const std::filesystem::path temp = file_.string() + ".tmp";
  ::unlink(temp.c_str());  // a leftover of an interrupted write
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    Complain(temp, "cannot be created", errno);
    return false;
  }
  // The mode is set again in case the umask took bits away; it can only ever narrow it.
  const bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
  // The chain above stops at its first failure, so this is that step's errno, kept before close()
  // can change it.
  const int error = errno;
  // close() comes first so that it runs on every path; the rename is reached only once the data is
  // written and synced.
  if (::close(fd) != 0 || !ok || ::rename(temp.c_str(), file_.c_str()) != 0) {
    Complain(file_, "cannot be written", ok ? errno : error);
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself is durable only once the folder is synced.
  std::filesystem::path folder = file_.parent_path();
  // A bare file name has an empty parent path, which open() would reject.
  if (folder.empty()) folder = ".";
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new contents are already in place, so a folder that cannot be opened does not fail the
  // save.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool FileCredentialStore::Write(std::string_view key, std::string_view secret) {
  std::optional<Entries> entries = Load();
  if (!entries) return false;
  (*entries)[std::string(key)] = std::string(secret);
  return Save(*entries);
}

std::optional<std::string> FileCredentialStore::Read(std::string_view key) const {
  std::optional<Entries> entries = Load();
  if (!entries) return std::nullopt;
  const auto it = entries->find(key);
  if (it == entries->end()) return std::nullopt;
  return it->second;
}

bool FileCredentialStore::Erase(std::string_view key) {
  std::optional<Entries> entries = Load();
  if (!entries) return false;
  const auto it = entries->find(key);
  // Nothing to remove, so the file is neither created nor rewritten.
  if (it == entries->end()) return true;
  entries->erase(it);
  return Save(*entries);
}

}  // namespace engine
