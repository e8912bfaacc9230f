// The key-value preferences store: named text and 32-bit integer values kept on the device.
//
// Each key holds one value with its kind, the kind of the last write. Reading a key as the other
// kind gives the same as a key never written: GetString of an integer key is "", GetInt of a text
// key is 0. Keys are case-sensitive; keys and text values may hold any bytes.
//
// A write takes effect in memory at once; writes are kept on an SQLite file (write-ahead log)
// together, in one transaction, by Commit(), synced to the disk before it returns. The engine
// commits at every scene load and, while writes are waiting, at most once a second of real time
// (CommitIfDue from the frame loop, which leaves the sync to the system so the frame never waits
// for the disk); the shell commits at exit and closing the store commits what is left. So a key
// written on every hit costs a memory write, and a process killed at any moment loses at most the
// writes since the last commit: each key then reads its old or its new value, never anything else.
// What must survive at once (the profile outbox) calls Commit() itself. A commit that fails rolls
// back whole, says so on stderr (the keys only, never the values) and is tried again at the next
// one. Reads are served from memory once a key has been read or written, so a key read every frame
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
  int32_t GetInt(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  // Writes and deletes wait in memory for the next commit; they return true (a memory write does
  // not fail), kept so callers need not know when the disk is reached.
  bool SetString(std::string_view key, std::string_view value);
  bool SetInt(std::string_view key, int32_t value);
  bool DeleteKey(std::string_view key);

  // Keeps every waiting write on the file in one transaction. True when nothing is left waiting
  // (also when nothing was); false when the file refused it, the writes then still waiting.
  bool Commit();
  // Commits when writes are waiting and the last commit (or the first call) is at least
  // kCommitInterval seconds of `realtime` ago. Cheap when nothing is due: called every frame.
  static constexpr double kCommitInterval = 1.0;
  void CommitIfDue(double realtime);
  // Writes waiting for a commit.
  bool HasPendingWrites() const;
  // Transactions committed to the file so far (each one disk sync), for tests and benchmarks.
  uint64_t CommitCount() const;

  // Every key in byte order, waiting writes included; Entries() with their values, for dumps.
  std::vector<std::string> Keys() const;
  std::vector<PrefEntry> Entries() const;

 private:
  struct Db;
  explicit Prefs(std::unique_ptr<Db> db);
  std::unique_ptr<Db> db_;
};

}  // namespace engine
