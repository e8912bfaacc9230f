/*
 * Draws canvases holding images, buttons, labels and input fields, and checks the pixels for
 * stacking, fills, fitting, tints, text alignment, clipping and the caret. Images are judged by
 * the exact or near colour of single points. Text is judged by counting bright pixels in a
 * rectangle, which avoids depending on the exact shape of the letters. Positions are screen pixels
 * with y pointing up, and a widget placed at (0, 0) on a canvas is centred on (384, 640). Widgets
 * are changed in place between renders, so the order of the steps within a test matters.
 */
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

using testing::kFrame;
using testing::Near;
using testing::Rgba;
using ui::FillMethod;

constexpr uint32_t kRed = PackRGBA(255, 0, 0);
constexpr uint32_t kGreen = PackRGBA(0, 255, 0);
constexpr uint32_t kWhite = PackRGBA(255, 255, 255);
constexpr uint32_t kBlack = PackRGBA(0, 0, 0);

// No camera is made here, because widgets are drawn without one. The background is then black and
// no sprites appear, so a test that wants the world behind its widgets must add a camera itself.
class WidgetDrawing : public testing::SceneFixture {
 protected:
  // The image starts with no sprite and is drawn as a plain rectangle of its colour, which also
  // shows the colour's alpha through blending.
  ui::Image& AddImage(const std::string& name, Object& parent, Vec2 pos, Vec2 size, Color color) {
    auto& img = AddWidget(name, parent, pos, size).AddComponent<ui::Image>();
    img.color = color;
    return img;
  }
  // White text of size 40.
  ui::Label& AddText(const std::string& name, Object& parent, Vec2 pos, Vec2 size,
                     std::string text) {
    auto& label = AddWidget(name, parent, pos, size).AddComponent<ui::Label>();
    label.text = std::move(text);
    label.fontSize = 40;
    label.color = Color::White();
    return label;
  }
  // Brightness of the pixels in a screen rectangle: how many are lit.
  static int Lit(const Image& img, ui::Rect r) {
    // Only the lowest byte, the red channel, is tested. White and red text both count, green would
    // not, and faint edge pixels at half brightness or less are left out.
    int n = 0;
    // The far edges are excluded, so rectangles that touch, such as 84 to 384 and 384 to 684,
    // share no column.
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
      for (int x = int(r.x); x < int(r.x + r.width); ++x)
        if ((At(img, {float(x), float(y)}) & 0xff) > 128) ++n;
    return n;
  }
};

TEST_F(WidgetDrawing, CanvasesDrawOverTheWorldBySortingOrder) {
  AddCamera();
  Object& sprite = engine_.CreateObject("sprite");
  sprite.AddComponent<SpriteRenderer>().sprite = Solid("Test/White", kWhite, 400, 400);
  sprite.GetComponent<SpriteRenderer>()->sortingOrder = 1000;  // world orders never beat the UI
  // The higher canvas is created first, so creation order alone would give the opposite stacking.
  Object& high = AddCanvas("high", 3);
  Object& low = AddCanvas("low", 2);
  AddImage("green", high, {0, 0}, {100, 100}, Color::Bytes(0, 255, 0));
  AddImage("red", low, {0, 0}, {300, 300}, Color::Bytes(255, 0, 0));
  Image img = Render();
  // The samples step outwards through the layers, whose half widths are 50 for green, 150 for red
  // and 200 for the sprite. Offsets 0, 100, 180 and 250 thus meet green, red, white and the
  // background.
  EXPECT_EQ(Rgba(At(img, {384, 640})), Rgba(kGreen));
  EXPECT_EQ(Rgba(At(img, {384 + 100, 640})), Rgba(kRed));
  EXPECT_EQ(Rgba(At(img, {384 + 180, 640})), Rgba(kWhite));
  EXPECT_EQ(Rgba(At(img, {384 + 250, 640})), Rgba(kBlack));
  high.GetComponent<ui::Canvas>()->sortingOrder = 1;
  EXPECT_EQ(Rgba(At(Render(), {384, 640})), Rgba(kRed));
  low.SetActive(false);
  EXPECT_EQ(Rgba(At(Render(), {384 + 100, 640})), Rgba(kWhite));
}

TEST_F(WidgetDrawing, FilledImagesShowTheirShare) {
  struct Case {
    FillMethod method;
    float amount;
    std::vector<Vec2> lit, dark;  // offsets from the image's centre; the image is 200 x 200
  };
  // Horizontal fills from the left and Vertical from the bottom: 0.25 of 200 is 50 pixels, so y =
  // -60 is lit and y = -40 dark. Radial runs clockwise from the top, so 0.75 leaves out only the
  // upper left quarter, with (-90, -10) and (-90, 10) on either side of its edge. None draws the
  // whole image whatever the amount.
  const Case cases[] = {
      {FillMethod::None, 0.1f, {{-90, -90}, {90, 90}}, {}},
      {FillMethod::Horizontal, 0.5f, {{-90, 0}, {-10, 90}}, {{10, 0}, {90, -90}}},
      {FillMethod::Horizontal, 0, {}, {{-90, 0}, {0, 0}}},
      {FillMethod::Vertical, 0.25f, {{0, -90}, {90, -60}}, {{0, -40}, {0, 90}}},
      {FillMethod::Radial,
       0.25f,
       {{50, 50}, {10, 90}, {90, 10}},
       {{-50, 50}, {50, -50}, {-50, -50}}},
      {FillMethod::Radial,
       0.75f,
       {{50, 50}, {50, -50}, {-50, -50}, {-90, -10}},
       {{-50, 50}, {-90, 10}}},
      {FillMethod::Radial, 1, {{-50, 50}, {-10, 90}}, {}},
  };
  Object& canvas = AddCanvas("Canvas", 0);
  // One image serves all the cases, so each must set both the method and the amount to leave
  // nothing over from the case before.
  ui::Image& img = AddImage("overlay", canvas, {0, 0}, {200, 200}, Color::White());
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << int(c.method) << " amount " << c.amount);
    img.fillMethod = c.method;
    img.SetFillAmount(c.amount);
    Image pixels = Render();
    for (Vec2 p : c.lit)
      EXPECT_EQ(Rgba(At(pixels, Vec2{384, 640} + p)), Rgba(kWhite)) << p.x << "," << p.y;
    for (Vec2 p : c.dark)
      EXPECT_EQ(Rgba(At(pixels, Vec2{384, 640} + p)), Rgba(kBlack)) << p.x << "," << p.y;
  }
}

TEST_F(WidgetDrawing, PreserveAspectFitsTheSpriteInside) {
  Object& canvas = AddCanvas("Canvas", 0);
  ui::Image& img = AddImage("portrait", canvas, {0, 0}, {200, 200}, Color::White());
  img.sprite = Solid("Test/Wide", kRed, 100, 50);
  EXPECT_EQ(Rgba(At(Render(), {384, 640 + 80})), Rgba(kRed));  // stretched over the whole rect
  // The sprite is twice as wide as high, so in a square of 200 it keeps the full width and gets a
  // height of 200 / 2 = 100, centred. An offset of 80 upwards now falls in the empty band, while
  // 40 is still within the 50 above the centre.
  img.preserveAspect = true;
  Image pixels = Render();
  EXPECT_EQ(Rgba(At(pixels, {384, 640 + 80})), Rgba(kBlack));
  EXPECT_EQ(Rgba(At(pixels, {384 + 95, 640 + 40})), Rgba(kRed));
}

TEST_F(WidgetDrawing, ImageColourAndButtonStateTint) {
  Object& canvas = AddCanvas("Canvas", 0);
  ui::Image& img = AddImage("b", canvas, {0, 0}, {200, 100}, Color::Bytes(255, 0, 0, 255));
  img.sprite = Solid("Test/White", kWhite);
  EXPECT_EQ(Rgba(At(Render(), {384, 640})), Rgba(kRed));
  img.color = Color::White();
  // The button sits on the image's own object, which is where the renderer looks for a tint. It
  // draws nothing by itself and only multiplies the image's colour.
  auto& button = img.object().AddComponent<ui::Button>();
  button.interactable = false;  // disabled: (200, 200, 200) at half opacity, over black
  // Half of 200 over black is 100 in each channel; Near allows for rounding the alpha to a byte.
  uint32_t p = At(Render(), {384, 640});
  EXPECT_TRUE(Near(p, PackRGBA(100, 100, 100))) << Rgba(p);
  button.interactable = true;
  EXPECT_EQ(Rgba(At(Render(), {384, 640})), Rgba(kWhite));
  img.object().SetActive(false);
  EXPECT_EQ(Rgba(At(Render(), {384, 640})), Rgba(kBlack));
}

TEST_F(WidgetDrawing, WidgetWithItsOwnCanvasDrawsByThatCanvasOrder) {
  Object& canvas = AddCanvas("Canvas", 5);
  Object& armour = AddWidget("PlayerArmor", canvas, {0, 0}, {100, 100});
  armour.AddComponent<ui::Image>().color = Color::Bytes(255, 0, 0);
  auto& own = armour.AddComponent<ui::Canvas>();
  own.sortingOrder = 26;
  // In plain tree order this sibling would cover the armour, so red at the centre can come only
  // from the nested canvas's order of 26 against 5.
  AddImage("body", canvas, {0, 0}, {100, 100}, Color::Bytes(0, 255, 0));  // later sibling
  EXPECT_EQ(Rgba(At(Render(), {384, 640})), Rgba(kRed));
  // An order of 4 puts the nested canvas before the one that contains it, so the parent canvas's
  // widgets are painted over it.
  own.sortingOrder = 4;  // below the canvas it sits in
  EXPECT_EQ(Rgba(At(Render(), {384, 640})), Rgba(kGreen));
}

TEST_F(WidgetDrawing, LabelTextIsDrawnInItsColourAndAlignment) {
  Object& canvas = AddCanvas("Canvas", 0);
  ui::Label& label = AddText("title", canvas, {0, 0}, {600, 100}, "HHHH");
  // These are the two halves of the label's 600 pixel width. The four letters fit within one half,
  // so alignment moves all the lit pixels from one to the other.
  const ui::Rect left{84, 590, 300, 100}, right{384, 590, 300, 100};

  Image pixels = Render();
  EXPECT_GT(Lit(pixels, left), 200);
  EXPECT_EQ(Lit(pixels, right), 0);

  label.alignment = ui::TextAlign::Right;
  pixels = Render();
  EXPECT_EQ(Lit(pixels, left), 0);
  EXPECT_GT(Lit(pixels, right), 200);

  label.bold = true;
  // The image on the right still holds the regular weight from the render before, so it must not
  // be refreshed until this comparison is done.
  EXPECT_GT(Lit(Render(), right), Lit(pixels, right));  // heavier strokes

  label.color = Color::Bytes(255, 0, 0);  // recoloured: the red channel still lit, no green
  pixels = Render();
  int green = 0;
  // One row through the middle of the text is enough, since it crosses the letters' strokes. White
  // text would leave green there, whereas a pure red tint multiplies it to zero.
  for (int x = 384; x < 684; ++x)
    if ((At(pixels, {float(x), 640}) >> 8 & 0xff) > 0) ++green;
  EXPECT_EQ(green, 0);
  EXPECT_GT(Lit(pixels, right), 200);

  label.text.clear();
  EXPECT_EQ(Lit(Render(), right), 0);
}

TEST_F(WidgetDrawing, InputFieldShowsPlaceholderThenMaskedText) {
  Object& canvas = AddCanvas("Canvas", 0);
  auto& field = AddWidget("password", canvas, {0, 0}, {600, 80}).AddComponent<ui::InputField>();
  // Both colours are the same, so the counts below differ only through the characters drawn. The
  // field is not focused, which keeps a caret out of them.
  field.textColor = field.placeholderColor = Color::White();
  const ui::Rect area{84, 600, 600, 80};
  EXPECT_EQ(Lit(Render(), area), 0);
  field.placeholder = "Password...";
  int placeholder = Lit(Render(), area);
  EXPECT_GT(placeholder, 0);
  field.password = true;
  // Any text replaces the placeholder. One masked character lights fewer pixels than the eleven of
  // the placeholder.
  field.SetText("x");
  int star = Lit(Render(), area);
  EXPECT_GT(star, 0);
  EXPECT_LT(star, placeholder);
}

TEST_F(WidgetDrawing, TextStaysInsideItsRectangle) {
  Object& canvas = AddCanvas("Canvas", 0);
  AddText("name", canvas, {0, 0}, {100, 60}, "HHHHHHHHHHHHHHHH");
  // The field goes 200 pixels lower to keep its rows apart from the label's, so spilled text can
  // be traced to the widget it came from.
  auto& field = AddWidget("field", canvas, {0, -200}, {200, 60}).AddComponent<ui::InputField>();
  field.textColor = Color::White();
  field.SetText("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
  Image pixels = Render();
  // Inside: the label's rectangle is 334..434 x 610..670; the field's 284..484 x 410..470.
  EXPECT_GT(Lit(pixels, {334, 610, 100, 60}), 200);
  // The text area starts 10 pixels in and is 200 - 20 - 3 = 177 wide, the 3 being room for the
  // caret. Text this long is shifted to show its end.
  EXPECT_GT(Lit(pixels, {294, 410, 180, 60}), 200);
  // These strips cover the same rows as the two widgets, from each side of the rectangle to the
  // edge of the 768 pixel screen.
  const ui::Rect outside[] = {
      {0, 610, 334, 60}, {434, 610, 334, 60}, {0, 410, 284, 60}, {484, 410, 284, 60}};
  for (const ui::Rect& r : outside) EXPECT_EQ(Lit(pixels, r), 0) << r.x << "," << r.y;
}

TEST_F(WidgetDrawing, FocusedFieldDrawsABlinkingCaretAtTheEndOfItsText) {
  Object& canvas = AddCanvas("Canvas", 0);
  auto& field = AddWidget("name", canvas, {0, 0}, {600, 80}).AddComponent<ui::InputField>();
  field.textColor = Color::White();
  field.fontSize = 40;
  const ui::Rect area{84, 600, 600, 80};
  EXPECT_EQ(Lit(Render(), area), 0) << "no caret without the focus";
  field.Focus();
  engine_.Frame(kFrame);
  EXPECT_GT(Lit(Render(), area), 0) << "an empty field shows the caret where typing starts";
  // An empty left-aligned field has its caret at the inset, 84 + 10 = 94, and the caret is 2
  // pixels wide.
  EXPECT_GT(Lit(Render(), {94, 600, 4, 80}), 0);
  for (int i = 0; i < 31; ++i) engine_.Frame(kFrame);  // past half a second of real time
  EXPECT_EQ(Lit(Render(), area), 0) << "blinked off";
  // Waits out the dark phase, so that the caret is showing again when its position is measured.
  for (int i = 0; i < 30; ++i) engine_.Frame(kFrame);
  field.SetText("HH");
  Image pixels = Render();
  // The text starts at the inset; the caret sits just past its last letter, then dark.
  int lastColumn = 0;
  // Scanning left to right leaves the rightmost lit column, which belongs to the caret because it
  // follows the text. If nothing were lit the value would stay 0 and fail the lower bound below.
  for (int x = 94; x < 684; ++x)
    if (Lit(pixels, {float(x), 600, 1, 80}) > 0) lastColumn = x;
  EXPECT_GT(lastColumn, 110);
  EXPECT_LT(lastColumn, 200);
  // The caret is min(80, 40 * 1.15) = 46 pixels high and 2 wide, about 92 lit pixels, so 30 leaves
  // a wide margin.
  EXPECT_GT(Lit(pixels, {float(lastColumn - 1), 600, 2, 80}), 30) << "a caret's full height";
  field.Unfocus();
  // The letters stay after the focus is lost, so the count falls by the caret's share and need not
  // reach zero.
  EXPECT_LT(Lit(Render(), area), Lit(pixels, area));
}

}  // namespace
}  // namespace engine
