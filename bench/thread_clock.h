// This thread's own processor time, in milliseconds: a frame timed by it is not inflated by the
// preemption a busy machine adds to the wall clock.
#pragma once

#include <ctime>

inline double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
