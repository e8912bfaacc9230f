#include "menu/toast/toast_motion.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/toast/toast_tuning.h"

namespace skirmish::menu::toast {

void StartToast(engine::Behaviour& toast, engine::ui::Label& label, float& speed,
                engine::Vec3& direction, float& fadeTime) {
  PlaceOnCanvas(toast.object());
  speed = kSpeed;
  fadeTime = kFadeTime;
  direction = kDirection;
  toast.StartRoutine(FadeOut(toast.object(), label, fadeTime));
}

namespace {

// A toast already shown: a child of the Canvas with a canvas of the toasts' order.
bool IsShownToast(const engine::Object& o) {
  const auto* own = o.GetComponent<engine::ui::Canvas>();
  return own != nullptr && own->sortingOrder == kSortingOrder && !o.IsDestroyRequested();
}

}  // namespace

void PlaceOnCanvas(engine::Object& toast) {
  engine::Object* canvas = toast.engine().Find("Canvas");
  if (canvas == nullptr) return;
  toast.SetParent(canvas, /*keepWorld=*/true);
  const engine::Vec3 at = canvas->transform().Position() + engine::Vec3(kLine.x, kLine.y, 0);
  toast.transform().SetPosition(at);
  // The newest toast takes the line; the ones still near it move up to make room, lowest first.
  std::vector<engine::Object*> shown;
  for (engine::Object* other : canvas->children())
    if (other != &toast && IsShownToast(*other)) shown.push_back(other);
  std::sort(shown.begin(), shown.end(), [](engine::Object* a, engine::Object* b) {
    return a->transform().Position().y < b->transform().Position().y;
  });
  float lowestFree = at.y + kStackStep;
  for (engine::Object* other : shown) {
    engine::Vec3 p = other->transform().Position();
    if (p.y < lowestFree) {
      p.y = lowestFree;
      other->transform().SetPosition(p);
    }
    lowestFree = p.y + kStackStep;
  }
  if (toast.GetComponent<engine::ui::Canvas>() == nullptr) {
    auto& own = toast.AddComponent<engine::ui::Canvas>();
    own.sortingOrder = kSortingOrder;
    own.overlay = true;  // a message over the screen, covering what it covers on purpose
  }
}

void Rise(engine::Transform& toast, engine::Vec3 direction, float speed, float deltaTime) {
  toast.Translate(toast.Rotation() * (direction * (speed * deltaTime)));
}

engine::Routine FadeOut(engine::Object& toast, engine::ui::Label& label, float fadeTime) {
  engine::Engine& engine = toast.engine();
  // Held across frames as weak handles: the label may go before the toast that owns the routine.
  const engine::ObjectRef toastRef(toast);
  const engine::ComponentRef<engine::ui::Label> labelRef(label);
  const engine::ComponentRef<engine::ui::Image> plateRef(toast.GetComponent<engine::ui::Image>());
  const float startAlpha = label.color.a;
  const float plateAlpha = plateRef ? plateRef->color.a : 0.0f;
  const float rate = 1.0f / fadeTime;
  float progress = 0;
  for (bool first = true;; first = false) {
    if (!first && progress >= 1.0f) {
      engine.Destroy(toastRef.Get());
      co_return;
    }
    engine::ui::Label* shown = labelRef.Get();
    if (shown == nullptr) {  // nothing left to fade: the toast goes at once
      engine.Destroy(toastRef.Get());
      co_return;
    }
    shown->color.a = startAlpha + (0.0f - startAlpha) * progress;
    if (engine::ui::Image* plate = plateRef.Get()) plate->color.a = plateAlpha * (1.0f - progress);
    progress += rate * engine.time().deltaTime;
    co_await engine::NextFrame();
  }
}

}  // namespace skirmish::menu::toast
