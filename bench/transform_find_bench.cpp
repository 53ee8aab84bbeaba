// Transform::Find of a deep path in a 500-node tree against a recursive search of the whole tree by name,
// the obvious alternative when only the leaf's name is known.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/console/ConsoleHub.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"

namespace {

constexpr int kBranches = 5;
constexpr int kDepth = 4;
constexpr int kLeaves = 24;

// 5 branches, each a chain 4 deep whose every link holds 24 leaves: 5 * 4 * 25 = 500 objects under the
// root, and one "Target" as the last child of the last branch's deepest link, the search's worst case.
engine::Transform* BuildTree(std::string& deepPath) {
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    for (int b = 0; b < kBranches; ++b) {
        engine::Transform* at = root->GetTransform();
        std::string path;
        for (int d = 0; d < kDepth; ++d) {
            auto* link = engine::SceneObject::Create("Branch" + std::to_string(b) + "_" + std::to_string(d));
            link->GetTransform()->SetParent(at, false);
            at = link->GetTransform();
            path += (path.empty() ? "" : "/") + link->Name();
            for (int l = 0; l < kLeaves; ++l) {
                auto* leaf = engine::SceneObject::Create("Leaf" + std::to_string(l));
                leaf->GetTransform()->SetParent(at, false);
            }
        }
        deepPath = path + "/Target";
        if (b == kBranches - 1) engine::SceneObject::Create("Target")->GetTransform()->SetParent(at, false);
    }
    return root->GetTransform();
}

engine::Transform* Recursive(engine::Transform* t, const std::string& name) {
    for (engine::Transform* c : t->Children()) {
        if (c->Owner()->Name() == name) return c;
        if (auto* found = Recursive(c, name)) return found;
    }
    return nullptr;
}

void BM_TransformFind(benchmark::State& state) {
    engine::Runtime runtime;
    runtime.ConsoleService().SetStderrEcho(false);
    std::string path;
    engine::Transform* root = BuildTree(path);
    for (auto _ : state) benchmark::DoNotOptimize(root->Find(path));
    if (!root->Find(path)) state.SkipWithError("path not found");
}
BENCHMARK(BM_TransformFind);

// Depth-first through the whole tree until the name turns up.
void BM_RecursiveSearch(benchmark::State& state) {
    engine::Runtime runtime;
    runtime.ConsoleService().SetStderrEcho(false);
    std::string path;
    engine::Transform* root = BuildTree(path);
    for (auto _ : state) benchmark::DoNotOptimize(Recursive(root, "Target"));
    if (Recursive(root, "Target") != root->Find(path)) state.SkipWithError("the searches disagree");
}
BENCHMARK(BM_RecursiveSearch);

}  // namespace

BENCHMARK_MAIN();
