// The effect and model managers' frame passes, the outline mesh step and the slot search, each against the
// obvious standard alternative in the same run. The manager frames report allocations per frame after a
// warm-up (expected 0).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "AllocationCounter.h"
#include "assets/AssetsSetup.h"
#include "assets/effects/EffectManager.h"
#include "assets/effects/SkeletonUnitRoot.h"
#include "assets/effects/VisualScripts.h"
#include "assets/loading/AssetManager.h"
#include "assets/models/SkeletonModelMgr.h"
#include "assets/models/SlotUtils.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StaticResets.h"
#include "engine/templates/TemplateBuilder.h"
#include "foundation/Root.h"

namespace {

// A runtime with the asset layer up and `count` live looping effects plus `count` parked ones.
struct EffectScene {
    // The runtime member is constructed before this body runs, so the engine calls here find it
    // up. ResetAll comes first so that statics left by an earlier benchmark or argument do not
    // leak into this scene.
    explicit EffectScene(int count) {
        engine::StaticResets::ResetAll();
        InstallAssets();
        AssetManager::Create();
        Root::Initialize();
        SkeletonUnitRoot::Initialize();
        for (const char* name : {"bench_loop", "bench_once"}) {
            engine::TemplateBuilder b(std::string("Templates/FX/") + name);
            auto root = b.Root(name);
            // The two templates differ in name and in IsLoop. The std::string on the right makes
            // this a comparison of text; two plain literals would be compared by address.
            root.Add("EffectScript").Set("LifeTime", 0.5f).Set("IsLoop", name == std::string("bench_loop"));
            engine::AssetCatalog::Current().Register(b.Build());
        }
        EffectManager& m = EffectManager::Instance();
        for (int i = 0; i < count; ++i) {
            // Looping and short effects are created in turn, so live and parked entries alternate
            // in order of creation, as they do in BM_UnorderedMapFrame.
            m.CreateEffect("bench_loop");
            m.CreateEffect("bench_once");
        }
        // The short ones die and are parked.
        Frame(1);
        // The step of 1 before this is longer than the LifeTime of 0.5, which ends the effects
        // that do not loop. This short one gives the manager another complete frame before
        // anything is measured.
        Frame(0.001f);
    }
    // The effects are destroyed in the destructor body, while the runtime member still exists;
    // members are torn down only after the body.
    ~EffectScene() { EffectManager::Instance().DestoryAllEffect(); }
    // Static because it works on the manager singleton alone, which also lets the constructor call
    // it. One frame is these three passes in this order, with deletion last.
    static void Frame(float dt) {
        EffectManager& m = EffectManager::Instance();
        m.OnUpdate(dt);
        m.HandleCache(dt);
        m.HandleDelete();
    }
    engine::Runtime runtime;
};

void BM_EffectManagerFrame(benchmark::State& state) {
    EffectScene scene(static_cast<int>(state.range(0)));
    // Ten untimed frames let containers reach their working size, so their first growth is not
    // counted in allocs_per_frame.
    for (int i = 0; i < 10; ++i) scene.Frame(0.0001f);
    const std::size_t before = bench::Allocations();
    std::size_t frames = 0;
    for (auto _ : state) {
        scene.Frame(0.0001f);
        ++frames;
    }
    // The count read before the loop is subtracted, so allocations made during setup drop out. The
    // divisor falls back to 1 when no frame ran, which avoids a division by zero.
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames ? frames : 1);
}
// The argument is the number of live effects; with as many parked ones, 1000 means 2000 entries in
// the manager.
BENCHMARK(BM_EffectManagerFrame)->Arg(100)->Arg(1000)->Arg(10000);

// The same ageing and parked-time walk over a standard map of plain records.
struct PlainEffect {
    bool dead = false;
    bool cached = false;
    float currentTime = 0;
    float cacheTime = 0;
};

void BM_UnorderedMapFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Sized once and not grown afterwards, because the map holds pointers into it and a
    // reallocation would leave them dangling.
    std::vector<PlainEffect> storage(static_cast<std::size_t>(count) * 2);
    std::unordered_map<int, PlainEffect*> map;
    for (int i = 0; i < count * 2; ++i) {
        // Odd positions are parked, so half of the records take each branch of the walk below.
        storage[static_cast<std::size_t>(i)].cached = (i % 2) == 1;
        map[i + 1] = &storage[static_cast<std::size_t>(i)];
    }
    std::vector<int> dead;
    dead.reserve(16);
    for (auto _ : state) {
        dead.clear();
        for (auto& [id, e] : map) {
            // A live record ages, a parked one collects parked time, and one that is dead but not
            // parked would be passed over. No record here is ever marked dead, so the first two
            // cases do the work.
            if (!e->dead && !e->cached) e->currentTime += 0.0001f;
            else if (e->cached) {
                e->cacheTime += 0.0001f;
                // Starting from 0 with steps of 0.0001, a parked record gets here after roughly
                // 1.2 million passes. It is listed but stays in the map, so the number of entries
                // walked is constant.
                if (e->cacheTime >= 120) dead.push_back(id);
            }
        }
        benchmark::DoNotOptimize(dead.data());
    }
}
BENCHMARK(BM_UnorderedMapFrame)->Arg(100)->Arg(1000)->Arg(10000);

// Six vertices per glyph, enough for two separate triangles: 200 glyphs give 1200 vertices. The x
// of a vertex is its index, so the positions differ.
std::vector<engine::UiVertex> Glyphs(int count) {
    std::vector<engine::UiVertex> v(static_cast<std::size_t>(count) * 6);
    for (std::size_t i = 0; i < v.size(); ++i) v[i].position = {static_cast<float>(i), 1, 0};
    return v;
}

void BM_OutlineCircle200Glyphs(benchmark::State& state) {
    engine::Runtime runtime;
    engine::SceneObject* obj = engine::SceneObject::CreateUi("label");
    auto* outline = obj->AddComponent<OutlineCircle>();
    const auto glyphs = Glyphs(200);
    std::vector<engine::UiVertex> mesh;
    // Room for 1200 * 9 = 10,800 vertices, so a ninefold mesh fits without a reallocation in the
    // timed loop.
    mesh.reserve(glyphs.size() * 9);
    for (auto _ : state) {
        // ModifyMesh works in place, so the input has to be restored each time; otherwise an
        // iteration would start from the result of the one before.
        mesh.assign(glyphs.begin(), glyphs.end());
        outline->ModifyMesh(mesh);
        benchmark::DoNotOptimize(mesh.data());
    }
}
BENCHMARK(BM_OutlineCircle200Glyphs);

void BM_VectorCopyOf9N(benchmark::State& state) {
    const auto glyphs = Glyphs(200);
    std::vector<engine::UiVertex> out;
    out.reserve(glyphs.size() * 9);
    for (auto _ : state) {
        out.clear();
        // The baseline writes the same 10,800 vertices as nine plain copies, with no change to
        // position or colour. clear keeps the reserved storage, so the loop does not allocate.
        for (int k = 0; k < 9; ++k) out.insert(out.end(), glyphs.begin(), glyphs.end());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_VectorCopyOf9N);

void BM_SkeletonModelMgrUpdate200(benchmark::State& state) {
    engine::StaticResets::ResetAll();
    SkeletonModelMgr& mgr = SkeletonModelMgr::Instance();
    // The models go straight into the manager's map, under ids 1 to 200, so the timed part is the
    // manager's walk and the models' own updates.
    for (int i = 1; i <= 200; ++i) mgr.mDynamicModelMap.Add(i, std::make_shared<SkeletonModel>("bench", 1, i));
    for (auto _ : state) mgr.OnUpdate(0.016f);
    // The manager is a singleton that outlives this function; without this the models would still
    // be in it for whatever runs next.
    mgr.mDynamicModelMap.Clear();
}
BENCHMARK(BM_SkeletonModelMgrUpdate200);

void BM_UnorderedMapModels200(benchmark::State& state) {
    std::unordered_map<int, std::shared_ptr<SkeletonModel>> map;
    for (int i = 1; i <= 200; ++i) map[i] = std::make_shared<SkeletonModel>("bench", 1, i);
    for (auto _ : state) {
        for (auto& [id, m] : map) {
            // Calls the same Update on the same kind of model, so the difference to the manager
            // lies in the container and in what the manager adds around it.
            if (!m->IsDestroy) m->Update(0.016f);
            benchmark::DoNotOptimize(m.get());
        }
    }
}
BENCHMARK(BM_UnorderedMapModels200);

// 500 nodes: a root with 20 branches of 24 descendants; the attack slot sits at the bottom of the middle
// branch, so neither search order finds it early.
engine::Transform* SlotTree(engine::Transform*& slot) {
    engine::SceneObject* root = engine::SceneObject::Create("Hero");
    engine::Transform* middle = nullptr;
    for (int b = 0; b < 20; ++b) {
        engine::Transform* parent = root->GetTransform();
        for (int d = 0; d < 24; ++d) {
            engine::SceneObject* o = engine::SceneObject::Create("bone_" + std::to_string(b) + "_" + std::to_string(d));
            o->GetTransform()->SetParent(parent, false);
            // Every third bone becomes the parent of the next three. In a branch of 24 the parent
            // moves down at d = 2, 5, ... 23, which makes 8 levels; the slot, hung under
            // bone_10_23, lies on the ninth.
            if (d % 3 == 2) parent = o->GetTransform();
        }
        if (b == 10) middle = parent;
    }
    engine::SceneObject* attack = engine::SceneObject::Create("FX_Attack");
    attack->GetTransform()->SetParent(middle, false);
    slot = attack->GetTransform();
    return root->GetTransform();
}

void BM_FindSlotTransform500(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Transform* slot = nullptr;
    engine::Transform* root = SlotTree(slot);
    for (auto _ : state) benchmark::DoNotOptimize(SlotUtils::FindSlotTransform(root, Slot::FX_Attact));
    // Compares node addresses, not names, so finding some other node would fail as well. It runs
    // after the loop and adds nothing to the measured time.
    if (SlotUtils::FindSlotTransform(root, Slot::FX_Attact) != slot) state.SkipWithError("slot not found");
}
BENCHMARK(BM_FindSlotTransform500);

// Folds the ASCII letters A to Z only; other bytes must match exactly. Different lengths are told
// apart before any character is read.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Depth first, a node before its children, and the first match ends the search. It returns null
// when the subtree has no match; t itself must not be null.
engine::Transform* RecursiveFind(engine::Transform* t, const std::string& name) {
    if (SameIgnoringCase(t->Owner()->Name(), name)) return t;
    for (engine::Transform* c : t->Children()) {
        if (engine::Transform* found = RecursiveFind(c, name)) return found;
    }
    return nullptr;
}

void BM_RecursiveSearch500(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Transform* slot = nullptr;
    engine::Transform* root = SlotTree(slot);
    // Lower case on purpose of the comparison: the node is called FX_Attack, so it is found only
    // through SameIgnoringCase.
    const std::string name = "fx_attack";
    for (auto _ : state) benchmark::DoNotOptimize(RecursiveFind(root, name));
    if (RecursiveFind(root, name) != slot) state.SkipWithError("slot not found");
}
BENCHMARK(BM_RecursiveSearch500);

}  // namespace

BENCHMARK_MAIN();
