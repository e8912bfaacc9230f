#include "server/login_throttle.h"

#include <algorithm>

namespace skirmish::server {
namespace {

// Past this many remembered keys the forgotten ones are swept out.
constexpr std::size_t kSweepAbove = 10'000;

}  // namespace

std::int64_t LoginThrottle::WaitOf(const Failures& failures, int free, std::int64_t now) const {
  if (now - failures.last >= limits_.forgetAfter.count() || failures.count < free) return 0;
  const int doublings = std::min(failures.count - free, 30);
  const std::int64_t wait =
      std::min<std::int64_t>(limits_.firstWait.count() << doublings, limits_.longestWait.count());
  return std::max<std::int64_t>(0, failures.last + wait - now);
}

std::int64_t LoginThrottle::WaitFor(const std::string& nameKey, std::string_view address,
                                    std::int64_t now) {
  std::lock_guard lock(mutex_);
  std::int64_t wait = 0;
  if (auto it = byName_.find(nameKey); it != byName_.end()) {
    wait = WaitOf(it->second, limits_.freePerName, now);
  }
  if (auto it = byAddress_.find(std::string(address)); it != byAddress_.end()) {
    wait = std::max(wait, WaitOf(it->second, limits_.freePerAddress, now));
  }
  return wait;
}

void LoginThrottle::Count(std::unordered_map<std::string, Failures>& table, const std::string& key,
                          std::int64_t now) {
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
  Count(byName_, nameKey, now);
  Count(byAddress_, std::string(address), now);
}

void LoginThrottle::Succeeded(const std::string& nameKey) {
  std::lock_guard lock(mutex_);
  byName_.erase(nameKey);
}

}  // namespace skirmish::server
