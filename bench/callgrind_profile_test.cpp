#include "bench/callgrind_profile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace bench {
namespace {

// A profile in callgrind's compressed form: names given once with their number and then by number
// alone, code inlined from another file (fi/fe), calls whose cost line is the callee's inclusive
// cost, and relative line numbers.
constexpr const char* kProfile = R"(# callgrind format
version: 1
positions: line
events: Ir
summary: 1000

ob=(1) /bin/game
fl=(1) /src/game.cpp
fn=(1) Game::Frame()
10 100
fi=(2) /src/engine/core/component_type.h
+2 30
fe=(1)
+1 20
cfn=(2) engine::Object::GetComponent<Fighter>() const
calls=3 40
* 70
cfn=(3) Game::Draw()
calls=1 50
* 200

fl=(3) /src/engine/core/object.h
fn=(2)
40 50
cfn=(4) __dynamic_cast
calls=2 0
* 20

fl=(1)
fn=(3)
50 200

fn=(4)
0 20
)";

TEST(CallgrindProfile, PicksTheChosenFunctionsAndInlinedFilesWithWhatTheyCall) {
  // Per process: other builds' runs of this test share the temporary folder.
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                                     ("p_" + std::to_string(::getpid()) + ".callgrind");
  { std::ofstream(file) << kProfile; }
  const ProfilePick pick{
      [](const std::string& fn) { return fn.find("::GetComponent<") != std::string::npos; },
      [](const std::string& f) { return f.find("component_type.h") != std::string::npos; }};
  const auto share = ReadInstructionShare(file, pick);
  ASSERT_TRUE(share.has_value());
  EXPECT_EQ(share->total, 1000u);
  // 30 inlined, GetComponent's own 50 and the 20 of the cast it calls; not the 70 of the call
  // into it from Frame (counted already inside it), nor Draw.
  EXPECT_EQ(share->picked, 100u);
  EXPECT_DOUBLE_EQ(share->Share(), 0.1);
  EXPECT_FALSE(ReadInstructionShare(file.string() + ".missing", pick).has_value());
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace bench
