// Linked into every test executable (cmake/Testing.cmake): installs the observer that turns a
// contained error into a failure of the running test, unless the test expects one.
#include <gtest/gtest.h>

#include "engine/core/contained_error.h"
#include "engine/testing/contained_errors.h"

namespace engine::testing {

namespace {

int gExpecting = 0;
int gSeen = 0;

void FailUnlessExpected(const std::string& line) {
  ++gSeen;
  if (gExpecting == 0) ADD_FAILURE() << "an error was contained: " << line;
}

const bool gInstalled = (SetContainedErrorObserver(&FailUnlessExpected), true);

}  // namespace

ExpectContainedErrors::ExpectContainedErrors() : start_(gSeen) {
  (void)gInstalled;
  ++gExpecting;
}

ExpectContainedErrors::~ExpectContainedErrors() { --gExpecting; }

int ExpectContainedErrors::count() const { return gSeen - start_; }

}  // namespace engine::testing
