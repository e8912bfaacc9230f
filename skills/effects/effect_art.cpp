/*
 * Draws the effects' pictures in code and hands them out by path. Paintings maps each full path to
 * a painter, a closure holding values from a tuning row, and Paint looks a path up there and runs
 * its painter. RegisterEffectArt names Paint as the source for both path prefixes, so it comes
 * before any request for these pictures. The name functions supply the map's keys as well as the
 * path PrepareTemplateArt asks for, which keeps the two sides in step. Painters place shapes in
 * pixels with y growing downwards, while the pivots given to ToSprite are fractions measured from
 * the bottom left.
 */
#include "skills/effects/effect_art.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "battle/text_sprite.h"
#include "engine/assets/art.h"
#include "engine/assets/art_effect.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "skills/effects/carrier_tuning.h"
#include "skills/effects/companion_tuning.h"
#include "skills/effects/cross_tuning.h"
#include "skills/effects/effect_kit.h"
#include "skills/effects/heal_dash_tuning.h"
#include "skills/effects/puddle_tuning.h"
#include "skills/effects/shield_tuning.h"
#include "skills/effects/stat_buff_tuning.h"
#include "skills/effects/sweep_tuning.h"
#include "skills/effects/wave_tuning.h"

namespace skirmish::effects {

namespace {
namespace art = engine::art;
using engine::Color;
using engine::Image;
using engine::Vec2;

// An aura on the floor round the fighter's feet with a faint column of light above it; the pivot
// sits at the ring's centre, so it stands where its fighter stands.
engine::Sprite Glow(Color c) {
  Image img(130, 210);
  art::Canvas cv(img);
  // Five nested ellipses, from 40 by 90 down to 24 by 58, each nearly transparent. They all
  // overlap in the middle, so the column is brightest along its axis and fades towards its edge.
  for (int i = 0; i < 5; ++i)
    cv.Fill(art::Ellipse({65, 120}, {40.0f - 4 * float(i), 90.0f - 8 * float(i)}),
            art::WithAlpha(art::Lighter(c, 0.4f), 0.05f));
  // The same ring is stroked twice: a wide faint band first, then a narrow bright one over it,
  // which reads as a soft glow round a sharp line.
  cv.Stroke(art::Ellipse({65, 180}, {56, 20}), 12, art::WithAlpha(c, 0.35f));
  cv.Stroke(art::Ellipse({65, 180}, {56, 20}), 5, art::WithAlpha(art::Lighter(c, 0.3f), 0.9f));
  // The rays start inside the ring and the middle one is the tallest: at x 65 it reaches up to y
  // 90, at 28 and 102 only to 127.
  for (float x : {28.0f, 65.0f, 102.0f})
    cv.Fill(art::Segment({x, 170}, {x, 90 + std::fabs(x - 65)}, 4),
            art::WithAlpha(art::Lighter(c, 0.6f), 0.45f));
  // The ring's centre is at y 180 of 210, so the pivot is 210 - 180 = 30 pixels up from the
  // bottom. Moving the ring or resizing the picture means changing this fraction too.
  return art::ToSprite(std::move(img), "", {0.5f, 30.0f / 210});
}

// A small round bottle with a neck and cork, its liquid in the element's colour.
engine::Sprite Flask(Color c) {
  Image img(44, 56);
  art::Canvas cv(img);
  cv.FillShaded(art::RoundedBox({16, 4, 12, 8}, 2), Color::Bytes(150, 100, 60));
  cv.FillShaded(art::Box({17, 11, 10, 12}), Color{0.8f, 0.9f, 0.95f, 0.8f});
  cv.FillShaded(art::Circle({22, 36}, 17), Color{0.8f, 0.9f, 0.95f, 0.8f});
  // The liquid is a smaller circle cut off by a box that starts at y 30. This gives it a level
  // surface there and leaves a 3 pixel rim of glass round it.
  cv.Fill(art::Intersect(art::Circle({22, 36}, 14), art::Box({0, 30, 44, 26})), c);
  cv.Fill(art::Circle({16, 31}, 3.5f), art::WithAlpha(Color::White(), 0.8f));
  return art::ToSprite(std::move(img), "");
}

// A long serrated blade from the pivot (bottom centre) up to its point.
engine::Sprite Lance(Color c, float reach, float width) {
  // 100 pixels to a unit of reach or width, so a reach of 1.5 and a width of 0.3 give a picture 30
  // wide and 150 high. The positions below are mostly fractions of this size, so the blade keeps
  // its shape in any row.
  const int w = int(width * 100), h = int(reach * 100);
  Image img(w, h);
  art::Canvas cv(img);
  const float mid = float(w) / 2;
  cv.FillShaded(art::Segment({mid, float(h) - 4}, {mid, float(h) * 0.35f}, float(w) * 0.22f),
                Color::Bytes(120, 80, 50), 2);
  // Runs from the tip to the right corner, the notch at 0.42 of the height and the left corner.
  // The handle drawn before it starts at 0.35, so the blade covers the joint.
  std::vector<Vec2> blade{
      {mid, 2}, {float(w) - 3, float(h) * 0.3f}, {mid, float(h) * 0.42f}, {3, float(h) * 0.3f}};
  cv.FillShaded(art::Polygon(blade), c, 2);
  // Four pairs of teeth down the handle, at 0.45, 0.55, 0.65 and 0.75 of the height, below the
  // blade's notch. Each tooth is 12 pixels high whatever the reach.
  for (int i = 0; i < 4; ++i) {
    const float y = float(h) * (0.45f + 0.1f * float(i));
    cv.Fill(art::Polygon({{mid, y}, {float(w) - 2, y + 6}, {mid, y + 12}}), art::Darker(c, 0.2f));
    cv.Fill(art::Polygon({{mid, y}, {2, y + 6}, {mid, y + 12}}), art::Darker(c, 0.2f));
  }
  // The pivot is at the bottom centre, so turning the object swings the blade about the handle's
  // end.
  return art::ToSprite(std::move(img), "", {0.5f, 0});
}

// An upright cross with a halo behind its crossing.
engine::Sprite Cross(Color c) {
  Image img(100, 140);
  art::Canvas cv(img);
  cv.Fill(art::Circle({50, 46}, 40), art::WithAlpha(art::Lighter(c, 0.5f), 0.25f));
  cv.Stroke(art::Circle({50, 46}, 32), 5, art::WithAlpha(c, 0.8f));
  // Joined into one shape, so that the glow and the shading follow the outline of the whole cross
  // and do not show a seam where the bars meet.
  const art::Shape cross =
      art::Union(art::RoundedBox({40, 6, 20, 128}, 4), art::RoundedBox({14, 32, 72, 20}, 4));
  // Grows the cross by 5 pixels on each side for a soft edge. The upright runs from y 6 to 134, so
  // the glow spans 1 to 139 and just fits the 140 pixel picture; a wider one would be cut off.
  cv.Fill(art::Offset(cross, 5), art::WithAlpha(art::Lighter(c, 0.6f), 0.35f));
  cv.FillShaded(cross, c, 3);
  return art::ToSprite(std::move(img), "");
}

// The companions, each facing the viewer from the front or turned away.
void Eyes(art::Canvas& cv, Vec2 a, Vec2 b, float r) {
  cv.Fill(art::Circle(a, r), Color::Bytes(40, 30, 60));
  cv.Fill(art::Circle(b, r), Color::Bytes(40, 30, 60));
  // The highlight scales with the eye and sits up and to the left: with r = 3 it is a dot of
  // radius 1, one pixel left of and above the centre.
  cv.Fill(art::Circle({a.x - r / 3, a.y - r / 3}, r / 3), Color::White());
  cv.Fill(art::Circle({b.x - r / 3, b.y - r / 3}, r / 3), Color::White());
}

// A pale egg with small wings; from the front it shows its face.
void EggFairy(art::Canvas& cv, bool front) {
  const Color wing{0.75f, 0.9f, 1.0f, 0.6f};
  cv.Fill(art::Ellipse({16, 30}, {14, 20}), wing);
  cv.Fill(art::Ellipse({56, 30}, {14, 20}), wing);
  cv.FillShaded(art::Ellipse({36, 40}, {19, 25}), Color::Bytes(250, 240, 215), 2);
  cv.Fill(art::Circle({30, 48}, 3), Color::Bytes(255, 160, 190, 160));
  cv.Fill(art::Circle({44, 26}, 4), Color::Bytes(200, 150, 230));
  if (front) {
    Eyes(cv, {29, 38}, {43, 38}, 3.5f);
    cv.Fill(art::Arc({36, 44}, 6, 200, 340, 2), Color::Bytes(120, 60, 80));
  } else {
    cv.Fill(art::Circle({36, 52}, 5), Color::Bytes(200, 150, 230));
  }
  cv.Fill(art::Circle({28, 24}, 4), art::WithAlpha(Color::White(), 0.8f));
}

// A stout round burrower with small ears.
void Wombat(art::Canvas& cv, bool front) {
  const Color fur = Color::Bytes(140, 105, 75);
  cv.FillShaded(art::Circle({22, 18}, 7), fur);
  cv.FillShaded(art::Circle({50, 18}, 7), fur);
  cv.FillShaded(art::Ellipse({36, 44}, {28, 24}), fur, 2);
  if (front) {
    cv.Fill(art::Ellipse({36, 50}, {10, 7}), Color::Bytes(70, 50, 40));
    Eyes(cv, {27, 38}, {45, 38}, 3);
  } else {
    cv.Fill(art::Ellipse({36, 60}, {6, 4}), art::Darker(fur, 0.3f));
  }
}

// A small dragon; its wings are its children 0 and 1.
void Babydraco(art::Canvas& cv, bool front) {
  const Color scale = Color::Bytes(230, 110, 60);
  // The tail goes down before the body, which then hides its root.
  cv.Fill(art::Segment({36, 60}, {56, 68}, 7), scale);
  cv.FillShaded(art::Ellipse({36, 46}, {16, 18}), scale, 2);
  cv.FillShaded(art::Circle({36, 24}, 14), scale, 2);
  cv.Fill(art::Polygon({{26, 14}, {22, 2}, {31, 11}}), Color::Bytes(250, 230, 180));
  cv.Fill(art::Polygon({{46, 14}, {50, 2}, {41, 11}}), Color::Bytes(250, 230, 180));
  if (front) {
    Eyes(cv, {30, 22}, {42, 22}, 3);
    cv.Fill(art::Ellipse({36, 50}, {9, 11}), Color::Bytes(255, 210, 120));
  } else {
    // Seen from behind, three spots run down the back at y 34, 42 and 50 in place of the face and
    // belly.
    for (int i = 0; i < 3; ++i)
      cv.Fill(art::Circle({36, 34 + 8.0f * float(i)}, 2.5f), Color::Bytes(255, 210, 120));
  }
}

// A great grey rhino with its horn.
void Megarhino(art::Canvas& cv, bool front) {
  const Color hide = Color::Bytes(150, 155, 165);
  cv.FillShaded(art::Ellipse({36, 46}, {30, 22}), hide, 2);
  cv.FillShaded(art::Ellipse({36, 32}, {16, 14}), hide, 2);
  if (front) {
    cv.FillShaded(art::Polygon({{30, 30}, {36, 6}, {42, 30}}), Color::Bytes(240, 230, 210), 1.5f);
    Eyes(cv, {27, 32}, {45, 32}, 2.5f);
  } else {
    cv.Fill(art::Segment({36, 60}, {36, 68}, 3), art::Darker(hide, 0.3f));
  }
  cv.FillShaded(art::Circle({16, 22}, 5), hide);
  cv.FillShaded(art::Circle({56, 22}, 5), hide);
}

// A winged guardian in golden armour with a halo.
void Guardian(art::Canvas& cv, bool front) {
  const Color gold = Color::Bytes(240, 200, 90);
  cv.Stroke(art::Ellipse({36, 10}, {12, 4}), 3, Color::Bytes(255, 240, 160));
  cv.FillShaded(art::RoundedBox({22, 30, 28, 34}, 8), gold, 2);
  cv.FillShaded(art::Circle({36, 24}, 11), Color::Bytes(250, 225, 200), 2);
  if (front) {
    Eyes(cv, {32, 24}, {40, 24}, 2);
    cv.FillShaded(art::Polygon({{36, 36}, {46, 40}, {44, 56}, {36, 62}, {28, 56}, {26, 40}}),
                  Color::Bytes(120, 160, 230), 1.5f);
  } else {
    cv.Fill(art::Ellipse({36, 22}, {10, 9}), Color::Bytes(250, 230, 150));
  }
}

// A green three-horned dinosaur with its neck frill.
void Triceratops(art::Canvas& cv, bool front) {
  const Color hide = Color::Bytes(110, 170, 90);
  cv.FillShaded(art::Ellipse({36, 48}, {28, 20}), hide, 2);
  // Drawn between body and head: the head then covers its middle and leaves a rim showing above
  // and at the sides.
  cv.FillShaded(art::Ellipse({36, 28}, {22, 14}), Color::Bytes(220, 150, 80), 2);  // the frill
  cv.FillShaded(art::Ellipse({36, 36}, {14, 12}), hide, 2);
  if (front) {
    const Color horn = Color::Bytes(245, 235, 215);
    cv.FillShaded(art::Polygon({{27, 30}, {22, 10}, {31, 28}}), horn, 1.5f);
    cv.FillShaded(art::Polygon({{41, 28}, {50, 10}, {45, 30}}), horn, 1.5f);
    cv.FillShaded(art::Polygon({{33, 42}, {36, 30}, {39, 42}}), horn, 1.5f);
    Eyes(cv, {30, 36}, {42, 36}, 2.2f);
  } else {
    cv.Fill(art::Segment({36, 62}, {36, 70}, 4), art::Darker(hide, 0.3f));
  }
}

// Every companion is painted on the same 72 by 72 canvas, and the painters above use fixed
// coordinates centred on x 36, so a new size here means reworking each of them. An id without a
// case of its own gets the egg fairy, so a new row in the table still has a picture.
engine::Sprite Companion(int id, bool front) {
  Image img(72, 72);
  art::Canvas cv(img);
  switch (id) {
    case 23:
      Wombat(cv, front);
      break;
    case 42:
      Babydraco(cv, front);
      break;
    case 64:
      Megarhino(cv, front);
      break;
    case 76:
      Triceratops(cv, front);
      break;
    case 106:
      Guardian(cv, front);
      break;
    default:
      EggFairy(cv, front);
  }
  return art::ToSprite(std::move(img), "");
}

// One leathery wing, spread to the left (child 0) or the right (1) of the body.
engine::Sprite Wing(int i) {
  Image img(40, 40);
  art::Canvas cv(img);
  // One outline serves both wings: s mirrors it and x0 is its root edge. Child 0 runs from x 38
  // out to 2, child 1 from 2 out to 38.
  const float s = i == 0 ? 1 : -1, x0 = i == 0 ? 38 : 2;
  cv.FillShaded(art::Polygon({{x0, 20}, {x0 - s * 36, 4}, {x0 - s * 28, 34}}),
                Color::Bytes(200, 80, 60, 230), 1.5f);
  // The pivot lies outside the picture on the root's side: 1.1 is 4 pixels past the right edge of
  // the 40, and -0.1 is 4 pixels past the left. Each wing therefore turns about a point beside its
  // root, towards the body.
  return art::ToSprite(std::move(img), "", {i == 0 ? 1.1f : -0.1f, 0.4f});
}
}  // namespace

namespace {
// A bubble round its fighter: a faint fill, a bright rim and a highlight.
engine::Sprite Bubble(Color c, float radius) {
  // The picture is as wide as the bubble at 100 pixels to a unit: a radius of 0.5 gives 100
  // pixels. The fill and the rim are inset a little so that the edge of the picture does not clip
  // them.
  const int d = int(radius * 200);
  Image img(d, d);
  art::Canvas cv(img);
  const float r = float(d) / 2;
  cv.Fill(art::Circle({r, r}, r - 2), art::WithAlpha(c, 0.18f));
  cv.Stroke(art::Circle({r, r}, r - 4), 5, art::WithAlpha(art::Lighter(c, 0.3f), 0.85f));
  cv.Fill(art::Ellipse({r * 0.65f, r * 0.6f}, {r * 0.22f, r * 0.12f}),
          art::WithAlpha(Color::White(), 0.6f));
  return art::ToSprite(std::move(img), "");
}

// A wall's piece: a curved blade for the blade wall, a rib bone for the cage.
engine::Sprite WallPiece(int id, Color c, float radius) {
  // 240 pixels per unit of radius against the bubble's 200, so a piece is drawn 1.2 times as wide
  // as the circle its row names: a radius of 0.5 gives 120 pixels.
  const int d = int(radius * 240);
  Image img(d, d);
  art::Canvas cv(img);
  const float m = float(d) / 2;
  if (id == 91) {
    // The right side bulges by 0.35 of the half width and the left by only 0.2, which gives the
    // blade its lopsided curve.
    cv.FillShaded(art::Polygon({{m, 2}, {m + m * 0.35f, m}, {m, float(d) - 2}, {m - m * 0.2f, m}}),
                  c, 1.5f);
  } else {
    cv.FillShaded(art::Segment({m, m * 0.35f}, {m, float(d) - m * 0.35f}, m * 0.3f), c, 1.5f);
    // Two knobs at each end of the shaft make it a bone.
    for (float y : {m * 0.3f, float(d) - m * 0.3f}) {
      cv.FillShaded(art::Circle({m - m * 0.2f, y}, m * 0.22f), c, 1);
      cv.FillShaded(art::Circle({m + m * 0.2f, y}, m * 0.22f), c, 1);
    }
  }
  return art::ToSprite(std::move(img), "");
}

// A heal's drop: a small glowing tear.
engine::Sprite Drop(Color c) {
  Image img(20, 28);
  art::Canvas cv(img);
  // The circle and the triangle are joined before shading, so the tear has a single outline.
  cv.FillShaded(art::Union(art::Circle({10, 18}, 8), art::Polygon({{3, 15}, {10, 1}, {17, 15}})),
                art::Lighter(c, 0.2f), 1);
  cv.Fill(art::Circle({7, 16}, 2.5f), art::WithAlpha(Color::White(), 0.8f));
  return art::ToSprite(std::move(img), "");
}

// A dash's streaks behind its fighter, or the shadowy step's dark silhouette.
engine::Sprite Streaks(Color c) {
  Image img(60, 90);
  art::Canvas cv(img);
  // The middle streak is the longest: it ends at y 80, the outer two at 64.
  for (float x : {14.0f, 30.0f, 46.0f})
    cv.Fill(art::Segment({x, 10}, {x, 80 - std::fabs(x - 30)}, 4), art::WithAlpha(c, 0.6f));
  return art::ToSprite(std::move(img), "");
}
engine::Sprite Shadow(Color c) {
  Image img(60, 100);
  art::Canvas cv(img);
  cv.Fill(art::Circle({30, 20}, 13), art::WithAlpha(c, 0.8f));
  cv.Fill(art::RoundedBox({15, 34, 30, 56}, 10), art::WithAlpha(c, 0.8f));
  // The pivot is a fifth of the way up, 20 pixels above the bottom of the 100.
  return art::ToSprite(std::move(img), "", {0.5f, 0.2f});
}
}  // namespace

std::string GlowSprite(int labelChild) {
  return std::string(kArtPrefix) + "Glow" + std::to_string(labelChild);
}
std::string LabelSprite(int labelChild) {
  return std::string(kArtPrefix) + "Label" + std::to_string(labelChild);
}
std::string CompanionWingSprite(std::string_view templateName, int i) {
  return TemplateSprite(templateName) + "Wing" + std::to_string(i);
}
std::string FlameSprite(std::string_view carrierTemplate) {
  return TemplateSprite(carrierTemplate) + "Flame";
}
std::string PieceSprite(std::string_view wallTemplate) {
  return TemplateSprite(wallTemplate) + "Piece";
}
std::string DropSprite(std::string_view healTemplate) {
  return TemplateSprite(healTemplate) + "Drop";
}
// The base of the wing, flame, piece and drop paths, which add a suffix so that a template's parts
// do not share its own picture's key.
std::string TemplateSprite(std::string_view templateName) {
  return std::string(kArtPrefix) + std::string(templateName);
}

namespace {
// Every picture of the family by its path, drawn when it is first asked for.
using Painter = std::function<engine::Sprite()>;
// Built on the first call and kept until the program ends. It holds painters, not pictures, so
// building it draws nothing. The transparent comparison lets Paint search with a string_view
// without making a string. Two rows that give the same path share one entry, and the later one
// wins.
const std::map<std::string, Painter, std::less<>>& Paintings() {
  static const auto* paintings = [] {
    auto* out = new std::map<std::string, Painter, std::less<>>;
    // The stat colours and label texts are indexed by the same k, so both tables need at least six
    // entries in the order of the label children.
    for (int k = 0; k < 6; ++k) {
      (*out)[GlowSprite(k)] = [k] { return Glow(tuning::kStatColours[k]); };
      // In the stat's colour; the pulse's tint keeps it and drives its opacity.
      (*out)[LabelSprite(k)] = [k] {
        return battle::DrawTextSprite(std::string(tuning::kLabelTexts[k]) + "+",
                                      art::Lighter(tuning::kStatColours[k], 0.25f), 120, 40, 28);
      };
    }
    for (const tuning::PuddleRow& row : tuning::kPuddles) {
      (*out)[TemplateSprite(row.templateName)] = [c = row.colour] { return Flask(c); };
      (*out)[TemplateSprite(row.puddleTemplate)] = [c = row.colour] {
        return art::MakeEffectSprite(art::EffectShape::Puddle, c, 100);
      };
    }
    // Here and below, painters that need several values capture the row by reference. The tables
    // have static storage, so the reference outlives this loop.
    for (const tuning::SweepRow& row : tuning::kSweeps)
      (*out)[TemplateSprite(row.templateName)] = [&row] {
        return Lance(row.colour, row.reach, row.bladeWidth);
      };
    for (const tuning::CrossRow& row : tuning::kCrosses)
      (*out)[TemplateSprite(row.templateName)] = [c = row.colour] { return Cross(c); };
    // A carrier has two pictures: a faint ring of its orbit, 200 pixels per unit so that an orbit
    // of 1.5 gives 300, and its flame, drawn at 250 per unit of radius.
    for (const tuning::CarrierRow& row : tuning::kCarriers) {
      (*out)[TemplateSprite(row.templateName)] = [&row] {
        return art::MakeEffectSprite(art::EffectShape::Ring, art::WithAlpha(row.colour, 0.35f),
                                     int(200 * row.orbit));
      };
      (*out)[FlameSprite(row.templateName)] = [&row] {
        return art::MakeEffectSprite(art::EffectShape::Orb, row.colour, int(250 * row.flameRadius));
      };
    }
    for (const tuning::HealRow& row : tuning::kHeals)
      (*out)[DropSprite(row.templateName)] = [c = row.colour] { return Drop(c); };
    for (const tuning::DashRow& row : tuning::kDashes)
      (*out)[TemplateSprite(row.templateName)] = [&row] {
        return row.afterImage ? Shadow(row.colour) : Streaks(row.colour);
      };
    for (const tuning::WaveRow& row : tuning::kWaves)
      (*out)[TemplateSprite(row.templateName)] = [&row] {
        return art::MakeEffectSprite(art::EffectShape::Ring, row.colour, int(200 * row.radius));
      };
    for (const tuning::ShieldRow& row : tuning::kShields)
      (*out)[TemplateSprite(row.templateName)] = [&row] { return Bubble(row.colour, row.radius); };
    for (const tuning::WallRow& row : tuning::kWalls)
      (*out)[PieceSprite(row.templateName)] = [&row] {
        return WallPiece(row.id, row.colour, row.pieceRadius);
      };
    // These keys are the row's sprite paths as they stand, without TemplateSprite, which is why
    // the companion prefix is registered as well.
    for (const tuning::CompanionRow& row : tuning::kCompanions) {
      (*out)[std::string(row.frontSprite)] = [id = row.id] { return Companion(id, true); };
      (*out)[std::string(row.backSprite)] = [id = row.id] { return Companion(id, false); };
      // A child order of 0 marks a companion without wing children, so no wing pictures are
      // entered for it.
      if (row.frontChildOrder != 0)
        for (int i = 0; i < 2; ++i)
          (*out)[CompanionWingSprite(row.templateName, i)] = [i] { return Wing(i); };
    }
    return out;
  }();
  return *paintings;
}

// Looks up the whole path, prefix included, and returns nothing for an unknown one. Each call
// paints afresh, as nothing is cached here.
std::optional<engine::Sprite> Paint(std::string_view path) {
  const auto& paintings = Paintings();
  const auto it = paintings.find(path);
  if (it == paintings.end()) return std::nullopt;
  return it->second();
}
}  // namespace

ArtRef PrepareTemplateArt(engine::Engine& e, std::string_view templatePath,
                          std::string_view templateName) {
  return kit::PrepareArt(e, templatePath, TemplateSprite(templateName));
}

// Both prefixes share one Paint, since Paintings holds the keys of both.
void RegisterEffectArt(engine::Engine& engine) {
  engine.assets().RegisterSpriteFamily(std::string(kArtPrefix), Paint);
  engine.assets().RegisterSpriteFamily(std::string(kCompanionPrefix), Paint);
}

}  // namespace skirmish::effects
