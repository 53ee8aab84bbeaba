// Language text lookups: LanguageTool::GetTextByKey over a table of about 5,000 keys, with and without
// format arguments, against a std::unordered_map<std::string, std::string> with heterogeneous lookup and
// fmt::format. Each case reports lookups per second (items_per_second) and heap allocations per call.
// CARDCLIENT_BENCH_SMOKE=1 keeps the table at 1,000 keys.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "AllocationCounter.h"
#include "config/BeanExcel.h"
#include "config/Language_UIContainer.h"
#include "config/SrcFactory.h"
#include "config/TableCells.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeConfig.h"
#include "foundation/ByteBuffer.h"
#include "ui/lang/LanguageTool.h"
#include "support/hooks/RecordingAppUiHooks.h"

namespace {

std::size_t KeyCount() { return std::getenv("CARDCLIENT_BENCH_SMOKE") ? 1000 : 5000; }

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using PlainMap = std::unordered_map<std::string, std::string, StringHash, std::equal_to<>>;

// One runtime and one table for the whole binary: keys "brul_text_<i>", English texts with one argument.
struct Fixture {
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<std::string> keys;
    PlainMap plain;

    Fixture() {
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
        // The language the texts are read in, without the app: the tests' double (English).
        HookSlot<AppUiHooks>::Set(std::make_shared<RecordingAppUiHooks>());
        const std::size_t n = KeyCount();
        ByteBuffer buffer(256);
        BeanExcel::WriteInt(buffer, 1);
        BeanExcel::WriteInt(buffer, static_cast<std::int32_t>(n));
        for (std::size_t i = 0; i < n; ++i) {
            Language_UIBean row;
            row.SetKey("brul_text_" + std::to_string(i));
            row.SetCn("文本 {0} " + std::to_string(i));
            row.SetEn("Text number {0} of the table, row " + std::to_string(i));
            tablecells::WriteColumns(row, buffer);
            keys.push_back(row.Key());
            plain.emplace(row.Key(), row.En());
        }
        buffer.Flip();
        auto table = std::make_shared<Language_UIContainer>();
        table->ReadBuff(buffer);
        SrcFactory::t_language_ui = table;
        LanguageTool::LoadingLanguage();
        // Both sides must produce the same text, or the comparison means nothing.
        const std::string ours = LanguageTool::GetTextByKey(keys.back(), 42);
        if (ours != fmt::format(fmt::runtime(plain.at(keys.back())), 42)) {
            std::fprintf(stderr, "language table not loaded: %s\n", ours.c_str());
            std::abort();
        }
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

// Keys in a scattered order, so the lookups do not walk the table in insertion order.
template <class Lookup>
void Run(benchmark::State& state, Lookup lookup) {
    Fixture& f = Shared();
    const std::size_t n = f.keys.size();
    std::size_t i = 0;
    const std::size_t before = bench::g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookup(f, f.keys[i]));
        i = (i + 7919) % n;
    }
    const std::size_t allocations = bench::g_allocations.load(std::memory_order_relaxed) - before;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_LanguageTool_NoArgs(benchmark::State& state) {
    Run(state, [](Fixture&, const std::string& key) { return LanguageTool::GetTextByKey(key); });
}

void BM_LanguageTool_OneArg(benchmark::State& state) {
    Run(state, [](Fixture&, const std::string& key) { return LanguageTool::GetTextByKey(key, 42); });
}

void BM_LanguageTool_ThreeArgs(benchmark::State& state) {
    Run(state, [](Fixture&, const std::string& key) {
        return LanguageTool::GetTextByKey(key, 42, 1.5f, std::string_view("name"));
    });
}

void BM_UnorderedMap_NoArgs(benchmark::State& state) {
    Run(state, [](Fixture& f, const std::string& key) {
        const auto it = f.plain.find(std::string_view(key));
        return it == f.plain.end() ? std::string(key) : it->second;
    });
}

void BM_UnorderedMap_FmtOneArg(benchmark::State& state) {
    Run(state, [](Fixture& f, const std::string& key) {
        const auto it = f.plain.find(std::string_view(key));
        if (it == f.plain.end()) return std::string(key);
        return fmt::format(fmt::runtime(it->second), 42);
    });
}

void BM_UnorderedMap_FmtThreeArgs(benchmark::State& state) {
    Run(state, [](Fixture& f, const std::string& key) {
        const auto it = f.plain.find(std::string_view(key));
        if (it == f.plain.end()) return std::string(key);
        return fmt::format(fmt::runtime(it->second), 42, 1.5f, std::string_view("name"));
    });
}

}  // namespace

BENCHMARK(BM_LanguageTool_NoArgs);
BENCHMARK(BM_LanguageTool_OneArg);
BENCHMARK(BM_LanguageTool_ThreeArgs);
BENCHMARK(BM_UnorderedMap_NoArgs);
BENCHMARK(BM_UnorderedMap_FmtOneArg);
BENCHMARK(BM_UnorderedMap_FmtThreeArgs);

BENCHMARK_MAIN();
