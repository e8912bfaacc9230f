/*
 * Counts failed logins in three tables and turns the counts into a wait in seconds. WaitFor only
 * reads and takes the longest wait of the three; Failed adds to every table, and Succeeded erases
 * two entries. These three take the mutex, while WaitOf and Count expect it to be held already, as
 * it cannot be locked twice by one thread.
 */
#include "server/login_throttle.h"

#include <algorithm>

namespace skirmish::server {
namespace {

// Past this many remembered keys the forgotten ones are swept out.
constexpr std::size_t kSweepAbove = 10'000;

}  // namespace

std::string LoginThrottle::PairKey(const std::string& nameKey, std::string_view address) {
  // A name never holds a control character, so the newline cannot make two pairs one.
  std::string key = nameKey;
  key += '\n';
  key += address;
  return key;
}

std::int64_t LoginThrottle::WaitOf(const Table& table, const std::string& key, int free,
                                   std::int64_t now) const {
  const auto it = table.find(key);
  if (it == table.end()) return 0;
  const Failures& failures = it->second;
  if (now - failures.last >= limits_.forgetAfter.count() || failures.count < free) return 0;
  // With 5 free failures, a first wait of 1 and a longest of 60, the fifth failure gives 1 << 0 =
  // 1 second, the eighth 8, and the eleventh 64, cut to 60. The limit of 30 bounds the shift
  // however high the count climbs.
  const int doublings = std::min(failures.count - free, 30);
  const std::int64_t wait =
      std::min<std::int64_t>(limits_.firstWait.count() << doublings, limits_.longestWait.count());
  return std::max<std::int64_t>(0, failures.last + wait - now);
}

std::int64_t LoginThrottle::WaitFor(const std::string& nameKey, std::string_view address,
                                    std::int64_t now) {
  std::lock_guard lock(mutex_);
  return std::max({WaitOf(byPair_, PairKey(nameKey, address), limits_.freePerPair, now),
                   WaitOf(byAddress_, std::string(address), limits_.freePerAddress, now),
                   WaitOf(byName_, nameKey, limits_.freePerName, now)});
}

void LoginThrottle::Count(Table& table, const std::string& key, std::int64_t now) {
  // The sweep comes before the reference below is taken, since it could erase that very entry. It
  // drops only entries WaitOf already ignores, so no wait changes.
  if (table.size() > kSweepAbove) {
    std::erase_if(table, [&](const auto& entry) {
      return now - entry.second.last >= limits_.forgetAfter.count();
    });
  }
  Failures& failures = table[key];
  if (now - failures.last >= limits_.forgetAfter.count()) failures.count = 0;
  ++failures.count;
  failures.last = now;
}

void LoginThrottle::Failed(const std::string& nameKey, std::string_view address, std::int64_t now) {
  std::lock_guard lock(mutex_);
  Count(byPair_, PairKey(nameKey, address), now);
  Count(byAddress_, std::string(address), now);
  Count(byName_, nameKey, now);
}

void LoginThrottle::Succeeded(const std::string& nameKey, std::string_view address) {
  std::lock_guard lock(mutex_);
  byPair_.erase(PairKey(nameKey, address));
  byName_.erase(nameKey);
}

}  // namespace skirmish::server
