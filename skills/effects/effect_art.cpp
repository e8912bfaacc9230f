#include "skills/effects/effect_art.h"

#include <cmath>

#include "battle/text_sprite.h"
#include "engine/assets/art.h"
#include "engine/assets/art_effect.h"
#include "engine/core/engine.h"
#include "skills/effects/carrier_tuning.h"
#include "skills/effects/companion_tuning.h"
#include "skills/effects/companions.h"
#include "skills/effects/puddle_tuning.h"
#include "skills/effects/stat_buff_tuning.h"
#include "skills/effects/sweep_tuning.h"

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
  for (int i = 0; i < 5; ++i)
    cv.Fill(art::Ellipse({65, 120}, {40.0f - 4 * float(i), 90.0f - 8 * float(i)}),
            art::WithAlpha(art::Lighter(c, 0.4f), 0.05f));
  cv.Stroke(art::Ellipse({65, 180}, {56, 20}), 12, art::WithAlpha(c, 0.35f));
  cv.Stroke(art::Ellipse({65, 180}, {56, 20}), 5, art::WithAlpha(art::Lighter(c, 0.3f), 0.9f));
  for (float x : {28.0f, 65.0f, 102.0f})
    cv.Fill(art::Segment({x, 170}, {x, 90 + std::fabs(x - 65)}, 4),
            art::WithAlpha(art::Lighter(c, 0.6f), 0.45f));
  return art::ToSprite(std::move(img), "", {0.5f, 30.0f / 210});
}

// A small round bottle with a neck and cork, its liquid in the element's colour.
engine::Sprite Flask(Color c) {
  Image img(44, 56);
  art::Canvas cv(img);
  cv.FillShaded(art::RoundedBox({16, 4, 12, 8}, 2), Color::Bytes(150, 100, 60));
  cv.FillShaded(art::Box({17, 11, 10, 12}), Color{0.8f, 0.9f, 0.95f, 0.8f});
  cv.FillShaded(art::Circle({22, 36}, 17), Color{0.8f, 0.9f, 0.95f, 0.8f});
  cv.Fill(art::Intersect(art::Circle({22, 36}, 14), art::Box({0, 30, 44, 26})), c);
  cv.Fill(art::Circle({16, 31}, 3.5f), art::WithAlpha(Color::White(), 0.8f));
  return art::ToSprite(std::move(img), "");
}

// A long serrated blade from the pivot (bottom centre) up to its point.
engine::Sprite Lance(Color c, float reach, float width) {
  const int w = int(width * 100), h = int(reach * 100);
  Image img(w, h);
  art::Canvas cv(img);
  const float mid = float(w) / 2;
  cv.FillShaded(art::Segment({mid, float(h) - 4}, {mid, float(h) * 0.35f}, float(w) * 0.22f),
                Color::Bytes(120, 80, 50), 2);
  std::vector<Vec2> blade{
      {mid, 2}, {float(w) - 3, float(h) * 0.3f}, {mid, float(h) * 0.42f}, {3, float(h) * 0.3f}};
  cv.FillShaded(art::Polygon(blade), c, 2);
  for (int i = 0; i < 4; ++i) {
    const float y = float(h) * (0.45f + 0.1f * float(i));
    cv.Fill(art::Polygon({{mid, y}, {float(w) - 2, y + 6}, {mid, y + 12}}), art::Darker(c, 0.2f));
    cv.Fill(art::Polygon({{mid, y}, {2, y + 6}, {mid, y + 12}}), art::Darker(c, 0.2f));
  }
  return art::ToSprite(std::move(img), "", {0.5f, 0});
}

// An upright cross with a halo behind its crossing.
engine::Sprite Cross(Color c) {
  Image img(100, 140);
  art::Canvas cv(img);
  cv.Fill(art::Circle({50, 46}, 40), art::WithAlpha(art::Lighter(c, 0.5f), 0.25f));
  cv.Stroke(art::Circle({50, 46}, 32), 5, art::WithAlpha(c, 0.8f));
  const art::Shape cross =
      art::Union(art::RoundedBox({40, 6, 20, 128}, 4), art::RoundedBox({14, 32, 72, 20}, 4));
  cv.Fill(art::Offset(cross, 5), art::WithAlpha(art::Lighter(c, 0.6f), 0.35f));
  cv.FillShaded(cross, c, 3);
  return art::ToSprite(std::move(img), "");
}

// A pale egg with small wings; from the front it shows its face.
engine::Sprite Fairy(bool front) {
  Image img(72, 72);
  art::Canvas cv(img);
  const Color wing{0.75f, 0.9f, 1.0f, 0.6f};
  cv.Fill(art::Ellipse({16, 30}, {14, 20}), wing);
  cv.Fill(art::Ellipse({56, 30}, {14, 20}), wing);
  cv.FillShaded(art::Ellipse({36, 40}, {19, 25}), Color::Bytes(250, 240, 215), 2);
  cv.Fill(art::Circle({30, 48}, 3), Color::Bytes(255, 160, 190, 160));
  cv.Fill(art::Circle({44, 26}, 4), Color::Bytes(200, 150, 230));
  if (front) {
    cv.Fill(art::Circle({29, 38}, 3.5f), Color::Bytes(40, 30, 60));
    cv.Fill(art::Circle({43, 38}, 3.5f), Color::Bytes(40, 30, 60));
    cv.Fill(art::Arc({36, 44}, 6, 200, 340, 2), Color::Bytes(120, 60, 80));
  } else {
    cv.Fill(art::Circle({36, 52}, 5), Color::Bytes(200, 150, 230));
  }
  cv.Fill(art::Circle({28, 24}, 4), art::WithAlpha(Color::White(), 0.8f));
  return art::ToSprite(std::move(img), "");
}
}  // namespace

std::string GlowSprite(int labelChild) {
  return std::string(kArtPrefix) + "Glow" + std::to_string(labelChild);
}
std::string LabelSprite(int labelChild) {
  return std::string(kArtPrefix) + "Label" + std::to_string(labelChild);
}
std::string TemplateSprite(std::string_view templateName) {
  return std::string(kArtPrefix) + std::string(templateName);
}

void RegisterEffectArt(engine::Engine& engine) {
  engine::Assets& assets = engine.assets();
  if (assets.FindSprite(GlowSprite(0)) != nullptr) return;  // every battle scene registers it
  for (int k = 0; k < 6; ++k) {
    assets.AddSprite(GlowSprite(k), Glow(tuning::kStatColours[k]));
    // In the stat's colour; the pulse's tint keeps it and drives its opacity.
    engine::Sprite label =
        *battle::MakeTextSprite(std::string(tuning::kLabelTexts[k]) + "+",
                                art::Lighter(tuning::kStatColours[k], 0.25f), 120, 40, 28);
    assets.AddSprite(LabelSprite(k), std::move(label));
  }
  for (const tuning::PuddleRow& row : tuning::kPuddles) {
    assets.AddSprite(TemplateSprite(row.flaskTemplate), Flask(row.colour));
    assets.AddSprite(TemplateSprite(row.puddleTemplate),
                     art::MakeEffectSprite(art::EffectShape::Puddle, row.colour, 100));
  }
  for (const tuning::SweepRow& row : tuning::kSweeps)
    assets.AddSprite(TemplateSprite(row.templateName),
                     Lance(row.colour, row.reach, row.bladeWidth));
  assets.AddSprite(TemplateSprite("SacredCross"), Cross(tuning::kCrossColour));
  for (const tuning::CompanionRow& row : CompanionRows()) {
    assets.AddSprite(std::string(row.frontSprite), Fairy(true));
    assets.AddSprite(std::string(row.backSprite), Fairy(false));
  }
}

}  // namespace skirmish::effects
