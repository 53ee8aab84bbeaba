// The systems hub's frame: GameCenter.Update plus FixedUpdate with idle stub systems, about 50 open forms
// and about 200 UI event handlers, against an empty loop in the same run. Heap allocations per frame are
// counted by replacing the global allocator.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "AllocationCounter.h"
#include "app/AppSetup.h"
#include "app/AppStatics.h"
#include "app/core/GameCenter.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StaticResets.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/Root.h"
#include "ui/UiSetup.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIManager.h"
#include "ui/hooks/CatalogAssetLoader.h"
#include "support/hooks/RecordingLayerHooks.h"
#include "support/RecordingPlayerRules.h"
#include "support/RecordingLobbyNeighbours.h"

namespace {

template <int N>
struct FormName {
    static constexpr std::array<char, 9> text = {'B', 'e', 'n', 'c', 'h', char('0' + N / 10), char('0' + N % 10), 0};
};

// A plain form of its own code, made from a small template of engine widgets only (a button over an
// image), which this binary's type registry can build without the later layers.
template <int N>
class BenchForm : public UIBase {
public:
    static constexpr std::string_view kFormName{FormName<N>::text.data(), 7};
    std::string TemplateName() const override { return "Templates/OpenPackageBack"; }
    std::string_view ClassName() const override { return kFormName; }
};

template <int... N>
void OpenForms(std::integer_sequence<int, N...>) {
    (UIManager::Instance().Open<BenchForm<N>>(), ...);
}

std::string Resources() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "Resources")
        .lexically_normal()
        .string();
}

// A started hub on its own runtime, torn down with it.
class Hub {
public:
    explicit Hub(bool withForms) : runtime_(Config()) {
        engine::AssetCatalog::Current().SetFolder(Resources());
        RegisterAppStatics();
        RegisterUiFrameworkTypes();
        // Without the asset layer the templates load straight from the catalogue.
        AssetLoader::Set(std::make_shared<CatalogAssetLoader>());
        RegisterAppTypes();
        InstallAppHooks();
        // The hub runs without the layers above the app: their recording doubles answer for them.
        InstallRecordingLayerHooks();
        AppHook<PlayerRulesHooks>::Set(std::make_shared<RecordingPlayerRules>());
        AppHook<LobbyNeighbours>::Set(std::make_shared<RecordingLobbyNeighbours>());
        RegisterAppScenes();
        Root::Initialize();
        GameCenter::Initialize();
        if (withForms) OpenForms(std::make_integer_sequence<int, 49>());
        for (int i = 0; i < 200; ++i) {
            EventManager::Instance().RegisterEventHandle(300000 + i % 20,
                                                         Callback<>([i] { benchmark::DoNotOptimize(i); }));
        }
        // Warm every lazily made piece before measuring.
        for (int i = 0; i < 3; ++i) Frame();
    }
    ~Hub() { engine::StaticResets::ResetAll(); }

    static void Frame() {
        GameCenter::Update(1.0f / 30);
        GameCenter::FixedUpdate(0.02f);
    }

private:
    static engine::RuntimeConfig Config() {
        engine::RuntimeConfig config;
        config.persistentDataPath = (std::filesystem::temp_directory_path() / "cardclient-app-bench").string();
        return config;
    }
    engine::Runtime runtime_;
};

// Argument 1: 49 plain forms beside the loading form; 0: the loading form alone.
void BM_HubFrame(benchmark::State& state) {
    const bool withForms = state.range(0) != 0;
    Hub hub(withForms);
    const std::size_t forms = UIManager::Instance().Count();
    state.counters["forms"] = static_cast<double>(forms);
    // The loading form, and with the plain ones 49 more: a form that failed to open would hide in the figure.
    if (forms != (withForms ? 50u : 1u)) {
        state.SkipWithError(("the hub holds " + std::to_string(forms) + " open forms").c_str());
        return;
    }
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::g_allocations.load(std::memory_order_relaxed);
        Hub::Frame();
        allocations += bench::g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HubFrame)->Arg(1)->Arg(0);

// The baseline: the same loop with nothing in it.
void BM_EmptyFrame(benchmark::State& state) {
    std::size_t allocations = 0;
    int counter = 0;
    for (auto _ : state) {
        const std::size_t before = bench::g_allocations.load(std::memory_order_relaxed);
        benchmark::DoNotOptimize(++counter);
        allocations += bench::g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace

BENCHMARK_MAIN();
