// Loading the config tables through SrcFactory (read, inflate, parse every row and JSON cell, build the
// keyed maps and resolved rows) against only reading the same files and inflating them with zlib's
// uncompress into a buffer of the known size: the difference is the cost of the table runtime itself.
//
// Every table of SrcFactory's list gets R made-up rows whose text cells all hold JSON. Before timing,
// both contenders run once: the load must report no failure and give R rows, and uncompress must give
// the inflated sizes; else the program aborts. CARDCLIENT_BENCH_SMOKE=1 keeps the sizes small.
//
// Single-table cases load one big table through its own loader line: t_pve (seven parsed cells a row),
// t_cardDateRate (ints and floats only), and the text-heavy t_sensitiveWords and t_emailUI.

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "config/ByteBufferUtil.h"
#include "config/SrcFactory.h"
#include "config/TableSampleSet.h"
#include "engine/runtime/Runtime.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Invalid(const char* what) {
    std::fprintf(stderr, "validity check failed: %s\n", what);
    std::abort();
}

// 2 000 rows a table; the smoke run keeps the whole set under 10^4 rows.
std::int32_t Rows() {
    if (!std::getenv("CARDCLIENT_BENCH_SMOKE")) return 2000;
    const auto tables = static_cast<std::int32_t>(SrcFactory::Tables().size());
    return std::max<std::int32_t>(1, 9000 / std::max<std::int32_t>(1, tables));
}

struct TableFile {
    fs::path path;
    std::size_t inflatedSize = 0;
};

// One big table of its own, in a folder beside the full set.
struct SingleCase {
    const char* table;
    std::int32_t rows;
};
constexpr SingleCase kSingleCases[] = {
    {"t_pve", 2000}, {"t_cardDateRate", 5000}, {"t_sensitiveWords", 20000}, {"t_emailUI", 3000}};
constexpr const char* kSingleTail = "/StreamingAssets/Single/";

std::int32_t SingleRows(const SingleCase& c) {
    return std::getenv("CARDCLIENT_BENCH_SMOKE") ? std::min<std::int32_t>(c.rows, 500) : c.rows;
}

// The made-up table set in a temporary streaming folder, and a runtime that reads from it.
struct Fixture {
    fs::path root;
    std::vector<TableFile> files;
    std::vector<TableFile> singles;  // in kSingleCases order
    std::unique_ptr<engine::Runtime> runtime;

    Fixture() {
        root = fs::temp_directory_path() / ("tableload_bench_" + std::to_string(::getpid()));
        const fs::path datas = root / "streaming" / "StreamingAssets" / "Datas";
        fs::create_directories(datas);
        for (const auto& entry : SrcFactory::Tables()) {
            const auto inflated = TableSampleSet::Synthetic(entry.name, Rows());
            const auto compressed = ByteBufferUtil::Compress(inflated);
            TableFile file{datas / (std::string(entry.name) + ".bytes"), inflated.size()};
            std::ofstream(file.path, std::ios::binary)
                .write(reinterpret_cast<const char*>(compressed.data()), static_cast<std::streamsize>(compressed.size()));
            files.push_back(file);
        }
        const fs::path single = root / "streaming" / "StreamingAssets" / "Single";
        fs::create_directories(single);
        for (const SingleCase& c : kSingleCases) {
            const auto inflated = TableSampleSet::Synthetic(c.table, SingleRows(c));
            const auto compressed = ByteBufferUtil::Compress(inflated);
            TableFile file{single / (std::string(c.table) + ".bytes"), inflated.size()};
            std::ofstream(file.path, std::ios::binary)
                .write(reinterpret_cast<const char*>(compressed.data()), static_cast<std::streamsize>(compressed.size()));
            singles.push_back(file);
        }
        engine::RuntimeConfig config;
        config.dataPath = (root / "data").string();
        config.persistentDataPath = (root / "persistent").string();
        config.streamingAssetsPath = (root / "streaming").string();
        runtime = std::make_unique<engine::Runtime>(config);
    }
    ~Fixture() {
        runtime.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

std::size_t LoadAll() {
    const auto failures = SrcFactory::Instance().Load("/StreamingAssets/Datas/", ".bytes");
    if (!failures.empty()) Invalid(("table " + failures[0].table + ": " + failures[0].reason).c_str());
    return SrcFactory::t_toolsbufContainer->GetList().size();
}

std::size_t Uncompress(const TableFile& file, std::vector<std::uint8_t>& out) {
    std::ifstream in(file.path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    out.resize(file.inflatedSize);
    uLongf size = static_cast<uLongf>(out.size());
    if (uncompress(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size())) != Z_OK) Invalid("uncompress");
    if (size != file.inflatedSize) Invalid("inflated size");
    return size;
}

std::size_t UncompressAll(const Fixture& fixture, std::vector<std::uint8_t>& out) {
    std::size_t total = 0;
    for (const TableFile& file : fixture.files) total += Uncompress(file, out);
    return total;
}

// One table through its loader line; the number of rows it holds afterwards.
std::size_t LoadSingle(const SingleCase& c) {
    if (auto failure = SrcFactory::Instance().LoadAssetComplete(kSingleTail, c.table, ".bytes")) {
        Invalid(("table " + failure->table + ": " + failure->reason).c_str());
    }
    return SrcFactory::FindTable(c.table)->container().RowCount();
}

void BM_SrcFactoryLoad(benchmark::State& state) {
    Fixture& fixture = Shared();
    if (LoadAll() != static_cast<std::size_t>(Rows())) Invalid("row count");
    for (auto _ : state) benchmark::DoNotOptimize(LoadAll());
    state.counters["tables"] = static_cast<double>(fixture.files.size());
    state.counters["rows"] = benchmark::Counter(static_cast<double>(fixture.files.size()) * Rows() *
                                                    static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
}

void BM_ReadAndUncompressOnly(benchmark::State& state) {
    Fixture& fixture = Shared();
    std::vector<std::uint8_t> out;
    UncompressAll(fixture, out);
    for (auto _ : state) benchmark::DoNotOptimize(UncompressAll(fixture, out));
    state.counters["tables"] = static_cast<double>(fixture.files.size());
    state.counters["rows"] = benchmark::Counter(static_cast<double>(fixture.files.size()) * Rows() *
                                                    static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
}

void BM_SingleTableLoad(benchmark::State& state) {
    Shared();
    const SingleCase& c = kSingleCases[state.range(0)];
    if (LoadSingle(c) != static_cast<std::size_t>(SingleRows(c))) Invalid("single table row count");
    for (auto _ : state) benchmark::DoNotOptimize(LoadSingle(c));
    state.SetLabel(c.table);
    state.counters["rows"] = benchmark::Counter(static_cast<double>(SingleRows(c)) *
                                                    static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
}

void BM_SingleTableUncompressOnly(benchmark::State& state) {
    Fixture& fixture = Shared();
    const SingleCase& c = kSingleCases[state.range(0)];
    const TableFile& file = fixture.singles[static_cast<std::size_t>(state.range(0))];
    std::vector<std::uint8_t> out;
    Uncompress(file, out);
    for (auto _ : state) benchmark::DoNotOptimize(Uncompress(file, out));
    state.SetLabel(c.table);
    state.counters["rows"] = benchmark::Counter(static_cast<double>(SingleRows(c)) *
                                                    static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
}

BENCHMARK(BM_SrcFactoryLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndUncompressOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleTableLoad)->DenseRange(0, std::size(kSingleCases) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleTableUncompressOnly)->DenseRange(0, std::size(kSingleCases) - 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
