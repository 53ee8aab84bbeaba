// A frame of the running client with the PvP lobby and the weekly-match panel shown, both counting down
// (the lobby's weekly entrance and the panel's round countdown are rebuilt every frame from the weekly
// system's remaining time). Reported in ns and heap allocations per frame, against the same countdown texts
// built with plain fmt::format each frame and against an empty engine frame, in the same run.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "app/AppSetup.h"
#include "app/AppStatics.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/lobby/GameMain.h"
#include "assets/AssetsSetup.h"
#include "cards/CardsSetup.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StaticResets.h"
#include "foundation/Root.h"
#include "protocol/Protocol.h"
#include "pvp/PvpSetup.h"
#include "pvp/WeekPVPSystem.h"
#include "pvp/screens/PvpControl.h"
#include "pvp/screens/weekTour.h"
#include "shop/ShopSetup.h"
#include "ui/UiSetup.h"

namespace {

constexpr double kPvpFrameDt = 1.0 / 30.0;
// Two hours of round left: the countdown's every text changes within the run.
constexpr float kRoundLeft = 7200.0f;

std::string PvpFrameResources() {
    return (std::filesystem::path(CARDCLIENT_PVP_BENCH_SOURCE_DIR) / "data" / "Resources").lexically_normal().string();
}

engine::RuntimeConfig PvpFrameConfig() {
    engine::RuntimeConfig config;
    config.persistentDataPath = (std::filesystem::temp_directory_path() / "cardclient-pvp-screens-bench").string();
    config.clock = std::make_shared<engine::FakeClock>();
    config.resourcesPath = PvpFrameResources();
    return config;
}

// The client taken to the lobby as the world state takes it, with the PvP layer installed, then the PvP
// lobby and the weekly panel shown over an open weekly round.
class PvpClient {
public:
    PvpClient() : runtime_(PvpFrameConfig()) {
        RegisterAppStatics();
        engine::AssetCatalog::Current().SetFolder(PvpFrameResources());
        protocol::RegisterAll();
        RegisterUiFrameworkTypes();
        RegisterAppTypes();
        InstallAppHooks();
        InstallAssets();
        InstallCards();
        InstallShop();
        InstallPvp();
        RegisterAppScenes();
        Root::Initialize();
        GameCenter::Initialize();
        runtime_.StepFrames(3, kPvpFrameDt);
        GameCaseManager::Instance().ChangeGameState(GameStateId::World);
        GameCaseManager::Instance().World()->OnGmaeMainSceneLoadFinsh(true);
        runtime_.StepFrames(300, kPvpFrameDt);
        GameMain* lobby = GameMain::Instance.TryGet();
        if (lobby == nullptr) return;
        lobby->ShowPVP(true);
        lobby->ShowPVPWeekForm(true);
        runtime_.StepFrames(3, kPvpFrameDt);
        if (WeekPVPSystem* week = CurrentWeekSystem()) {
            week->IsOpen = true;
            week->OpenTime = kRoundLeft;
        }
        if (PvpControl* control = PvpControl::Instance.TryGet()) control->isUnlockWeek = true;
        runtime_.StepFrames(30, kPvpFrameDt);
    }
    ~PvpClient() { engine::StaticResets::ResetAll(); }
    PvpClient(const PvpClient&) = delete;
    PvpClient& operator=(const PvpClient&) = delete;

    bool ScreensUp() const {
        const PvpControl* control = PvpControl::Instance.TryGet();
        const weekTour* week = weekTour::me.TryGet();
        return control != nullptr && week != nullptr && control->Owner()->ActiveInHierarchy() &&
               week->Owner()->ActiveInHierarchy() && CurrentWeekSystem() != nullptr;
    }
    void Frame() { runtime_.Step(kPvpFrameDt); }

private:
    engine::Runtime runtime_;
};

void Report(benchmark::State& state, std::size_t allocations) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_PvpScreensFrame(benchmark::State& state) {
    PvpClient client;
    if (!client.ScreensUp()) {
        state.SkipWithError("the PvP screens did not come up");
        return;
    }
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        client.Frame();
        allocations += bench::Allocations() - before;
    }
    Report(state, allocations);
}
BENCHMARK(BM_PvpScreensFrame);

// The same frame's countdown texts (the lobby's weekly entrance and the panel's two lines) built with plain
// fmt::format from the same remaining time, stepping down a frame at a time.
void BM_PvpCountdownTextsFmt(benchmark::State& state) {
    // The key stands for its text: no language table is loaded outside the client.
    const std::string round = "brul_本轮倒计时";
    float left = kRoundLeft;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        const auto t = static_cast<std::int64_t>(left);
        const std::int64_t h = t / 3600, m = t % 3600 / 60, s = t % 60;
        std::string entrance = fmt::format("<color=#9af9a7ff>{} {:02}:{:02}:{:02}</color>", round, h, m, s);
        std::string panel = h < 2 ? fmt::format("{}\n{}:{}", round, t / 60, s) : fmt::format("{}\n{}:{}:{}", round, h, m, s);
        benchmark::DoNotOptimize(entrance);
        benchmark::DoNotOptimize(panel);
        allocations += bench::Allocations() - before;
        left = left > 1 ? left - static_cast<float>(kPvpFrameDt) : kRoundLeft;
    }
    Report(state, allocations);
}
BENCHMARK(BM_PvpCountdownTextsFmt);

// The baseline: a bare runtime's frame, in the same loop.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Runtime runtime(PvpFrameConfig());
    runtime.StepFrames(3, kPvpFrameDt);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        runtime.Step(kPvpFrameDt);
        allocations += bench::Allocations() - before;
    }
    Report(state, allocations);
    engine::StaticResets::ResetAll();
}
BENCHMARK(BM_EmptyFrame);

}  // namespace

BENCHMARK_MAIN();
