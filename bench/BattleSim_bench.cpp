// Whole headless battles of the rules engine: the two typical 30-card decks of the sample data, 11 rounds,
// both sides played by the harness's legal chooser. Every frame is long enough to end whatever wait the clash
// is in, so the time is rules work, not presentation time.
//
// Four variants in one run, 2 × 2:
// - combine:1 records every hook call and, after the battle, builds every log line with FLogger::Combine
//   into memory (what the tests and battlesim do); combine:0 records the hook calls but drops the log parts;
// - pool:1 takes the generator frames from one CoroutineFramePool kept across battles; pool:0 from the global
//   operator new.
// Counters: battles/s (per second of CPU time of the one thread), clash_frac_33ms and clash_p95_33ms (the
// mean and the 95th percentile of the CPU time of one round's start and clash, as a fraction of a 33 ms
// frame), rounds and log lines per battle, and for pool:1
// the pooled frames per battle and the memory the pool reserved.
//
// Each iteration plays the next of kBattles battles (their own round and chooser seeds). Before timing, every
// battle is played in all four variants: the outcome, the frame count and the number of log lines must agree,
// and the joined logs of pool:0 and pool:1 must be identical, or the program aborts.
// CARDCLIENT_BENCH_SMOKE=1 plays one 2-round battle per variant, once.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "engine/console/ConsoleHub.h"
#include "engine/routines/CoroutineFramePool.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "support/BattleHarness.h"
#include "support/SampleGameData.h"

namespace {

using battle::test::BattleHarness;
using battle::test::HarnessOptions;
using battle::test::HarnessResult;

constexpr int kBattles = 8;
constexpr int kRounds = 11;
constexpr int kSmokeRounds = 2;
// Longer than any wait of a clash (the longest sums a few seconds of effect delays).
constexpr float kFrameTime = 600.0f;
constexpr double kFrameSeconds = 0.033;

bool Smoke() { return std::getenv("CARDCLIENT_BENCH_SMOKE") != nullptr; }
int Rounds() { return Smoke() ? kSmokeRounds : kRounds; }

// The round-limit tie-break reads the local clock; a fixed value keeps every run the same battle.
class FixedClockServices : public BattleServicesDouble {
public:
    std::int32_t LocalMilliseconds() const override { return 250; }
};

struct Setup {
    std::array<std::vector<std::int32_t>, 2> decks;
    FixedClockServices services;
};

Setup* g_setup = nullptr;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

HarnessOptions BattleOptions(int battle) {
    HarnessOptions options;
    for (std::size_t i = 0; i < 2; ++i) options.Players[i].Deck = g_setup->decks[i];
    options.BaseSeed = 7000 + 100 * battle;
    options.ChooserSeed = 31 + battle;
    options.FrameTime = kFrameTime;
    options.Services = &g_setup->services;
    return options;
}

struct Played {
    HarnessResult result;
    std::size_t logLines = 0;
    int clashes = 0;
    double clashSeconds = 0;
    std::vector<double> clashTimes;
};

// One battle of up to Rounds() rounds; the log parts are kept unless dropLog.
Played Play(int battle, bool dropLog) {
    Played played;
    BattleHarness harness(BattleOptions(battle));
    harness.State().DropLogParts = dropLog;
    harness.Start();
    for (int round = 0; round < Rounds(); ++round) {
        const double start = ThreadCpuSeconds();
        const bool more = harness.PlayRound();
        const double spent = ThreadCpuSeconds() - start;
        played.clashSeconds += spent;
        played.clashTimes.push_back(spent);
        ++played.clashes;
        if (!more) break;
    }
    played.result = harness.Result();  // with the parts kept: every line through FLogger::Combine
    played.logLines = dropLog ? harness.State().DroppedLogLines : harness.State().CountOf("Logdebug");
    return played;
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "BattleSim_bench: %s\n", what.c_str());
    std::abort();
}

// All four variants play the same battles: the pool only moves frames, dropping the log only skips records.
void CheckVariantsAgree() {
    const int battles = Smoke() ? 1 : kBattles;
    int stalled = 0;
    for (int battle = 0; battle < battles; ++battle) {
        std::optional<Played> reference;
        for (const bool pooled : {false, true}) {
            engine::CoroutineFramePool pool;
            std::optional<engine::CoroutineFramePool::Scope> scope;
            if (pooled) scope.emplace(pool);
            for (const bool dropLog : {false, true}) {
                const Played played = Play(battle, dropLog);
                const std::string name = "battle " + std::to_string(battle) + " (pool:" + std::to_string(pooled) +
                                         ", combine:" + std::to_string(!dropLog) + ")";
                if (!reference) {
                    reference = played;
                    if (played.result.Stalled) ++stalled;
                    continue;
                }
                const HarnessResult& a = reference->result;
                const HarnessResult& b = played.result;
                if (a.Lives != b.Lives || a.Winner != b.Winner || a.Reason != b.Reason || a.Rounds != b.Rounds ||
                    a.Frames != b.Frames || a.Stalled != b.Stalled || reference->clashes != played.clashes) {
                    Fail(name + " ends differently from the plain run");
                }
                if (reference->logLines != played.logLines) {
                    Fail(name + " writes " + std::to_string(played.logLines) + " log lines, the plain run " +
                         std::to_string(reference->logLines));
                }
                if (!dropLog && b.Log != a.Log) Fail(name + " writes another log than the plain run");
            }
            scope.reset();
            if (pool.Outstanding() != 0) Fail("a battle left generator frames in the pool");
        }
    }
    if (stalled != 0) std::fprintf(stderr, "BattleSim_bench: %d of %d battles stalled\n", stalled, battles);
}

void BM_BattleSim(benchmark::State& state) {
    const bool combine = state.range(0) != 0;
    const bool pooled = state.range(1) != 0;
    engine::CoroutineFramePool pool;
    std::optional<engine::CoroutineFramePool::Scope> scope;
    if (pooled) scope.emplace(pool);

    int battle = 0;
    std::int64_t clashes = 0;
    std::int64_t rounds = 0;
    std::size_t logLines = 0;
    double clashSeconds = 0;
    std::vector<double> clashTimes;
    for (auto _ : state) {
        Played played = Play(battle, !combine);
        clashTimes.insert(clashTimes.end(), played.clashTimes.begin(), played.clashTimes.end());
        benchmark::DoNotOptimize(played.result.Log.data());
        clashes += played.clashes;
        rounds += played.result.Rounds;
        logLines += played.logLines;
        clashSeconds += played.clashSeconds;
        battle = (battle + 1) % kBattles;
    }
    scope.reset();

    const auto battles = static_cast<double>(state.iterations());
    state.counters["battles/s"] = benchmark::Counter(battles, benchmark::Counter::kIsRate);
    state.counters["clash_frac_33ms"] = clashes == 0 ? 0 : clashSeconds / static_cast<double>(clashes) / kFrameSeconds;
    if (!clashTimes.empty()) {
        const auto at = clashTimes.begin() + static_cast<std::ptrdiff_t>((clashTimes.size() - 1) * 95 / 100);
        std::nth_element(clashTimes.begin(), at, clashTimes.end());
        state.counters["clash_p95_33ms"] = *at / kFrameSeconds;
    }
    state.counters["rounds"] = static_cast<double>(rounds) / battles;
    state.counters["log_lines"] = static_cast<double>(logLines) / battles;
    if (pooled) {
        state.counters["pooled_frames"] = static_cast<double>(pool.Allocations()) / battles;
        state.counters["pool_KiB"] = static_cast<double>(pool.ReservedBytes()) / 1024.0;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The rules' console lines (rule errors) go to a runtime of their own, not to the terminal.
    engine::RuntimeConfig config;
    config.clock = std::make_shared<engine::FakeClock>();
    engine::Runtime runtime(config);
    runtime.ConsoleService().SetStderrEcho(false);

    Setup setup;
    try {
        battle::test::LoadSampleGameData();
        setup.decks = battle::test::TypicalDecks();
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    g_setup = &setup;
    CheckVariantsAgree();

    auto* bench = benchmark::RegisterBenchmark("BM_BattleSim", &BM_BattleSim)
                      ->ArgsProduct({{0, 1}, {0, 1}})
                      ->ArgNames({"combine", "pool"})
                      ->Unit(benchmark::kMicrosecond);
    if (Smoke()) bench->Iterations(1);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
