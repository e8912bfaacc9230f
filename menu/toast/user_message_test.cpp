/*
 * Runs toasts frame by frame in small test scenes and checks where they stand, how their alpha
 * falls, when they go and what they are drawn over. The tests load a scene, store a text where it
 * matters, instantiate a template and step time by `kDt`; the first frame starts the toast, so
 * checks come after it. `FadeAlphas` then follows a toast to its removal, which is how the tests
 * measure the length of the fade.
 */
#include "menu/toast/user_message.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_walk.h"
#include "menu/startup/scene_widgets.h"
#include "menu/testing/scene_test_world.h"
#include "menu/toast/toast_tuning.h"
#include "menu/toast/user_message_skill.h"
#include "profile/outbox_sender.h"
#include "profile/profile_keys.h"

namespace skirmish::menu {

namespace keys = profile::keys;

namespace {

using testing::SceneTestWorld;

// A tenth of a second makes the sums easy: one frame is 0.1 / 4 = 0.025 of the fade and 18 x 0.1 =
// 1.8 units of rise.
constexpr float kDt = 0.1f;

class ToastTest : public ::testing::Test {
 protected:
  // "Toasts" has the usual screen with its Canvas, while "Bare" creates nothing, for the case
  // where a toast finds no Canvas to go to.
  void SetUp() override {
    world.engine.RegisterScene("Toasts", [](engine::Engine& e) { widgets::AddScreen(e); });
    world.engine.RegisterScene("Bare", [](engine::Engine&) {});
    // A loading overlay on a canvas of its own, drawn above the screen's Canvas, as a battle
    // scene has while it finds the opponent.
    world.engine.RegisterScene("Overlay", [](engine::Engine& e) {
      widgets::AddScreen(e);
      engine::Object& overlay = e.CreateObject("LoadingOverlay");
      // 30 lies between the screen's Canvas and the toasts' own sorting order of 1000.
      overlay.AddComponent<engine::ui::Canvas>().sortingOrder = 30;
      engine::ui::UiRect::Of(overlay);
      widgets::AddImage(overlay, "LoadingBackground", {768, 1280}, {0, 0}, widgets::kBackground);
    });
    // A toast whose label starts half transparent.
    world.engine.assets().RegisterTemplate("HalfToast", [](engine::Object& root) {
      auto& label = root.AddComponent<engine::ui::Label>();
      label.text = "half";
      label.color.a = 0.5f;
      root.AddComponent<UserMessageSkill>();
    });
  }
  // The position is deliberately away from the toasts' line, so a toast found on that line was
  // moved there by its own start.
  engine::Object& Make(std::string_view path) {
    return world.engine.Instantiate(path, {385, 600, 0});
  }
  static float Alpha(engine::Object& toast) {
    return toast.GetComponent<engine::ui::Label>()->color.a;
  }
  // Compares ids of the objects still in the engine, so a toast that may already be destroyed is
  // never dereferenced.
  bool Alive(uint64_t id) const {
    for (engine::Object* o : world.engine.Objects())
      if (o->id() == id) return true;
    return false;
  }
  // Alphas drawn, one a frame, until the toast is gone.
  std::vector<float> FadeAlphas(engine::Object& toast) {
    std::vector<float> alphas;
    // Taken before any frame runs, because the reference may not be used once the toast is
    // destroyed.
    const uint64_t id = toast.id();
    // 100 frames are 10 seconds, well past the 4 second fade, so a toast that is never removed
    // gives a long list instead of an endless loop.
    for (int i = 0; i < 100; ++i) {
      world.Frames(1, kDt);
      if (!Alive(id)) break;
      alphas.push_back(Alpha(toast));
    }
    return alphas;
  }

  SceneTestWorld world;
};

TEST_F(ToastTest, ShowsTheStoredTextOnTheCanvasRisesAndFadesOverFourSeconds) {
  world.Load("Toasts");
  world.store().SetString(keys::kUserMessage, "Not enough gold.");
  engine::Object& toast = Make("UserMessage");
  engine::Object* canvas = world.engine.Find("Canvas");
  world.Frames(1, kDt);
  EXPECT_EQ(toast.parent(), canvas);
  EXPECT_EQ(toast.GetComponent<engine::ui::Label>()->text, "Not enough gold.");
  // The fade's first step has no time behind it yet, so the label is still at its full alpha while
  // the rise has already moved 1.8 units.
  EXPECT_EQ(Alpha(toast), 1.0f);
  const engine::Vec3 centre = canvas->transform().Position();
  const engine::Vec3 first = toast.transform().Position();
  EXPECT_FLOAT_EQ(first.x, centre.x + toast::kLine.x) << "the creator's position has no effect";
  EXPECT_NEAR(first.y, centre.y + toast::kLine.y + toast::kSpeed * kDt, 1e-3);

  // One frame is already spent, so about 39 alphas follow, from 0.975 down to 0.025, and the toast
  // goes on the next frame. The `+ 1` in the checks below counts that last frame.
  std::vector<float> alphas = FadeAlphas(toast);
  ASSERT_GE(alphas.size(), 3u);
  EXPECT_NEAR(alphas[0], 0.975f, 1e-5);
  EXPECT_NEAR(alphas[1], 0.95f, 1e-5);
  for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_LT(alphas[i], alphas[i - 1]);
  EXPECT_GT(alphas.back(), 0.0f) << "never drawn fully transparent";
  // 40 steps of 0.025 reach 1 (give or take float rounding): gone after about 40 frames.
  EXPECT_GE(alphas.size() + 1, 39u);
  EXPECT_LE(alphas.size() + 1, 41u);
}

TEST_F(ToastTest, FadesFromTheTemplatesAlpha) {
  world.Load("Toasts");
  engine::Object& toast = Make("HalfToast");
  world.Frames(1, kDt);
  EXPECT_EQ(Alpha(toast), 0.5f);
  std::vector<float> alphas = FadeAlphas(toast);
  ASSERT_FALSE(alphas.empty());
  // The fade scales the starting alpha: 0.5 x (1 - 0.025) = 0.4875. A fade that began from 1 would
  // give 0.975 here.
  EXPECT_NEAR(alphas[0], 0.4875f, 1e-5);
  EXPECT_EQ(toast::kFadeTime, 4.0f);
}

TEST_F(ToastTest, AFrozenGameFreezesTheToast) {
  world.Load("Toasts");
  engine::Object& toast = Make("UserMessage");
  world.Frames(3, kDt);
  const engine::Vec3 at = toast.transform().Position();
  world.engine.time().timeScale = 0;
  world.Frames(1, kDt);  // draws the progress made up to the freeze
  const float alpha = Alpha(toast);
  // 200 frames would be 20 seconds, five times the whole fade, if game time were running.
  world.Frames(200, kDt);
  EXPECT_EQ(Alpha(toast), alpha);
  EXPECT_EQ(toast.transform().Position(), at);
  world.engine.time().timeScale = 1;
  // Two frames, since the alpha drawn in a frame shows the progress made before it: the first one
  // after the freeze may still show the old value.
  world.Frames(2, kDt);
  EXPECT_LT(Alpha(toast), alpha);
}

TEST_F(ToastTest, ToastsShownTogetherStackWithoutCoveringEachOther) {
  world.Load("Toasts");
  world.store().SetString(keys::kUserMessage, "first");
  engine::Object& a = Make("UserMessage");
  world.store().SetString(keys::kUserMessage, "second");
  // Created at another place than `a`, yet both must end up in the same stack.
  engine::Object& b = world.engine.Instantiate("UserMessage", {0, 0, 0});
  world.Frames(1, kDt);
  // Both read the store as they start, as before; each on a plate of its own.
  EXPECT_EQ(a.GetComponent<engine::ui::Label>()->text, "second");
  EXPECT_EQ(b.GetComponent<engine::ui::Label>()->text, "second");
  // After six frames `b` has risen 6 x 1.8 = 10.8 units, far less than the label's height of 80,
  // so the next toast would cover it if nothing made room.
  world.Frames(5, kDt);
  engine::Object& c = Make("UserMessageSkill");  // a later one, while both still show
  world.Frames(1, kDt);
  // The newest takes the line (near the fields it speaks of); the older ones make room above.
  const float line = world.engine.Find("Canvas")->transform().Position().y + toast::kLine.y;
  EXPECT_NEAR(c.transform().Position().y, line + toast::kSpeed * kDt, 1e-3);
  // Oldest first, which is also from top to bottom, so each gap computed below is positive when
  // the order is right.
  const engine::Object* shown[] = {&a, &b, &c};
  for (std::size_t i = 0; i + 1 < std::size(shown); ++i) {
    const float gap = shown[i]->transform().Position().y - shown[i + 1]->transform().Position().y;
    EXPECT_GE(gap, toast::kLabelSize.y) << "toast " << i << " and the next overlap";
  }
  // Risen alike, they keep apart until they go.
  world.Frames(20, kDt);
  // `b` has lived 27 frames, or 2.7 of its 4 seconds, so both references are still valid here.
  EXPECT_GE(b.transform().Position().y - c.transform().Position().y, toast::kLabelSize.y);
}

TEST_F(ToastTest, AToastIsDrawnAboveALoadingOverlay) {
  world.Load("Overlay");
  world.store().SetString(keys::kUserMessage, "No raid boss to fight right now.");
  engine::Object& toast = Make("UserMessage");
  world.Frames(1, kDt);
  int at = 0;
  // -1 stands for not met in the walk. A missing overlay stops the test at the assertion, and a
  // missing toast fails the comparison after it.
  int overlayAt = -1;
  int toastAt = -1;
  engine::ui::WalkCanvases(world.engine.ui(), [&](const engine::ui::UiNode& node) {
    if (node.object->name() == "LoadingBackground") overlayAt = at;
    if (node.object == &toast) toastAt = at;
    ++at;
  });
  ASSERT_GE(overlayAt, 0);
  EXPECT_GT(toastAt, overlayAt) << "drawn after, so over, the overlay";
  // Being drawn on top comes from the toast's own canvas; in the hierarchy it is still a child of
  // the screen's Canvas.
  EXPECT_EQ(toast.parent(), world.engine.Find("Canvas"));
}

TEST_F(ToastTest, ThePlateFadesWithTheText) {
  world.Load("Toasts");
  engine::Object& toast = Make("UserMessage");
  world.Frames(1, kDt);
  const auto* plate = toast.GetComponent<engine::ui::Image>();
  ASSERT_NE(plate, nullptr);
  EXPECT_FALSE(plate->raycastTarget) << "a toast never takes a tap meant for what lies below";
  const float start = plate->color.a;
  world.Frames(20, kDt);
  EXPECT_LT(plate->color.a, start);
  // The plate starts at 0.9 and the label at 1, so it is their shares of the start that match:
  // after these 21 frames the label is near 0.5 and the plate near 0.45.
  EXPECT_NEAR(plate->color.a / toast::kPlateColor.a, Alpha(toast), 1e-4);
}

TEST_F(ToastTest, FixedTextToastsKeepTheirOwnText) {
  world.Load("Toasts");
  // Stored so that a fixed-text toast that wrongly read the store would show it and fail.
  world.store().SetString(keys::kUserMessage, "stored text");
  engine::Object& skill = Make("UserMessageSkill");
  engine::Object& places = Make("UserMessagePlaces");
  world.Frames(1, kDt);
  EXPECT_EQ(skill.GetComponent<engine::ui::Label>()->text, toast::kSkillRefusalText);
  EXPECT_EQ(places.GetComponent<engine::ui::Label>()->text, toast::kPlacesRefusalText);
  EXPECT_EQ(skill.parent(), world.engine.Find("Canvas"));
  EXPECT_NE(skill.GetComponent<UserMessageSkill>(), nullptr);
  EXPECT_EQ(skill.GetComponent<UserMessageSkill>()->speed, toast::kSpeed);
}

// The longest message a refused write can show, in words of the widest letter, fits on its plate.
TEST_F(ToastTest, TheLongestRefusalFitsItsPlate) {
  world.Load("Toasts");
  // Grows by six characters at a time until it is at least 20 past `kMaxReason`, so the limit is
  // reached whatever the length of the words.
  std::string reason = "Refused:";
  while (reason.size() < profile::kMaxReason + 20) reason += " WWWWW";
  world.store().SetString(keys::kUserMessage, profile::RefusalMessage(reason));
  Make("UserMessage");
  world.Frames(1, kDt);
  // Adds one failure per fault and carries on, so a single run lists them all.
  for (const auto& fault : engine::ui::CheckLayout(world.engine))
    ADD_FAILURE() << fault.key << ": " << fault.detail;
}

TEST_F(ToastTest, WithoutACanvasTheToastStillFadesAndGoes) {
  world.Load("Bare");
  engine::Object& toast = Make("UserMessage");
  world.Frames(1, kDt);
  EXPECT_EQ(toast.parent(), nullptr);
  // `FadeAlphas` would return 100 values for a toast that never went, so this bound also proves
  // the removal.
  EXPECT_LE(FadeAlphas(toast).size(), 41u);
}

}  // namespace
}  // namespace skirmish::menu
