// The local date and time; tests put a fixed or stepped clock in its place.
#pragma once

#include <functional>

namespace engine {

struct DateTime {
  int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0;
  bool operator==(const DateTime&) const = default;
};

class Clock {
 public:
  // The machine's local time, unless a source was set.
  DateTime Now() const;
  void SetSource(std::function<DateTime()> source) { source_ = std::move(source); }
  void UseSystemTime() { source_ = nullptr; }

 private:
  std::function<DateTime()> source_;
};

}  // namespace engine
