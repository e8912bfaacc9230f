// The key-value preferences store: named text and 32-bit integer values kept on the device.
//
// Each key holds one value with its kind, the kind of the last write. Reading a key as the other
// kind gives the same as a key never written: GetString of an integer key is "", GetInt of a text
// key is 0. Keys are case-sensitive; keys and text values may hold any bytes.
//
// The whole store is read into memory when it opens: reads never touch the file, so a key read
// every frame costs a hash lookup, and a write takes effect in memory at once. Writes reach the
// file (SQLite, write-ahead log, owner-only) together, in one transaction, through a writer
// thread of the store's own:
// - Commit() hands every waiting write over and returns once they are synced to the disk, with
//   everything handed over before: a power cut then keeps them. The engine commits so at every
//   scene load, the shell at exit, closing the store, and what must survive at once (the profile
//   outbox) calls it itself.
// - CommitIfDue, from the frame loop, hands the waiting writes over at most once a second of real
//   time and returns at once: the writer commits them without a sync of their own (the next
//   Commit() or checkpoint syncs them along), so the frame never waits for the disk, and the
//   checkpoints of the log run on the writer thread too.
// A process killed at any moment loses at most the writes not yet committed; a power cut at most
// those not yet synced; either way each key then reads its old or its new value, never anything
// else. A commit that fails rolls back whole, says so on stderr (the keys only, never the values)
// and is tried again at the next one. Another process writing the same file meanwhile is not
// seen. One thread uses the store.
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
  struct Db;
  struct Cached;

 public:
  // Opens (creating if needed, owner-only) the store file and reads it whole; its folder must
  // exist. Throws PrefsError when the file cannot be opened or is not a store (it is then left
  // untouched).
  static std::unique_ptr<Prefs> Open(const std::filesystem::path& file);
  // A store that lives in memory only, for tests.
  static std::unique_ptr<Prefs> InMemory();

  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;
  // Commits what is waiting, as Commit() does, and stops the writer.
  ~Prefs();

  std::string GetString(std::string_view key) const;
  int32_t GetInt(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  // Writes and deletes wait in memory for the next commit; they return true (a memory write does
  // not fail), kept so callers need not know when the disk is reached.
  bool SetString(std::string_view key, std::string_view value);
  bool SetInt(std::string_view key, int32_t value);
  bool DeleteKey(std::string_view key);

  // One integer key held for a value written on a hot path (every hit of a battle): it reads and
  // writes as GetInt and SetInt of its key do, without finding the key again. Valid as long as
  // its store; an empty one (made by default) reads 0 and keeps nothing.
  class IntKey {
   public:
    IntKey() = default;
    int32_t Get() const;
    void Set(int32_t value);
    explicit operator bool() const { return db_ != nullptr; }

   private:
    friend class Prefs;
    IntKey(Db* db, const std::string* key, Cached* entry) : db_(db), key_(key), entry_(entry) {}
    Db* db_ = nullptr;
    const std::string* key_ = nullptr;  // the store's own copy, which never moves
    Cached* entry_ = nullptr;
  };
  IntKey HoldInt(std::string_view key);

  // Keeps every waiting write on the file in one transaction, synced to the disk together with
  // every earlier one, before it returns. True when nothing is left waiting (also when nothing
  // was); false when the file refused it, the writes then still waiting.
  bool Commit();
  // Hands the waiting writes to the writer when the last hand-over (or the first call) is at
  // least kCommitInterval seconds of `realtime` ago; never waits for the disk. Cheap when nothing
  // is due: called every frame.
  static constexpr double kCommitInterval = 1.0;
  void CommitIfDue(double realtime);
  // Writes not yet committed to the file (waiting in memory or on their way).
  bool HasPendingWrites() const;
  // Commits so far, for tests and benchmarks: each Commit() that kept something once it is on the
  // disk, each periodic one as CommitIfDue hands it over.
  uint64_t CommitCount() const;

  // Every key in byte order, waiting writes included; Entries() with their values, for dumps.
  std::vector<std::string> Keys() const;
  std::vector<PrefEntry> Entries() const;

 private:
  explicit Prefs(std::unique_ptr<Db> db);
  std::unique_ptr<Db> db_;
};

}  // namespace engine
