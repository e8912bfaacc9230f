/*
 * Checks the pictures taken without a display: a PNG is written, loaded back and compared by size
 * and colour, a path in a missing folder must fail, and a direct pixel read must have the logical
 * screen size. The engine, platform and scene helpers come from the shared fixture.
 */
#include "engine/backend/headless_platform.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/testing/scene_fixture.h"

namespace engine {
namespace {

class Headless : public testing::SceneFixture {};

TEST_F(Headless, ScreenshotWritesAReadablePngOfTheScene) {
  AddCamera();
  engine_.CreateObject("s").AddComponent<SpriteRenderer>().sprite =
      Solid("Test/Red", PackRGBA(255, 0, 0));
  engine_.Frame(testing::kFrame);  // frames draw nothing and need no display

  // Per process: other builds' runs of this test share the temporary folder.
  auto path = std::filesystem::temp_directory_path() /
              ("skirmish_headless_shot_" + std::to_string(::getpid()) + ".png");
  // Clears any leftover file, so the load below can only find what this run wrote.
  std::filesystem::remove(path);
  ASSERT_TRUE(platform_->Screenshot(engine_, path.string()));
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // RGBA32 fixes the byte order as R, G, B, A on any machine, which the pixel reader below relies
  // on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 768);
  EXPECT_EQ(rgba->h, 1280);
  auto pixel = [&](int x, int y) {
    // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return PackRGBA(p[0], p[1], p[2], p[3]);
  };
  // (384, 640) is the centre of the 768 x 1280 picture, where the sprite shows; the corner shows
  // the black background.
  EXPECT_EQ(testing::Rgba(pixel(384, 640)), testing::Rgba(PackRGBA(255, 0, 0)));
  EXPECT_EQ(testing::Rgba(pixel(10, 10)), testing::Rgba(PackRGBA(0, 0, 0)));
  SDL_FreeSurface(rgba);
  std::filesystem::remove(path);
}

TEST_F(Headless, ScreenshotIntoAMissingFolderFails) {
  auto path = std::filesystem::temp_directory_path() / "skirmish_no_such_dir" / "x" / "shot.png";
  // The screenshot must not create the missing folders itself.
  EXPECT_FALSE(platform_->Screenshot(engine_, path.string()));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(Headless, ReadPixelsIsTheLogicalScreen) {
  Image img = platform_->ReadPixels(engine_);
  EXPECT_EQ(img.width, 768);
  EXPECT_EQ(img.height, 1280);
  EXPECT_EQ(platform_->ScreenSize(), (Vec2{768, 1280}));
}

}  // namespace
}  // namespace engine
