// An exception that escapes one behaviour callback or one routine ends that one, not the game:
// the engine catches it, writes one line naming it to stderr and carries on (engine.h). This is
// the process-wide end of that: the line's writer, and an observer a test harness sets to fail
// the test that produced one.
#pragma once

#include <exception>
#include <string>

namespace engine {

// The exception's what(), or a stand-in for one that is no std::exception; on one line.
std::string DescribeException(const std::exception_ptr& error);

// Writes the line (and a newline) to stderr, then tells the observer.
void ReportContainedError(const std::string& line);

using ContainedErrorObserver = void (*)(const std::string& line);
// Replaces the observer (null for none); returns the one before.
ContainedErrorObserver SetContainedErrorObserver(ContainedErrorObserver observer);

}  // namespace engine
