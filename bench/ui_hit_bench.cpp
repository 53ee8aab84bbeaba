// Pointer hit testing: the event system's cached, sorted hit order with an early exit, against a linear
// scan that tests every graphic and keeps the best by canvas order and draw order.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/device/Device.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

using namespace engine;

// 3 overlay canvases of 200 graphics in all: rows of small images, a few larger panels, so a point hits
// several graphics on different canvases.
struct Scene {
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    UiInput* events = nullptr;
    std::vector<Vector2> points;

    Scene() {
        Screen::SetResolution(800, 600);
        events = SceneObject::Create("EventSystem")->AddComponent<UiInput>();
        int made = 0;
        for (int c = 0; c < 3; ++c) {
            SceneObject* co = SceneObject::CreateUi("Canvas" + std::to_string(c));
            auto* canvas = co->AddComponent<Canvas>();
            canvas->sortingOrder = c * 10;
            co->AddComponent<UiHitTester>();
            canvas->UpdateRootRect();
            int count = c == 2 ? 200 - made : 67;
            for (int i = 0; i < count; ++i, ++made) {
                SceneObject* o = SceneObject::CreateUi("G" + std::to_string(i));
                o->GetTransform()->SetParent(co->GetTransform(), false);
                UiRect* r = o->GetTransform()->AsUiRect();
                bool panel = i % 20 == 0;
                r->SetSizeDelta(panel ? Vector2(300, 200) : Vector2(40, 30));
                r->SetAnchoredPosition({static_cast<float>((i * 53) % 700 - 350), static_cast<float>((i * 37) % 500 - 250)});
                o->AddComponent<Image>();
            }
        }
        for (int i = 0; i < 64; ++i) points.push_back({static_cast<float>((i * 97) % 800), static_cast<float>((i * 61) % 600)});
        runtime->Step(1.0 / 30);
    }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_HitTestSortedOrder(benchmark::State& state) {
    Scene& s = TheScene();
    std::size_t i = 0;
    for (auto _ : state) {
        HitResult h = s.events->HitTestTop(s.points[i++ % s.points.size()]);
        benchmark::DoNotOptimize(h.graphic);
    }
}
BENCHMARK(BM_HitTestSortedOrder);

void BM_HitTestLinearScan(benchmark::State& state) {
    Scene& s = TheScene();
    // The same candidates, in no particular order: each is tested and the best key kept.
    std::vector<HitCandidate> all = HitOrder();
    std::size_t i = 0;
    for (auto _ : state) {
        Vector2 p = s.points[i++ % s.points.size()];
        const HitCandidate* best = nullptr;
        for (const HitCandidate& c : all) {
            Vector3 world;
            if (!CandidateHit(c, p, &world)) continue;
            if (!best || std::make_tuple(c.sortingOrder, c.drawIndex) > std::make_tuple(best->sortingOrder, best->drawIndex)) {
                best = &c;
            }
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_HitTestLinearScan);

}  // namespace

BENCHMARK_MAIN();
