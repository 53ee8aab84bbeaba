// The game's shared-stack hierarchy walk and search over a 10,000-node tree against a recursive depth-first
// walk, and the kit's alignment-aware memcpy against std::memcpy over aligned and misaligned buffers.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "engine/console/ConsoleHub.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"
#include "foundation/EngineUtils.h"
#include "foundation/kit/Unsafe.h"

namespace {

constexpr int kFanOut = 10;

// 1 + 10 + 100 + 1,000 + 8,889 = 10,000 nodes: four full levels of ten, then the rest spread over the
// deepest level; the searched name sits on the first leaf, which the last-child-first walk reaches last.
engine::Transform* BuildTree() {
    engine::Transform* root = engine::SceneObject::Create("Root")->GetTransform();
    std::vector<engine::Transform*> level{root};
    int made = 1;
    while (made < 10000) {
        std::vector<engine::Transform*> next;
        for (engine::Transform* parent : level) {
            for (int i = 0; i < kFanOut && made < 10000; ++i, ++made) {
                engine::Transform* t = engine::SceneObject::Create("Node" + std::to_string(made))->GetTransform();
                t->SetParent(parent, false);
                next.push_back(t);
            }
        }
        level = std::move(next);
    }
    level.front()->Owner()->SetName("Target");
    return root;
}

int Recursive(engine::Transform* t) {
    int count = 1;
    for (engine::Transform* c : t->Children()) count += Recursive(c);
    return count;
}

// Children last to first, the order the shared-stack search takes, so both walk the whole tree before
// they reach the target (first-to-first would find it on the first descent and time nothing).
engine::Transform* RecursiveSearch(engine::Transform* t, const std::string& name) {
    if (t->Owner()->Name() == name) return t;
    const std::vector<engine::Transform*>& children = t->Children();
    for (auto c = children.rbegin(); c != children.rend(); ++c) {
        if (auto* found = RecursiveSearch(*c, name)) return found;
    }
    return nullptr;
}

int Walked(engine::Transform* root) {
    int count = 0;
    EngineHierarchyUtils::WalkHierarchy(root, [&count](engine::Transform*) {
        ++count;
        return true;
    });
    return count;
}

struct Tree {
    engine::Runtime runtime;
    engine::Transform* root = nullptr;
    Tree() {
        runtime.ConsoleService().SetStderrEcho(false);
        root = BuildTree();
    }
};

void BM_WalkHierarchy(benchmark::State& state) {
    Tree tree;
    if (Walked(tree.root) != Recursive(tree.root) || Recursive(tree.root) != 10000) {
        state.SkipWithError("visit counts differ");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Walked(tree.root));
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_WalkHierarchy);

void BM_RecursiveWalk(benchmark::State& state) {
    Tree tree;
    for (auto _ : state) benchmark::DoNotOptimize(Recursive(tree.root));
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_RecursiveWalk);

void BM_SearchHierarchy(benchmark::State& state) {
    Tree tree;
    if (EngineHierarchyUtils::SearchHierarchy(tree.root, "Target", false) != RecursiveSearch(tree.root, "Target")) {
        state.SkipWithError("searches disagree");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(EngineHierarchyUtils::SearchHierarchy(tree.root, "Target", false));
}
BENCHMARK(BM_SearchHierarchy);

void BM_RecursiveSearch(benchmark::State& state) {
    Tree tree;
    for (auto _ : state) benchmark::DoNotOptimize(RecursiveSearch(tree.root, "Target"));
}
BENCHMARK(BM_RecursiveSearch);

// Arguments: destination offset, source offset (from 16-byte aligned buffers), byte count.
template <bool kUnsafe>
void Copy(benchmark::State& state) {
    const auto destOffset = static_cast<std::size_t>(state.range(0));
    const auto srcOffset = static_cast<std::size_t>(state.range(1));
    const auto size = static_cast<std::size_t>(state.range(2));
    alignas(16) static std::byte src[4096 + 16];
    alignas(16) static std::byte dest[4096 + 16];
    for (std::size_t i = 0; i < sizeof(src); ++i) src[i] = static_cast<std::byte>(i);
    for (auto _ : state) {
        if constexpr (kUnsafe) {
            OrnKit::Base::Unsafe::memcpy(std::span<std::byte>(dest + destOffset, size),
                                         std::span<const std::byte>(src + srcOffset, size), static_cast<int>(size));
        } else {
            std::memcpy(dest + destOffset, src + srcOffset, size);
        }
        benchmark::ClobberMemory();
    }
    if (std::memcmp(dest + destOffset, src + srcOffset, size) != 0) state.SkipWithError("copy differs");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
void BM_UnsafeMemcpy(benchmark::State& state) { Copy<true>(state); }
void BM_StdMemcpy(benchmark::State& state) { Copy<false>(state); }
BENCHMARK(BM_UnsafeMemcpy)->Args({0, 0, 4096})->Args({2, 2, 4096})->Args({1, 3, 4096})->Args({0, 1, 4096})->Args({0, 0, 64});
BENCHMARK(BM_StdMemcpy)->Args({0, 0, 4096})->Args({2, 2, 4096})->Args({1, 3, 4096})->Args({0, 1, 4096})->Args({0, 0, 64});

}  // namespace

BENCHMARK_MAIN();
