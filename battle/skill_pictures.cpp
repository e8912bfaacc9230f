/*
 * Turns a skill's table row into icon pixels. The row's id picks the tile colour through the
 * skill's kind, while its motif, hue and count pick the outline, the paint and the placing of the
 * copies. All geometry is laid out in a square of 100 design units with y pointing down, and the
 * canvas scales it by the image's size over 100, so one set of numbers serves every icon size. The
 * tile has to be painted first, since the motif goes over it. No mutable state is shared: the
 * table is constant and each draw function works on an image of its own.
 */
#include "battle/skill_pictures.h"

#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "battle/skill_table.h"
#include "engine/assets/art.h"

namespace skirmish::battle {
namespace {

using engine::Color;
using engine::Vec2;
namespace art = engine::art;
using M = Motif;
using H = Hue;

// clang-format off
constexpr std::array<SkillPicture, battle::kLastPlayerSkillId> kPictures = {{
    {1, M::Star, H::Steel},          {2, M::Arrow, H::Attack},         {3, M::Blade, H::Steel, 3},
    {4, M::Spear, H::Earth, 3},      {5, M::Arrow, H::Speed},          {6, M::Spear, H::Steel},
    {7, M::Orb, H::Fire},            {8, M::Arrow, H::MagicStat},      {9, M::Flyer, H::Life},
    {10, M::Axe, H::Steel},          {11, M::Arrow, H::Defence},       {12, M::Wave, H::Earth},
    {13, M::Flask, H::Poison},       {14, M::Arrow, H::Resistance},    {15, M::Ghost, H::Spirit, 3},
    {16, M::Cross, H::Holy},         {17, M::Arrow, H::Constitution},  {18, M::Flame, H::Holy},
    {19, M::Spear, H::Poison, 2},    {20, M::Dash, H::Wind},           {21, M::Blade, H::Steel, 2},
    {22, M::Spear, H::Wind},         {23, M::Critter, H::Earth},       {24, M::Boomerang, H::Earth},
    {25, M::Bolt, H::Storm, 2},      {26, M::Shard, H::Ice, 3},        {27, M::Shield, H::Magic},
    {28, M::Fist, H::Blood},         {29, M::Fist, H::Earth},          {30, M::Wave, H::Wind},
    {31, M::Orb, H::Blood},          {32, M::Ghost, H::Dark},          {33, M::Flame, H::Poison},
    {34, M::Cross, H::Blood},        {35, M::Shield, H::Holy},         {36, M::Orb, H::Holy},
    {37, M::Flask, H::Acid},         {38, M::Spear, H::Steel, 3},      {39, M::Arrow, H::Attack, 2},
    {40, M::Drop, H::Water, 3},      {41, M::Arrow, H::Speed, 2},      {42, M::Flyer, H::Fire},
    {43, M::Vortex, H::Dark},        {44, M::Arrow, H::MagicStat, 2},  {45, M::Shard, H::Ice, 2},
    {46, M::Blade, H::Storm, 3},     {47, M::Arrow, H::Defence, 2},    {48, M::Fist, H::Steel, 2},
    {49, M::Arrow, H::Resistance, 2},{50, M::Skull, H::Poison},        {51, M::Drop, H::Blood, 3},
    {52, M::Cross, H::Dark},         {53, M::Bolt, H::Holy, 3},        {54, M::Arrow, H::Constitution, 2},
    {55, M::Bolt, H::Storm},         {56, M::Dash, H::Dark},           {57, M::Blade, H::Blood},
    {58, M::Claw, H::Dark},          {59, M::Vortex, H::Wind},         {60, M::Spikes, H::Steel},
    {61, M::Flame, H::Fire},         {62, M::Shard, H::Ice},           {63, M::Flask, H::Life},
    {64, M::Critter, H::Steel},      {65, M::Fist, H::Steel},          {66, M::Wave, H::Magic},
    {67, M::Rings, H::Magic},        {68, M::Skull, H::Magic},         {69, M::Rings, H::Blood},
    {70, M::Cross, H::Storm},        {71, M::Star, H::Holy},           {72, M::Orb, H::Storm},
    {73, M::Boomerang, H::Steel},    {74, M::Arrow, H::Attack, 3},     {75, M::Wave, H::Steel},
    {76, M::Critter, H::Life},       {77, M::Arrow, H::Speed, 3},      {78, M::Spear, H::Water},
    {79, M::Vortex, H::Blood},       {80, M::Arrow, H::MagicStat, 3},  {81, M::Shield, H::Steel},
    {82, M::Blade, H::Magic, 3},     {83, M::Arrow, H::Defence, 3},    {84, M::Shield, H::Storm},
    {85, M::Skull, H::Steel},        {86, M::Arrow, H::Resistance, 3}, {87, M::Flame, H::Dark},
    {88, M::Wave, H::Holy},          {89, M::Arrow, H::Constitution, 3},{90, M::Flask, H::Water},
    {91, M::Blade, H::Holy, 3},      {92, M::Skull, H::Blood},         {93, M::Drop, H::Steel, 3},
    {94, M::Vortex, H::Storm},       {95, M::Flask, H::Holy},          {96, M::Spear, H::Magic, 3},
    {97, M::Bolt, H::Fire, 2},       {98, M::Flame, H::Fire, 2},       {99, M::Orb, H::Magic},
    {100, M::Flame, H::Blood},       {101, M::Axe, H::Blood},          {102, M::Shield, H::Earth},
    {103, M::Bubbles, H::Poison},    {104, M::Skull, H::Dark},         {105, M::Ghost, H::Magic},
    {106, M::Flyer, H::Holy},        {107, M::Cross, H::Steel},        {108, M::Flask, H::Storm},
}};
// clang-format on

// The tile under the motif, by the skill's kind.
Color TileColour(battle::SkillKind kind) {
  // Attack breaks out to the return below the switch, so a kind outside the enumerators gets the
  // attack colour as well.
  switch (kind) {
    case battle::SkillKind::Buff:
      return Color::Bytes(34, 62, 44);
    case battle::SkillKind::Pet:
      return Color::Bytes(70, 50, 28);
    case battle::SkillKind::Attack:
      break;
  }
  return Color::Bytes(62, 34, 38);
}

// Spans 4 to 96 on both axes, which centres it on (50, 50), the point the motifs are placed
// around. The painted tiles and the cooldown shade both take their outline from here, so changing
// it keeps them matched.
art::Shape Tile() { return art::RoundedBox({4, 4, 92, 92}, 18); }

// Shared by the skill tiles and the empty one, which differ in colour alone. The half-transparent
// highlight comes second because the body's fill would paint over it.
void DrawTile(art::Canvas& canvas, Color colour) {
  canvas.FillShaded(Tile(), colour, 4);
  canvas.InnerStroke(art::Offset(Tile(), -4), 3, art::WithAlpha(art::Lighter(colour, 0.5f), 0.5f));
}

// Maps a motif's own coordinates, where 1 is the radius `r`, to design units. With c = (50, 50)
// and r = 36, the point (0, -0.95) becomes (50, 15.8), near the top because y grows downwards.
Vec2 At(Vec2 c, float r, float x, float y) { return {c.x + x * r, c.y + y * r}; }

// A circle low in the figure with a triangle rising from it to a tip at -0.95. For width 0.5 the
// triangle's base is 0.475 to each side and the circle at that height about 0.477, so the sides
// run into the round part without a visible step. `width` is a fraction of `r`, not design units.
art::Shape Teardrop(Vec2 c, float r, float width) {
  return art::Union(art::Circle(At(c, r, 0, 0.3f), width * r),
                    art::Polygon({At(c, r, -width * 0.95f, 0.15f), At(c, r, 0, -0.95f),
                                  At(c, r, width * 0.95f, 0.15f)}));
}

// The motif centred on `c`, about `r` from its centre to its farthest edge (design units, y down).
art::Shape MotifShape(Motif motif, Vec2 c, float r) {
  using art::Arc;
  using art::Box;
  using art::Circle;
  using art::Polygon;
  using art::Segment;
  using art::Subtract;
  using art::Union;
  // Each case measures in fractions of `r`, so a small copy keeps the proportions of a large one.
  // Parts that belong together overlap on purpose: the dark edge is stroked around the finished
  // union, and a gap between parts would be outlined too.
  switch (motif) {
    case M::Orb:
      // Smaller than the other motifs' reach, which leaves a ring between 0.62 and 0.9 of `r` for
      // the glow that DrawSkillPicture puts behind an orb.
      return Circle(c, 0.62f * r);
    case M::Star: {
      std::vector<Vec2> points;
      // Eight corners 45 degrees apart, alternately far and near, give a star of four points: i =
      // 0 lies at 0.95 to the right, i = 1 at 0.3 on the diagonal, i = 2 at 0.95 straight down.
      for (int i = 0; i < 8; ++i) {
        const float a = float(i) * 3.14159265f / 4;
        const float d = i % 2 == 0 ? 0.95f : 0.3f;
        points.push_back(At(c, r, d * std::cos(a), d * std::sin(a)));
      }
      return Subtract(Polygon(std::move(points)), Circle(c, 0.13f * r));
    }
    case M::Blade:  // a dagger, point down
      return Union(
          Union(Polygon({At(c, r, -0.17f, -0.35f), At(c, r, 0.17f, -0.35f), At(c, r, 0, 0.95f)}),
                Segment(At(c, r, -0.42f, -0.38f), At(c, r, 0.42f, -0.38f), 0.14f * r)),
          Segment(At(c, r, 0, -0.4f), At(c, r, 0, -0.85f), 0.16f * r));
    case M::Spear:  // shaft from bottom left, head to the top right
      return Union(
          Segment(At(c, r, -0.75f, 0.75f), At(c, r, 0.3f, -0.3f), 0.11f * r),
          Polygon({At(c, r, 0.9f, -0.9f), At(c, r, 0.05f, -0.45f), At(c, r, 0.45f, -0.05f)}));
    case M::Axe:  // a half-moon blade on a handle
      // The circle reaches from -1.1 to 0.4 in y, the same as the box, and the box begins at the
      // circle's centre line, x = -0.2. The intersection is therefore exactly the right half of
      // the disc, its flat side against the handle at -0.25.
      return Union(Segment(At(c, r, -0.25f, -0.9f), At(c, r, -0.25f, 0.9f), 0.14f * r),
                   art::Intersect(Circle(At(c, r, -0.2f, -0.35f), 0.75f * r),
                                  Box({c.x - 0.2f * r, c.y - 1.1f * r, 1.2f * r, 1.5f * r})));
    case M::Wave:
      // The three arcs share a centre at the left, x = -0.7, so they read as one front spreading
      // to the right. Their angles shrink from 55 to 35 degrees as the radii grow; otherwise the
      // outer arc would rise far beyond `r`. As it is, it reaches about 0.8 up and down.
      return Union(Union(Arc(At(c, r, -0.7f, 0), 0.5f * r, -55, 55, 0.14f * r),
                         Arc(At(c, r, -0.7f, 0), 0.95f * r, -45, 45, 0.14f * r)),
                   Arc(At(c, r, -0.7f, 0), 1.4f * r, -35, 35, 0.14f * r));
    case M::Flask:
      // The neck runs down to the centre line, well inside the bulb whose top is at -0.3, and the
      // lip's lower edge at -0.67 covers the neck's top at -0.7.
      return Union(Union(Circle(At(c, r, 0, 0.3f), 0.6f * r),
                         Box({c.x - 0.17f * r, c.y - 0.7f * r, 0.34f * r, 0.7f * r})),
                   Box({c.x - 0.3f * r, c.y - 0.85f * r, 0.6f * r, 0.18f * r}));
    case M::Cross:
      return Union(Box({c.x - 0.15f * r, c.y - 0.9f * r, 0.3f * r, 1.8f * r}),
                   Box({c.x - 0.6f * r, c.y - 0.45f * r, 1.2f * r, 0.3f * r}));
    case M::Flame:  // a tongue with two small ones beside it
      // The side tongues are teardrops with a centre and radius of their own, so their width of
      // 0.45 counts against 0.55 of `r` and comes to about 0.25 of the whole motif's radius.
      return Union(Teardrop(c, r, 0.5f), Union(Teardrop(At(c, r, -0.45f, 0.35f), 0.55f * r, 0.45f),
                                               Teardrop(At(c, r, 0.45f, 0.35f), 0.55f * r, 0.45f)));
    case M::Bolt:
      // The corners go once around the outline. Their order matters, as swapping two would make
      // the edges cross.
      return Polygon({At(c, r, 0.2f, -0.95f), At(c, r, -0.5f, 0.1f), At(c, r, -0.05f, 0.1f),
                      At(c, r, -0.25f, 0.95f), At(c, r, 0.5f, -0.15f), At(c, r, 0.05f, -0.15f)});
    case M::Shard: {  // a six-armed ice crystal
      art::Shape flake = Segment(At(c, r, -0.9f, 0), At(c, r, 0.9f, 0), 0.15f * r);
      // Each segment runs through the centre and makes two arms, so the level one and those at 60
      // and 120 degrees give all six.
      for (float a : {60.0f, 120.0f}) {
        const float x = 0.9f * std::cos(a * 3.14159265f / 180),
                    y = 0.9f * std::sin(a * 3.14159265f / 180);
        flake = Union(std::move(flake), Segment(At(c, r, -x, -y), At(c, r, x, y), 0.15f * r));
      }
      return flake;
    }
    case M::Shield:
      // The box's lower corners start to curve at -0.2, its bottom edge of -0.05 less the corner
      // radius of 0.15. The polygon begins there at the same half width of 0.7 and fills the
      // curves in, so no notch shows at the sides.
      return Union(
          art::RoundedBox({c.x - 0.7f * r, c.y - 0.85f * r, 1.4f * r, 0.8f * r}, 0.15f * r),
          Polygon({At(c, r, -0.7f, -0.2f), At(c, r, 0.7f, -0.2f), At(c, r, 0.6f, 0.3f),
                   At(c, r, 0, 0.95f), At(c, r, -0.6f, 0.3f)}));
    case M::Vortex:
      // Both arcs sweep 270 degrees, but the outer one is open around 335 degrees and the inner
      // one around 155. The openings face opposite ways, which gives the swirl.
      return Union(
          Union(Arc(c, 0.85f * r, 20, 290, 0.15f * r), Arc(c, 0.52f * r, -160, 110, 0.15f * r)),
          Circle(c, 0.18f * r));
    case M::Skull: {
      art::Shape head =
          Union(Circle(At(c, r, 0, -0.15f), 0.65f * r),
                art::RoundedBox({c.x - 0.38f * r, c.y + 0.2f * r, 0.76f * r, 0.6f * r}, 0.1f * r));
      // Holes are cut after head and jaw are joined, because a later union would fill them again.
      // The slot between the teeth ends at 0.85, below the jaw's edge at 0.8, so it is open at the
      // bottom.
      head = Subtract(std::move(head), Circle(At(c, r, -0.27f, -0.1f), 0.17f * r));
      head = Subtract(std::move(head), Circle(At(c, r, 0.27f, -0.1f), 0.17f * r));
      return Subtract(std::move(head),
                      Box({c.x - 0.04f * r, c.y + 0.5f * r, 0.08f * r, 0.35f * r}));
    }
    case M::Drop:
      return Teardrop(c, r, 0.55f);
    case M::Fist: {
      art::Shape fist =
          art::RoundedBox({c.x - 0.65f * r, c.y - 0.5f * r, 1.3f * r, 1.0f * r}, 0.3f * r);
      fist = Union(
          std::move(fist),
          art::RoundedBox({c.x - 0.35f * r, c.y + 0.35f * r, 0.75f * r, 0.5f * r}, 0.12f * r));
      // Three grooves part four fingers. `x` is a groove's middle, hence the 0.03 taken off for
      // half its width, and each starts at the fist's top edge so that it opens upwards.
      for (float x : {-0.22f, 0.1f, 0.42f})
        fist = Subtract(std::move(fist),
                        Box({c.x + (x - 0.03f) * r, c.y - 0.5f * r, 0.06f * r, 0.45f * r}));
      return fist;
    }
    case M::Claw: {  // three slashes
      art::Shape claw = Segment(At(c, r, -0.8f, 0.4f), At(c, r, -0.1f, -0.8f), 0.13f * r);
      claw =
          Union(std::move(claw), Segment(At(c, r, -0.4f, 0.7f), At(c, r, 0.3f, -0.6f), 0.13f * r));
      return Union(std::move(claw), Segment(At(c, r, 0, 0.9f), At(c, r, 0.7f, -0.3f), 0.13f * r));
    }
    case M::Ghost: {
      art::Shape ghost = Union(Circle(At(c, r, 0, -0.25f), 0.6f * r),
                               Box({c.x - 0.6f * r, c.y - 0.25f * r, 1.2f * r, 1.0f * r}));
      // The bites out of the hem reach up to 0.68 while the body ends at 0.75, so they leave a
      // shallow wavy edge.
      for (float x : {-0.4f, 0.0f, 0.4f})
        ghost = Subtract(std::move(ghost), Circle(At(c, r, x, 0.85f), 0.17f * r));
      ghost = Subtract(std::move(ghost), Circle(At(c, r, -0.22f, -0.25f), 0.12f * r));
      return Subtract(std::move(ghost), Circle(At(c, r, 0.22f, -0.25f), 0.12f * r));
    }
    case M::Bubbles:
      // The circles must stay apart to read as separate bubbles. The two lower ones are the
      // closest: their centres lie about 0.825 apart and their radii add up to 0.8.
      return Union(Union(Circle(At(c, r, -0.35f, 0.35f), 0.45f * r),
                         Circle(At(c, r, 0.45f, 0.15f), 0.35f * r)),
                   Circle(At(c, r, 0.05f, -0.55f), 0.3f * r));
    case M::Spikes: {
      art::Shape spikes = Box({c.x - 0.9f * r, c.y + 0.55f * r, 1.8f * r, 0.3f * r});
      // Spikes stand 0.6 apart and are 0.6 wide, so their feet meet, and they start at 0.6, inside
      // the bar that begins at 0.55.
      for (float x : {-0.6f, 0.0f, 0.6f})
        spikes = Union(std::move(spikes), Polygon({At(c, r, x - 0.3f, 0.6f), At(c, r, x, -0.85f),
                                                   At(c, r, x + 0.3f, 0.6f)}));
      return spikes;
    }
    case M::Dash: {  // an arrow to the right with speed lines behind it
      art::Shape dash = Polygon({At(c, r, 0.95f, 0), At(c, r, 0.2f, -0.6f), At(c, r, 0.2f, 0.6f)});
      for (float y : {-0.35f, 0.0f, 0.35f})
        dash = Union(std::move(dash), Segment(At(c, r, -0.9f, y), At(c, r, 0.1f, y), 0.13f * r));
      return dash;
    }
    case M::Rings:
      // Each ring is hollowed before the union. Taking the 0.68 disc away from the joined shape
      // would erase the inner ring and the dot.
      return Union(Subtract(Circle(c, 0.9f * r), Circle(c, 0.68f * r)),
                   Union(Subtract(Circle(c, 0.5f * r), Circle(c, 0.3f * r)), Circle(c, 0.12f * r)));
    case M::Boomerang:
      return Union(Segment(At(c, r, -0.75f, 0.45f), At(c, r, 0, -0.55f), 0.28f * r),
                   Segment(At(c, r, 0, -0.55f), At(c, r, 0.75f, 0.45f), 0.28f * r));
    case M::Arrow:  // upward
      return Union(Polygon({At(c, r, 0, -0.95f), At(c, r, -0.7f, -0.1f), At(c, r, 0.7f, -0.1f)}),
                   Box({c.x - 0.28f * r, c.y - 0.15f * r, 0.56f * r, 1.05f * r}));
    case M::Critter: {  // a four-legged beast, looking right
      art::Shape beast = art::Ellipse(At(c, r, -0.1f, 0.05f), {0.65f * r, 0.4f * r});
      beast = Union(std::move(beast), Circle(At(c, r, 0.6f, -0.3f), 0.3f * r));
      beast = Union(std::move(beast), Polygon({At(c, r, 0.75f, -0.55f), At(c, r, 0.95f, -0.9f),
                                               At(c, r, 0.55f, -0.55f)}));
      // Legs begin at 0.2, which is inside the body's ellipse even for the outermost pair, so none
      // of them hangs loose.
      for (float x : {-0.55f, -0.25f, 0.15f, 0.4f})
        beast = Union(std::move(beast), Segment(At(c, r, x, 0.2f), At(c, r, x, 0.8f), 0.16f * r));
      return beast;
    }
    case M::Flyer: {  // a small winged creature
      art::Shape flyer = art::Ellipse(At(c, r, 0, 0.15f), {0.28f * r, 0.45f * r});
      flyer = Union(std::move(flyer), Circle(At(c, r, 0, -0.45f), 0.25f * r));
      flyer =
          Union(std::move(flyer),
                Polygon({At(c, r, -0.15f, 0), At(c, r, -0.95f, -0.55f), At(c, r, -0.75f, 0.35f)}));
      return Union(std::move(flyer),
                   Polygon({At(c, r, 0.15f, 0), At(c, r, 0.95f, -0.55f), At(c, r, 0.75f, 0.35f)}));
    }
  }
  // Reached just by a value outside the enumerators, since every case above returns.
  return Circle(c, 0.6f * r);
}

// Where each of `count` copies stands and how big it is.
std::vector<std::pair<Vec2, float>> Copies(Motif motif, int count) {
  const Vec2 c{50, 50};
  constexpr float kWhole = 36;
  // Zero and negative counts also give the single full-size copy.
  if (count <= 1) return {{c, kWhole}};
  if (motif == M::Arrow) {  // the tiers of a buff side by side
    const float r = count == 2 ? 24 : 17;
    std::vector<std::pair<Vec2, float>> out;
    // Spreads the copies evenly around the middle. Two arrows stand at x = 30.8 and 69.2, three at
    // 22.8, 50 and 77.2. An arrow is 0.7 of `r` wide to each side and its neighbour 1.6 of `r`
    // away, so they don't touch.
    for (int i = 0; i < count; ++i)
      out.push_back({{c.x + (float(i) - float(count - 1) / 2) * 2 * r * 0.8f, c.y}, r});
    return out;
  }
  if (count == 2) return {{{c.x - 14, c.y + 6}, 24}, {{c.x + 14, c.y - 6}, 24}};
  // Two below and one above. A count over 3 ends here as well and still yields three copies.
  return {{{c.x - 18, c.y + 12}, 19}, {{c.x + 18, c.y + 12}, 19}, {{c.x, c.y - 15}, 19}};
}

}  // namespace

std::span<const SkillPicture> SkillPictures() { return kPictures; }

// The id is turned straight into an index, 59 into element 58, so the rows must stay in id order
// without gaps. The range check has to come before the cast, where id 0 would become a huge
// unsigned index. The pointer leads into the constant table and stays valid for the whole run.
const SkillPicture* FindSkillPicture(int id) {
  if (id < battle::kFirstSkillId || id > battle::kLastPlayerSkillId) return nullptr;
  return &kPictures[static_cast<std::size_t>(id - 1)];
}

// Skills that share a motif and a count rely on these colours to look different: 28, 29 and 65 are
// all a single fist. White is left for values outside the enumerators.
Color HueColour(Hue hue) {
  switch (hue) {
    case H::Fire:
      return Color::Bytes(250, 135, 40);
    case H::Ice:
      return Color::Bytes(160, 220, 250);
    case H::Poison:
      return Color::Bytes(110, 200, 70);
    case H::Acid:
      return Color::Bytes(205, 235, 50);
    case H::Holy:
      return Color::Bytes(255, 244, 200);
    case H::Dark:
      return Color::Bytes(150, 90, 205);
    case H::Blood:
      return Color::Bytes(205, 40, 50);
    case H::Steel:
      return Color::Bytes(180, 186, 198);
    case H::Storm:
      return Color::Bytes(250, 205, 40);
    case H::Water:
      return Color::Bytes(60, 135, 235);
    case H::Wind:
      return Color::Bytes(165, 240, 205);
    case H::Earth:
      return Color::Bytes(170, 118, 66);
    case H::Magic:
      return Color::Bytes(225, 95, 225);
    case H::Spirit:
      return Color::Bytes(205, 225, 255);
    case H::Life:
      return Color::Bytes(80, 215, 125);
    case H::Attack:
      return Color::Bytes(235, 75, 60);
    case H::Speed:
      return Color::Bytes(250, 215, 70);
    case H::MagicStat:
      return Color::Bytes(175, 110, 245);
    case H::Defence:
      return Color::Bytes(125, 155, 210);
    case H::Resistance:
      return Color::Bytes(70, 205, 205);
    case H::Constitution:
      return Color::Bytes(95, 205, 95);
  }
  return Color::White();
}

engine::Image DrawSkillTile(const SkillPicture& picture, int size) {
  engine::Image image(size, size);
  // The cast comes before the division, as 96 / 100 in integers would be a scale of 0.
  art::Canvas canvas(image, float(size) / 100);
  DrawTile(canvas, TileColour(battle::KindOfSkill(picture.id)));
  return image;
}

// Paints on its own parameter and moves it into the sprite. The scale comes from the tile's width
// alone, so the tile has to be square.
engine::Sprite DrawSkillPicture(const SkillPicture& picture, engine::Image tile) {
  art::Canvas canvas(tile, float(tile.width) / 100);
  const Color colour = HueColour(picture.hue);
  // A copy is finished before the next begins, so where copies overlap the later one lies on top
  // with its edge whole.
  for (const auto& [at, r] : Copies(picture.motif, picture.count)) {
    // An orb glows; everything gets a dark edge so it reads on the tile.
    if (picture.motif == M::Orb)
      canvas.Fill(art::Circle(at, 0.9f * r), art::WithAlpha(colour, 0.3f));
    const art::Shape shape = MotifShape(picture.motif, at, r);
    // The edge goes first: the fill then covers whatever part of it falls inside the shape and
    // leaves the outer rim.
    canvas.Stroke(shape, 3, art::WithAlpha(art::Darker(colour, 0.8f), 0.8f));
    canvas.FillShaded(shape, colour, 1.5f);
  }
  return art::ToSprite(std::move(tile), "");
}

engine::Sprite DrawSkillPicture(const SkillPicture& picture, int size) {
  return DrawSkillPicture(picture, DrawSkillTile(picture, size));
}

engine::Sprite DrawSkillTileShade(int size) {
  engine::Image image(size, size);
  art::Canvas canvas(image, float(size) / 100);
  // A flat fill without the tile's shading and highlight, so that a tint gives one even colour.
  canvas.Fill(Tile(), Color::White());
  return art::ToSprite(std::move(image), "");
}

engine::Sprite DrawEmptySkillTile(int size) {
  engine::Image image(size, size);
  art::Canvas canvas(image, float(size) / 100);
  // A grey that no skill kind uses, so an empty slot differs from a filled one by its tile too.
  DrawTile(canvas, Color::Bytes(70, 70, 80));
  return art::ToSprite(std::move(image), "");
}

}  // namespace skirmish::battle
