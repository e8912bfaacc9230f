/*
 * Turns a caught exception into one line of text, and writes such lines to stderr and to a
 * process-wide observer.
 */
#include "engine/core/contained_error.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace engine {

namespace {
ContainedErrorObserver gObserver = nullptr;
}

std::string DescribeException(const std::exception_ptr& error) {
  std::string text = "an exception of unknown type";
  try {
    // A null pointer leaves the default text.
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    text = e.what();
  } catch (...) {
  }
  // A what() with line breaks still makes one line.
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

void ReportContainedError(const std::string& line) {
  std::cerr << line << '\n' << std::flush;
  if (gObserver != nullptr) gObserver(line);
}

ContainedErrorObserver SetContainedErrorObserver(ContainedErrorObserver observer) {
  return std::exchange(gObserver, observer);
}

}  // namespace engine
