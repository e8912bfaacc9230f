// Slows down password guessing: after a few failed logins for one name, or from one address, the
// next attempt must wait, twice as long after each further failure. A success clears the name's
// count (not the address's, so one known account cannot reset a guesser's).
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace skirmish::server {

struct ThrottleLimits {
  int freePerName = 5;      // failures for one name before attempts wait
  int freePerAddress = 20;  // failures from one address before attempts wait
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
  void Succeeded(const std::string& nameKey);

 private:
  struct Failures {
    int count = 0;
    std::int64_t last = 0;
  };
  std::int64_t WaitOf(const Failures& failures, int free, std::int64_t now) const;
  void Count(std::unordered_map<std::string, Failures>& table, const std::string& key,
             std::int64_t now);

  ThrottleLimits limits_;
  std::mutex mutex_;
  std::unordered_map<std::string, Failures> byName_;
  std::unordered_map<std::string, Failures> byAddress_;
};

}  // namespace skirmish::server
