// A headless frame of a 3,000-object UI scene, the size of the main menu: panels of labels,
// images and buttons, some animated each frame the way menus fill bars and count gold.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/headless_platform.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace {

// Touches a label and an image fill every frame, like a menu's counters and bars.
struct Ticker : engine::Behaviour {
  engine::ui::Label* label = nullptr;
  engine::ui::Image* bar = nullptr;
  int n = 0;
  void OnUpdate() override {
    ++n;
    label->text = std::to_string(n % 1000);
    bar->SetFillAmount(float(n % 100) / 100);
  }
};

void BuildMenu(engine::Engine& e, int objects) {
  engine::Engine::Batch batch(e);
  engine::Object& canvas = e.CreateObject("Canvas");
  engine::ui::UiRect::Of(canvas);
  canvas.AddComponent<engine::ui::Canvas>();
  int made = 1, panelIndex = 0;
  while (made < objects) {
    engine::Object& panel = e.CreateObject("Panel" + std::to_string(panelIndex++), &canvas);
    auto& pr = engine::ui::UiRect::Of(panel);
    pr.SetSizeDelta({700, 120});
    pr.SetAnchoredPosition({0, float(panelIndex % 10) * 120 - 600});
    panel.AddComponent<engine::ui::Image>();
    ++made;
    for (int i = 0; i < 9 && made < objects; ++i, ++made) {
      engine::Object& w = e.CreateObject("Item" + std::to_string(i), &panel);
      auto& r = engine::ui::UiRect::Of(w);
      r.SetSizeDelta({70, 70});
      r.SetAnchoredPosition({float(i) * 75 - 300, 0});
      switch (i % 3) {
        case 0:
          w.AddComponent<engine::ui::Label>().text = "Item";
          break;
        case 1:
          w.AddComponent<engine::ui::Image>();
          break;
        default:
          w.AddComponent<engine::ui::Image>();
          w.AddComponent<engine::ui::Button>().AddClickHandler([] {});
      }
    }
    if (panelIndex % 10 == 0) {
      auto& t = panel.AddComponent<Ticker>();
      t.label = panel.GetChild(0)->GetComponent<engine::ui::Label>();
      t.bar = panel.GetComponent<engine::ui::Image>();
    }
  }
}

void BM_MenuFrame3000(benchmark::State& state) {
  engine::Engine e;
  e.SetPlatform(std::make_shared<engine::HeadlessPlatform>());
  BuildMenu(e, 3000);
  e.Frame(1.0f / 60);
  if (state.range(0) != 0) {
    // A press and a release every other frame, somewhere over the widgets.
    e.AddFrameHook([&e, frame = 0]() mutable {
      engine::Input& in = e.input();
      in.MovePointer({float(100 + frame % 500), float(300 + frame % 700)});
      if (++frame % 2)
        in.PressPointer();
      else
        in.ReleasePointer();
    });
  }
  for (auto _ : state) e.Frame(1.0f / 60);
  state.counters["objects"] = double(e.Objects().size());
}
BENCHMARK(BM_MenuFrame3000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
