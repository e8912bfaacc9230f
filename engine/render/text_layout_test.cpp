/*
 * Checks layout through LayOutText alone, with real fonts. A table pairs texts and boxes with the
 * expected line breaks, shrinking and fit, and a second test covers the inputs that give an empty
 * layout. Expectations avoid exact pixel sizes, so they rest on how the font's measurements
 * compare with each box.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextLayout, FitsBySizeAndBreaksOnlyBetweenWords) {
  struct Case {
    const char* what;
    std::string text;
    TextStyle style;
    float w, h;
    std::string lines;  // expected breaks
    bool shrinks;       // drawn below fontSize
    bool fits;
  };
  const Case cases[] = {
      {"fits as it is", "Fire Ball", {28, 0, false, true}, 400, 40, "Fire Ball", false, true},
      {"one word too wide stays whole", "Necromancer", {28, 0, false, true}, 120, 200,
       "Necromancer", false, false},
      {"one word shrinks until it fits", "Necromancer", {28, 12, false, true}, 120, 200,
       "Necromancer", true, true},
      {"breaks where the height has room", "Fire Ball", {28, 0, false, true}, 90, 80, "Fire\nBall",
       false, true},
      {"shrinks rather than break into a short box", "Fire Ball", {28, 12, false, true}, 90, 34,
       "Fire Ball", true, true},
      {"no wrap never breaks", "Fire Ball", {28, 0, false, false}, 90, 80, "Fire Ball", false,
       false},
      {"kept breaks stay", "Gold\n12", {28, 0, false, false}, 400, 80, "Gold\n12", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextLayout t = LayOutText(c.text, c.style, c.w, c.h);
    // Size 0 means no font opened; the assertion ends the whole test, as the remaining cases would
    // fail for the same reason.
    ASSERT_GT(t.fontSize, 0) << "no font";
    EXPECT_EQ(t.lines, c.lines);
    EXPECT_EQ(t.fontSize < c.style.fontSize, c.shrinks) << t.fontSize;
    EXPECT_GE(t.fontSize, c.style.minFontSize);
    EXPECT_EQ(t.fits, c.fits) << t.width << " x " << t.height;
    // The half unit matches the slack the layout itself allows when it decides that a text fits.
    if (t.fits) {
      EXPECT_LE(t.width, c.w + 0.5f);
      EXPECT_LE(t.height, c.h + 0.5f);
    }
  }
}

TEST(TextLayout, NothingToLayOutIsEmpty) {
  // The default style has size 28, so only the empty text can empty this layout; the next line
  // tests size 0 with real text.
  EXPECT_EQ(LayOutText("", {}, 100, 100).fontSize, 0);
  EXPECT_EQ(LayOutText("x", {0, 0, false, true}, 100, 100).fontSize, 0);
}

}  // namespace
}  // namespace engine
