// What each script path of the game server answers, apart from HTTP: a request's sections and the
// player of its session in, a status and a plain-text reply out.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "gear/gear_catalogue.h"
#include "server/account_store.h"
#include "server/form.h"
#include "server/hash_gate.h"
#include "server/login_throttle.h"
#include "server/password_hash.h"
#include "server/server_clock.h"
#include "server/server_content.h"
#include "server/session_table.h"

namespace skirmish::server {

struct Call {
  const Form& form;
  std::optional<std::string> sessionPlayer;  // the player whose session the request carries
  std::string sessionKey;                    // that session's key, "" without one
  std::string peer;                          // the client's address
};

// How accounts are guarded: the password hash's cost, how many hashes run at once, how failed
// logins slow the next ones and how long an unused session stays open.
struct AccountRules {
  PasswordCost passwordCost = PasswordCost::Interactive;
  HashLimits hashing;
  ThrottleLimits throttle;
  std::chrono::seconds sessionIdleLimit = std::chrono::hours(24 * 14);
};

struct Reply {
  int status = 200;
  std::string body;
  std::string sessionToken;  // non-empty: hand this new session to the client
};

class GameEndpoints {
 public:
  GameEndpoints(AccountStore& store, const ServerContent& content,
                const gear::GearCatalogue& catalogue, const AccountRules& rules,
                std::string versionText, Clock clock);

  // Adds the content's rival fighters that the database lacks.
  void SeedRivals();

  SessionTable& Sessions() { return sessions_; }

  Reply GetVersion(const Call& call);
  Reply Login(const Call& call);
  Reply InsertUser(const Call& call);
  Reply PlayerData(const Call& call);
  Reply GetData(const Call& call);
  Reply CraftingInfo(const Call& call);
  Reply FindEnemy(const Call& call);
  Reply DamageBoss(const Call& call);
  Reply SearchPlayer(const Call& call);
  Reply RaidBoss(const Call& call);
  Reply Ranking(const Call& call);

 private:
  // The NamePost player, if the request carries that player's session; else the refusal.
  std::optional<Reply> RefuseUnlessOwnPlayer(const Call& call, std::string& player) const;
  // The raid week at now, rolled over when it has ended.
  RaidState RollRaid();
  Reply RecordRaidFight(const std::string& player, const AccountStore::RaidFight& fight);
  Reply ClaimRaidReward(const std::string& player);
  // Local date-time text of now minus `daysBack` days.
  std::string Stamp(int daysBack) const;
  std::int64_t Now() const;

  AccountStore& store_;
  const ServerContent& content_;
  const gear::GearCatalogue& catalogue_;
  PasswordHasher hasher_;
  HashGate hashGate_;
  LoginThrottle throttle_;
  std::string versionText_;
  Clock clock_;
  SessionTable sessions_;
};

}  // namespace skirmish::server
