/*
 * Draws a material's picture on demand from vector shapes and hands it to the engine's assets as a
 * sprite. The requested path leads to a catalogue material, whose id picks a pictogram and colour
 * from one table and whose tier picks a badge from another. The badge is painted first and the
 * pictogram on top, both laid out in a 100 x 100 box scaled to the picture size. Finished badges
 * stay in a cache held by the registered callback, so a tier's badge is painted at its first use
 * and copied after that.
 */
#include "gear/material_art.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/art.h"
#include "engine/core/engine.h"
#include "profile/material_catalogue.h"

namespace skirmish::gear {
namespace {

namespace art = engine::art;
using engine::Color;
using engine::Vec2;
using M = MaterialMotif;

// Used both to register the sprite family and to cut a path down to its picture key:
// "Materials/BasiliskClaw" becomes "BasiliskClaw".
constexpr std::string_view kPrefix = "Materials/";

constexpr Color Rgb(int r, int g, int b) { return Color::Bytes(r, g, b); }

// One row per material id, in id order.
const std::array<MaterialLook, profile::kMaterialCatalogueSize> kLooks = {{
    // Common
    {1, M::Ingot, Rgb(150, 156, 168)},    // Iron Ingot
    {2, M::Hide, Rgb(150, 95, 55)},       // Leather
    {3, M::Log, Rgb(176, 124, 70)},       // Wood
    {4, M::Gem, Rgb(196, 232, 244)},      // Glass
    {5, M::Drop, Rgb(58, 48, 70)},        // Dense oil
    {6, M::Feather, Rgb(238, 238, 238)},  // Feather
    {7, M::Ingot, Rgb(206, 116, 58)},     // Copper Ingot
    {8, M::Bone, Rgb(232, 222, 190)},     // Bone
    {9, M::Cloth, Rgb(120, 150, 205)},    // Cloth
    {10, M::Dust, Rgb(232, 130, 232)},    // Magic Dust
    {11, M::Rope, Rgb(204, 172, 110)},    // Rope
    {12, M::Chip, Rgb(80, 172, 90)},      // JACK-5
    // Uncommon
    {13, M::Sun, Rgb(250, 210, 60)},       // Sunlight
    {14, M::Ingot, Rgb(112, 134, 170)},    // Steel Ingot
    {15, M::Hide, Rgb(140, 80, 176)},      // Magic Leather
    {16, M::Cloth, Rgb(242, 168, 204)},    // Soft Silk
    {17, M::Fang, Rgb(236, 226, 200)},     // Monster Fang
    {18, M::Painting, Rgb(214, 170, 70)},  // Paintings
    {19, M::Eye, Rgb(90, 160, 232)},       // Fragile Eye
    {20, M::Log, Rgb(150, 66, 48)},        // Togoma Wood
    {21, M::Chip, Rgb(70, 118, 214)},      // DL6 chipset
    {22, M::Ingot, Rgb(222, 226, 236)},    // Silver Ingot
    {23, M::Cloud, Rgb(86, 62, 118)},      // Shaked Shadow
    {24, M::Moon, Rgb(182, 204, 252)},     // Moonlight
    // Rare
    {25, M::Heart, Rgb(124, 146, 112)},   // Golem Heart
    {26, M::Ingot, Rgb(84, 84, 96)},      // Tungsten Ingot
    {27, M::Hide, Rgb(224, 140, 56)},     // Manticore Skin
    {28, M::Gem, Rgb(56, 182, 118)},      // Jade
    {29, M::Gem, Rgb(214, 36, 58)},       // Ruby
    {30, M::Cloud, Rgb(176, 232, 242)},   // Boreal Wind
    {31, M::Rock, Rgb(136, 112, 88)},     // Primal Rock
    {32, M::Cloth, Rgb(86, 204, 224)},    // Aether Fabric
    {33, M::Bullets, Rgb(204, 172, 76)},  // Forged Bullets
    {34, M::Ingot, Rgb(244, 192, 36)},    // Gold Ingot
    {35, M::Leaf, Rgb(92, 172, 60)},      // Gorgon Leaf
    {36, M::Fang, Rgb(234, 168, 44)},     // Roc Beak
    // Epic
    {37, M::Feather, Rgb(252, 228, 140)},  // Sacred Feather
    {38, M::Ingot, Rgb(168, 196, 216)},    // Titanium Ingot
    {39, M::Hide, Rgb(132, 36, 40)},       // Archleather
    {40, M::Cloth, Rgb(150, 86, 226)},     // Dilithium Tissue
    {41, M::Fang, Rgb(120, 186, 76)},      // Basilisk Claw
    {42, M::Gem, Rgb(40, 78, 224)},        // Saphire
    {43, M::Rock, Rgb(156, 76, 76)},       // Battler Stone
    {44, M::Scale, Rgb(56, 150, 140)},     // Naga Skin
    {45, M::Cog, Rgb(214, 120, 48)},       // SL9 Motor
    {46, M::Ingot, Rgb(108, 86, 204)},     // Fortanite Ingot
    {47, M::Gem, Rgb(236, 96, 204)},       // Rainbow Stone
    {48, M::Relic, Rgb(172, 130, 68)},     // Millenary Relic
    // Legendary
    {49, M::Orb, Rgb(244, 92, 28)},        // Magma Core
    {50, M::Crystal, Rgb(150, 222, 232)},  // Titanite
    {51, M::Hide, Rgb(242, 222, 160)},     // Holy Leather
    {52, M::Cloth, Rgb(72, 60, 92)},       // Shady Silk
    {53, M::Orb, Rgb(92, 38, 134)},        // Dark Orb
    {54, M::Scale, Rgb(68, 164, 88)},      // Wyvern Scale
    {55, M::Drop, Rgb(224, 48, 70)},       // Life Vial
    {56, M::Eye, Rgb(38, 172, 160)},       // Kraken Eye
    {57, M::Chip, Rgb(222, 182, 58)},      // Mecatech 777
    {58, M::Ingot, Rgb(182, 28, 40)},      // Bloody Ingot
    {59, M::Gem, Rgb(242, 158, 36)},       // Pure Amber
    {60, M::Log, Rgb(108, 132, 58)},       // Ent Wood
    // Mythic
    {61, M::Ingot, Rgb(242, 242, 252)},   // Divine Platinum
    {62, M::Hide, Rgb(52, 40, 40)},       // Superleather
    {63, M::Ingot, Rgb(58, 84, 58)},      // Cursed Steel
    {64, M::Cloth, Rgb(232, 200, 78)},    // First Law Cloth
    {65, M::Skull, Rgb(204, 50, 40)},     // Devil Skull
    {66, M::Planet, Rgb(78, 150, 206)},   // Planetary Piece
    {67, M::Gem, Rgb(222, 246, 255)},     // Angelic Diamond
    {68, M::Scale, Rgb(204, 58, 40)},     // Dragon Scale
    {69, M::Crystal, Rgb(172, 88, 234)},  // Getronicite
    {70, M::Feather, Rgb(244, 108, 36)},  // Phoenix Feather
    {71, M::Orb, Rgb(255, 240, 150)},     // Radiant Soul
    {72, M::Crystal, Rgb(50, 38, 62)},    // Obsidium
}};

// The badge of each tier: its outline in a 100 x 100 box, and its colour.
struct TierBadge {
  // A plain function pointer is enough because the lambdas in the table capture nothing. The shape
  // is built when the badge is drawn, not at start-up.
  art::Shape (*outline)();
  Color colour;
};

// Spaces the corners evenly around (50, 50), starting at angle `turnDeg`. As y grows downwards,
// -90 with radius 48 puts the first corner at the top, (50, 2). An `innerRadius` above 0 makes a
// star: the point count doubles and the odd points take the inner radius, so 12 corners with radii
// 48 and 41 give 24 points, 15 degrees apart.
art::Shape RegularPolygon(int corners, float radius, float turnDeg, float innerRadius = 0) {
  std::vector<Vec2> points;
  const int n = innerRadius > 0 ? 2 * corners : corners;
  for (int i = 0; i < n; ++i) {
    const float r = innerRadius > 0 && i % 2 == 1 ? innerRadius : radius;
    const float a = (turnDeg + 360.0f * float(i) / float(n)) * 3.14159265f / 180.0f;
    points.push_back({50 + r * std::cos(a), 50 + r * std::sin(a)});
  }
  return art::Polygon(std::move(points));
}

// Indexed by tier minus one, so the rows must stay in tier order; swapping two would swap the
// badges of two whole tiers.
const std::array<TierBadge, profile::kMaterialTiers> kBadges = {{
    {[] {
       return art::Circle({50, 50}, 46);
     },
     Rgb(78, 82, 92)},
    {[] {
       return art::RoundedBox({5, 5, 90, 90}, 18);
     },
     Rgb(40, 96, 56)},
    {[] { return RegularPolygon(4, 48, -90); }, Rgb(36, 72, 124)},
    {[] { return RegularPolygon(6, 47, -90); }, Rgb(98, 44, 112)},
    {[] {
       // A shield: the box reaches down to y 54 and the polygon starts at y 40, so they overlap by
       // 14 units and join without a gap before tapering to the point at y 97.
       return art::Union(art::RoundedBox({8, 4, 84, 50}, 10),
                         art::Polygon({{8, 40}, {92, 40}, {88, 66}, {50, 97}, {12, 66}}));
     },
     Rgb(132, 80, 30)},
    {[] { return RegularPolygon(12, 48, -90, 41); }, Rgb(124, 30, 36)},
}};

art::Shape Poly(std::vector<Vec2> points) { return art::Polygon(std::move(points)); }

// A part of a pictogram: filled in its colour, lit from the top, with a dark edge so it reads on
// any badge.
void Part(art::Canvas& c, const art::Shape& s, Color colour) {
  // The edge goes down first, so the fill covers whatever of it falls inside the shape and the
  // dark rim stays on the outside.
  c.Stroke(s, 3, art::WithAlpha(art::Darker(colour, 0.75f), 0.9f));
  c.FillShaded(s, colour, 1.5f);
}

// The order of calls is the stacking order: later shapes cover earlier ones. Shapes joined by a
// union get one edge round the whole silhouette, while separate `Part` calls leave an edge between
// them. There is no default case, so a motif added to the enum needs a case here, or its materials
// show a bare badge.
void Motif(art::Canvas& c, MaterialMotif motif, Color k) {
  const Color light = art::Lighter(k, 0.45f), dark = art::Darker(k, 0.35f);
  switch (motif) {
    case M::Ingot:
      Part(c, Poly({{24, 66}, {76, 66}, {66, 40}, {34, 40}}), k);
      c.Fill(Poly({{36, 44}, {64, 44}, {66, 49}, {34, 49}}), art::WithAlpha(light, 0.8f));
      break;
    case M::Hide:
      Part(c,
           Poly({{28, 28},
                 {42, 35},
                 {58, 35},
                 {72, 28},
                 {66, 48},
                 {74, 70},
                 {58, 63},
                 {42, 63},
                 {26, 70},
                 {34, 48}}),
           k);
      break;
    case M::Log:
      Part(c, art::RoundedBox({22, 38, 54, 28}, 14), k);
      // The cut end has the log's full height, y 38 to 66, and reaches x 78, just past the log's
      // own end at x 76, so it hides the rounded end behind it.
      Part(c, art::Ellipse({70, 52}, {8, 14}), light);
      c.Stroke(art::Ellipse({70, 52}, {4, 7}), 1.5f, dark);
      break;
    case M::Gem:
      Part(c, Poly({{36, 32}, {64, 32}, {74, 46}, {50, 74}, {26, 46}}), k);
      c.Fill(Poly({{36, 32}, {64, 32}, {58, 46}, {42, 46}}), art::WithAlpha(light, 0.7f));
      c.Fill(art::Segment({26, 46}, {74, 46}, 1.5f), dark);
      break;
    case M::Drop:
      // The triangle's lower corners lie 14.3 units from the circle's centre, just inside its
      // radius of 15, so the tip runs into the round part without a step.
      Part(c, art::Union(art::Circle({50, 58}, 15), Poly({{50, 24}, {63, 52}, {37, 52}})), k);
      c.Fill(art::Circle({44, 56}, 4), art::WithAlpha(light, 0.8f));
      break;
    case M::Feather:
      Part(c, Poly({{50, 22}, {62, 38}, {60, 60}, {50, 72}, {40, 60}, {38, 38}}), k);
      // The quill runs on to y 80, past the vane's lower tip at y 72, so its end shows as a bare
      // stem.
      c.Fill(art::Segment({50, 26}, {50, 80}, 2.5f), dark);
      break;
    case M::Bone:
      Part(c,
           art::Union(art::Union(art::Segment({34, 64}, {66, 40}, 9),
                                 art::Union(art::Circle({29, 61}, 7), art::Circle({36, 70}, 7))),
                      art::Union(art::Circle({64, 31}, 7), art::Circle({71, 40}, 7))),
           k);
      break;
    case M::Cloth:
      Part(c, Poly({{28, 30}, {72, 30}, {72, 58}, {60, 70}, {28, 70}}), k);
      // The outline leaves out the lower right corner; this triangle shares the slanted edge and
      // reads as the corner folded over.
      c.Fill(Poly({{60, 70}, {72, 58}, {60, 58}}), dark);
      c.Fill(art::Segment({34, 40}, {64, 40}, 1.5f), art::WithAlpha(light, 0.8f));
      c.Fill(art::Segment({34, 50}, {64, 50}, 1.5f), art::WithAlpha(light, 0.8f));
      break;
    case M::Dust:
      for (const auto& [at, r] : std::array<std::pair<Vec2, float>, 5>{
               {{{38, 40}, 7}, {{60, 36}, 5}, {{52, 56}, 9}, {{34, 62}, 5}, {{68, 60}, 6}}})
        Part(c, art::Circle(at, r), k);
      break;
    case M::Rope:
      Part(c, art::Arc({50, 50}, 19, 0, 360, 6), k);
      // The inner coil stays open for 60 degrees, from 330 round to 30. The tail drawn next starts
      // at (64, 64), about 19.8 units from the centre, so it joins the outer coil of radius 19.
      Part(c, art::Arc({50, 50}, 9, 30, 330, 6), k);
      Part(c, art::Segment({64, 64}, {76, 76}, 6), k);
      break;
    case M::Chip:
      // The pins, at 38, 46, 54 and 62 in both directions, run right across. The body, from 32 to
      // 68, is drawn afterwards and hides their middles, so one segment makes a pin on two
      // opposite sides.
      for (int i = 0; i < 4; ++i) {
        const float at = 38 + 8 * float(i);
        c.Fill(art::Segment({at, 26}, {at, 74}, 3), Rgb(200, 200, 210));
        c.Fill(art::Segment({26, at}, {74, at}, 3), Rgb(200, 200, 210));
      }
      Part(c, art::RoundedBox({32, 32, 36, 36}, 4), k);
      c.Fill(art::RoundedBox({42, 42, 16, 16}, 2), dark);
      break;
    case M::Sun:
      for (int i = 0; i < 8; ++i) {
        const float a = float(i) * 3.14159265f / 4;
        c.Fill(art::Segment({50 + 18 * std::cos(a), 50 + 18 * std::sin(a)},
                            {50 + 28 * std::cos(a), 50 + 28 * std::sin(a)}, 4),
               k);
      }
      Part(c, art::Circle({50, 50}, 14), k);
      break;
    case M::Moon:
      // The cutting circle is centred 13.4 units from the moon's centre, up and to the right, and
      // reaches 31.4 units from it. That is past the moon's radius of 22, so the cut breaks the
      // rim and leaves a crescent, not a hole.
      Part(c, art::Subtract(art::Circle({48, 50}, 22), art::Circle({60, 44}, 18)), k);
      break;
    case M::Fang:
      Part(c, Poly({{34, 28}, {66, 28}, {62, 42}, {52, 76}, {44, 46}}), k);
      break;
    case M::Painting:
      Part(c, art::RoundedBox({24, 30, 52, 42}, 3), k);
      // The scene has fixed colours, so only the frame tells two paintings apart by colour.
      c.Fill(art::Box({31, 37, 38, 28}), Rgb(120, 190, 236));
      c.Fill(Poly({{31, 65}, {44, 46}, {54, 58}, {60, 50}, {69, 65}}), Rgb(70, 140, 70));
      c.Fill(art::Circle({60, 43}, 3.5f), Rgb(250, 230, 110));
      break;
    case M::Eye:
      // Two circles of radius 34, centred 26 units below and above the middle, overlap in a lens
      // from y 42 to 58 and about x 28 to 72. The white is fixed, so the material's colour shows
      // in the iris.
      Part(c, art::Intersect(art::Circle({50, 76}, 34), art::Circle({50, 24}, 34)),
           Rgb(240, 240, 236));
      c.Fill(art::Circle({50, 50}, 11), k);
      c.Fill(art::Circle({50, 50}, 5), Rgb(20, 20, 24));
      c.Fill(art::Circle({46, 46}, 2.5f), Color::White());
      break;
    case M::Cloud:
      Part(c,
           art::Union(art::Union(art::Circle({40, 54}, 12), art::Circle({56, 46}, 15)),
                      art::Union(art::Circle({66, 58}, 10), art::RoundedBox({30, 54, 42, 14}, 7))),
           k);
      break;
    case M::Heart:
      Part(c,
           art::Union(art::Union(art::Circle({41, 44}, 12), art::Circle({59, 44}, 12)),
                      Poly({{30, 48}, {70, 48}, {50, 74}})),
           k);
      break;
    case M::Rock:
      Part(c, Poly({{28, 64}, {32, 44}, {46, 32}, {62, 36}, {72, 52}, {68, 68}, {44, 70}}), k);
      c.Fill(art::Segment({46, 34}, {52, 52}, 1.5f), dark);
      break;
    case M::Bullets:
      // Each casing is 10 wide and the step is 12, which leaves 2 units between them. The ellipse
      // is centred on the casing's top edge, so its upper half forms a tip ending at y 34.
      for (float x : {34.0f, 46.0f, 58.0f}) {
        Part(c, art::Union(art::Box({x, 44, 10, 26}), art::Ellipse({x + 5, 44}, {5, 10})), k);
        c.Fill(art::Box({x, 62, 10, 4}), dark);
      }
      break;
    case M::Leaf:
      Part(c, Poly({{28, 70}, {32, 48}, {48, 32}, {72, 26}, {68, 50}, {52, 66}}), k);
      c.Fill(art::Segment({30, 68}, {66, 32}, 2), dark);
      break;
    case M::Relic:
      Part(c,
           art::Union(
               art::Union(art::Ellipse({50, 56}, {17, 15}), art::RoundedBox({41, 30, 18, 14}, 3)),
               art::Box({38, 68, 24, 7})),
           k);
      c.Fill(art::Segment({36, 56}, {64, 56}, 2), dark);
      break;
    case M::Cog:
      for (int i = 0; i < 8; ++i) {
        const float a = float(i) * 3.14159265f / 4;
        // The teeth are centred 21 units out, and the ring of radius 19 drawn after them covers
        // their inner parts. The ring's hole is cut out, not painted, so the badge shows through
        // it.
        Part(c, art::Circle({50 + 21 * std::cos(a), 50 + 21 * std::sin(a)}, 6), k);
      }
      Part(c, art::Subtract(art::Circle({50, 50}, 19), art::Circle({50, 50}, 7)), k);
      break;
    case M::Orb:
      Part(c, art::Circle({50, 50}, 21), k);
      c.Fill(art::Circle({43, 43}, 6), art::WithAlpha(light, 0.85f));
      break;
    case M::Crystal:
      Part(c, Poly({{50, 20}, {63, 34}, {63, 66}, {50, 80}, {37, 66}, {37, 34}}), k);
      c.Fill(Poly({{50, 20}, {63, 34}, {50, 40}, {37, 34}}), art::WithAlpha(light, 0.7f));
      c.Fill(art::Segment({50, 40}, {50, 80}, 1.5f), dark);
      break;
    case M::Scale:
      // The box cuts each circle flat 5 units above its centre: for (40, 42) it spans y 28 to 37,
      // and the circle starts at y 29. The lower scale comes last so that it overlaps the two
      // above.
      for (const Vec2 at : {Vec2{40, 42}, Vec2{60, 42}, Vec2{50, 58}})
        Part(c, art::Subtract(art::Circle(at, 13), art::Box({at.x - 14, at.y - 14, 28, 9})), k);
      break;
    case M::Skull:
      Part(c, Poly({{33, 36}, {28, 18}, {42, 30}}), dark);
      Part(c, Poly({{67, 36}, {72, 18}, {58, 30}}), dark);
      Part(c, art::Union(art::Circle({50, 46}, 19), art::RoundedBox({39, 56, 22, 16}, 4)), k);
      c.Fill(art::Circle({43, 47}, 5), Rgb(24, 16, 16));
      c.Fill(art::Circle({57, 47}, 5), Rgb(24, 16, 16));
      break;
    case M::Planet:
      Part(c, art::Circle({50, 50}, 15), k);
      // The hole is centred 2 units higher than the ring, so the band is 1 unit thick at the top
      // and 5 at the bottom, which makes the lower side look nearer.
      Part(c, art::Subtract(art::Ellipse({50, 52}, {30, 8}), art::Ellipse({50, 50}, {22, 5})),
           light);
      break;
  }
}

// The badge of a tier, drawn once per engine: every material of the tier lays its pictogram on a
// copy of it.
engine::Image DrawBadge(const TierBadge& badge) {
  engine::Image image(kMaterialArtSize, kMaterialArtSize);
  // At 96 pixels one unit is 0.96 of a pixel. The pictogram is drawn with the same factor, which
  // keeps it centred on the badge.
  art::Canvas canvas(image, float(kMaterialArtSize) / 100);
  const art::Shape outline = badge.outline();
  canvas.FillShaded(outline, badge.colour, 4);
  canvas.InnerStroke(art::Offset(outline, -4), 3,
                     art::WithAlpha(art::Lighter(badge.colour, 0.55f), 0.6f));
  return image;
}

using Badges = std::array<std::optional<engine::Image>, profile::kMaterialTiers>;

// Gives no sprite for a foreign prefix, an unknown picture key or an id without a look. The prefix
// test has to come first, since the key is cut off by the prefix's length alone.
std::optional<engine::Sprite> DrawMaterial(std::string_view path, Badges& badges) {
  if (!path.starts_with(kPrefix)) return std::nullopt;
  const profile::Material* material =
      profile::FindMaterialByPictureKey(path.substr(kPrefix.size()));
  if (material == nullptr) return std::nullopt;
  const MaterialLook* look = FindMaterialLook(material->id);
  if (look == nullptr) return std::nullopt;
  // Tiers count from 1, the arrays from 0. The tier is read without a check, which relies on the
  // id coming from the catalogue entry just found.
  const auto tier = static_cast<std::size_t>(*profile::MaterialTier(material->id) - 1);
  if (!badges[tier]) badges[tier] = DrawBadge(kBadges[tier]);
  // Drawing into the cached badge itself would leave this pictogram underneath those of the tier's
  // later materials.
  auto image = std::make_shared<engine::Image>(*badges[tier]);
  art::Canvas canvas(*image, float(kMaterialArtSize) / 100);
  Motif(canvas, look->motif, look->colour);
  engine::Sprite sprite;
  sprite.image = std::move(image);
  return sprite;
}

}  // namespace

// Turns the id straight into a row, 1 to row 0 and 72 to row 71, without comparing the row's own
// id. The table must therefore have no gaps and stay in id order. The pointer refers to a constant
// table, so callers need not free or copy it.
const MaterialLook* FindMaterialLook(int id) {
  if (id < 1 || id > profile::kMaterialCatalogueSize) return nullptr;
  return &kLooks[static_cast<std::size_t>(id - 1)];
}

void RegisterMaterialArt(engine::Engine& engine) {
  // The callback owns the cache through a shared pointer, so the cache outlives this function and
  // copies of the callback fill the same one. Each registration starts with empty slots.
  auto badges = std::make_shared<Badges>();
  engine.assets().RegisterSpriteFamily(std::string(kPrefix), [badges](std::string_view path) {
    return DrawMaterial(path, *badges);
  });
}

}  // namespace skirmish::gear
