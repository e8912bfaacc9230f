// Slows down password guessing without letting anyone aim it at a player: failed logins count per
// name and address together (a guesser at one player's name waits, the player elsewhere does
// not), per address (a guesser trying many names waits) and per name only far above what a player
// mistyping meets (many addresses guessing at one name). Past its free failures each next attempt
// must wait, twice as long after each further failure. A success clears the pair's and the name's
// counts, not the address's, so one known account cannot reset a guesser's.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace skirmish::server {

struct ThrottleLimits {
  int freePerPair = 5;      // failures for one name from one address before its attempts wait
  int freePerAddress = 20;  // failures from one address, any names, before its attempts wait
  int freePerName = 200;    // failures for one name, any addresses, before every attempt waits
  std::chrono::seconds firstWait{1};
  std::chrono::seconds longestWait{60};
  std::chrono::seconds forgetAfter{15 * 60};  // failures older than this no longer count
};

class LoginThrottle {
 public:
  explicit LoginThrottle(ThrottleLimits limits) : limits_(limits) {}

  // Seconds still to wait before a login for `nameKey` from `address` is tried; 0 when none.
  std::int64_t WaitFor(const std::string& nameKey, std::string_view address, std::int64_t now);
  void Failed(const std::string& nameKey, std::string_view address, std::int64_t now);
  void Succeeded(const std::string& nameKey, std::string_view address);

 private:
  struct Failures {
    int count = 0;
    std::int64_t last = 0;
  };
  using Table = std::unordered_map<std::string, Failures>;
  std::int64_t WaitOf(const Table& table, const std::string& key, int free, std::int64_t now) const;
  void Count(Table& table, const std::string& key, std::int64_t now);
  static std::string PairKey(const std::string& nameKey, std::string_view address);

  ThrottleLimits limits_;
  std::mutex mutex_;
  Table byPair_;
  Table byAddress_;
  Table byName_;
};

}  // namespace skirmish::server
