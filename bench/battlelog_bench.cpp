// The battle log upload (BattleLogUpload::SendLog: the lines joined, one zlib stream at level 9, cut into
// 9216-byte ReqSaveFightLogMessage pieces) against zlib's compress2 at the same level on the same joined
// text, which is all the upload must do beyond making the messages. Logs of 0.5, 2 and 5 MB of battle lines
// as a real battle writes them (Chinese labels, GUIDs, seeds and ticks).
//
// Before timing, each size is uploaded once and read back through BattleLogUpload::ReadPieces; a text that
// does not come back whole aborts the program. CARDCLIENT_BENCH_SMOKE=1 runs one 64 KB log only.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "battlesession/BattleLog.h"
#include "battlesession/BattleLogUpload.h"

namespace battlelog_bench {

bool Smoke() { return std::getenv("CARDCLIENT_BENCH_SMOKE") != nullptr; }

[[noreturn]] void Invalid(const std::string& what) {
    std::fprintf(stderr, "validity check failed: %s\n", what.c_str());
    std::abort();
}

// A memory-only log of at least `kilobytes` KB of text (the lines joined) in the shapes a battle writes.
BattleLog MakeLog(std::int64_t kilobytes) {
    BattleLog log("bench", nullptr);
    const std::size_t bytes = static_cast<std::size_t>(kilobytes) * 1024;
    std::size_t size = 0;
    std::uint32_t state = 12345;
    for (std::int64_t i = 0; size < bytes; ++i) {
        state = state * 1103515245u + 12345u;
        const std::string guid = std::to_string(state % 60);
        const std::string ticks = std::to_string(1700000000000LL + i * 37);
        switch (i % 4) {
            case 0: log.strLog.push_back("发现对方部署.   卡牌ID  ==    " + std::to_string(1001 + state % 40) + "  = 卡牌guID =  " + guid); break;
            case 1: log.strLog.push_back("【收到开始回合阶段随机种子并应用】  ==========    " + std::to_string(state)); break;
            case 2: log.strLog.push_back("开始回合阶段  ===     " + ticks); break;
            default: log.strLog.push_back("NextInt  " + std::to_string(state % 997) + "  bound  100  seed  " + std::to_string(state)); break;
        }
        size += log.strLog.back().size() + 1;
    }
    return log;
}

const BattleLog& LogOf(std::int64_t kilobytes) {
    static std::vector<std::pair<std::int64_t, BattleLog>> logs;
    for (const auto& [n, log] : logs) {
        if (n == kilobytes) return log;
    }
    logs.emplace_back(kilobytes, MakeLog(kilobytes));
    const BattleLog& log = logs.back().second;
    std::vector<ReqSaveFightLogMessage> pieces;
    BattleLogUpload::SendLog(log, 42, [&](const ReqSaveFightLogMessage& m) { pieces.push_back(m); });
    const auto back = BattleLogUpload::ReadPieces(pieces);
    if (!back || *back != log.Text()) Invalid("the upload of " + std::to_string(kilobytes) + " KB does not read back");
    return log;
}

void BM_SendLog(benchmark::State& state) {
    const BattleLog& log = LogOf(state.range(0));
    std::size_t sent = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        sent += BattleLogUpload::SendLog(log, 42, [&](const ReqSaveFightLogMessage& m) { bytes += m.Logs().size(); });
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pieces"] = benchmark::Counter(static_cast<double>(sent) / static_cast<double>(state.iterations()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(log.Text().size()));
}

// The same joined text through compress2 alone (the text is joined inside the timing, as SendLog does).
void BM_compress2(benchmark::State& state) {
    const BattleLog& log = LogOf(state.range(0));
    std::vector<Bytef> out;
    for (auto _ : state) {
        const std::string text = log.Text();
        uLongf size = compressBound(static_cast<uLong>(text.size()));
        out.resize(size);
        if (compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), 9) != Z_OK) {
            Invalid("compress2 failed");
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(log.Text().size()));
}

// Log sizes in KB.
void Sizes(benchmark::internal::Benchmark* b) {
    if (Smoke()) {
        b->Arg(64);
    } else {
        b->Arg(512)->Arg(2048)->Arg(5120);
    }
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SendLog)->Apply(Sizes);
BENCHMARK(BM_compress2)->Apply(Sizes);

}  // namespace battlelog_bench

BENCHMARK_MAIN();
