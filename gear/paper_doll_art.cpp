/*
 * Draws the figure's body parts and gear from vector shapes, each into a sprite of its own.
 * MakeBodyPartSprite or MakeGearSprite picks one drawing function, which opens a Sheet on a
 * constant Frame, paints shapes from back to front and returns Finish(). No state is kept between
 * calls; what ties the sprites together is the shared constants. Frames fix a canvas and its
 * pivot, and the anchor functions say where that pivot lands in the figure. Moving a shape, a
 * pivot or an anchor on its own can therefore pull apart pieces that are drawn to overlap.
 */
#include "gear/paper_doll_art.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/art.h"

namespace skirmish::gear::art {

using namespace engine;
using namespace engine::art;

namespace {

// A part's canvas in base pixels and its pivot on it (y down).
struct Frame {
  // The pivot uses the same top-left coordinates as the shapes, so the two can be compared
  // directly; Sheet::Finish turns it into a fraction measured from the bottom.
  float w, h;
  Vec2 pivot;
};
// Frames and anchors work as pairs: canvas row y lands at anchor y + pivot y - y. The head's top
// row is at 86 + 64 - 0 = 150, and the arm's palm, drawn at row 43, is at 86 + 5 - 43 = 48, which
// is kHandY. A pivot moved on the canvas needs its anchor moved to match.
constexpr Frame kHeadFrame{64, 84, {32, 64}};
constexpr Frame kTorsoFrame{52, 50, {26, 25}};
constexpr Frame kArmFrame{18, 50, {9, 5}};
constexpr Frame kHandFrame{18, 18, {9, 10}};
constexpr Frame kLegFrame{22, 50, {11, 4}};
constexpr Frame kFootFrame{22, 12, {11, 6}};
// Weapon pivots lie where the hand holds the drawing: Sword paints its grip over rows 72 to 87,
// Staff leaves row 70 clear between its gold bands, and Bow centres its grip on row 52.
constexpr Frame kSwordFrame{26, 100, {13, 80}};
constexpr Frame kStaffFrame{30, 112, {15, 70}};
constexpr Frame kBowFrame{44, 104, {4.5f, 52}};
// The amulet is drawn in a 32 x 40 box at 0.7 of the figure's scale: small beside the torso.
constexpr float kTrinketArt = 0.7f;
// The pivot is scaled with the size because Sheet reads frames in figure pixels, while Trinket
// draws in its own units. The chain's top at (16, 2) becomes (11.2, 1.4) on a 22.4 x 28 canvas.
constexpr Frame kTrinketFrame{
    32 * kTrinketArt, 40 * kTrinketArt, {16 * kTrinketArt, 2 * kTrinketArt}};

// Figure layout (base pixels, y up from the ground between the feet).
constexpr float kShoulderY = 86, kNeckY = 86, kTorsoY = 66, kHipY = 46, kHandY = 48, kFootY = 5;
// Slightly above the neck's anchor, so the chain starts on the neck and the pendant hangs over the
// chest.
constexpr float kNecklineY = 88;
// Distance of the limb's pivot from the figure's middle line; the anchor functions negate it for
// the picture's left.
float ArmX(bool female) { return female ? 22.0f : 25.0f; }
float LegX(bool female) { return female ? 9.0f : 10.0f; }

constexpr Color kGold{0.95f, 0.78f, 0.3f, 1};
constexpr Color kWood{0.45f, 0.3f, 0.18f, 1};
constexpr Color kSteel{0.85f, 0.87f, 0.9f, 1};
constexpr Color kIvory{0.93f, 0.9f, 0.8f, 1};
constexpr Color kInk{0.1f, 0.08f, 0.1f, 1};

// One sprite being drawn: its image, a canvas in base pixels, and the frame for the pivot.
class Sheet {
 public:
  // `art` scales the drawing against the frame (recipes draw in their own units).
  Sheet(const Frame& frame, float scale, float art = 1)
      : frame_(frame),
        scale_(std::max(scale, 0.05f)),
        image_(std::make_shared<Image>(int(std::ceil(frame.w * scale_)),
                                       int(std::ceil(frame.h * scale_)))),
        canvas_(*image_, scale_ * art) {}
  // Shapes go in as drawing units, not image pixels: at scale 2, x = 10 lands on pixel 20, or on
  // 14 when `art` is 0.7.
  Canvas& canvas() { return canvas_; }
  // The sprite shares ownership of the image, so the pixels outlive the Sheet. pixelsPerUnit
  // follows the scale really used: the head at scale 2 is 128 x 168 pixels at 200 per unit, the
  // same 0.64 x 0.84 units as at scale 1. The pivot's y is flipped to point up, for the head 1 -
  // 64/84, about 0.24.
  Sprite Finish() {
    Sprite s;
    s.image = image_;
    s.pixelsPerUnit = 100 * scale_;
    s.pivot = {frame_.pivot.x / frame_.w, 1 - frame_.pivot.y / frame_.h};
    return s;
  }

 private:
  // Keep these four in this order. Members are built as declared, and the constructor sizes image_
  // from scale_ and then opens canvas_ on *image_.
  Frame frame_;
  // Held at 0.05 or more, so a zero or negative scale still gives an image at least one pixel a
  // side and a pixelsPerUnit above zero.
  float scale_;
  std::shared_ptr<Image> image_;
  Canvas canvas_;
};

// Shapes are written for the left limb; the right one is their mirror image.
struct Side {
  bool left;
  float width;
  // Mirrors about the middle of the canvas, so x becomes width - x: the thumb at 13.5 on the
  // 18-wide arm moves to 4.5. Arm and leg pivots lie on that middle (9 and 11), so both sides can
  // share one frame.
  Shape operator()(Shape s) const { return left ? s : MirrorX(std::move(s), width / 2); }
};

// Shared by Torso and ChestArmour, so armour follows the body's shape. The offset rounds the
// corners and adds 3 pixels all round: the male shoulders, 7 to 45, come out as 4 to 48.
Shape TorsoOutline(bool female) {
  if (female) return Offset(Polygon({{9, 8}, {43, 8}, {38, 25}, {41, 44}, {11, 44}, {14, 25}}), 3);
  return Offset(Polygon({{7, 8}, {45, 8}, {41, 44}, {11, 44}}), 3);
}

// ---- Body ----

Sprite Head(const FigureStyle& st, Color c) {
  // Skull, neck and ears are joined before filling, so the shading follows one silhouette with no
  // seams between them. The neck runs to row 66, two below the pivot, which lands at 84 in the
  // figure and tucks under the torso's top edge at 86.
  Sheet sheet(kHeadFrame, st.scale);
  const float jaw = st.female ? 22 : 23;
  Shape head =
      Union(Ellipse({32, 32}, {jaw, 25}),
            Union(st.female ? RoundedBox({26, 50, 12, 16}, 5) : RoundedBox({25, 50, 14, 16}, 5),
                  Union(Ellipse({9, 34}, {4, 6}), Ellipse({55, 34}, {4, 6}))));
  sheet.canvas().FillShaded(head, c);
  return sheet.Finish();
}

Sprite Torso(const FigureStyle& st, Color c) {
  Sheet sheet(kTorsoFrame, st.scale);
  Canvas& cv = sheet.canvas();
  cv.FillShaded(TorsoOutline(st.female), c);
  // Creases are a translucent darker shade of the part's own colour, so they still suit it after
  // tinting.
  Color crease = WithAlpha(Darker(c, 0.6f), 0.35f);
  if (st.female) {
    // Arc angles have 90 degrees pointing up the picture, so 200 to 340 is the lower curve of the
    // circle.
    cv.Fill(Arc({19, 18}, 6, 200, 340, 1.2f), crease);
    cv.Fill(Arc({33, 18}, 6, 200, 340, 1.2f), crease);
  } else {
    cv.Fill(Segment({26, 14}, {26, 34}, 1), crease);
  }
  return sheet.Finish();
}

Sprite Arm(const FigureStyle& st, Color c, bool left) {
  Sheet sheet(kArmFrame, st.scale);
  // The shapes below describe the left arm, with the thumb towards the body; `side` flips the
  // finished union once for the right arm.
  Side side{left, kArmFrame.w};
  const float upper = st.female ? 10 : 11, fore = st.female ? 9 : 10, hand = st.female ? 5 : 5.5f;
  Shape arm = Union(Segment({9, 6}, {9, 27}, upper),
                    Union(Segment({9, 27}, {9, 39}, fore),
                          Union(Circle({9, 43}, hand), Ellipse({13.5f, 41}, {2.2f, 3.5f}))));
  sheet.canvas().FillShaded(side(std::move(arm)), c);
  return sheet.Finish();
}

Sprite Hand(const FigureStyle& st, Color c) {
  Sheet sheet(kHandFrame, st.scale);
  // The palm circle is centred on the pivot (9, 10), so the hand turns about its palm.
  Shape hand = Union(Circle({9, 10}, 6),
                     Union(Ellipse({14.5f, 8}, {2.5f, 4}), RoundedBox({4, 2, 10, 8}, 3)));
  Canvas& cv = sheet.canvas();
  cv.FillShaded(hand, c);
  // Three lines split the finger block, x from 4 to 14, into four fingers of about 2.5 pixels
  // each.
  for (float x : {6.5f, 9.0f, 11.5f})
    cv.Fill(Segment({x, 2.5f}, {x, 6}, 0.8f), WithAlpha(Darker(c, 0.6f), 0.4f));
  return sheet.Finish();
}

Sprite Leg(const FigureStyle& st, Color c, bool left) {
  Sheet sheet(kLegFrame, st.scale);
  Side side{left, kLegFrame.w};
  const float thigh = st.female ? 12 : 13, shin = st.female ? 10 : 11;
  // The foot is centred at x = 8, three pixels outward from the leg's 11, and at row 45. In the
  // figure that is 46 + 4 - 45 = 5 high and leg + 3 out, the same spot BodyPartAnchor gives for
  // the separate Foot.
  Shape leg = Union(Segment({11, 5}, {11, 27}, thigh),
                    Union(Segment({11, 27}, {11, 41}, shin), Ellipse({8, 45}, {8, 4.5f})));
  sheet.canvas().FillShaded(side(std::move(leg)), c);
  return sheet.Finish();
}

Sprite Foot(const FigureStyle& st, Color c) {
  Sheet sheet(kFootFrame, st.scale);
  sheet.canvas().FillShaded(Ellipse({11, 6}, {9, 4.5f}), c);
  return sheet.Finish();
}

Sprite Hair(const FigureStyle& st, Color c) {
  Sheet sheet(kHeadFrame, st.scale);
  Canvas& cv = sheet.canvas();
  // The cap keeps only the rows above 22. The fringe polygons start at row 20 or 21, so they
  // overlap it and leave no gap.
  Shape cap = Intersect(Ellipse({32, 30}, {25, 27}), Box({0, 0, 64, 22}));
  // Both branches move from `cap`, which is fine because only the chosen one runs.
  Shape hair =
      st.female ? Union(std::move(cap),
                        Union(Polygon({{8, 20}, {56, 20}, {50, 30}, {36, 22}, {16, 30}, {10, 26}}),
                              Union(Segment({10, 24}, {9, 50}, 7), Segment({54, 24}, {55, 50}, 7))))
                : Union(std::move(cap), Polygon({{9, 21},
                                                 {55, 21},
                                                 {52, 27},
                                                 {46, 23},
                                                 {40, 28},
                                                 {34, 23},
                                                 {28, 28},
                                                 {22, 23},
                                                 {16, 28},
                                                 {12, 24}}));
  cv.FillShaded(hair, c);
  Color strand = WithAlpha(Darker(c, 0.6f), 0.3f);
  cv.Fill(Arc({32, 30}, 16, 60, 120, 1), strand);
  cv.Fill(Arc({32, 34}, 22, 70, 110, 1), strand);
  return sheet.Finish();
}

Sprite HairBack(const FigureStyle& st, Color c) {
  Sheet sheet(kHeadFrame, st.scale);
  // The long hair reaches row 82 of the 84-row canvas, so there is little room to lengthen it
  // without a taller kHeadFrame, which the other head pieces share.
  Shape hair = st.female ? Union(Ellipse({32, 30}, {27, 29}), RoundedBox({6, 28, 52, 54}, 16))
                         : Ellipse({32, 29}, {26, 28});
  sheet.canvas().FillShaded(hair, Darker(c, 0.1f));
  return sheet.Finish();
}

// Takes no colour because its colours are fixed. It leaves out the irises, which Eyes draws
// separately so that they alone take the tint.
Sprite Face(const FigureStyle& st) {
  Sheet sheet(kHeadFrame, st.scale);
  Canvas& cv = sheet.canvas();
  const Color brow{0.25f, 0.17f, 0.12f, 1},
      lips = st.female ? Color{0.75f, 0.25f, 0.3f, 1} : Color{0.45f, 0.15f, 0.15f, 1};
  // Eyes uses these same two x positions; move both together or the irises leave the whites.
  for (float x : {23.0f, 41.0f}) {
    Shape white = Ellipse({x, 35}, {5, 3.6f});
    cv.Fill(white, Color::White());
    cv.InnerStroke(white, 0.8f, WithAlpha(kInk, 0.45f));
  }
  cv.Fill(Segment({18, 28.5f}, {27, 27.5f}, st.female ? 1.4f : 2), brow);
  cv.Fill(Segment({37, 27.5f}, {46, 28.5f}, st.female ? 1.4f : 2), brow);
  if (st.female) {
    cv.Fill(Segment({18.5f, 33.5f}, {16.5f, 31.5f}, 1.1f), kInk);
    cv.Fill(Segment({45.5f, 33.5f}, {47.5f, 31.5f}, 1.1f), kInk);
  }
  // The nose is only a translucent shadow, so whatever skin tint lies beneath shows through.
  cv.Fill(Segment({32, 38}, {31, 41.5f}, 1.4f), WithAlpha(Color::Black(), 0.22f));
  cv.Fill(Arc({32, 41}, 5, 225, 315, st.female ? 2.2f : 1.6f), lips);
  return sheet.Finish();
}

Sprite Eyes(const FigureStyle& st, Color c) {
  Sheet sheet(kHeadFrame, st.scale);
  Canvas& cv = sheet.canvas();
  // The iris spans rows 32.2 to 38.4, inside the white's 31.4 to 38.6. The highlight is offset to
  // the right in both eyes rather than mirrored, so the light seems to come from one side.
  for (float x : {23.0f, 41.0f}) {
    cv.Fill(Circle({x, 35.3f}, 3.1f), c);
    cv.Fill(Circle({x, 35.3f}, 1.5f), kInk);
    cv.Fill(Circle({x + 1, 34.2f}, 0.8f), Color::White());
  }
  return sheet.Finish();
}

// ---- Gear ----

Color Trim(int tier, Color c) { return tier >= 3 ? kGold : Darker(c, 0.35f); }
// Translucent, and painted before the piece in the tier 5 outlines, so it shows as a rim around
// the edge.
Color Glow(Color c) { return WithAlpha(Lighter(c, 0.6f), 0.35f); }

Sprite Helmet(Color c, const GearStyle& st) {
  Sheet sheet(kHeadFrame, st.scale);
  Canvas& cv = sheet.canvas();
  // Cut 0 is the plain open helmet, 1 has a face plate with an eye slit, 2 a nose guard and 3 a
  // pointed top. From behind, only the pointed top tells the cuts apart.
  const uint32_t cut = st.variant % 4;
  Shape dome = Intersect(Ellipse({32, 31}, {27, 29}), Box({0, 0, 64, 46}));
  if (cut == 3)
    dome = Union(std::move(dome), Polygon({{13, 16}, {51, 16}, {32, 0.5f}}));  // pointed top
  if (st.back) {
    dome = Union(std::move(dome), RoundedBox({8, 30, 48, 28}, 8));  // down over the nape
  } else {
    dome = Union(std::move(dome),
                 Union(RoundedBox({5, 30, 10, 22}, 4), RoundedBox({49, 30, 10, 22}, 4)));
    // The plate must be joined before the slit is cut, or it would fill the slit again. The slit
    // covers rows 33 to 36.5, where Eyes puts the pupils at 35.3. Other cuts open the front from
    // row 25 down, leaving the cheek guards at either side.
    if (cut == 1)
      dome = Subtract(Union(std::move(dome), RoundedBox({14, 26, 36, 22}, 6)),
                      Box({16, 33, 32, 3.5f}));
    else
      dome = Subtract(std::move(dome), RoundedBox({16, 25, 32, 32}, 9));
  }
  // Uses the dome after its openings are cut, so the glow also creeps 2.5 pixels into them from
  // each edge and fills the 3.5-pixel slit.
  if (st.tier >= 5) cv.Fill(Offset(dome, 2.5f), Glow(c));
  cv.FillShaded(dome, c, 1.8f);
  cv.Fill(Intersect(Ellipse({22, 15}, {9, 5}), dome), WithAlpha(Color::White(), 0.3f));  // sheen
  // Clipped to the finished dome: over an open face, only rows 22 to 25 of the band remain.
  cv.Fill(Intersect(dome, Box({0, 22, 64, 4})), Trim(st.tier, c));
  if (!st.back && cut == 2) cv.FillShaded(Segment({32, 23}, {32, 42}, 4), Darker(c, 0.1f));
  if (st.back) cv.Fill(Segment({32, 5}, {32, 55}, 2), WithAlpha(Darker(c, 0.5f), 0.5f));
  if (st.tier >= 2)
    cv.FillShaded(RoundedBox({29, 0.5f, 6, 18}, 3), st.tier >= 3 ? kGold : Darker(c, 0.2f));
  if (st.tier >= 4) {
    Shape horn = Polygon({{9, 22}, {2, 5}, {6, 4}, {14, 18}});
    // The left horn is painted before the next line moves the shape away, so these two lines
    // cannot be swapped.
    cv.FillShaded(horn, kIvory);
    cv.FillShaded(MirrorX(std::move(horn), 32), kIvory);
  }
  if (st.tier >= 5 && !st.back) {
    cv.Fill(Circle({32, 24}, 5.5f), Glow(c));
    cv.FillShaded(Circle({32, 24}, 3), Lighter(c, 0.45f), 0.8f);
  }
  return sheet.Finish();
}

Sprite ChestArmour(Color c, const GearStyle& st) {
  Sheet sheet(kTorsoFrame, st.scale);
  Canvas& cv = sheet.canvas();
  const uint32_t cut = st.variant % 4;
  // Grown 1.5 beyond the torso so no skin shows at the edge. With the outline's own 3 and the
  // glow's further 1.5, the male shoulders reach from 1 to 51 on the 52-wide canvas, so hardly any
  // margin is left.
  Shape body = Offset(TorsoOutline(st.female), 1.5f);
  if (cut == 2)
    body = Union(std::move(body), Polygon({{9, 30}, {43, 30}, {48, 48}, {4, 48}}));  // robe
  if (st.tier >= 5) cv.Fill(Offset(body, 1.5f), Glow(c));
  cv.FillShaded(body, c, 1.8f);
  const Color line = WithAlpha(Darker(c, 0.5f), 0.55f);
  switch (cut) {
    case 0:  // plates
      for (float y : {18.0f, 28.0f}) cv.Fill(Intersect(Box({0, y, 52, 1.5f}), body), line);
      break;
    case 1:  // stitched leather
      // Stitches start at rows 10, 14 and so on to 34; the last ends at 36, just above the belt at
      // 37.
      for (float y = 10; y < 36; y += 4) {
        cv.Fill(Segment({14, y}, {14, y + 2}, 1), line);
        cv.Fill(Segment({38, y}, {38, y + 2}, 1), line);
      }
      break;
    case 2:
      cv.Fill(Segment({26, 16}, {26, 49}, 1.5f), line);
      break;
    default:  // scales
      // Alternate rows shift by half a scale: y = 12 and 24 start at x = 12, while 18 and 30 leave
      // a remainder of 6 and start at 15. The test relies on rows being 6 apart and starting at a
      // multiple of 12.
      for (float y = 12; y < 36; y += 6)
        for (float x = 12 + (int(y) % 12 ? 3.0f : 0.0f); x < 42; x += 6)
          cv.Fill(Intersect(Arc({x, y}, 3, 200, 340, 1), body), line);
      break;
  }
  if (st.back) {
    cv.Fill(Segment({26, 6}, {26, 46}, 1.5f), line);
  } else {
    cv.Fill(Polygon({{18, 4.5f}, {34, 4.5f}, {26, 15}}), Darker(c, 0.35f));  // neckline
  }
  // Painted after the cut's lines, so it covers the robe's long seam where they cross.
  cv.Fill(Intersect(Box({0, 37, 52, 5}), body), Darker(c, 0.45f));  // belt
  if (!st.back) cv.Stroke(RoundedBox({22.5f, 36, 7, 7}, 1.5f), 1.2f, kGold);
  if (st.tier >= 1) {
    cv.FillShaded(Ellipse({9, 10}, {8.5f, 6}), Lighter(c, 0.1f));
    cv.FillShaded(Ellipse({43, 10}, {8.5f, 6}), Lighter(c, 0.1f));
  }
  // Comes after the shoulder pads, so the gold edge runs over them unbroken.
  if (st.tier >= 3) cv.InnerStroke(body, 1.6f, kGold);
  if (st.tier >= 4 && !st.back) {
    if (st.tier >= 5) cv.Fill(Circle({26, 24}, 9), Glow(c));
    cv.FillShaded(Polygon({{26, 17}, {32, 24}, {26, 31}, {20, 24}}), kGold, 1);
    cv.FillShaded(Circle({26, 24}, 2.5f), Lighter(c, 0.45f), 0.7f);
  }
  return sheet.Finish();
}

Sprite Glove(Color c, const GearStyle& st) {
  Sheet sheet(kArmFrame, st.scale);
  Canvas& cv = sheet.canvas();
  Side side{st.left, kArmFrame.w};
  // Wider than the arm it hides: 12.5 against a forearm of at most 10, and a 6.6 fist over a 5.5
  // hand. `hand` and `cuff` are mirrored here, so later uses must not pass them through `side`
  // again; details drawn from fresh coordinates still must.
  Shape hand = side(Union(Segment({9, 25}, {9, 39}, 12.5f),
                          Union(Circle({9, 43}, 6.6f), Ellipse({14, 41}, {2.8f, 4}))));
  Shape cuff = side(st.variant % 2 ? Polygon({{0.5f, 20}, {17.5f, 20}, {15.5f, 29}, {2.5f, 29}})
                                   : RoundedBox({1.5f, 21, 15, 7}, 2.5f));
  if (st.tier >= 5) cv.Fill(Offset(Union(hand, cuff), 1.2f), Glow(c));
  cv.FillShaded(hand, c, 1.5f);
  cv.Fill(side(Arc({9, 44}, 4.5f, 200, 340, 1.2f)), WithAlpha(Darker(c, 0.5f), 0.6f));  // knuckles
  cv.FillShaded(cuff, Darker(c, 0.15f), 1.5f);
  if (st.tier >= 3) {
    cv.InnerStroke(cuff, 1.2f, kGold);
    for (float x : {6.0f, 9.0f, 12.0f}) cv.Fill(side(Circle({x, 40.5f}, 1.1f)), kGold);
  }
  if (st.tier >= 4) cv.FillShaded(side(Circle({9, 24.5f}, 2)), Lighter(c, 0.45f), 0.6f);
  return sheet.Finish();
}

Sprite Boot(Color c, const GearStyle& st) {
  Sheet sheet(kLegFrame, st.scale);
  Canvas& cv = sheet.canvas();
  Side side{st.left, kLegFrame.w};
  const bool tall = st.variant % 2 == 1;
  // The top row of the cuff. Canvas y runs down, so the smaller number is the taller boot.
  const float top = tall ? 18 : 24;
  // From behind, the foot is centred under the leg; from the front it points outward.
  Shape foot = side(st.back ? Ellipse({11, 45}, {8, 4.5f}) : Ellipse({9, 45}, {8.5f, 4.5f}));
  Shape boot = Union(side(Segment({11, top + 4}, {11, 41}, 13.5f)), foot);
  Shape cuff = side(RoundedBox({3, top, 16, 7}, 2.5f));
  if (st.tier >= 5) cv.Fill(Offset(Union(boot, cuff), 1.2f), Glow(c));
  cv.FillShaded(boot, c, 1.5f);
  // The foot ends at row 49.5, so this leaves a sole two pixels thick. The box spans the canvas's
  // full width and therefore needs no mirroring.
  cv.Fill(Intersect(foot, Box({0, 47.5f, 22, 3})), Darker(c, 0.55f));  // sole
  cv.FillShaded(cuff, Darker(c, 0.15f), 1.5f);
  if (st.tier >= 2 && !st.back) cv.Stroke(side(RoundedBox({8, 34, 6, 4}, 1)), 1, kGold);
  if (st.tier >= 3) cv.InnerStroke(cuff, 1.2f, kGold);
  return sheet.Finish();
}

Sprite Sword(Color c, const GearStyle& st) {
  Sheet sheet(kSwordFrame, st.scale);
  Canvas& cv = sheet.canvas();
  const Color steel = Mix(c, kSteel, 0.55f);
  // Cuts 0 and 1 are straight blades, narrow and broad; 2 is a lopsided sabre, which gets no
  // centre groove.
  const uint32_t cut = st.variant % 3;
  Shape blade = cut == 0   ? Polygon({{13, 3}, {18, 12}, {17.5f, 68}, {8.5f, 68}, {8, 12}})
                : cut == 1 ? Polygon({{13, 2}, {20, 14}, {19, 68}, {7, 68}, {6, 14}})
                           : Polygon({{16, 3}, {18, 20}, {16.5f, 68}, {9, 68}, {10, 30}});  // sabre
  // Stroked before the blade is filled, so the fill covers the inner half and only the outer edge
  // glows.
  if (st.tier >= 5) cv.Stroke(blade, 3, Glow(c));
  cv.FillShaded(blade, steel, 1.2f);
  if (cut != 2) cv.Fill(Segment({13, 14}, {13, 64}, 1.6f), Darker(steel, 0.25f));  // fuller
  // Drawn after the blade and starting at row 67, so it hides the blade's flat end at 68.
  cv.FillShaded(RoundedBox({2, 67, 22, 5}, 2), st.tier >= 3 ? kGold : c, 1.2f);
  cv.FillShaded(RoundedBox({10.5f, 72, 5, 15}, 2), kWood, 1);
  for (float y = 75; y < 86; y += 3)
    cv.Fill(Segment({10.8f, y}, {15.2f, y + 1.5f}, 0.8f), Darker(kWood, 0.4f));
  cv.FillShaded(Circle({13, 90}, 4), st.tier >= 3 ? kGold : c, 1);
  if (st.tier >= 4) cv.FillShaded(Circle({13, 69.5f}, 2), Lighter(c, 0.45f), 0.6f);
  return sheet.Finish();
}

Sprite Staff(Color c, const GearStyle& st) {
  Sheet sheet(kStaffFrame, st.scale);
  Canvas& cv = sheet.canvas();
  const Color wood = Mix(kWood, c, 0.2f);
  cv.FillShaded(Segment({15, 26}, {15, 108}, 5), wood, 1.2f);
  // The halo is there at each tier and grows at 5. Its radius of 14.5 is about the limit: centred
  // at x = 15, it fills 0.5 to 29.5 of the 30-wide canvas.
  cv.Fill(Circle({15, 15}, st.tier >= 5 ? 14.5f : 12.5f), WithAlpha(Lighter(c, 0.3f), 0.25f));
  // The gradient runs from the orb's top row, 15 - 8.5 = 6.5, to its bottom row, 23.5; change
  // these with the radius.
  cv.Fill(Circle({15, 15}, 8.5f), Gradient{Lighter(c, 0.6f), c, 6.5f, 23.5f});
  cv.InnerStroke(Circle({15, 15}, 8.5f), 1, Darker(c, 0.4f));
  cv.Fill(Circle({12, 12}, 2.5f), WithAlpha(Color::White(), 0.7f));
  cv.FillShaded(Arc({15, 15}, 10.5f, 200, 340, 2.2f), wood, 0.8f);  // the cradle under the orb
  if (st.variant % 2) cv.FillShaded(Polygon({{13, 26}, {17, 26}, {15, 33}}), wood, 0.8f);
  if (st.tier >= 3)
    for (float y : {40.0f, 90.0f}) cv.FillShaded(RoundedBox({11.5f, y, 7, 3}, 1), kGold, 0.6f);
  return sheet.Finish();
}

Sprite Bow(Color c, const GearStyle& st) {
  Sheet sheet(kBowFrame, st.scale);
  Canvas& cv = sheet.canvas();
  const Vec2 centre{38, 52};
  const float radius = 34;
  // Works out the ends of the limb's arc so that string and tip caps meet it: x = 38 - 17 = 21 and
  // y = 52 - 29.4, about 22.6. The minus sign is there because canvas y runs down.
  const Vec2 tipA{centre.x + radius * std::cos(120 * kDegToRad),
                  centre.y - radius * std::sin(120 * kDegToRad)};
  // Tip A reflected in the centre row, at about y = 81.4.
  const Vec2 tipB{tipA.x, 2 * centre.y - tipA.y};
  // Drawn first, so the limb covers the string's ends.
  cv.Fill(Segment(tipA, tipB, 1), Color{0.92f, 0.9f, 0.85f, 1});  // string
  Shape limb = Arc(centre, radius, 120, 240, st.variant % 2 ? 6.5f : 5);
  if (st.tier >= 5) cv.Stroke(limb, 3, Glow(c));
  cv.FillShaded(limb, Mix(kWood, c, 0.35f), 1.2f);
  cv.FillShaded(RoundedBox({1, 45, 8, 14}, 2.5f), c, 1);
  if (st.tier >= 3)
    for (Vec2 tip : {tipA, tipB}) cv.FillShaded(Circle(tip, 2.5f), kGold, 0.6f);
  return sheet.Finish();
}

Sprite Trinket(Color c, const GearStyle& st) {
  Sheet sheet(kTrinketFrame, st.scale, kTrinketArt);
  Canvas& cv = sheet.canvas();
  const uint32_t cut = st.variant % 3;
  Shape pendant = cut == 0 ? Circle({16, 26}, 8)
                  : cut == 1
                      ? Polygon({{16, 14}, {25, 26}, {16, 38}, {7, 26}})
                      : Union(Circle({16, 29}, 7), Polygon({{16, 15}, {22.5f, 26}, {9.5f, 26}}));
  if (st.tier >= 5) cv.Fill(Circle({16, 26}, 15), Glow(c));
  for (float x : {5.0f, 27.0f}) cv.Fill(Segment({x, 2}, {16, 17}, 1.4f), Darker(kGold, 0.2f));
  cv.FillShaded(pendant, kGold, 1);
  // The gem is the pendant shrunk by 2.5, which leaves a gold rim of that width whatever the cut.
  // Its gradient is read from the gem's own bounds for the same reason.
  Shape gem = Offset(pendant, -2.5f);
  cv.Fill(gem, Gradient{Lighter(c, 0.5f), Darker(c, 0.2f), gem.bounds.y, gem.bounds.Bottom()});
  cv.Fill(Circle({13.5f, 23}, 1.6f), WithAlpha(Color::White(), 0.75f));
  if (st.tier >= 4)
    for (float x : {8.5f, 23.5f}) cv.FillShaded(Circle({x, 11}, 1.8f), Lighter(c, 0.3f), 0.5f);
  return sheet.Finish();
}

}  // namespace

Sprite MakeBodyPartSprite(BodyPart part, const FigureStyle& style, Color colour) {
  switch (part) {
    case BodyPart::Head:
      return Head(style, colour);
    case BodyPart::Torso:
      return Torso(style, colour);
    case BodyPart::ArmLeft:
      return Arm(style, colour, true);
    case BodyPart::ArmRight:
      return Arm(style, colour, false);
    case BodyPart::Hand:
      return Hand(style, colour);
    case BodyPart::LegLeft:
      return Leg(style, colour, true);
    case BodyPart::LegRight:
      return Leg(style, colour, false);
    case BodyPart::Foot:
      return Foot(style, colour);
    case BodyPart::Hair:
      return Hair(style, colour);
    case BodyPart::HairBack:
      return HairBack(style, colour);
    case BodyPart::Face:
      return Face(style);
    case BodyPart::Eyes:
      return Eyes(style, colour);
  }
  // Reached only by a value outside the enum. With no `default` in the switch, compilers can warn
  // when a new part lacks a case.
  return Head(style, colour);
}

Vec2 BodyPartAnchor(BodyPart part, bool female) {
  const float arm = ArmX(female), leg = LegX(female);
  switch (part) {
    case BodyPart::Torso:
      return {0, kTorsoY};
    case BodyPart::ArmLeft:
      return {-arm, kShoulderY};
    case BodyPart::ArmRight:
      return {arm, kShoulderY};
    case BodyPart::Hand:
      return {-arm, kHandY};
    case BodyPart::LegLeft:
      return {-leg, kHipY};
    case BodyPart::LegRight:
      return {leg, kHipY};
    case BodyPart::Foot:
      // Hand and Foot have one sprite each, and their anchors are for the picture's left; the
      // right side is the same point with x negated.
      return {-(leg + 3), kFootY};
    default:
      return {0, kNeckY};  // the head and everything drawn on its canvas
  }
}

Sprite MakeGearSprite(GearKind kind, Color colour, const GearStyle& style) {
  GearStyle st = style;
  // Clamped on a copy, as the caller's style is const: tier 9 draws as 5 and -1 as 0. `variant`
  // needs no such limit, since the drawing functions take its remainder.
  st.tier = std::clamp(st.tier, 0, 5);
  switch (kind) {
    case GearKind::Helmet:
      return Helmet(colour, st);
    case GearKind::ChestArmour:
      return ChestArmour(colour, st);
    case GearKind::Glove:
      return Glove(colour, st);
    case GearKind::Boot:
      return Boot(colour, st);
    case GearKind::Sword:
      return Sword(colour, st);
    case GearKind::Staff:
      return Staff(colour, st);
    case GearKind::Bow:
      return Bow(colour, st);
    case GearKind::Trinket:
      return Trinket(colour, st);
  }
  return Helmet(colour, st);
}

// Sizes can be fractional, and Sheet rounds the image up: the trinket's 22.4 wide becomes 23
// pixels at scale 1.
Vec2 GearFrameSize(GearKind kind) {
  auto size = [](const Frame& f) { return Vec2{f.w, f.h}; };
  switch (kind) {
    case GearKind::Helmet:
      return size(kHeadFrame);
    case GearKind::ChestArmour:
      return size(kTorsoFrame);
    case GearKind::Glove:
      return size(kArmFrame);
    case GearKind::Boot:
      return size(kLegFrame);
    case GearKind::Sword:
      return size(kSwordFrame);
    case GearKind::Staff:
      return size(kStaffFrame);
    case GearKind::Bow:
      return size(kBowFrame);
    case GearKind::Trinket:
      return size(kTrinketFrame);
  }
  return size(kHeadFrame);
}

Vec2 GearAnchor(GearKind kind, bool left, bool female) {
  switch (kind) {
    case GearKind::Helmet:
      return BodyPartAnchor(BodyPart::Head, female);
    case GearKind::ChestArmour:
      return BodyPartAnchor(BodyPart::Torso, female);
    case GearKind::Glove:
      // The shoulder, not the hand: the glove is drawn low on the arm's canvas and shares the
      // arm's pivot. Boots use the hip in the same way.
      return BodyPartAnchor(left ? BodyPart::ArmLeft : BodyPart::ArmRight, female);
    case GearKind::Boot:
      return BodyPartAnchor(left ? BodyPart::LegLeft : BodyPart::LegRight, female);
    case GearKind::Trinket:
      return {0, kNecklineY};
    default:
      // With the male figure's left hand at (-25, 48), a sword whose tip is at row 3 and pivot at
      // row 80 reaches up to 48 + 77 = 125.
      return {left ? -ArmX(female) : ArmX(female), kHandY};  // weapons, in the hand
  }
}

}  // namespace skirmish::gear::art
