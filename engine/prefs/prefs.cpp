#include "engine/prefs/prefs.h"

#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

enum StoredKind : int { kText = 0, kInteger = 1 };

// A prepared statement reset after each use so it can be run again.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK)
      throw PrefsError(std::string("preferences store: ") + sqlite3_errmsg(db));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt_); }

  // Binds blobs so every byte of a key or value is kept as given.
  void BindBytes(int index, std::string_view bytes) {
    sqlite3_bind_blob64(stmt_, index, bytes.empty() ? "" : bytes.data(), bytes.size(),
                        SQLITE_TRANSIENT);
  }
  void BindInt(int index, int64_t v) { sqlite3_bind_int64(stmt_, index, v); }
  int Step() { return sqlite3_step(stmt_); }
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  int ColumnType(int i) { return sqlite3_column_type(stmt_, i); }
  int64_t ColumnInt(int i) { return sqlite3_column_int64(stmt_, i); }
  std::string ColumnBytes(int i) {
    const void* p = sqlite3_column_blob(stmt_, i);
    const int n = sqlite3_column_bytes(stmt_, i);
    return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Resets the statement however the scope is left.
struct Use {
  explicit Use(Statement& s) : s(s) {}
  ~Use() { s.Reset(); }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
  Statement& s;
};

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    throw PrefsError("preferences store: " + message);
  }
}

std::string PragmaText(sqlite3* db, const char* sql) {
  Statement s(db, sql);
  Use use(s);
  if (s.Step() != SQLITE_ROW)
    throw PrefsError(std::string("preferences store: ") + sqlite3_errmsg(db));
  return s.ColumnBytes(0);
}

// Only SetInt writes integers; anything else found in the file reads as a key never written.
int32_t AsInt32(Statement& s, int column) {
  if (s.ColumnType(column) != SQLITE_INTEGER) return 0;
  const int64_t v = s.ColumnInt(column);
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return 0;
  return static_cast<int32_t>(v);
}

std::string Printable(std::string_view key) {
  std::string out;
  for (unsigned char c : key) out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
  return out;
}

}  // namespace

// What a key holds, as last read or written; `present` false for a key never written or deleted.
// `dirty` while the value differs from the file's, until the next commit.
struct Cached {
  bool present = false;
  bool dirty = false;
  int kind = kText;
  std::string text;
  int32_t number = 0;
};

struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// How a commit reaches the file. An explicit one (the outbox, a scene load, the exit) waits for a
// lock held by another process and syncs the file before it returns, so it outlives a power cut.
// The periodic one runs on the frame: it gives up at once when the file is locked (tried again a
// second later) and leaves the sync to the system (SQLite's normal sync in WAL mode), which still
// keeps it whole through a kill of the process; the next explicit commit syncs it along.
struct CommitMode {
  int busyWaitMs;
  bool fullSync;
};
constexpr CommitMode kDurable{2000, true};
constexpr CommitMode kPeriodic{0, false};

struct Prefs::Db {
  sqlite3* db = nullptr;
  std::unique_ptr<Statement> select, upsert, remove, all, begin, commit, rollback, syncFull,
      syncNormal;
  bool fullSync = true;
  // Reads are answered from memory after the first: game code reads some keys every frame, and
  // this process is the store's only writer while it runs. Writes land here first.
  std::unordered_map<std::string, Cached, KeyHash, std::equal_to<>> cache;
  // The keys of the dirty entries (map nodes never move), in first-write order.
  std::vector<const std::string*> dirtyKeys;
  uint64_t commits = 0;
  std::optional<double> lastCommitTime;

  explicit Db(sqlite3* handle) : db(handle) {}
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  ~Db() {
    for (auto* s :
         {&select, &upsert, &remove, &all, &begin, &commit, &rollback, &syncFull, &syncNormal})
      s->reset();
    sqlite3_close_v2(db);
  }

  // The entry to overwrite, created without reading the file.
  Cached& Dirty(std::string_view key) {
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(std::string(key), Cached{}).first;
    if (!it->second.dirty) {
      it->second.dirty = true;
      dirtyKeys.push_back(&it->first);
    }
    return it->second;
  }

  void Write(std::string_view key, int kind, std::string_view text, int32_t number) {
    Cached& c = Dirty(key);
    c.present = true;
    c.kind = kind;
    c.text.assign(kind == kText ? text : std::string_view());
    c.number = kind == kText ? 0 : number;
  }

  const Cached& Read(std::string_view key) {
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    Cached c;
    {
      Use use(*select);
      select->BindBytes(1, key);
      if (select->Step() == SQLITE_ROW) {
        c.present = true;
        c.kind = select->ColumnInt(0) == kInteger ? kInteger : kText;
        if (c.kind == kText)
          c.text = select->ColumnBytes(1);
        else
          c.number = AsInt32(*select, 1);
      }
    }
    return cache.emplace(std::string(key), std::move(c)).first->second;
  }

  bool Run(Statement& s) {
    Use use(s);
    return s.Step() == SQLITE_DONE;
  }

  bool Store(const std::string& key, const Cached& c) {
    Statement& s = c.present ? *upsert : *remove;
    Use use(s);
    s.BindBytes(1, key);
    if (c.present) {
      s.BindInt(2, c.kind);
      if (c.kind == kText)
        s.BindBytes(3, c.text);
      else
        s.BindInt(3, c.number);
    }
    return s.Step() == SQLITE_DONE;
  }

  bool Commit(CommitMode mode) {
    if (dirtyKeys.empty()) return true;
    sqlite3_busy_timeout(db, mode.busyWaitMs);
    if (mode.fullSync != fullSync) {
      Run(mode.fullSync ? *syncFull : *syncNormal);
      fullSync = mode.fullSync;
    }
    bool ok = Run(*begin);
    if (ok) {
      for (const std::string* key : dirtyKeys) {
        if (!(ok = Store(*key, cache.find(*key)->second))) break;
      }
    }
    if (ok) ok = Run(*commit);
    sqlite3_busy_timeout(db, kDurable.busyWaitMs);
    if (!ok) {
      const std::string why = sqlite3_errmsg(db);
      if (!sqlite3_get_autocommit(db)) Run(*rollback);
      std::fprintf(stderr,
                   "preferences store: commit of %zu keys (\"%s\" first) failed, kept in memory: "
                   "%s\n",
                   dirtyKeys.size(), Printable(*dirtyKeys.front()).c_str(), why.c_str());
      return false;
    }
    for (const std::string* key : dirtyKeys) cache.find(*key)->second.dirty = false;
    dirtyKeys.clear();
    ++commits;
    return true;
  }
};

std::unique_ptr<Prefs> Prefs::Open(const std::filesystem::path& file) {
  sqlite3* handle = nullptr;
  const int rc =
      sqlite3_open_v2(file.c_str(), &handle,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  auto db = std::make_unique<Db>(handle);  // closes the handle even when the open failed
  if (rc != SQLITE_OK)
    throw PrefsError("preferences store " + file.string() + ": " + sqlite3_errmsg(handle));
  sqlite3_extended_result_codes(handle, 1);
  sqlite3_busy_timeout(handle, 2000);
  // WAL with a full sync: each commit is on disk before Commit() returns.
  const std::string mode = PragmaText(handle, "PRAGMA journal_mode=WAL");
  if (mode != "wal" && mode != "memory")
    throw PrefsError("preferences store " + file.string() + ": journal mode " + mode);
  Exec(handle, "PRAGMA synchronous=FULL");
  Exec(handle,
       "CREATE TABLE IF NOT EXISTS prefs ("
       " key BLOB PRIMARY KEY NOT NULL,"
       " kind INTEGER NOT NULL CHECK (kind IN (0, 1)),"
       " value NOT NULL"
       ") WITHOUT ROWID");
  db->select = std::make_unique<Statement>(handle, "SELECT kind, value FROM prefs WHERE key = ?1");
  db->upsert = std::make_unique<Statement>(
      handle,
      "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
      " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  db->remove = std::make_unique<Statement>(handle, "DELETE FROM prefs WHERE key = ?1");
  db->all = std::make_unique<Statement>(handle, "SELECT key, kind, value FROM prefs ORDER BY key");
  db->begin = std::make_unique<Statement>(handle, "BEGIN IMMEDIATE");
  db->commit = std::make_unique<Statement>(handle, "COMMIT");
  db->rollback = std::make_unique<Statement>(handle, "ROLLBACK");
  db->syncFull = std::make_unique<Statement>(handle, "PRAGMA synchronous=FULL");
  db->syncNormal = std::make_unique<Statement>(handle, "PRAGMA synchronous=NORMAL");
  return std::unique_ptr<Prefs>(new Prefs(std::move(db)));
}

std::unique_ptr<Prefs> Prefs::InMemory() { return Open(":memory:"); }

Prefs::Prefs(std::unique_ptr<Db> db) : db_(std::move(db)) {}
Prefs::~Prefs() { db_->Commit(kDurable); }

std::string Prefs::GetString(std::string_view key) const {
  const Cached& c = db_->Read(key);
  return c.present && c.kind == kText ? c.text : std::string();
}

int32_t Prefs::GetInt(std::string_view key) const {
  const Cached& c = db_->Read(key);
  return c.present && c.kind == kInteger ? c.number : 0;
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
  db_->Write(key, kText, value, 0);
  return true;
}

bool Prefs::SetInt(std::string_view key, int32_t value) {
  db_->Write(key, kInteger, {}, value);
  return true;
}

bool Prefs::HasKey(std::string_view key) const { return db_->Read(key).present; }

bool Prefs::DeleteKey(std::string_view key) {
  Cached& c = db_->Dirty(key);
  c.present = false;
  c.text.clear();
  c.number = 0;
  return true;
}

bool Prefs::Commit() { return db_->Commit(kDurable); }

void Prefs::CommitIfDue(double realtime) {
  if (!db_->lastCommitTime) db_->lastCommitTime = realtime;
  if (db_->dirtyKeys.empty() || realtime - *db_->lastCommitTime < kCommitInterval) return;
  db_->lastCommitTime = realtime;
  db_->Commit(kPeriodic);
}

bool Prefs::HasPendingWrites() const { return !db_->dirtyKeys.empty(); }

uint64_t Prefs::CommitCount() const { return db_->commits; }

std::vector<PrefEntry> Prefs::Entries() const {
  std::map<std::string, PrefEntry, std::less<>> byKey;
  {
    Statement& s = *db_->all;
    Use use(s);
    while (s.Step() == SQLITE_ROW) {
      PrefEntry e;
      e.key = s.ColumnBytes(0);
      if (s.ColumnInt(1) == kInteger) {
        e.kind = PrefKind::Integer;
        e.number = AsInt32(s, 2);
      } else {
        e.text = s.ColumnBytes(2);
      }
      std::string key = e.key;
      byKey.insert_or_assign(std::move(key), std::move(e));
    }
  }
  // Writes still waiting for a commit replace what the file holds.
  for (const std::string* key : db_->dirtyKeys) {
    const Cached& c = db_->cache.find(*key)->second;
    if (!c.present) {
      byKey.erase(*key);
      continue;
    }
    PrefEntry e{*key, c.kind == kInteger ? PrefKind::Integer : PrefKind::Text, c.text, c.number};
    byKey.insert_or_assign(*key, std::move(e));
  }
  std::vector<PrefEntry> out;
  out.reserve(byKey.size());
  for (auto& [key, e] : byKey) out.push_back(std::move(e));
  return out;
}

std::vector<std::string> Prefs::Keys() const {
  std::vector<std::string> out;
  for (PrefEntry& e : Entries()) out.push_back(std::move(e.key));
  return out;
}

}  // namespace engine
