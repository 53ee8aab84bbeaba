// A frame of the whole running client with the lobby up: the engine's frame (objects, UI input, fades,
// layout and clipping, routines, tweens), the systems hub and the lobby's forms opened by the world state
// with every layer of the client installed, on a hand-stepped clock. After warm-up a frame must allocate nothing: the benchmark fails otherwise
// (every operator new form and every malloc, calloc and realloc the frame's thread makes is counted; the
// client's background threads, the log writer and the asset loads, are not the frame, and on a busy core they
// run inside the timed frames). The baseline is the same
// loop stepping a bare engine runtime.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// Counts the C allocator too: the benchmark asserts zero.
#define CARDCLIENT_BENCH_COUNT_MALLOC 1
#include "AllocationCounter.h"
#include "app/AppSetup.h"
#include "app/AppStatics.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/lobby/GameMain.h"
#include "assets/loading/AssetManager.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StaticResets.h"
#include "foundation/Root.h"
#include "main/HookSlots.h"
#include "ui/UiSetup.h"
#include "ui/framework/UIManager.h"

namespace {

constexpr double kLobbyFrameDt = 1.0 / 30.0;

std::string LobbyFrameResources() {
    // From the build's own record of the source tree: a cached compile may give __FILE__ relative.
    return (std::filesystem::path(CARDCLIENT_LOBBY_BENCH_SOURCE_DIR) / "data" / "Resources").lexically_normal().string();
}

engine::RuntimeConfig LobbyFrameConfig() {
    engine::RuntimeConfig config;
    config.persistentDataPath = (std::filesystem::temp_directory_path() / "cardclient-lobby-frame-bench").string();
    config.clock = std::make_shared<engine::FakeClock>();
    config.resourcesPath = LobbyFrameResources();
    return config;
}

// The client started and taken to the lobby as the world state takes it. Torn down scene first: the
// objects' teardown still reads the layers' hooks, which the statics' reset then removes.
class LobbyClient {
public:
    LobbyClient() : runtime_(std::in_place, LobbyFrameConfig()) {
        RegisterAppStatics();
        // After the statics: their registration starts the catalogue afresh.
        engine::AssetCatalog::Current().SetFolder(LobbyFrameResources());
        // Every layer as the launch installs them, so each form the lobby opens finds its components.
        cardclient::InstallClientLayers();
        // With the asset layer installed templates load through it; the launch brings it up first.
        if (!AssetManager::HasInstance()) AssetManager::Create();
        RegisterAppScenes();
        Root::Initialize();
        // The asset layer's root steps its loads each frame, as the start-up adds it before the update.
        AppHook<AssetsHooks>::Current().AddResourcesRoot(Root::ManagerRoot());
        GameCenter::Initialize();
        runtime_->StepFrames(3, kLobbyFrameDt);
        GameCaseManager::Instance().ChangeGameState(GameStateId::World);
        GameCaseManager::Instance().World()->OnGmaeMainSceneLoadFinsh(true);
        // The lobby starts, asks for its lists and settles its opening animations.
        runtime_->StepFrames(300, kLobbyFrameDt);
    }
    ~LobbyClient() {
        runtime_.reset();
        engine::StaticResets::ResetAll();
    }
    LobbyClient(const LobbyClient&) = delete;
    LobbyClient& operator=(const LobbyClient&) = delete;

    bool LobbyUp() const {
        GameMain* lobby = GameMain::Instance.TryGet();
        return lobby != nullptr && lobby->IsStarted();
    }
    void Frame() { runtime_->Step(kLobbyFrameDt); }

private:
    std::optional<engine::Runtime> runtime_;
};

void BM_LobbyFrame(benchmark::State& state) {
    LobbyClient client;
    if (!client.LobbyUp()) {
        state.SkipWithError("the lobby did not start");
        return;
    }
    state.counters["forms"] = static_cast<double>(UIManager::Instance().Count());
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::ThreadAllocations();
        client.Frame();
        allocations += bench::ThreadAllocations() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) {
        state.SkipWithError((std::to_string(allocations) + " allocations in the measured frames").c_str());
    }
}
BENCHMARK(BM_LobbyFrame);

// The baseline: a bare runtime's frame, in the same loop.
void BM_BareRuntimeFrame(benchmark::State& state) {
    engine::Runtime runtime(LobbyFrameConfig());
    runtime.StepFrames(3, kLobbyFrameDt);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::ThreadAllocations();
        runtime.Step(kLobbyFrameDt);
        allocations += bench::ThreadAllocations() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    engine::StaticResets::ResetAll();
}
BENCHMARK(BM_BareRuntimeFrame);

}  // namespace

BENCHMARK_MAIN();
