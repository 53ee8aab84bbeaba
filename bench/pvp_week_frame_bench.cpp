// A frame of the running client with the PvP lobby and the weekly-match panel up, both counting down, on a
// hand-stepped clock: the engine's frame with the lobby's forms, the PvP system's and the weekly system's
// countdowns, the PvP lobby writing its world-league and weekly lines and the weekly panel its countdown,
// every frame. Reported: ns and heap allocations per frame (every operator new form and every malloc,
// calloc and realloc is counted). Against, in the same run: the same three texts built with plain
// fmt::format on every frame (the text work alone), and the empty frame, the same client's frame with both
// panels hidden. Before timing, the texts the panels show are checked equal to the fmt-built ones.
// CARDCLIENT_BENCH_SMOKE=1 runs each case for ten frames; CARDCLIENT_BENCH_SCENE=1 prints the scene's census
// (objects, components, canvases, and the components on each root canvas, whose rect every frame sizes).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <fmt/format.h>

#define CARDCLIENT_BENCH_COUNT_MALLOC 1
#include "AllocationCounter.h"
#include "app/AppSetup.h"
#include "app/AppStatics.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/lobby/GameMain.h"
#include "cards/CardsSetup.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StaticResets.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/Root.h"
#include "protocol/Protocol.h"
#include "pvp/PVPSystem.h"
#include "pvp/PvpSetup.h"
#include "pvp/WeekPVPSystem.h"
#include "pvp/screens/PvpControl.h"
#include "pvp/screens/weekTour.h"
#include "shop/ShopSetup.h"
#include "ui/UiSetup.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"
#include "ui/hooks/CatalogAssetLoader.h"
#include "support/hooks/RecordingLayerHooks.h"
#include "support/RecordingPlayerRules.h"
#include "support/RecordingLobbyNeighbours.h"

namespace pvpweekframebench {

constexpr double kFrameDt = 1.0 / 30.0;
// Both countdowns start far enough out that no run reaches the end of either.
constexpr float kWorldLeft = 20 * 3600 + 59 * 60 + 30.5f;
constexpr float kWeekLeft = 18 * 3600 + 7 * 60 + 10.5f;
constexpr const char* kGreen = "<color=#9af9a7ff>";
constexpr const char* kEnd = "</color>";

bool Smoke() { return std::getenv("CARDCLIENT_BENCH_SMOKE") != nullptr; }
bool Census() { return std::getenv("CARDCLIENT_BENCH_SCENE") != nullptr; }

// What a frame walks: every object (active or not) and its components, the canvases, and per root canvas
// the components each rect change visits.
void PrintCensus(const char* label) {
    std::size_t objects = 0, activeObjects = 0, components = 0;
    for (engine::Transform* t : engine::SceneObject::FindComponents<engine::Transform>(true)) {
        ++objects;
        if (t->Owner()->ActiveInHierarchy()) ++activeObjects;
        components += t->Owner()->Components().size();
    }
    const auto& ui = engine::UiSystem::Current();
    std::fprintf(stderr, "%s: %zu objects (%zu active), %zu components, %zu canvases, %zu graphics, %zu clips\n", label,
                 objects, activeObjects, components, ui.canvases.size(), ui.graphics.size(), ui.clips.size());
    for (engine::Canvas* c : ui.canvases) {
        if (!c->IsActiveAndEnabled() || !c->IsRoot()) continue;
        std::map<std::string, int> types;
        for (const auto& comp : c->Owner()->Components()) ++types[comp->TypeName()];
        std::string line;
        for (const auto& [name, n] : types) line += " " + name + "x" + std::to_string(n);
        std::fprintf(stderr, "  root canvas %s: %zu components:%s\n", c->Owner()->Name().c_str(),
                     c->Owner()->Components().size(), line.c_str());
    }
}

std::string Resources() {
    return (std::filesystem::path(CARDCLIENT_PVP_BENCH_SOURCE_DIR) / "data" / "Resources").lexically_normal().string();
}

engine::RuntimeConfig Config() {
    engine::RuntimeConfig config;
    config.persistentDataPath = (std::filesystem::temp_directory_path() / "cardclient-pvp-week-frame-bench").string();
    config.clock = std::make_shared<engine::FakeClock>();
    config.resourcesPath = Resources();
    return config;
}

// The three texts as plain fmt::format builds them from the seconds left, with the words looked up once.
struct FmtTexts {
    std::string roundEnds = LanguageTool::GetTextByKey("brul_活动结束倒计时");
    std::string weekRound = LanguageTool::GetTextByKey("brul_本轮倒计时");

    std::string World(std::int64_t t) const {
        return fmt::format("{}{} {:02}:{:02}:{:02}{}", kGreen, roundEnds, t / 3600, t / 60 % 60, t % 60, kEnd);
    }
    std::string LobbyWeek(std::int64_t t) const {
        if (t < 3600) return fmt::format("{}{} {:02}:{:02}{}", kGreen, weekRound, t / 60, t % 60, kEnd);
        return fmt::format("{}{} {:02}:{:02}:{:02}{}", kGreen, weekRound, t / 3600, t / 60 % 60, t % 60, kEnd);
    }
    std::string Panel(std::int64_t t) const {
        const std::int64_t h = t % 86400 / 3600;
        if (h < 2) return fmt::format("{}\n{}:{}", weekRound, t / 60, t % 60);
        return fmt::format("{}\n{}:{}:{}", weekRound, h, t % 3600 / 60, t % 60);
    }
};

// The client taken to the lobby as the world state takes it, with the PvP lobby and the weekly panel
// opened by the lobby's own openers and both modes open and counting down; torn down with its runtime.
class PvpClient {
public:
    PvpClient() : runtime_(Config()) {
        RegisterAppStatics();
        engine::AssetCatalog::Current().SetFolder(Resources());
        protocol::RegisterAll();
        RegisterUiFrameworkTypes();
        // Without the asset layer the templates load straight from the catalogue.
        AssetLoader::Set(std::make_shared<CatalogAssetLoader>());
        RegisterAppTypes();
        InstallAppHooks();
        // The layers the PvP screens stand on; the asset layer stays out, so templates load from the
        // catalogue as in the lobby's frame benchmark.
        InstallCards();
        InstallShop();
        InstallPvp();
        // The other layers' app hooks: the tests' recording doubles.
        FillEmptyLayerSlotsWithRecordingHooks();
        if (!AppHook<PlayerRulesHooks>::Installed()) AppHook<PlayerRulesHooks>::Set(std::make_shared<RecordingPlayerRules>());
        if (!AppHook<LobbyNeighbours>::Installed()) AppHook<LobbyNeighbours>::Set(std::make_shared<RecordingLobbyNeighbours>());
        RegisterAppScenes();
        Root::Initialize();
        GameCenter::Initialize();
        // The countdowns' words, so the frame looks them up as the client does and logs no missing table.
        uitest::LoadLanguageTable({{.key = "brul_活动结束倒计时", .cn = "本轮结束", .en = "Round ends in"},
                                   {.key = "brul_本轮倒计时", .cn = "本轮倒计时", .en = "This round"}});
        LanguageTool::LoadingLanguage();
        runtime_.StepFrames(3, kFrameDt);
        GameCaseManager::Instance().ChangeGameState(GameStateId::World);
        GameCaseManager::Instance().World()->OnGmaeMainSceneLoadFinsh(true);
        runtime_.StepFrames(300, kFrameDt);
        GameMain* lobby = GameMain::Instance.TryGet();
        PVPSystem* pvp = CurrentPvpSystem();
        WeekPVPSystem* week = CurrentWeekSystem();
        if (lobby == nullptr || pvp == nullptr || week == nullptr) return;
        pvp->isOpenRank = true;
        pvp->RankOpenTime = kWorldLeft;
        week->IsOpen = true;
        week->OpenTime = kWeekLeft;
        lobby->ShowPVP(true);
        lobby->ShowPVPWeekForm(true);
        runtime_.StepFrames(3, kFrameDt);
    }
    ~PvpClient() { engine::StaticResets::ResetAll(); }
    PvpClient(const PvpClient&) = delete;
    PvpClient& operator=(const PvpClient&) = delete;

    static PvpControl* Lobby() { return PvpControl::Instance.TryGet(); }
    static weekTour* Panel() { return weekTour::me.TryGet(); }
    bool Up() const {
        const PvpControl* lobby = Lobby();
        const weekTour* panel = Panel();
        return lobby != nullptr && panel != nullptr && lobby->Owner()->ActiveInHierarchy() &&
               panel->Owner()->ActiveInHierarchy() && lobby->isUnlockWorld;
    }
    void Hide() {
        if (GameMain* lobby = GameMain::Instance.TryGet()) {
            lobby->ShowPVPWeekForm(false);
            lobby->ShowPVP(false);
        }
        runtime_.StepFrames(1, kFrameDt);
    }
    void Frame() { runtime_.Step(kFrameDt); }

    // An empty string when what the panels show equals the fmt-built texts, else the first difference.
    static std::string Mismatch(const FmtTexts& texts) {
        const auto shown = [](const engine::Ref<engine::Text>& t) { return t ? t->GetText() : std::string("<none>"); };
        const PVPSystem* pvp = CurrentPvpSystem();
        const WeekPVPSystem* week = CurrentWeekSystem();
        const auto world = static_cast<std::int64_t>(pvp->RankOpenTime);
        const auto weekLeft = static_cast<std::int64_t>(week->OpenTime);
        if (shown(Lobby()->PointsMatchCountdownTitle) != texts.World(world)) return "world: " + shown(Lobby()->PointsMatchCountdownTitle);
        if (shown(Lobby()->PVPWeekLvText) != texts.LobbyWeek(weekLeft)) return "lobby week: " + shown(Lobby()->PVPWeekLvText);
        if (shown(Panel()->Countdown) != texts.Panel(weekLeft)) return "panel: " + shown(Panel()->Countdown);
        return {};
    }

private:
    engine::Runtime runtime_;
};

void Report(benchmark::State& state, std::size_t allocations) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_PvpWeekFrame(benchmark::State& state) {
    PvpClient client;
    if (!client.Up()) {
        state.SkipWithError("the PvP lobby and the weekly panel did not come up");
        return;
    }
    // The panels write their texts during the frame: check them after one, at the seconds then left.
    client.Frame();
    if (Census()) PrintCensus("pvp week frame");
    const std::string mismatch = PvpClient::Mismatch(FmtTexts{});
    if (!mismatch.empty()) {
        std::fprintf(stderr, "pvp_week_frame_bench: a shown text differs from fmt's: %s\n", mismatch.c_str());
        state.SkipWithError("the shown texts disagree with fmt's");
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

// The same three texts as the frame writes them, built with plain fmt::format, one frame's seconds apart.
// The client stands beside it so the words are looked up as the panels look them up.
void BM_CountdownTextsWithFmt(benchmark::State& state) {
    PvpClient client;
    const FmtTexts texts;
    double world = kWorldLeft;
    double week = kWeekLeft;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        std::string a = texts.World(static_cast<std::int64_t>(world));
        std::string b = texts.LobbyWeek(static_cast<std::int64_t>(week));
        std::string c = texts.Panel(static_cast<std::int64_t>(week));
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(b.data());
        benchmark::DoNotOptimize(c.data());
        allocations += bench::Allocations() - before;
        world -= kFrameDt;
        week -= kFrameDt;
    }
    Report(state, allocations);
}

// The empty frame: the same client with both panels hidden.
void BM_EmptyFrame(benchmark::State& state) {
    PvpClient client;
    if (!client.Up()) {
        state.SkipWithError("the PvP lobby and the weekly panel did not come up");
        return;
    }
    client.Hide();
    if (Census()) PrintCensus("empty frame");
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        client.Frame();
        allocations += bench::Allocations() - before;
    }
    Report(state, allocations);
}

}  // namespace pvpweekframebench

int main(int argc, char** argv) {
    for (auto* bench : {benchmark::RegisterBenchmark("BM_PvpWeekFrame", pvpweekframebench::BM_PvpWeekFrame),
                        benchmark::RegisterBenchmark("BM_CountdownTextsWithFmt", pvpweekframebench::BM_CountdownTextsWithFmt),
                        benchmark::RegisterBenchmark("BM_EmptyFrame", pvpweekframebench::BM_EmptyFrame)}) {
        if (pvpweekframebench::Smoke()) bench->Iterations(10);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
