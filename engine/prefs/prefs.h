// The key-value preferences store: named text and 32-bit integer values kept on the device.
//
// Each key holds one value with its kind, the kind of the last write. Reading a key as the other
// kind gives the same as a key never written: GetString of an integer key is "", GetInt of a text
// key is 0. Keys are case-sensitive; keys and text values may hold any bytes.
//
// Every write is committed to an SQLite file before the call returns (write-ahead log, full
// sync), so it survives the process being killed right after. A failed write returns false,
// leaves the stored value as it was and says so on stderr (the key only, never the value).
// Reads are served from memory once a key has been read or written, so a key read every frame
// costs a hash lookup; another process writing the same file meanwhile is not seen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PrefsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class PrefKind { Text, Integer };

struct PrefEntry {
  std::string key;
  PrefKind kind = PrefKind::Text;
  std::string text;    // for a text key
  int32_t number = 0;  // for an integer key
};

class Prefs {
 public:
  // Opens (creating if needed) the store file; its folder must exist. Throws PrefsError when the
  // file cannot be opened or is not a store (it is then left untouched).
  static std::unique_ptr<Prefs> Open(const std::filesystem::path& file);
  // A store that lives in memory only, for tests.
  static std::unique_ptr<Prefs> InMemory();

  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;
  ~Prefs();

  std::string GetString(std::string_view key) const;
  bool SetString(std::string_view key, std::string_view value);
  int32_t GetInt(std::string_view key) const;
  bool SetInt(std::string_view key, int32_t value);
  bool HasKey(std::string_view key) const;
  bool DeleteKey(std::string_view key);

  // Every key in byte order; Entries() with their values, for dumps.
  std::vector<std::string> Keys() const;
  std::vector<PrefEntry> Entries() const;

 private:
  struct Db;
  explicit Prefs(std::unique_ptr<Db> db);
  std::unique_ptr<Db> db_;
};

}  // namespace engine
