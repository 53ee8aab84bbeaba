// Instantiating a 200-node form template against building the same tree by hand with the object API.
// Both sides make the same objects and components, set the same fields, and destroy the tree again.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/console/ConsoleHub.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateBuilder.h"

namespace {

// The tree is a root, ten panels under it and leaves under each panel, with a cap of 200 nodes in
// the loops. Panels 0 to 8 take the count from 1 to 181, panel 9 makes it 182, and its leaves stop
// after Item17.
constexpr int kPanels = 10;
constexpr int kLeavesPerPanel = 19;  // 1 root + 10 panels + 190 leaves - 1 = 200 nodes

std::string LeafName(int panel, int leaf) { return "Panel" + std::to_string(panel) + "/Item" + std::to_string(leaf); }

// Runs for each new Runtime. The library may call a benchmark function several times while it
// settles the iteration count, so both registrations must tolerate being repeated in one process.
void Setup(engine::Runtime& runtime) {
    runtime.ConsoleService().SetStderrEcho(false);
    engine::RegisterRenderTypes();
    engine::RegisterPhysicsTypes();
}

void BM_InstantiateTemplate(benchmark::State& state) {
    engine::Runtime runtime;
    Setup(runtime);
    // Building the template stays outside the timed loop, so its cost is not in the result. The
    // hand-built side has no such stage and pays for its name strings in every iteration.
    engine::TemplateBuilder b("Templates/Bench/Form");
    auto root = b.Root("Form");
    int nodes = 1;
    for (int p = 0; p < kPanels; ++p) {
        root.Child("Panel" + std::to_string(p)).Position({static_cast<float>(p), 0, 0});
        ++nodes;
        // The cap is tested before each leaf, and nodes goes up only after one is added, so the
        // count ends at exactly 200.
        for (int i = 0; i < kLeavesPerPanel && nodes < 200; ++i, ++nodes) {
            auto leaf = root.Child(LeafName(p, i));
            leaf.Position({0, static_cast<float>(i), 0});
            leaf.Add("SpriteRenderer").Set("sortingOrder", i).Set("flipX", i % 3 == 0);
            // Even leaves also get a collider: ten on a full panel, nine on the last, 99 in all.
            if (i % 2 == 0) leaf.Add("BoxCollider2D").Set("size", engine::Vector2(2, 1));
        }
    }
    auto form = b.Build();
    for (auto _ : state) {
        engine::SceneObject* made = engine::Instantiate(*form);
        benchmark::DoNotOptimize(made);
        // Destruction is timed on both sides, and it keeps trees from piling up between
        // iterations.
        engine::SceneObject::DestroyImmediate(made);
    }
    state.SetItemsProcessed(state.iterations() * nodes);
}
BENCHMARK(BM_InstantiateTemplate);

void BM_BuildByHand(benchmark::State& state) {
    engine::Runtime runtime;
    Setup(runtime);
    for (auto _ : state) {
        engine::SceneObject* made = engine::SceneObject::Create("Form(Clone)");
        int nodes = 1;
        for (int p = 0; p < kPanels; ++p) {
            engine::SceneObject* panel = engine::SceneObject::Create("Panel" + std::to_string(p));
            panel->GetTransform()->SetParent(made->GetTransform(), false);
            panel->GetTransform()->SetLocalPosition({static_cast<float>(p), 0, 0});
            ++nodes;
            // These bounds and the i % 2 and i % 3 choices must match the template loop, or the
            // two sides build different trees.
            for (int i = 0; i < kLeavesPerPanel && nodes < 200; ++i, ++nodes) {
                engine::SceneObject* leaf = engine::SceneObject::Create("Item" + std::to_string(i));
                leaf->GetTransform()->SetParent(panel->GetTransform(), false);
                leaf->GetTransform()->SetLocalPosition({0, static_cast<float>(i), 0});
                auto* r = leaf->AddComponent<engine::SpriteRenderer>();
                r->sortingOrder = i;
                r->flipX = i % 3 == 0;
                if (i % 2 == 0) leaf->AddComponent<engine::BoxCollider2D>()->size = {2, 1};
            }
        }
        benchmark::DoNotOptimize(made);
        engine::SceneObject::DestroyImmediate(made);
    }
    // The loop's own count is out of scope here, hence the literal. It must follow the constants:
    // with five panels the tree would have 101 nodes.
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_BuildByHand);

}  // namespace

BENCHMARK_MAIN();
