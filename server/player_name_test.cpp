#include "server/player_name.h"

#include <gtest/gtest.h>

#include <string>

namespace skirmish::server {
namespace {

TEST(PlayerName, FollowsTheNameRule) {
  const struct {
    std::string name;
    bool valid;
  } cases[] = {
      {"A", true},
      {"Name With Blanks", true},
      {" Padded", false},
      {"Padded ", false},
      {"In between", true},
      {std::string(20, 'x'), true},
      {std::string(21, 'x'), false},
      {"", false},
      {"a|b", false},
      {"a/b", false},
      {"a,b", false},
      {"\xC3\xA9t\xC3\xA9", true},  // three characters in five bytes
      {std::string(10, 'x') + "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
                              "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
                              "\xE2\x82\xAC\xE2\x82\xAC",
       true},                                      // 20 characters in 40 bytes
      {std::string(20, 'x') + "\xC3\xA9", false},  // 21 characters
      {"\xF0\x9F\x98\x80 smile", true},            // a four-byte character
      // Letters of scripts the game's faces draw, and of ones they do not (Chinese, Devanagari).
      {"\xD0\x96\xD0\xB0\xCE\xA3\xC3\xA9", true},
      {"\xE4\xB8\xAD", false},
      {"\xE0\xA4\x95", false},
      // Only spaces.
      {" ", false},
      {"   ", false},
      // Controls: newline, NUL, TAB, escape, DEL, a C1 control.
      {"a\nb", false},
      {std::string("a\0b", 3), false},
      {"a\tb", false},
      {"a\x1B"
       "b",
       false},
      {"a\x7F"
       "b",
       false},
      {"a\xC2\x85"
       "b",
       false},
      // Format and invisible characters: right-to-left override, zero-width space and joiner,
      // byte order mark, soft hyphen, no-break space, ideographic space, Hangul filler, a
      // variation selector, a tag character.
      {"a\xE2\x80\xAE"
       "b",
       false},
      {"a\xE2\x80\x8B"
       "b",
       false},
      {"a\xE2\x80\x8D"
       "b",
       false},
      {"a\xEF\xBB\xBF"
       "b",
       false},
      {"a\xC2\xAD"
       "b",
       false},
      {"a\xC2\xA0"
       "b",
       false},
      {"a\xE3\x80\x80"
       "b",
       false},
      {"a\xE3\x85\xA4"
       "b",
       false},
      {"a\xEF\xB8\x8F"
       "b",
       false},
      {"a\xF3\xA0\x80\x81"
       "b",
       false},
      // Not UTF-8: a lone continuation byte, 80 of them, a cut-off sequence, an overlong "/",
      // a surrogate, a value above U+10FFFF.
      {"a\x80"
       "b",
       false},
      {std::string(80, '\x80'), false},
      {"a\xE2\x82", false},
      {"a\xC0\xAF"
       "b",
       false},
      {"a\xED\xA0\x80"
       "b",
       false},
      {"a\xF4\x90\x80\x80"
       "b",
       false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidPlayerName(c.name), c.valid) << c.name;
}

TEST(PlayerName, FoldsEveryScriptsCaseAndNothingElse) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"Newbie", "newbie", true},
      {"NEWBIE", "newbie", true},
      {"\xC3\x89lodie", "\xC3\xA9LODIE", true},        // É / é
      {"\xD0\x96\xD0\xB0", "\xD0\xB6\xD0\x90", true},  // Cyrillic Жа / жА
      {"\xCE\xA3", "\xCF\x83", true},                  // Greek Σ / σ
      {"\xEF\xBC\xA1"
       "b",
       "ab", true},  // a full-width Ａ
      {"Newbie", "Newbie2", false},
      {"e", "\xC3\xA9", false},  // accents still count
      {"a b", "ab", false},
      {"alice", "\xD0\xB0lice", false},  // a look-alike is not a case twin
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FoldedName(c.a) == FoldedName(c.b), c.same) << c.a << " / " << c.b;
  }
}

// Names that look alike share a key: case twins, letters of other scripts drawn alike, digits
// and letter pairs that pass for letters; names a reader tells apart do not.
TEST(PlayerName, NamesThatLookAlikeShareAKey) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"alice", "ALICE", true},
      {"alice", "\xD0\xB0lice", true},        // a Cyrillic а
      {"Alice", "\xD0\x90lice", true},        // a Cyrillic А
      {"Paypal", "PAYPA1", true},             // a digit 1 for an l
      {"Bob", "B0B", true},                   // a digit 0 for an o
      {"modern", "rnodern", true},            // rn for m
      {"\xCE\x9Fscar", "Oscar", true},        // a Greek Ο
      {"e\xCC\x81lan", "\xC3\xA9lan", true},  // é composed and not
      {"alice", "alicia", false},
      {"e", "\xC3\xA9", false},
      {"a b", "ab", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LookAlikeKey(c.a) == LookAlikeKey(c.b), c.same) << c.a << " / " << c.b;
  }
  // Bytes that are not UTF-8 are their own key.
  EXPECT_EQ(LookAlikeKey("a\x80"), "a\x80");
}

}  // namespace
}  // namespace skirmish::server
