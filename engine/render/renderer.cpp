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
#include "engine/render/text_layout.h"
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

// The part of a texture drawn over local rectangle `box` that falls inside `clip`, the texture
// cut to match, so a widget's text never spills past its rectangle whatever its turn or scale.
template <typename Project>
void SubmitClipped(SDL_Renderer* target, SDL_Texture* texture, const ui::Rect& box,
                   const ui::Rect& clip, Project project, Color color) {
  if (box.width <= 0 || box.height <= 0) return;
  float x0 = std::max(box.x, clip.x), x1 = std::min(box.x + box.width, clip.x + clip.width);
  float y0 = std::max(box.y, clip.y), y1 = std::min(box.y + box.height, clip.y + clip.height);
  if (x1 <= x0 || y1 <= y0) return;
  float u0 = (x0 - box.x) / box.width, u1 = (x1 - box.x) / box.width;
  float v0 = (y0 - box.y) / box.height, v1 = (y1 - box.y) / box.height;
  ScreenQuad q = QuadOf(box.x, box.y, box.x + box.width, box.y + box.height, project);
  SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  auto vertex = [&](float u, float v) { return SDL_Vertex{q.At(u, v), c, {u, 1 - v}}; };
  const SDL_Vertex v[6] = {vertex(u0, v0), vertex(u1, v0), vertex(u1, v1),
                           vertex(u0, v0), vertex(u1, v1), vertex(u0, v1)};
  SDL_RenderGeometry(target, texture, v, 6, nullptr, 0);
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

  // Text in `area`, clipped to it; returns where the text's box went (for the caret).
  auto drawText = [&](const std::string& text, const TextStyle& style, ui::TextAlign align,
                      Color color, const ui::Rect& area, bool keepEndInView) -> ui::Rect {
    const TextLayout& laid = LayOutText(text, style, area.width, area.height);
    if (laid.fontSize == 0) return {area.x, area.y + area.height / 2, 0, 0};
    TextureCache::Text t = textures_->ForText(laid.lines, laid.fontSize, style.bold, 0, align);
    if (t.texture == nullptr) return {area.x, area.y + area.height / 2, 0, 0};
    float w = float(t.width), h = float(t.height);
    // A field whose text outgrows it shows the end, where the typing happens.
    if (keepEndInView && w > area.width) align = ui::TextAlign::Right;
    float x = align == ui::TextAlign::Left     ? area.x
              : align == ui::TextAlign::Center ? area.x + (area.width - w) / 2
                                               : area.x + area.width - w;
    ui::Rect box{x, area.y + (area.height - h) / 2, w, h};
    SubmitClipped(target_, t.texture, box, area, project, color);
    return box;
  };
  if (label != nullptr)
    drawText(label->text, {label->fontSize, label->minFontSize, label->bold, label->wrap},
             label->alignment, label->color, r, false);
  if (field != nullptr) {
    constexpr float kInset = 10;  // keeps the text off the field's frame
    constexpr float kCaretWidth = 2, kCaretGap = 1;
    // The text stops short of the right inset by the caret's room, so a long text's caret shows.
    ui::Rect inner{r.x + kInset, r.y,
                   std::max(0.0f, r.width - 2 * kInset - kCaretWidth - kCaretGap), r.height};
    const TextStyle style{field->fontSize, 0, false, false};
    bool empty = field->text().empty();
    ui::Rect box =
        drawText(empty ? field->placeholder : field->DisplayText(), style, field->alignment,
                 empty ? field->placeholderColor : field->textColor, inner, true);
    if (field->CaretShown()) {
      // At the end of the text; over an empty field, where the first letter will go.
      float x = !empty                                      ? box.x + box.width
                : field->alignment == ui::TextAlign::Left   ? inner.x
                : field->alignment == ui::TextAlign::Center ? inner.x + inner.width / 2
                                                            : inner.x + inner.width;
      float h = std::min(r.height, float(field->fontSize) * 1.15f);
      ui::Rect caret{std::min(x, inner.x + inner.width + kCaretGap), r.y + (r.height - h) / 2,
                     kCaretWidth, h};
      SubmitClipped(target_, nullptr, caret, r, project, field->textColor);
    }
  }
}

}  // namespace engine
