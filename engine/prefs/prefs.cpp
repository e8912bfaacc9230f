#include "engine/prefs/prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

namespace fs = std::filesystem;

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

// Runs `sql` prepared afresh: a pragma such as "synchronous" takes effect when it is prepared,
// so a statement prepared once and run again would not set it again.
bool Exec(sqlite3* db, const char* sql, std::string* why = nullptr) {
  char* error = nullptr;
  const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK;
  if (!ok && why) *why = error ? error : sqlite3_errmsg(db);
  sqlite3_free(error);
  return ok;
}

void ExecOrThrow(sqlite3* db, const char* sql) {
  std::string why;
  if (!Exec(db, sql, &why)) throw PrefsError("preferences store: " + why);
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

// Creates a missing store file readable and writable by its owner only, before SQLite would
// create it with the process's default mode; SQLite gives its journals the file's permissions.
void CreateOwnerOnly(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);  // otherwise it exists, or SQLite reports why it cannot be opened
}

// A store file made by an earlier version readable by others becomes owner-only, and so do
// journals it left behind.
void KeepOwnerOnly(const fs::path& file) {
  constexpr auto kOthers = fs::perms::group_all | fs::perms::others_all;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path path = file.string() + suffix;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status) || (status.permissions() & kOthers) == fs::perms::none) continue;
    fs::permissions(path, kOthers, fs::perm_options::remove, ec);
  }
}

}  // namespace

// What a key holds; `present` false for a key never written or deleted. `dirty` while the value
// is not yet handed to the writer.
struct Prefs::Cached {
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

// One key's value on its way to the file; `present` false deletes the key.
struct Change {
  std::string key;
  bool present = false;
  int kind = kText;
  std::string text;
  int32_t number = 0;
};

// How a commit reaches the file. A durable one (Commit()) waits for a lock held by another process
// and syncs the log before it is reported done, so it outlives a power cut. A periodic one gives up
// at once when the file is locked (it is tried again at the next commit) and leaves the sync to
// the next durable commit or checkpoint (SQLite's normal sync in WAL mode), which still keeps it
// whole through a kill of the process.
struct CommitMode {
  int busyWaitMs;
  bool fullSync;
};
constexpr CommitMode kDurable{2000, true};
constexpr CommitMode kPeriodic{0, false};

// The file: the connection and its statements, used by the writer thread alone once the store is
// open.
class StoreFile {
 public:
  explicit StoreFile(sqlite3* handle) : db_(handle) {}
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;
  ~StoreFile() {
    for (auto* s : {&upsert_, &remove_, &begin_, &commit_, &rollback_}) s->reset();
    sqlite3_close_v2(db_);
  }

  void Prepare() {
    upsert_ = std::make_unique<Statement>(
        db_,
        "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
        " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    remove_ = std::make_unique<Statement>(db_, "DELETE FROM prefs WHERE key = ?1");
    begin_ = std::make_unique<Statement>(db_, "BEGIN IMMEDIATE");
    commit_ = std::make_unique<Statement>(db_, "COMMIT");
    rollback_ = std::make_unique<Statement>(db_, "ROLLBACK");
  }

  // Keeps `changes` in one transaction, later ones over earlier ones. False, with the file as it
  // was, when it refused them.
  bool Keep(const std::vector<Change>& changes, CommitMode mode) {
    sqlite3_busy_timeout(db_, mode.busyWaitMs);
    std::string why;
    bool ok = true;
    if (mode.fullSync != fullSync_) {
      ok = Exec(db_, mode.fullSync ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", &why);
      if (ok) fullSync_ = mode.fullSync;
    }
    if (ok) ok = Run(*begin_);
    for (size_t i = 0; ok && i < changes.size(); ++i) ok = Store(changes[i]);
    if (ok) ok = Run(*commit_);
    if (!ok) {
      if (why.empty()) why = sqlite3_errmsg(db_);
      if (!sqlite3_get_autocommit(db_)) Run(*rollback_);
      std::fprintf(stderr,
                   "preferences store: commit of %zu keys (\"%s\" first) failed, kept in memory: "
                   "%s\n",
                   changes.size(), Printable(changes.front().key).c_str(), why.c_str());
    }
    return ok;
  }

  // Syncs the log, and with it every commit made without a sync of its own.
  bool SyncLog() {
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK)
      return false;
    if (log == nullptr || log->pMethods == nullptr) return true;  // no log open: nothing to sync
    if (log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) == SQLITE_OK) return true;
    std::fprintf(stderr, "preferences store: the sync of the log failed\n");
    return false;
  }

 private:
  bool Run(Statement& s) {
    Use use(s);
    return s.Step() == SQLITE_DONE;
  }

  bool Store(const Change& c) {
    Statement& s = c.present ? *upsert_ : *remove_;
    Use use(s);
    s.BindBytes(1, c.key);
    if (c.present) {
      s.BindInt(2, c.kind);
      if (c.kind == kText)
        s.BindBytes(3, c.text);
      else
        s.BindInt(3, c.number);
    }
    return s.Step() == SQLITE_DONE;
  }

  sqlite3* db_;
  std::unique_ptr<Statement> upsert_, remove_, begin_, commit_, rollback_;
  bool fullSync_ = true;  // as opened
};

// What was dirty at one hand-over, on its way to the writer.
struct Round {
  std::vector<Change> changes;
  Round* next = nullptr;
};

struct Prefs::Db {
  // The game thread's side.
  std::unordered_map<std::string, Cached, KeyHash, std::equal_to<>> cache;  // the whole store
  // The keys of the dirty entries (map nodes never move), in first-write order.
  std::vector<const std::string*> dirtyKeys;
  std::optional<double> lastHandOver;
  uint64_t commits = 0;
  uint64_t durableAsked = 0;

  // The writer's side, from the moment its thread runs.
  std::unique_ptr<StoreFile> file;
  std::vector<Change> refused;  // a failed round's changes, first in the next round
  uint64_t durableAnswered = 0;

  // Between the two, without a lock, so the game's thread never waits for the writer's: the
  // rounds handed over (newest first), what is asked of the writer and what it has done.
  std::atomic<Round*> inbox{nullptr};
  std::atomic<uint64_t> durableWanted{0};  // the last Commit() asked
  std::atomic<bool> retryWanted{false};    // a periodic commit of the refused leftovers alone
  std::atomic<bool> stopping{false};
  // Bumped whenever one of the four above changes; the writer waits on it.
  std::atomic<uint32_t> asks{0};
  std::atomic<uint64_t> durableDone{0};  // the last Commit() answered, and how
  std::atomic<bool> durableOk{true};
  std::atomic<bool> busy{false};        // a round is taken and not yet kept
  std::atomic<bool> anyRefused{false};  // `refused` is not empty
  std::atomic<bool> unsynced{false};    // a commit made without a sync of its own
  std::thread writer;

  Db() = default;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  ~Db() {
    if (writer.joinable()) {
      stopping = true;
      Ask();
      writer.join();
    }
    for (Round* r = inbox.exchange(nullptr); r != nullptr;) delete std::exchange(r, r->next);
  }

  void Ask() {
    asks.fetch_add(1);
    asks.notify_one();
  }

  // The entry of `key`, made (as a key never written) when the key is new. Entries are never
  // erased and map nodes never move, so a held entry stays valid.
  std::unordered_map<std::string, Cached, KeyHash, std::equal_to<>>::value_type& Entry(
      std::string_view key) {
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(std::string(key), Cached{}).first;
    return *it;
  }

  // Marks an entry to be handed to the writer with the next commit.
  void MarkDirty(const std::string& key, Cached& c) {
    if (c.dirty) return;
    c.dirty = true;
    dirtyKeys.push_back(&key);
  }

  // The entry to overwrite, created when the key is new.
  Cached& Dirty(std::string_view key) {
    auto& [k, c] = Entry(key);
    MarkDirty(k, c);
    return c;
  }

  void Write(Cached& c, int kind, std::string_view text, int32_t number) {
    c.present = true;
    c.kind = kind;
    c.text.assign(kind == kText ? text : std::string_view());
    c.number = kind == kText ? 0 : number;
  }
  void Write(std::string_view key, int kind, std::string_view text, int32_t number) {
    Write(Dirty(key), kind, text, number);
  }

  const Cached* Find(std::string_view key) const {
    auto it = cache.find(key);
    return it == cache.end() || !it->second.present ? nullptr : &it->second;
  }

  // Hands the dirty entries, clean from now on, to the writer. True when anything is for the
  // writer to keep, refused leftovers included.
  bool HandOver() {
    if (dirtyKeys.empty()) return anyRefused;
    auto* round = new Round;
    round->changes.reserve(dirtyKeys.size());
    for (const std::string* key : dirtyKeys) {
      Cached& c = cache.find(*key)->second;
      c.dirty = false;
      round->changes.push_back(
          {*key, c.present, c.kind, c.present ? c.text : std::string(), c.number});
    }
    dirtyKeys.clear();
    round->next = inbox.load();
    while (!inbox.compare_exchange_weak(round->next, round)) {
    }
    return true;
  }

  // Nothing on its way to the file and nothing committed there unsynced. The writer marks itself
  // busy before it takes the inbox and clears the mark only once the round is kept, so reading in
  // this order sees any round either in the inbox or under way.
  bool AllSynced() const { return inbox.load() == nullptr && !busy && !anyRefused && !unsynced; }

  bool Pending() const {
    return !dirtyKeys.empty() || inbox.load() != nullptr || busy || anyRefused;
  }

  bool CommitDurably() {
    const bool anything = HandOver();
    if (!anything && AllSynced()) return true;
    const uint64_t ticket = ++durableAsked;
    durableWanted = ticket;
    Ask();
    for (uint64_t done = durableDone; done < ticket; done = durableDone) durableDone.wait(done);
    const bool ok = durableOk;
    if (ok && anything) ++commits;
    return ok;
  }

  void CommitPeriodically() {
    const bool leftoversOnly = dirtyKeys.empty();
    if (!HandOver()) return;
    if (leftoversOnly) retryWanted = true;
    ++commits;
    Ask();
  }

  // The writer thread: takes what is handed over, in rounds, each one transaction; a round that
  // answers a Commit() is synced, with everything before it.
  void WriterLoop() {
    while (true) {
      const uint32_t seen = asks;
      busy = true;
      Round* taken = inbox.exchange(nullptr);
      const uint64_t ticket = durableWanted;
      const bool durable = ticket > durableAnswered;
      const bool retry = retryWanted.exchange(false);
      if (taken == nullptr && !durable && !retry) {
        busy = false;
        if (stopping) return;
        asks.wait(seen);
        continue;
      }
      // Oldest first: the inbox holds the newest first.
      std::vector<Round*> rounds;
      for (Round* r = taken; r != nullptr; r = r->next) rounds.push_back(r);
      std::vector<Change> work = std::move(refused);
      refused.clear();
      for (auto it = rounds.rbegin(); it != rounds.rend(); ++it) {
        work.insert(work.end(), std::make_move_iterator((*it)->changes.begin()),
                    std::make_move_iterator((*it)->changes.end()));
        delete *it;
      }

      bool ok = true;
      if (!work.empty())
        ok = file->Keep(work, durable ? kDurable : kPeriodic);
      else if (durable && unsynced)
        ok = file->SyncLog();
      if (ok && (durable || !work.empty())) unsynced = !durable;
      if (!ok) refused = std::move(work);  // first in the next round, before what came since
      anyRefused = !refused.empty();
      busy = false;
      if (durable) {
        durableAnswered = ticket;
        durableOk = ok;
        durableDone = ticket;
        durableDone.notify_all();
      }
    }
  }
};

std::unique_ptr<Prefs> Prefs::Open(const std::filesystem::path& file) {
  const bool onDisk = file != ":memory:";
  if (onDisk) CreateOwnerOnly(file);
  sqlite3* handle = nullptr;
  const int rc =
      sqlite3_open_v2(file.c_str(), &handle,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  auto store = std::make_unique<StoreFile>(handle);  // closes the handle even when the open failed
  if (rc != SQLITE_OK)
    throw PrefsError("preferences store " + file.string() + ": " + sqlite3_errmsg(handle));
  sqlite3_extended_result_codes(handle, 1);
  sqlite3_busy_timeout(handle, kDurable.busyWaitMs);
  const std::string mode = PragmaText(handle, "PRAGMA journal_mode=WAL");
  if (mode != "wal" && mode != "memory")
    throw PrefsError("preferences store " + file.string() + ": journal mode " + mode);
  ExecOrThrow(handle, "PRAGMA synchronous=FULL");
  ExecOrThrow(handle,
              "CREATE TABLE IF NOT EXISTS prefs ("
              " key BLOB PRIMARY KEY NOT NULL,"
              " kind INTEGER NOT NULL CHECK (kind IN (0, 1)),"
              " value NOT NULL"
              ") WITHOUT ROWID");
  if (onDisk) KeepOwnerOnly(file);

  auto db = std::make_unique<Db>();
  {
    Statement all(handle, "SELECT key, kind, value FROM prefs");
    Use use(all);
    int step;
    while ((step = all.Step()) == SQLITE_ROW) {
      Cached c;
      c.present = true;
      c.kind = all.ColumnInt(1) == kInteger ? kInteger : kText;
      if (c.kind == kText)
        c.text = all.ColumnBytes(2);
      else
        c.number = AsInt32(all, 2);
      db->cache.insert_or_assign(all.ColumnBytes(0), std::move(c));
    }
    if (step != SQLITE_DONE)
      throw PrefsError("preferences store " + file.string() + ": " + sqlite3_errmsg(handle));
  }
  store->Prepare();
  db->file = std::move(store);
  Db* raw = db.get();
  db->writer = std::thread([raw] { raw->WriterLoop(); });
  return std::unique_ptr<Prefs>(new Prefs(std::move(db)));
}

std::unique_ptr<Prefs> Prefs::InMemory() { return Open(":memory:"); }

Prefs::Prefs(std::unique_ptr<Db> db) : db_(std::move(db)) {}
Prefs::~Prefs() { db_->CommitDurably(); }

std::string Prefs::GetString(std::string_view key) const {
  const Cached* c = db_->Find(key);
  return c && c->kind == kText ? c->text : std::string();
}

int32_t Prefs::GetInt(std::string_view key) const {
  const Cached* c = db_->Find(key);
  return c && c->kind == kInteger ? c->number : 0;
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
  db_->Write(key, kText, value, 0);
  return true;
}

bool Prefs::SetInt(std::string_view key, int32_t value) {
  db_->Write(key, kInteger, {}, value);
  return true;
}

bool Prefs::HasKey(std::string_view key) const { return db_->Find(key) != nullptr; }

Prefs::IntKey Prefs::HoldInt(std::string_view key) {
  auto& [k, c] = db_->Entry(key);
  return IntKey(db_.get(), &k, &c);
}

int32_t Prefs::IntKey::Get() const {
  return entry_ != nullptr && entry_->present && entry_->kind == kInteger ? entry_->number : 0;
}

void Prefs::IntKey::Set(int32_t value) {
  if (db_ == nullptr) return;
  db_->MarkDirty(*key_, *entry_);
  db_->Write(*entry_, kInteger, {}, value);
}

bool Prefs::DeleteKey(std::string_view key) {
  Cached& c = db_->Dirty(key);
  c.present = false;
  c.text.clear();
  c.number = 0;
  return true;
}

bool Prefs::Commit() { return db_->CommitDurably(); }

void Prefs::CommitIfDue(double realtime) {
  Db& db = *db_;
  if (!db.lastHandOver) db.lastHandOver = realtime;
  if (realtime - *db.lastHandOver < kCommitInterval) return;
  if (db.dirtyKeys.empty() && !db.anyRefused) return;  // a refused round is tried again too
  db.lastHandOver = realtime;
  db.CommitPeriodically();
}

bool Prefs::HasPendingWrites() const { return db_->Pending(); }

uint64_t Prefs::CommitCount() const { return db_->commits; }

std::vector<PrefEntry> Prefs::Entries() const {
  std::map<std::string_view, const Cached*> byKey;
  for (const auto& [key, c] : db_->cache)
    if (c.present) byKey.emplace(key, &c);
  std::vector<PrefEntry> out;
  out.reserve(byKey.size());
  for (const auto& [key, c] : byKey)
    out.push_back({std::string(key), c->kind == kInteger ? PrefKind::Integer : PrefKind::Text,
                   c->text, c->number});
  return out;
}

std::vector<std::string> Prefs::Keys() const {
  std::vector<std::string> out;
  for (PrefEntry& e : Entries()) out.push_back(std::move(e.key));
  return out;
}

}  // namespace engine
