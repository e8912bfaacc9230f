// Every test executable links a guard that fails the running test when the engine contains an
// error (an exception that escaped a behaviour or a routine): such a line is a fault unless the
// test says it expects one, by holding this while it happens.
//
//   engine::testing::ExpectContainedErrors expected;
//   ... run what throws ...
//   EXPECT_EQ(expected.count(), 1);
#pragma once

namespace engine::testing {

class ExpectContainedErrors {
 public:
  ExpectContainedErrors();
  ~ExpectContainedErrors();
  ExpectContainedErrors(const ExpectContainedErrors&) = delete;
  ExpectContainedErrors& operator=(const ExpectContainedErrors&) = delete;

  // Errors contained since this was made.
  int count() const;

 private:
  int start_;
};

}  // namespace engine::testing
