#include "engine/render/renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/placement.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_walk.h"

namespace engine {

namespace {

Uint8 Byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// A rectangle's image on the SDL screen (y down): corner `origin` is the rectangle's bottom left,
// and any point (u, v) of its unit square maps affinely onto origin + u * du + v * dv.
struct ScreenQuad {
  SDL_FPoint origin, du, dv;
  SDL_FPoint At(float u, float v) const {
    return {origin.x + u * du.x + v * dv.x, origin.y + u * du.y + v * dv.y};
  }
};

template <typename Project>
ScreenQuad QuadOf(float x0, float y0, float x1, float y1, Project project) {
  SDL_FPoint bl = project(Vec2{x0, y0}), br = project(Vec2{x1, y0}), tl = project(Vec2{x0, y1});
  return {bl, {br.x - bl.x, br.y - bl.y}, {tl.x - bl.x, tl.y - bl.y}};
}

// Triangles of the unit square (three points each) drawn through a quad with a texture whose
// top row is v = 1.
void Submit(SDL_Renderer* target, SDL_Texture* texture, const ScreenQuad& q,
            const std::vector<Vec2>& unitTriangles, Color color) {
  if (unitTriangles.empty()) return;
  SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  std::vector<SDL_Vertex> v;
  v.reserve(unitTriangles.size());
  for (Vec2 p : unitTriangles) v.push_back({q.At(p.x, p.y), c, {p.x, 1 - p.y}});
  SDL_RenderGeometry(target, texture, v.data(), int(v.size()), nullptr, 0);
}

const std::vector<Vec2>& WholeQuad() {
  static const std::vector<Vec2> quad = ui::FillTriangles(ui::FillMethod::None, 1);
  return quad;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target)
    : target_(target), textures_(std::make_unique<TextureCache>(target)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(Engine& engine) {
  screen_ = LogicalScreenSize(engine);
  const Camera* camera = Camera::Main(engine);
  SDL_Color bg = ToSdl(camera ? camera->backgroundColor : Color::Black());
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(target_);
  // Untextured geometry (plain-colour images) takes the draw blend mode: blend, so alpha counts.
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  if (camera != nullptr) DrawWorld(engine, *camera);
  ui::WalkCanvases(engine.ui(), [this](const ui::UiNode& node) { DrawWidgets(node); });
  textures_->EndFrame();
}

void Renderer::DrawWorld(Engine& engine, const Camera& camera) {
  std::vector<const SpriteRenderer*> sprites;
  for (Object* o : engine.Objects()) {
    if (!o->activeInHierarchy()) continue;
    for (auto& c : o->components())
      if (auto* s = ComponentAs<SpriteRenderer>(*c); s && s->enabled() && s->sprite)
        sprites.push_back(s);
  }
  // Creation order already; the sort keeps it among equal orders.
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
  for (const SpriteRenderer* s : sprites) DrawSprite(*s, camera);
}

void Renderer::DrawSprite(const SpriteRenderer& sr, const Camera& camera) {
  const Sprite& sprite = *sr.sprite;
  SDL_Texture* texture = textures_->ForSprite(sprite);
  if (texture == nullptr) return;
  Vec2 size = sprite.SizeInUnits();
  Vec2 lo{-sprite.pivot.x * size.x, -sprite.pivot.y * size.y};
  Vec2 hi = lo + size;
  // A flip mirrors the rectangle about the pivot, exactly like a negative scale.
  if (sr.flipX) lo.x = -lo.x, hi.x = -hi.x;
  if (sr.flipY) lo.y = -lo.y, hi.y = -hi.y;
  Placement at = Placement::Of(sr.transform());
  ScreenQuad q = QuadOf(lo.x, lo.y, hi.x, hi.y, [&](Vec2 local) {
    Vec2 s = camera.WorldToScreenPoint(at.Apply(Vec3(local)));
    return SDL_FPoint{s.x, screen_.y - s.y};
  });
  Submit(target_, texture, q, WholeQuad(), sr.color);
}

void Renderer::DrawWidgets(const ui::UiNode& node) {
  const ui::Image* image = nullptr;
  const ui::Label* label = nullptr;
  const ui::InputField* field = nullptr;
  const ui::Button* button = nullptr;
  for (auto& c : node.object->components()) {
    if (!c->enabled()) continue;
    if (!image) image = ComponentAs<ui::Image>(*c);
    if (!label) label = ComponentAs<ui::Label>(*c);
    if (!field) field = ComponentAs<ui::InputField>(*c);
    if (!button) button = ComponentAs<ui::Button>(*c);
  }
  if (!image && !label && !field) return;

  auto project = [&](Vec2 local) {
    Vec2 s = node.placement.Apply(Vec3(local)).xy();
    return SDL_FPoint{s.x, screen_.y - s.y};
  };
  ui::Rect r = node.LocalRect();

  if (image != nullptr) {
    SDL_Texture* texture = image->sprite ? textures_->ForSprite(*image->sprite) : nullptr;
    ui::Rect box = r;
    if (image->preserveAspect && texture != nullptr && r.width > 0 && r.height > 0) {
      Vec2 px = image->sprite->SizeInPixels();
      float aspect = px.x / px.y;
      if (r.width / r.height > aspect) {
        box.width = r.height * aspect;
        box.x += (r.width - box.width) / 2;
      } else {
        box.height = r.width / aspect;
        box.y += (r.height - box.height) / 2;
      }
    }
    Color color = image->color;
    if (button != nullptr) color = color * button->CurrentTint();
    Submit(target_, texture, QuadOf(box.x, box.y, box.x + box.width, box.y + box.height, project),
           ui::FillTriangles(image->fillMethod, image->fillAmount()), color);
  }

  auto drawText = [&](const std::string& text, int size, bool bold, bool wrap, ui::TextAlign align,
                      Color color, float inset) {
    float width = r.width - 2 * inset;
    int wrapWidth = wrap && width >= 1 ? int(width) : 0;
    TextureCache::Text t = textures_->ForText(text, size, bold, wrapWidth, align);
    if (t.texture == nullptr) return;
    float x = align == ui::TextAlign::Left     ? r.x + inset
              : align == ui::TextAlign::Center ? r.x + (r.width - t.width) / 2
                                               : r.x + r.width - inset - t.width;
    float y = r.y + (r.height - t.height) / 2;
    Submit(target_, t.texture, QuadOf(x, y, x + t.width, y + t.height, project), WholeQuad(),
           color);
  };
  if (label != nullptr)
    drawText(label->text, label->fontSize, label->bold, label->wrap, label->alignment, label->color,
             0);
  if (field != nullptr) {
    constexpr float kInset = 10;  // keeps the text off the field's frame
    if (field->text().empty())
      drawText(field->placeholder, field->fontSize, false, false, field->alignment,
               field->placeholderColor, kInset);
    else
      drawText(field->DisplayText(), field->fontSize, false, false, field->alignment,
               field->textColor, kInset);
  }
}

}  // namespace engine
