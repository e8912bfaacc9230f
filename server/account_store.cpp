/*
 * Keeps the accounts, sessions and raid of the game in one SQLite database used by many threads.
 * Reads lease a connection from a pool and query it directly. Once the schema is set up, writes go
 * as functions to Commit, which runs the changes of concurrent writers in one transaction: the
 * first writer to come leads, the others sleep until their change is done, and the lead then
 * passes to a writer still queued. As one batch runs at a time, a change can read, decide and
 * update with no other writer of this store in between.
 */
#include "server/account_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "server/player_name.h"
#include "server/raid_rules.h"

namespace skirmish::server {
namespace {

constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

// The database's user_version once its name keys are look-alike keys (before: case-folded names).
constexpr long long kLookAlikeKeys = 1;

// The raid reward of the raid an account last fought in (`raid_reward`).
constexpr long long kNoRaidReward = 0;
// RecordRaidFight moves 0 to 1 and ClaimRaidReward moves 1 to 2. The numbers are stored in
// `raid_reward`, so changing them would change the meaning of existing rows.
constexpr long long kRaidRewardWaits = 1;
constexpr long long kRaidRewardClaimed = 2;

// Each definition begins with its comma, so the result can follow any first column. Names cannot
// be bound as values, so `column` has to be a valid SQL column name.
std::string ProfileColumns() {
  std::string columns;
  for (const ProfileField& field : ProfileFields()) {
    columns += ", ";
    columns += field.column;
    columns += " TEXT NOT NULL DEFAULT ''";
  }
  return columns;
}

}  // namespace

// One database handle with the statements prepared on it. It does no locking; a Lease gives it to
// one holder at a time.
class AccountStore::Connection {
 public:
  Connection(const std::string& path, Durability durability) {
    // NOMUTEX turns off SQLite's own lock on the handle, so two threads must never use one
    // connection at once.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      // SQLite usually hands out a handle even when opening fails. The message belongs to that
      // handle, so it is copied before the close.
      const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw std::runtime_error("cannot open database " + path + ": " + why);
    }
    // A statement that finds the database locked retries for up to 5000 ms before it fails as
    // busy.
    sqlite3_busy_timeout(db_, 5000);
    // Per connection. NORMAL: WAL commits need no sync of their own (a checkpoint syncs), which
    // keeps every commit durable against a crash of the server, if not of the machine. FULL: each
    // commit syncs the WAL, which the group commit shares among the writers of one batch.
    Exec(durability == Durability::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
  }
  ~Connection() {
    // Statements go first, because sqlite3_close refuses to close a handle that still has some.
    for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      // The text is SQLite's memory: it is copied first, then freed, and only then thrown.
      std::string why = error ? error : "unknown error";
      sqlite3_free(error);
      throw std::runtime_error("database: " + why);
    }
  }

  // Returns the one statement kept for this exact text, preparing it on first use. Two Query
  // objects with the same text must therefore not be alive at once on a connection, or they would
  // share bindings and rows. Entries stay until the connection closes.
  sqlite3_stmt* Prepared(const std::string& sql) {
    if (auto it = cache_.find(sql); it != cache_.end()) return it->second;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
        SQLITE_OK) {
      throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db_));
    }
    cache_.emplace(sql, stmt);
    return stmt;
  }

  // Runs a statement without values or rows (transaction control), prepared once.
  void Run(const std::string& sql) {
    sqlite3_stmt* stmt = Prepared(sql);
    const int rc = sqlite3_step(stmt);
    // Reset before the result is checked, so the cached statement can be run again after a failure
    // too.
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) throw std::runtime_error(std::string("database: ") + Error());
  }

  sqlite3* Raw() const { return db_; }
  int Changes() const { return sqlite3_changes(db_); }
  const char* Error() const { return sqlite3_errmsg(db_); }

 private:
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> cache_;
};

namespace {

// One run of a cached prepared statement; values are always bound, never spliced into the text.
class Query {
 public:
  Query(AccountStore::Connection& db, const std::string& sql) : db_(db), stmt_(db.Prepared(sql)) {}
  ~Query() {
    // The reset ends the read and lets go of its lock; clearing the bindings keeps the next user
    // of the cached statement from inheriting these values.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  Query& Bind(int index, std::string_view text) {
    // TRANSIENT makes SQLite copy the text. Callers bind temporaries such as the result of
    // LookAlikeKey, which are gone before Step runs.
    Check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT));
    return *this;
  }
  Query& Bind(int index, long long value) {
    Check(sqlite3_bind_int64(stmt_, index, value));
    return *this;
  }
  Query& BindNull(int index) {
    Check(sqlite3_bind_null(stmt_, index));
    return *this;
  }

  // True while a row is ready; false once the statement is done.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("database: ") + db_.Error());
  }

  std::string Text(int column) const {
    // The text is fetched before its length, since the fetch may convert the value and so change
    // the byte count. NULL reads as an empty string; IsNull tells the two apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
  }
  long long Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) throw std::runtime_error(std::string("database: ") + db_.Error());
  }

  AccountStore::Connection& db_;
  sqlite3_stmt* stmt_;
};

// BEGIN IMMEDIATE ... COMMIT, rolled back when left by an exception.
class Transaction {
 public:
  // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
  // halfway through, when a read would have to be turned into a write.
  explicit Transaction(AccountStore::Connection& db) : db_(db) { db_.Run("BEGIN IMMEDIATE"); }
  ~Transaction() {
    if (!done_) {
      // The destructor may run while another exception is on its way, and a second one leaving it
      // would end the process.
      try {
        db_.Exec("ROLLBACK");
      } catch (const std::exception&) {
        // The connection is unusable either way; the next statement reports it.
      }
    }
  }
  void Commit() {
    db_.Run("COMMIT");
    // Set only after COMMIT has succeeded; if it throws, the destructor still rolls back.
    done_ = true;
  }

 private:
  AccountStore::Connection& db_;
  bool done_ = false;
};

}  // namespace

// Lends a pooled connection for a scope and puts it back at the end. A Query on it must be gone
// before the lease is, which declaring the lease first ensures.
class AccountStore::Lease {
 public:
  Lease(AccountStore& store, std::unique_ptr<Connection> db) : store_(store), db_(std::move(db)) {}
  ~Lease() {
    // A lease that was moved from holds nothing and must not put an empty pointer into the pool.
    if (!db_) return;
    std::lock_guard lock(store_.poolMutex_);
    store_.idle_.push_back(std::move(db_));
    store_.poolFree_.notify_one();
  }
  Lease(Lease&& other) noexcept : store_(other.store_), db_(std::move(other.db_)) {}
  Connection& operator*() { return *db_; }
  Connection* operator->() { return db_.get(); }

 private:
  AccountStore& store_;
  std::unique_ptr<Connection> db_;
};

AccountStore::AccountStore(const std::string& path, Durability durability)
    : path_(path.empty() ? ":memory:" : path),
      inMemory_(path_ == ":memory:"),
      durability_(durability) {
  if (!inMemory_) {
    // Created here, owner-only, before SQLite would create it with the process's default mode.
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // O_EXCL makes the open succeed only for a new file. EEXIST means the database is already
    // there, and its permissions are left as they are.
    if (fd >= 0) {
      ::close(fd);
    } else if (errno != EEXIST) {
      throw std::runtime_error("cannot create database " + path_ + ": " + std::strerror(errno));
    }
  }
  {
    // The block gives this first connection back to the pool. For an in-memory database it is the
    // only one, and the schema lives inside it.
    auto db = Acquire();
    // The WAL mode is recorded in the database file, so connections opened later use it too. It
    // lets readers go on while a batch is being committed.
    if (!inMemory_) db->Exec("PRAGMA journal_mode=WAL");
    CreateSchema(*db);
  }
}

// A WAL hook takes the place of SQLite's automatic checkpoint, so the flag set here is what gets
// the WAL copied back. Lead picks it up after the batch.
int AccountStore::OnWalCommit(void* store, sqlite3*, const char*, int pages) {
  // Runs inside a commit, on the thread of the writer that leads it.
  if (pages >= kCheckpointPages) static_cast<AccountStore*>(store)->checkpointDue_ = true;
  // Any other value would be reported as an error of a commit that has already happened.
  return SQLITE_OK;
}

void AccountStore::CreateSchema(Connection& db) {
  // An existing table is left untouched by IF NOT EXISTS; columns it lacks have to be added
  // further down.
  db.Exec(
      "CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY NOT NULL, password_hash TEXT" +
      ProfileColumns() +
      ", raid_damage INTEGER NOT NULL DEFAULT 0, raid_reward INTEGER NOT NULL DEFAULT 0, "
      "name_key TEXT, raid_week INTEGER, raid_fight_at INTEGER)");
  // Crowns are stored as text, so the index is on the cast value, the same expression Ranking
  // sorts by.
  db.Exec("CREATE INDEX IF NOT EXISTS accounts_by_crowns ON accounts (CAST(crowns AS INTEGER))");
  // The check on `id` allows a single row: there is one raid at a time.
  db.Exec(
      "CREATE TABLE IF NOT EXISTS raid (id INTEGER PRIMARY KEY CHECK (id = 1), boss TEXT NOT NULL, "
      "life INTEGER NOT NULL, week_start INTEGER NOT NULL)");
  db.Exec(
      "CREATE TABLE IF NOT EXISTS sessions (digest TEXT PRIMARY KEY NOT NULL, player TEXT NOT "
      "NULL, last_used INTEGER NOT NULL, raid_damage INTEGER)");
  db.Exec("CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions (player, last_used)");
  db.Exec("CREATE INDEX IF NOT EXISTS sessions_by_use ON sessions (last_used)");

  // A database from before names were unique by their look-alike key (or regardless of case):
  // key its names once. Should two of them look alike, the older keeps the key and the other its
  // own spelling.
  bool hasKey = false;
  {
    Query columns(db, "SELECT 1 FROM pragma_table_info('accounts') WHERE name = 'name_key'");
    // The braces end the query before the table is altered.
    hasKey = columns.Step();
  }
  // The raid of an account's raid damage and reward and the time of its last raid fight, added
  // to a database from before the raid was counted per raid.
  bool hasRaidWeek = false;
  {
    Query columns(db, "SELECT 1 FROM pragma_table_info('accounts') WHERE name = 'raid_week'");
    hasRaidWeek = columns.Step();
  }
  // A new database reports version 0 as well, but has no names to key.
  long long keyVersion = 0;
  {
    Query version(db, "PRAGMA user_version");
    if (version.Step()) keyVersion = version.Int(0);
  }
  // All steps of the upgrade, the version number included, take effect together. If it is
  // interrupted, the next start finds the old version and does it again.
  Transaction transaction(db);
  if (!hasKey) db.Exec("ALTER TABLE accounts ADD COLUMN name_key TEXT");
  if (keyVersion < kLookAlikeKeys) db.Exec("UPDATE accounts SET name_key = NULL");
  if (!hasRaidWeek) {
    db.Exec("ALTER TABLE accounts ADD COLUMN raid_week INTEGER");
    db.Exec("ALTER TABLE accounts ADD COLUMN raid_fight_at INTEGER");
  }
  // The names are read out first, so no select is open on the table while its rows are updated.
  std::vector<std::string> unfolded;
  {
    Query select(db, "SELECT name FROM accounts WHERE name_key IS NULL ORDER BY rowid");
    while (select.Step()) unfolded.push_back(select.Text(0));
  }
  std::unordered_set<std::string> taken;
  {
    Query select(db, "SELECT name_key FROM accounts WHERE name_key IS NOT NULL");
    while (select.Step()) taken.insert(select.Text(0));
  }
  for (const std::string& name : unfolded) {
    std::string key = LookAlikeKey(name);
    // If names A and B share the key k, A comes first and gets k, while B gets B. Should some row
    // already hold B as its key, the next line leaves this one NULL.
    if (taken.count(key) != 0) key = name;
    if (!taken.insert(key).second) continue;  // left without a key: NULLs never collide
    Query update(db, "UPDATE accounts SET name_key = ?2 WHERE name = ?1");
    update.Bind(1, name).Bind(2, key).Step();
  }
  // Created after the keys are given out, since it would fail on duplicates. CreateAccount relies
  // on it to refuse look-alike names.
  db.Exec("CREATE UNIQUE INDEX IF NOT EXISTS accounts_by_key ON accounts (name_key)");
  db.Exec("PRAGMA user_version = " + std::to_string(kLookAlikeKeys));
  transaction.Commit();
}

// Defined here, where Connection is a complete type, as destroying the pool needs its destructor.
AccountStore::~AccountStore() = default;

// Hands out an idle connection, opens a new one below the limit, or waits. A thread that holds a
// lease should not ask for another: with the single in-memory connection it would wait for itself.
AccountStore::Lease AccountStore::Acquire() {
  std::unique_lock lock(poolMutex_);
  // A private in-memory database exists only inside its one connection.
  const int max_connections = inMemory_ ? 1 : 64;
  poolFree_.wait(lock, [&] { return !idle_.empty() || created_ < max_connections; });
  if (!idle_.empty()) {
    auto db = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(db));
  }
  // The place is counted before the lock is released, so the slow opening blocks nobody and the
  // limit still holds.
  ++created_;
  lock.unlock();
  try {
    auto db = std::make_unique<Connection>(path_, durability_);
    // Checkpoints run between two commits, never inside one.
    if (!inMemory_) sqlite3_wal_hook(db->Raw(), &AccountStore::OnWalCommit, this);
    return Lease(*this, std::move(db));
  } catch (...) {
    // Opening failed: the place is given back and a waiting thread woken, or the pool would be one
    // smaller for good.
    std::lock_guard relock(poolMutex_);
    --created_;
    poolFree_.notify_one();
    throw;
  }
}

// A writer's change on its way. Its writer waits on its own lock and signal, so a commit wakes
// each of its writers at once rather than all of them through one lock in turn.
struct AccountStore::Job {
  // A queued job ends up Done when the current lead has run it, or Lead when it is told to run the
  // next batch itself.
  enum class State { Queued, Lead, Done };
  explicit Job(const std::function<void(Connection&)>* change) : change(change) {}
  const std::function<void(Connection&)>* change;
  std::exception_ptr error;
  std::mutex mutex;
  std::condition_variable woken;
  State state = State::Queued;

  // The job may be gone as soon as the lock is released: nothing touches it after.
  void Wake(State to) {
    // Notifying under the lock keeps the job alive: its writer cannot see the new state and return
    // until the lock is released.
    std::lock_guard lock(mutex);
    state = to;
    woken.notify_one();
  }
};

// Runs `change` inside a transaction and returns once it is committed, or throws what stopped it.
// The change may run on another writer's thread, while this one waits, so it can capture locals by
// reference. It must not call Commit itself: it would queue behind the batch it belongs to and
// never be woken.
void AccountStore::Commit(const std::function<void(Connection&)>& change) {
  Job job(&change);
  {
    std::unique_lock lock(groupMutex_);
    queued_.push_back(&job);
    if (committing_) {
      // Only a lead that is gathering is woken, and only when the last writer it hopes for has
      // come.
      if (gathering_ && queued_.size() >= expected_) writerJoined_.notify_one();
      lock.unlock();
      std::unique_lock mine(job.mutex);
      // The state is checked as well as the signal, so a wake that came before this wait is not
      // lost.
      job.woken.wait(mine, [&] { return job.state != Job::State::Queued; });
    } else {
      committing_ = true;
      job.state = Job::State::Lead;
    }
  }
  if (job.state == Job::State::Lead) Lead();
  // Each writer gets the failure of its own change, on its own thread.
  if (job.error) std::rethrow_exception(job.error);
}

void AccountStore::Lead() {
  std::unique_lock lock(groupMutex_);
  // This writer commits everything queued, its own change too. When each commit syncs, it first
  // waits, for about one commit's time at most, for the writers the last commit released: they
  // are on their way back with their next change, and one sync then serves them all instead of
  // every other commit carrying half of them.
  if (durability_ == Durability::Full && queued_.size() < expected_) {
    gathering_ = true;
    // Writers who do not come back cost at most the usual time of one commit; after that the batch
    // goes ahead with those present.
    writerJoined_.wait_for(lock, commitTime_, [&] { return queued_.size() >= expected_; });
    gathering_ = false;
  }
  std::vector<Job*> batch;
  // Taking the whole queue leaves it empty for writers who arrive during the commit; they form the
  // next batch.
  batch.swap(queued_);
  lock.unlock();
  const auto start = std::chrono::steady_clock::now();
  RunBatch(batch);
  const auto took = std::chrono::steady_clock::now() - start;
  lock.lock();
  // The writers about to be released plus those already waiting: 3 served and 2 queued make the
  // next lead hope for 5.
  expected_ = batch.size() + queued_.size();
  // A running average in which the new commit counts for an eighth: 8 ms so far and a commit of 16
  // ms give (8 * 7 + 16) / 8 = 9 ms.
  commitTime_ = (commitTime_ * 7 + std::chrono::duration_cast<std::chrono::nanoseconds>(took)) / 8;
  const bool checkpoint = std::exchange(checkpointDue_, false);
  lock.unlock();
  // Writers are released before the checkpoint, as their changes are already committed. A job of
  // another writer may be gone after its Wake, so `batch` is not used again.
  for (Job* done : batch) done->Wake(Job::State::Done);
  // The next commit waits for the checkpoint, so no frame is added meanwhile: it copies them all
  // and the next commit starts the WAL again from its beginning, overwriting it where a sync is
  // cheaper than at a growing end.
  if (checkpoint) Checkpoint();
  lock.lock();
  Job* next = queued_.empty() ? nullptr : queued_.front();
  // With a successor `committing_` stays true, so a writer arriving now queues instead of leading
  // a second batch. The successor's job stays in the queue and is taken by its own Lead.
  if (next == nullptr) committing_ = false;  // the next writer to come leads
  lock.unlock();
  if (next != nullptr) next->Wake(Job::State::Lead);
}

void AccountStore::Checkpoint() {
  try {
    auto db = Acquire();
    // PASSIVE does not wait for readers; it copies what it can and leaves the rest for a later
    // checkpoint.
    const int rc =
        sqlite3_wal_checkpoint_v2(db->Raw(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy is no failure. Real errors are only logged, because the commits are already in the WAL
    // and no writer has anything to undo.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
      std::fprintf(stderr, "skirmish-server: checkpoint failed: %s\n", db->Error());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skirmish-server: checkpoint failed: %s\n", e.what());
  }
}

// Runs every job of the batch in one transaction and records failures in the jobs instead of
// throwing.
void AccountStore::RunBatch(const std::vector<Job*>& batch) {
  try {
    auto db = Acquire();
    // Declared after the lease, so a rollback runs while the connection is still held.
    Transaction transaction(*db);
    for (Job* job : batch) {
      // A savepoint of its own lets a failing change be undone without losing those before it.
      db->Run("SAVEPOINT change");
      try {
        (*job->change)(*db);
        db->Run("RELEASE change");
      } catch (...) {
        job->error = std::current_exception();
        db->Run("ROLLBACK TO change");
        // ROLLBACK TO undoes the changes but keeps the savepoint open, so it has to be released
        // too.
        db->Run("RELEASE change");
      }
    }
    transaction.Commit();
  } catch (...) {
    // Nothing of the batch was committed.
    for (Job* job : batch) {
      // A job that failed by itself keeps its own error; the others learn why the batch was lost.
      if (!job->error) job->error = std::current_exception();
    }
  }
}

// Returns false when the name or its look-alike key is taken. Profile columns that are not passed
// start as empty text.
bool AccountStore::CreateAccount(const std::string& name,
                                 const std::optional<std::string>& passwordHash,
                                 std::span<const FieldValue> profile) {
  std::string columns = "name, name_key, password_hash";
  std::string params = "?1, ?2, ?3";
  for (std::size_t i = 0; i < profile.size(); ++i) {
    columns += ", ";
    columns += profile[i].field->column;
    // The first three parameters are fixed, so profile[0] is bound to ?4.
    params += ", ?" + std::to_string(i + 4);
  }
  const std::string sql =
      "INSERT INTO accounts (" + columns + ") VALUES (" + params + ") ON CONFLICT DO NOTHING";
  bool added = false;
  Commit([&](Connection& db) {
    Query insert(db, sql);
    insert.Bind(1, name).Bind(2, LookAlikeKey(name));
    if (passwordHash) {
      insert.Bind(3, *passwordHash);
    } else {
      // An account without a password stores NULL, which FindLogin reports as a login without a
      // hash.
      insert.BindNull(3);
    }
    for (std::size_t i = 0; i < profile.size(); ++i) {
      insert.Bind(static_cast<int>(i + 4), profile[i].value);
    }
    insert.Step();
    // DO NOTHING raises no error on a conflict, so the row count is what tells: 1 added, 0
    // refused.
    added = db.Changes() == 1;
  });
  return added;
}

// Nothing means no such account; a Login without a hash means an account that has no password.
std::optional<AccountStore::Login> AccountStore::FindLogin(const std::string& name) {
  auto db = Acquire();
  Query select(*db, "SELECT password_hash FROM accounts WHERE name = ?1");
  select.Bind(1, name);
  if (!select.Step()) return std::nullopt;
  Login login;
  if (!select.IsNull(0)) login.passwordHash = select.Text(0);
  return login;
}

std::optional<std::string> AccountStore::NameLike(const std::string& name) {
  auto db = Acquire();
  // The plain name is compared too, because an account keyed during the upgrade may hold its own
  // spelling as key, or none.
  Query select(*db, "SELECT name FROM accounts WHERE name_key = ?1 OR name = ?2 LIMIT 1");
  select.Bind(1, LookAlikeKey(name)).Bind(2, name);
  if (!select.Step()) return std::nullopt;
  return select.Text(0);
}

void AccountStore::OpenSession(const std::string& key, const std::string& player, std::int64_t now,
                               std::int64_t expiredBefore, int keepPerPlayer) {
  Commit([&](Connection& db) {
    Query(db, "DELETE FROM sessions WHERE last_used < ?1").Bind(1, expiredBefore).Step();
    Query(db, "INSERT INTO sessions (digest, player, last_used) VALUES (?1, ?2, ?3)")
        .Bind(1, key)
        .Bind(2, player)
        .Bind(3, now)
        .Step();
    // Trimmed after the insert, so the new session counts toward the limit. With a limit of 3 and
    // four sessions the one unused for longest goes; `rowid` settles equal times in favour of the
    // newer.
    Query(db,
          "DELETE FROM sessions WHERE player = ?1 AND digest NOT IN (SELECT digest FROM sessions "
          "WHERE player = ?1 ORDER BY last_used DESC, rowid DESC LIMIT ?2)")
        .Bind(1, player)
        .Bind(2, static_cast<long long>(keepPerPlayer))
        .Step();
  });
}

// Expiry is not judged here; the time of last use is returned for the caller to decide.
std::optional<SessionRecord> AccountStore::FindSession(const std::string& key) {
  auto db = Acquire();
  Query select(*db, "SELECT player, last_used FROM sessions WHERE digest = ?1");
  select.Bind(1, key);
  if (!select.Step()) return std::nullopt;
  return SessionRecord{select.Text(0), select.Int(1)};
}

void AccountStore::TouchSession(const std::string& key, std::int64_t now) {
  Commit([&](Connection& db) {
    // max keeps the later time when touches arrive out of order: 100 stored and 95 passed stays
    // 100.
    Query(db, "UPDATE sessions SET last_used = max(last_used, ?2) WHERE digest = ?1")
        .Bind(1, key)
        .Bind(2, now)
        .Step();
  });
}

AccountStore::WriteOutcome AccountStore::Write(const std::string& name,
                                               std::span<const FieldValue> values,
                                               const WriteCheck& check) {
  // An UPDATE without columns is not valid SQL, so an empty write only answers whether the account
  // exists.
  if (values.empty()) return {FindLogin(name).has_value(), std::nullopt};
  std::string sql = "UPDATE accounts SET ";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) sql += ", ";
    sql += values[i].field->column;
    // The name is ?1, so values[0] is bound to ?2.
    sql += " = ?" + std::to_string(i + 2);
  }
  sql += " WHERE name = ?1";
  static const std::string kSelectAll = [] {
    // The leading 1 lets each column be added with a comma in front and moves field i to result
    // column i + 1.
    std::string select = "SELECT 1";
    for (const ProfileField& field : ProfileFields()) {
      select += ", ";
      select += field.column;
    }
    return select + " FROM accounts WHERE name = ?1";
  }();
  WriteOutcome outcome;
  Commit([&](Connection& db) {
    // The check runs inside the change, so no other write gets between the values it sees and the
    // update. It receives all profile fields in the order of ProfileFields().
    if (check) {
      std::vector<std::string> stored;
      {
        Query select(db, kSelectAll);
        select.Bind(1, name);
        if (!select.Step()) return;
        for (std::size_t i = 0; i < ProfileFields().size(); ++i)
          stored.push_back(select.Text(static_cast<int>(i + 1)));
      }
      outcome.refusal = check(stored);
      if (outcome.refusal) {
        outcome.found = true;
        // A refusal is a normal return: nothing is written and the rest of the batch goes on.
        return;
      }
    }
    Query update(db, sql);
    update.Bind(1, name);
    for (std::size_t i = 0; i < values.size(); ++i) {
      update.Bind(static_cast<int>(i + 2), values[i].value);
    }
    update.Step();
    // SQLite counts the rows matched, so writing the value already stored still counts as found.
    outcome.found = db.Changes() == 1;
  });
  return outcome;
}

std::optional<std::vector<std::string>> AccountStore::Read(
    const std::string& name, std::span<const ProfileField* const> fields) {
  // The constant keeps the statement valid for an empty list, in which case a known account gives
  // an empty vector.
  std::string sql = "SELECT 1";
  for (const ProfileField* field : fields) {
    sql += ", ";
    sql += field->column;
  }
  sql += " FROM accounts WHERE name = ?1";
  auto db = Acquire();
  Query select(*db, sql);
  select.Bind(1, name);
  if (!select.Step()) return std::nullopt;
  std::vector<std::string> values;
  values.reserve(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i)
    values.push_back(select.Text(static_cast<int>(i + 1)));
  return values;
}

// Checks a raid fight and credits its damage to the account. The boss's life is not lowered here:
// the accepted damage is left on the session, and DamageBoss spends it later.
AccountStore::RaidFightOutcome AccountStore::RecordRaidFight(const std::string& name,
                                                             std::int64_t now,
                                                             const std::string& boss,
                                                             long long maxLife, int weekDays,
                                                             const RaidFight& fight) {
  using Result = RaidFightOutcome::Result;
  RaidFightOutcome outcome;
  Commit([&](Connection& db) {
    // The raid is brought up to date first, so the account's week is compared with the raid
    // running now.
    const RaidState raid = RollRaidWeek(db, now, boss, maxLife, weekDays);
    std::string stats;
    std::optional<std::int64_t> lastFight;
    bool sameRaid = false;
    long long before = 0;
    long long reward = kNoRaidReward;
    {
      Query select(db,
                   "SELECT stats, raid_damage, raid_reward, raid_week, raid_fight_at "
                   "FROM accounts WHERE name = ?1");
      select.Bind(1, name);
      if (!select.Step()) return;
      stats = select.Text(0);
      if (!select.IsNull(4)) lastFight = select.Int(4);
      sameRaid = !select.IsNull(3) && select.Int(3) == raid.weekStart;
      // For a fight in an earlier raid both stay at zero, so damage and reward start afresh.
      if (sameRaid) {
        before = select.Int(1);
        reward = select.Int(2);
      }
    }
    if (lastFight) {
      const std::int64_t since = now - *lastFight;
      if (since < kRaidFightCooldownSeconds) {
        // A clock that was set back makes `since` negative; counting it as 0 keeps the wait from
        // exceeding one full cooldown.
        outcome = {Result::TooSoon, 0,
                   kRaidFightCooldownSeconds - std::max<std::int64_t>(since, 0)};
        return;
      }
    }
    if (fight.damage > MostDamageOfOneFight(stats)) {
      // Nothing is stored for a refused fight, so it does not start the cooldown.
      outcome = {Result::TooMuch, 0, 0};
      return;
    }
    // What is left of one account's share in this raid. With a share of 1000 and 900 done before,
    // 300 damage against a boss with 250 life counts as min(300, 250, 100) = 100.
    const long long share = std::max(0LL, maxLife / kRaidShareDivisor - before);
    const long long taken = std::min({fight.damage, raid.life, share});
    // The time is stored even when no damage counts, so the cooldown starts all the same. A reward
    // already claimed stays claimed.
    Query update(db,
                 "UPDATE accounts SET raid_damage = ?2, raid_reward = ?3, raid_week = ?4, "
                 "raid_fight_at = ?5, time_boss_fight = ?6 WHERE name = ?1");
    update.Bind(1, name)
        .Bind(2, before + taken)
        .Bind(3, reward == kNoRaidReward ? kRaidRewardWaits : reward)
        .Bind(4, static_cast<long long>(raid.weekStart))
        .Bind(5, static_cast<long long>(now))
        .Bind(6, fight.time)
        .Step();
    // The allowance replaces one not yet spent; the two are not added up.
    Query allow(db, "UPDATE sessions SET raid_damage = ?2 WHERE digest = ?1");
    allow.Bind(1, fight.sessionKey).Bind(2, taken).Step();
    outcome = {Result::Taken, taken, 0};
  });
  return outcome;
}

// Test and update are one change, so two requests at once cannot both claim the reward.
AccountStore::Claim AccountStore::ClaimRaidReward(const std::string& name) {
  Claim claim = Claim::NoAccount;
  Commit([&](Connection& db) {
    long long reward = kNoRaidReward;
    {
      // Comparing with NULL gives NULL, which coalesce turns into 0: an account that never fought,
      // or a database without a raid, counts as another raid.
      Query select(db,
                   "SELECT raid_reward, "
                   "coalesce(raid_week = (SELECT week_start FROM raid WHERE id = 1), 0) "
                   "FROM accounts WHERE name = ?1");
      select.Bind(1, name);
      if (!select.Step()) return;
      if (select.Int(1) != 0) reward = select.Int(0);  // else the reward of an earlier raid
    }
    if (reward == kNoRaidReward) {
      claim = Claim::NothingWaits;
    } else if (reward == kRaidRewardClaimed) {
      claim = Claim::AlreadyClaimed;
    } else {
      Query update(db, "UPDATE accounts SET raid_reward = ?2 WHERE name = ?1");
      update.Bind(1, name).Bind(2, kRaidRewardClaimed).Step();
      claim = Claim::Claimed;
    }
  });
  return claim;
}

std::optional<std::string> AccountStore::RaidStats(const std::string& name) {
  auto db = Acquire();
  Query select(*db,
               "SELECT time_boss_fight, raid_damage, raid_reward, "
               "coalesce(raid_week = (SELECT week_start FROM raid WHERE id = 1), 0) "
               "FROM accounts WHERE name = ?1");
  select.Bind(1, name);
  if (!select.Step()) return std::nullopt;
  // Damage and reward of an earlier raid are this raid's nothing.
  const bool thisRaid = select.Int(3) != 0;
  const long long damage = thisRaid ? select.Int(1) : 0;
  const bool waits = thisRaid && select.Int(2) == kRaidRewardWaits;
  // The stored fight time, the damage and a 1 while a reward waits, as in "<time>,1200,1".
  return select.Text(0) + "," + std::to_string(damage) + "," + (waits ? "1" : "0");
}

std::vector<std::string> AccountStore::NearestOpponents(const std::string& name,
                                                        const OpponentAim& aim, int limit) {
  auto db = Acquire();
  // The pieces are joined without separators, so the length tests are what lets a reader split
  // them: 23 + 23 + 31 + 4 = 81 characters, then the name. Distance adds crowns to weighted
  // levels: at 10 crowns per level, 2 levels and 15 crowns apart is 35.
  Query select(
      *db,
      "SELECT gear || skills || stats || color || name FROM accounts "
      "WHERE name <> ?1 AND length(stats) = 31 AND length(gear) = 23 "
      "AND length(skills) = 23 AND length(color) = 4 "
      "ORDER BY abs(CAST(level AS INTEGER) - ?2) * ?4 + abs(CAST(crowns AS INTEGER) - ?3), "
      "name LIMIT ?5");
  select.Bind(1, name)
      .Bind(2, aim.level)
      .Bind(3, aim.crowns)
      .Bind(4, aim.crownsPerLevel)
      .Bind(5, static_cast<long long>(limit));
  std::vector<std::string> records;
  while (select.Step()) records.push_back(select.Text(0));
  return records;
}

std::optional<std::string> AccountStore::Card(const std::string& name) {
  auto db = Acquire();
  // Found in any case of its letters: through the look-alike key, as names are unique by it, but
  // only a name that folds as the one asked for (a look-alike is another player's name); the
  // exact spelling first, for an old account that kept its own spelling as its key.
  Query select(*db,
               "SELECT CAST(level AS INTEGER), gear, color, name FROM accounts "
               "WHERE name_key = ?1 OR name = ?2 ORDER BY name = ?2 DESC");
  select.Bind(1, LookAlikeKey(name)).Bind(2, name);
  const std::string folded = FoldedName(name);
  // `found` is tested before Step, so the matching row is still the current one when its columns
  // are read below.
  bool found = false;
  while (!found && select.Step()) found = FoldedName(select.Text(3)) == folded;
  if (!found) return std::nullopt;
  char level[8];
  // Clamped to two digits, which keeps the width fixed: 7 becomes "07" and 120 becomes "99".
  std::snprintf(level, sizeof level, "%02lld", std::min(99LL, std::max(0LL, select.Int(0))));
  return level + select.Text(1) + select.Text(2) + select.Text(3);
}

std::vector<RankingEntry> AccountStore::Ranking(int limit) {
  auto db = Acquire();
  // Sorted as numbers, since as text "9" would come before "10" in descending order. Equal crowns
  // are ordered by name.
  Query select(*db,
               "SELECT name, CAST(crowns AS INTEGER) AS c FROM accounts "
               "ORDER BY c DESC, name LIMIT ?1");
  select.Bind(1, static_cast<long long>(limit));
  std::vector<RankingEntry> entries;
  while (select.Step()) entries.push_back({select.Text(0), select.Int(1)});
  return entries;
}

// Returns the raid as of `now`, creating it on first use and starting a new one when its time is
// over. It may write, so it has to be called from within a Commit. `weekDays` must be above zero,
// as the elapsed time is divided by it.
RaidState AccountStore::RollRaidWeek(Connection& db, std::int64_t now, const std::string& boss,
                                     long long maxLife, int weekDays) {
  const std::int64_t week = static_cast<std::int64_t>(weekDays) * kDaySeconds;
  Query select(db, "SELECT boss, life, week_start FROM raid WHERE id = 1");
  if (!select.Step()) {
    Query insert(db, "INSERT INTO raid (id, boss, life, week_start) VALUES (1, ?1, ?2, ?3)");
    insert.Bind(1, boss).Bind(2, maxLife).Bind(3, static_cast<long long>(now)).Step();
    return {boss, maxLife, 0, now};
  }
  RaidState state{select.Text(0), select.Int(1), 0, 0};
  std::int64_t start = select.Int(2);
  // The start moves on by whole weeks, so the rhythm is kept after a long pause: with 7 days and
  // 16 days gone it moves by 14, and today is day 2.
  if (now >= start + week) {
    // A new week: the boss is back at full life.
    start += (now - start) / week * week;
    state = {boss, maxLife, 0, 0};
    Query update(db, "UPDATE raid SET boss = ?1, life = ?2, week_start = ?3 WHERE id = 1");
    update.Bind(1, boss).Bind(2, maxLife).Bind(3, static_cast<long long>(start)).Step();
  }
  // A clock behind the start counts as day 0 rather than a negative day.
  state.day = now > start ? static_cast<int>((now - start) / kDaySeconds) : 0;
  state.weekStart = start;
  return state;
}

RaidState AccountStore::Raid(std::int64_t now, const std::string& boss, long long maxLife,
                             int weekDays) {
  RaidState state;
  // Even a plain question goes through Commit, because it may be the one that starts the new week.
  Commit([&](Connection& db) { state = RollRaidWeek(db, now, boss, maxLife, weekDays); });
  return state;
}

RaidState AccountStore::LowerBossLife(std::int64_t now, const std::string& boss, long long maxLife,
                                      int weekDays, long long life) {
  RaidState state;
  Commit([&](Connection& db) {
    state = RollRaidWeek(db, now, boss, maxLife, weekDays);
    // The life only goes down. Of the reports 450 and 480 against 500, 450 remains in either
    // order, and the caller gets the stored value back.
    if (life < state.life) {
      state.life = life;
      Query update(db, "UPDATE raid SET life = ?1 WHERE id = 1");
      update.Bind(1, life).Step();
    }
  });
  return state;
}

// Lowers the boss to `life`, but by no more than the damage RecordRaidFight left on this session.
RaidState AccountStore::DamageBoss(std::int64_t now, const std::string& boss, long long maxLife,
                                   int weekDays, const std::string& sessionKey, long long life) {
  RaidState state;
  Commit([&](Connection& db) {
    state = RollRaidWeek(db, now, boss, maxLife, weekDays);
    long long allowed = 0;
    {
      Query select(db, "SELECT raid_damage FROM sessions WHERE digest = ?1");
      select.Bind(1, sessionKey);
      if (select.Step() && !select.IsNull(0)) allowed = std::max(0LL, select.Int(0));
    }
    // The allowance is used up by this call even if it lowers nothing, so repeating the call has
    // no effect.
    Query(db, "UPDATE sessions SET raid_damage = NULL WHERE digest = ?1")
        .Bind(1, sessionKey)
        .Step();
    // With 1000 life and 300 allowed the floor is 700: a report of 600 is raised to 700, one of
    // 800 is taken as it is. Without an allowance the floor is the present life and nothing
    // changes.
    const long long floor = allowed >= state.life ? 0 : state.life - allowed;
    const long long lowered = std::max(life, floor);
    if (lowered < state.life) {
      state.life = lowered;
      Query update(db, "UPDATE raid SET life = ?1 WHERE id = 1");
      update.Bind(1, lowered).Step();
    }
  });
  return state;
}

}  // namespace skirmish::server
