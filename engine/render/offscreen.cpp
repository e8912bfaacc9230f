/*
 * Renders the scene into memory through a software SDL renderer and hands out the result as an
 * Image or a PNG. The constructor builds the surface, the SDL renderer and the Renderer in turn,
 * stopping at the first failure, so ok() tests the last of them. Draw must come before reading,
 * since Pixels and SavePng only read the surface.
 */
#include "engine/render/offscreen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstring>

#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace engine {

OffscreenTarget::OffscreenTarget(Vec2 size) {
  surface_ =
      SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_ == nullptr) {
    std::fprintf(stderr, "offscreen: cannot make a %dx%d surface: %s\n", int(size.x), int(size.y),
                 SDL_GetError());
    return;
  }
  sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (sdl_ == nullptr) {
    std::fprintf(stderr, "offscreen: cannot make a software renderer: %s\n", SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<Renderer>(sdl_);
}

OffscreenTarget::~OffscreenTarget() {
  renderer_.reset();  // its textures belong to the SDL renderer
  if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void OffscreenTarget::Draw(Engine& engine) {
  if (!ok()) return;
  renderer_->Draw(engine);
  // SDL may queue drawing commands; the flush gets them onto the surface before its pixels are
  // read directly.
  SDL_RenderFlush(sdl_);
}

Image OffscreenTarget::Pixels() const {
  if (surface_ == nullptr) return {};
  Image out(surface_->w, surface_->h);
  SDL_LockSurface(surface_);
  // Copied row by row, since the surface's pitch may be larger than its width times 4.
  for (int y = 0; y < surface_->h; ++y)
    std::memcpy(&out.At(0, y),
                static_cast<const Uint8*>(surface_->pixels) + size_t(y) * surface_->pitch,
                size_t(surface_->w) * 4);
  SDL_UnlockSurface(surface_);
  return out;
}

bool OffscreenTarget::SavePng(const std::string& path) const {
  if (surface_ == nullptr) return false;
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    std::fprintf(stderr, "screenshot: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

Image RenderToImage(Engine& engine) {
  // Needs no ok() check: without a surface Draw does nothing and Pixels returns an empty Image.
  OffscreenTarget target(LogicalScreenSize(engine));
  target.Draw(engine);
  return target.Pixels();
}

bool SaveScreenshot(Engine& engine, const std::string& path) {
  OffscreenTarget target(LogicalScreenSize(engine));
  if (!target.ok()) return false;
  target.Draw(engine);
  return target.SavePng(path);
}

}  // namespace engine
