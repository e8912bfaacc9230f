// The accounts database: one row per account holding its password hash and every stored profile
// value, plus the shared raid boss. SQLite in WAL mode; every statement is prepared from fixed
// text with the request's values bound as parameters.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "server/profile_schema.h"

struct sqlite3;

namespace skirmish::server {

struct FieldValue {
  const ProfileField* field;
  std::string value;
};

struct RankingEntry {
  std::string name;
  long long crowns = 0;
};

struct RaidState {
  std::string boss;
  long long life = 0;
  int day = 0;                 // day of the raid week, 0 on its first day
  std::int64_t weekStart = 0;  // when this raid week began (seconds since the epoch)
};

struct SessionRecord {
  std::string player;
  std::int64_t lastUsed = 0;  // seconds since the epoch
};

enum class Durability {
  Normal,  // a commit survives a crash of the server, not always one of the machine
  Full,    // every commit is synced to disk before it is acknowledged
};

// Writes go through a group commit: a writer that finds a commit under way queues its change, and
// the next commit takes every queued change in one transaction (each in a savepoint of its own,
// so one failing change fails alone). A synced commit then costs one sync for many writers.
class AccountStore {
 public:
  // `path` "" or ":memory:" keeps a private database in memory (one connection, for tests and
  // throw-away local play); any other path is a file shared safely between threads and processes,
  // created readable and writable by its owner only (its journals follow its permissions).
  explicit AccountStore(const std::string& path, Durability durability = Durability::Normal);
  ~AccountStore();
  AccountStore(const AccountStore&) = delete;
  AccountStore& operator=(const AccountStore&) = delete;

  // Adds an account with the given profile values (the rest empty). `passwordHash` nullopt makes
  // an account nobody can log in to (the server's own rivals). False when the name, or one that
  // looks like it (player_name.h), is taken.
  bool CreateAccount(const std::string& name, const std::optional<std::string>& passwordHash,
                     std::span<const FieldValue> profile);

  struct Login {
    std::optional<std::string> passwordHash;  // nullopt: the account has no password
  };
  // nullopt when there is no such account.
  std::optional<Login> FindLogin(const std::string& name);
  // The account whose name is this one or looks like it, if any.
  std::optional<std::string> NameLike(const std::string& name);

  // Sessions, by the digest of their token. Opening one drops the sessions last used before
  // `expiredBefore` and all but the `keepPerPlayer` newest of the player's.
  void OpenSession(const std::string& key, const std::string& player, std::int64_t now,
                   std::int64_t expiredBefore, int keepPerPlayer);
  std::optional<SessionRecord> FindSession(const std::string& key);
  void TouchSession(const std::string& key, std::int64_t now);

  struct WriteOutcome {
    bool found = false;                  // the account exists
    std::optional<std::string> refusal;  // the check's reason: nothing was written
    explicit operator bool() const { return found && !refusal; }  // written
  };
  // Called inside the write's transaction with every stored value of the account, in
  // ProfileFields() order; a reason returned refuses the write.
  using WriteCheck = std::function<std::optional<std::string>(std::span<const std::string> stored)>;
  // Replaces the given values in one statement, once `check` (when given) has let them.
  WriteOutcome Write(const std::string& name, std::span<const FieldValue> values,
                     const WriteCheck& check = {});
  // The values of `fields` in order, or nullopt when there is no such account.
  std::optional<std::vector<std::string>> Read(const std::string& name,
                                               std::span<const ProfileField* const> fields);

  // One raid fight as the game reports it.
  struct RaidFight {
    long long damage = 0;
    std::string time;        // the date-time text of the fight, for the board's countdown
    std::string sessionKey;  // the session that may then lower the boss's life
  };
  struct RaidFightOutcome {
    enum class Result { Taken, NoAccount, TooSoon, TooMuch };
    Result result = Result::NoAccount;
    long long taken = 0;    // Taken: the damage counted
    std::int64_t wait = 0;  // TooSoon: seconds until a fight may be reported again
  };
  // Records a raid fight at `now` (seconds since the epoch) by the rules of `raid_rules.h`: one
  // per fight cooldown, none above what one fight of the stored stats can deal. The damage counted
  // is what the boss has left and what remains of the account's share of this raid; it adds to
  // the account's damage over the raid, the first fight of a raid arms its reward, and the session
  // may then lower the boss's life by that much (DamageBoss).
  RaidFightOutcome RecordRaidFight(const std::string& name, std::int64_t now,
                                   const std::string& boss, long long maxLife, int weekDays,
                                   const RaidFight& fight);
  enum class Claim { Claimed, NoAccount, NothingWaits, AlreadyClaimed };
  // Claims the reward of the raid now stored (roll the week first with Raid()): once a raid, and
  // only by an account that fought in it.
  Claim ClaimRaidReward(const std::string& name);
  // "<date-time of the last fight>,<damage over the raid now stored>,<1 when its reward waits,
  // else 0>".
  std::optional<std::string> RaidStats(const std::string& name);

  // Where an opponent is looked for: a level and a crowns total, a level apart weighing as much as
  // `crownsPerLevel` crowns apart.
  struct OpponentAim {
    long long level = 0;
    long long crowns = 0;
    long long crownsPerLevel = 0;
  };
  // Up to `limit` opponent records (gear, skills, stats, colour, name) of other accounts, nearest
  // to `aim` first (ties by name).
  std::vector<std::string> NearestOpponents(const std::string& name, const OpponentAim& aim,
                                            int limit);
  // Level (two digits), gear string, colour string and the stored name of the account whose name
  // is `name` regardless of case, or nullopt.
  std::optional<std::string> Card(const std::string& name);
  // The `limit` accounts with the most crowns, most first, ties by name.
  std::vector<RankingEntry> Ranking(int limit);

  // The raid boss at `now` (seconds since the epoch): a new raid week, with full life, starts
  // every `weekDays` days from the first call.
  RaidState Raid(std::int64_t now, const std::string& boss, long long maxLife, int weekDays);
  // Sets the boss's life to `life` if that is lower than what it has (never raises it): for the
  // server's own use and tests; players' reports go through DamageBoss.
  RaidState LowerBossLife(std::int64_t now, const std::string& boss, long long maxLife,
                          int weekDays, long long life);
  // Lowers the boss's life to the reported `life`, but by no more than the damage of the raid
  // result the session recorded last, which this uses up; never raises it.
  RaidState DamageBoss(std::int64_t now, const std::string& boss, long long maxLife, int weekDays,
                       const std::string& sessionKey, long long life);

 public:
  class Connection;  // one SQLite connection with its prepared statements (defined in the .cpp)

 private:
  class Lease;
  struct Job;
  Lease Acquire();
  // Runs `change` in the next group commit; returns once that is durable, rethrows its failure.
  void Commit(const std::function<void(Connection&)>& change);
  // Commits what is queued, as the writer whose turn it is, then hands the turn on.
  void Lead();
  void RunBatch(const std::vector<Job*>& batch);
  // Copies the WAL into the database file; run by a leader between two commits.
  void Checkpoint();
  void CreateSchema(Connection& db);
  // Called by SQLite after each commit with the WAL's size in pages.
  static int OnWalCommit(void* store, sqlite3* db, const char* name, int pages);
  static constexpr int kCheckpointPages = 1000;
  RaidState RollRaidWeek(Connection& db, std::int64_t now, const std::string& boss,
                         long long maxLife, int weekDays);

  std::string path_;
  bool inMemory_;
  Durability durability_;
  std::mutex poolMutex_;
  std::condition_variable poolFree_;
  std::vector<std::unique_ptr<Connection>> idle_;
  int created_ = 0;
  // Writers queue here instead of spinning on SQLite's busy lock; readers never wait for it. One
  // writer at a time commits for all queued (the leader); the rest wait for its turn to end.
  std::mutex groupMutex_;
  std::condition_variable writerJoined_;  // a writer queued while the leader gathers
  std::vector<Job*> queued_;
  bool committing_ = false;
  bool gathering_ = false;
  // The writers a leader waits for before it commits: those of the last commit, back with their
  // next change, and those queued meanwhile; at most for about one commit's time.
  std::size_t expected_ = 1;
  std::chrono::nanoseconds commitTime_{};
  bool checkpointDue_ = false;  // set by the WAL hook inside a commit, read by its leader
};

}  // namespace skirmish::server
