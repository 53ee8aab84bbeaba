// Loading the config tables through SrcFactory (read, inflate, parse every row and JSON cell, build the
// keyed maps and resolved rows) against only reading the same files with read(2) and inflating them with
// zlib's uncompress into a buffer of the known size, the obvious way to get the same bytes. The load
// inflates with libdeflate (zlib only for a stream libdeflate refuses), so the difference is the table
// runtime's cost less what its inflater saves over uncompress.
//
// Every table of SrcFactory's list gets R made-up rows whose text cells all hold JSON. Before timing,
// both contenders run once: the load must report no failure and give R rows, and uncompress must give
// the inflated sizes; else the program aborts. CARDCLIENT_BENCH_SMOKE=1 keeps the sizes small.
//
// The load benchmarks time the raw read + inflate of the same files in the same iteration, untimed, and
// report `x_raw`: load time over raw read + inflate time (the goal is at most 1.5). The containers of the
// previous iteration (and of the check before the first) are dropped outside the timed part, as a
// start-up load has none to drop.
//
// Single-table cases load one big table through its own loader line: t_pve (seven parsed cells a row),
// t_cardDateRate (ints and floats only), and the text-heavy t_sensitiveWords and t_emailUI. The sample
// case loads the real sample tables of data/samples/tables, written as tablegen writes them.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/ByteBufferUtil.h"
#include "config/SrcFactory.h"
#include "config/TableSampleSet.h"
#include "engine/runtime/Runtime.h"
#include "nlohmann/json.hpp"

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

constexpr const char* kSampleTail = "/StreamingAssets/Samples/";

void WriteTableFile(const TableFile& file, const std::vector<std::uint8_t>& inflated) {
    const auto compressed = ByteBufferUtil::Compress(inflated);
    std::ofstream(file.path, std::ios::binary)
        .write(reinterpret_cast<const char*>(compressed.data()), static_cast<std::streamsize>(compressed.size()));
}

// The made-up table set in a temporary streaming folder, and a runtime that reads from it.
struct TableLoadFixture {
    fs::path root;
    std::vector<TableFile> files;
    std::vector<TableFile> singles;  // in kSingleCases order
    std::vector<std::string> sampleNames;
    std::vector<TableFile> samples;  // in sampleNames order
    std::size_t sampleRows = 0;
    std::unique_ptr<engine::Runtime> runtime;

    TableLoadFixture() {
        root = fs::temp_directory_path() / ("tableload_bench_" + std::to_string(::getpid()));
        const fs::path datas = root / "streaming" / "StreamingAssets" / "Datas";
        fs::create_directories(datas);
        for (const auto& entry : SrcFactory::Tables()) {
            const auto inflated = TableSampleSet::Synthetic(entry.name, Rows());
            TableFile file{datas / (std::string(entry.name) + ".bytes"), inflated.size()};
            WriteTableFile(file, inflated);
            files.push_back(file);
        }
        const fs::path single = root / "streaming" / "StreamingAssets" / "Single";
        fs::create_directories(single);
        for (const SingleCase& c : kSingleCases) {
            const auto inflated = TableSampleSet::Synthetic(c.table, SingleRows(c));
            TableFile file{single / (std::string(c.table) + ".bytes"), inflated.size()};
            WriteTableFile(file, inflated);
            singles.push_back(file);
        }
        const fs::path sampleDir = root / "streaming" / "StreamingAssets" / "Samples";
        fs::create_directories(sampleDir);
        for (const auto& entry : fs::directory_iterator(CARDCLIENT_TABLE_SAMPLES)) {
            const std::string table = entry.path().stem().string();
            if (entry.path().extension() != ".json" || !SrcFactory::FindTable(table)) continue;
            std::ifstream in(entry.path());
            const nlohmann::json sample = nlohmann::json::parse(in);
            const auto inflated = TableSampleSet::Build(table, sample, entry.path().string());
            TableFile file{sampleDir / (table + ".bytes"), inflated.size()};
            WriteTableFile(file, inflated);
            sampleNames.push_back(table);
            samples.push_back(file);
            sampleRows += sample.at("rows").size();
        }
        engine::RuntimeConfig config;
        config.dataPath = (root / "data").string();
        config.persistentDataPath = (root / "persistent").string();
        config.streamingAssetsPath = (root / "streaming").string();
        runtime = std::make_unique<engine::Runtime>(config);
    }
    ~TableLoadFixture() {
        runtime.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

TableLoadFixture& Shared() {
    static TableLoadFixture fixture;
    return fixture;
}

std::size_t LoadAll() {
    const auto failures = SrcFactory::Instance().Load("/StreamingAssets/Datas/", ".bytes");
    if (!failures.empty()) Invalid(("table " + failures[0].table + ": " + failures[0].reason).c_str());
    return SrcFactory::t_toolsbufContainer->GetList().size();
}

// The obvious way to get a table file's bytes: read(2) into a buffer sized from the file, then uncompress
// into a buffer of the known inflated size (both reused from call to call).
struct RawReader {
    std::vector<std::uint8_t> file;
    std::vector<std::uint8_t> out;

    std::size_t Read(const TableFile& table) {
        const int fd = ::open(table.path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) Invalid("open");
        struct stat info {};
        if (::fstat(fd, &info) != 0) Invalid("fstat");
        file.resize(static_cast<std::size_t>(info.st_size));
        std::size_t total = 0;
        while (total < file.size()) {
            const ssize_t got = ::read(fd, file.data() + total, file.size() - total);
            if (got <= 0) Invalid("read");
            total += static_cast<std::size_t>(got);
        }
        ::close(fd);
        out.resize(table.inflatedSize);
        uLongf size = static_cast<uLongf>(out.size());
        if (uncompress(out.data(), &size, file.data(), static_cast<uLong>(file.size())) != Z_OK) Invalid("uncompress");
        if (size != table.inflatedSize) Invalid("inflated size");
        return size;
    }

    std::size_t ReadAll(const std::vector<TableFile>& tables) {
        std::size_t total = 0;
        for (const TableFile& table : tables) total += Read(table);
        return total;
    }
};

// One table through its loader line; the number of rows it holds afterwards.
std::size_t LoadOne(const char* tail, const std::string& table) {
    if (auto failure = SrcFactory::Instance().LoadAssetComplete(tail, table, ".bytes")) {
        Invalid(("table " + failure->table + ": " + failure->reason).c_str());
    }
    return SrcFactory::FindTable(table)->container().RowCount();
}

std::size_t LoadSamples(const TableLoadFixture& fixture) {
    std::size_t rows = 0;
    for (const std::string& table : fixture.sampleNames) rows += LoadOne(kSampleTail, table);
    return rows;
}

// Times `load` (manual time) and, in the same iteration but untimed, `raw` and the drop of the loaded
// containers; x_raw is the ratio of the two totals.
template <class Load, class Raw>
void TimeAgainstRaw(benchmark::State& state, Load&& load, Raw&& raw) {
    using Clock = std::chrono::steady_clock;
    double loadSeconds = 0.0;
    double rawSeconds = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(load());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(raw());
        const auto t2 = Clock::now();
        SrcFactory::Reset();
        const double loaded = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(loaded);
        loadSeconds += loaded;
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["x_raw"] = rawSeconds > 0.0 ? loadSeconds / rawSeconds : 0.0;
}

void BM_SrcFactoryLoad(benchmark::State& state) {
    TableLoadFixture& fixture = Shared();
    RawReader raw;
    if (LoadAll() != static_cast<std::size_t>(Rows())) Invalid("row count");
    SrcFactory::Reset();
    TimeAgainstRaw(state, LoadAll, [&] { return raw.ReadAll(fixture.files); });
    state.counters["tables"] = static_cast<double>(fixture.files.size());
    state.counters["rows"] = benchmark::Counter(static_cast<double>(fixture.files.size()) * Rows() *
                                                    static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
}

void BM_ReadAndUncompressOnly(benchmark::State& state) {
    TableLoadFixture& fixture = Shared();
    RawReader raw;
    raw.ReadAll(fixture.files);
    for (auto _ : state) benchmark::DoNotOptimize(raw.ReadAll(fixture.files));
    state.counters["tables"] = static_cast<double>(fixture.files.size());
    state.counters["rows"] = benchmark::Counter(static_cast<double>(fixture.files.size()) * Rows() *
                                                    static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
}

void BM_SingleTableLoad(benchmark::State& state) {
    TableLoadFixture& fixture = Shared();
    const SingleCase& c = kSingleCases[state.range(0)];
    const TableFile& file = fixture.singles[static_cast<std::size_t>(state.range(0))];
    RawReader raw;
    if (LoadOne(kSingleTail, c.table) != static_cast<std::size_t>(SingleRows(c))) Invalid("single table row count");
    SrcFactory::Reset();
    TimeAgainstRaw(state, [&] { return LoadOne(kSingleTail, c.table); }, [&] { return raw.Read(file); });
    state.SetLabel(c.table);
    state.counters["rows"] = benchmark::Counter(static_cast<double>(SingleRows(c)) *
                                                    static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
}

void BM_SingleTableUncompressOnly(benchmark::State& state) {
    TableLoadFixture& fixture = Shared();
    const SingleCase& c = kSingleCases[state.range(0)];
    const TableFile& file = fixture.singles[static_cast<std::size_t>(state.range(0))];
    RawReader raw;
    raw.Read(file);
    for (auto _ : state) benchmark::DoNotOptimize(raw.Read(file));
    state.SetLabel(c.table);
    state.counters["rows"] = benchmark::Counter(static_cast<double>(SingleRows(c)) *
                                                    static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
}

// The real sample tables: small, with the shapes and texts the game's own tables have.
void BM_SampleTablesLoad(benchmark::State& state) {
    TableLoadFixture& fixture = Shared();
    RawReader raw;
    // Some tables resolve their rows into fewer entries, so the check is that every table loads and
    // each load holds the same.
    const std::size_t held = LoadSamples(fixture);
    if (fixture.samples.empty() || held == 0) Invalid("sample tables");
    SrcFactory::Reset();
    TimeAgainstRaw(state, [&] {
        const std::size_t again = LoadSamples(fixture);
        if (again != held) Invalid("sample tables hold a different count");
        return again;
    }, [&] { return raw.ReadAll(fixture.samples); });
    state.counters["tables"] = static_cast<double>(fixture.samples.size());
    state.counters["rows"] = benchmark::Counter(static_cast<double>(fixture.sampleRows) *
                                                    static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
}

BENCHMARK(BM_SrcFactoryLoad)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ReadAndUncompressOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleTableLoad)->DenseRange(0, std::size(kSingleCases) - 1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_SingleTableUncompressOnly)->DenseRange(0, std::size(kSingleCases) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleTablesLoad)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
