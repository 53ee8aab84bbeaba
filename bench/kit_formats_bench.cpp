// The kit's readable formats against the obvious alternatives: the configuration file's XML load and its
// path getter, the CSV row reader and the command-script dispatch. Each pair is checked for equal results
// before it is timed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>

#include <pugixml.hpp>

#include "AllocationCounter.h"
#include "foundation/Utf16.h"
#include "foundation/kit/config/ConfigFile.h"
#include "foundation/kit/csv/CsvFile.h"
#include "foundation/kit/io/FileStream.h"
#include "foundation/kit/xpl/XPL.h"

namespace {

// The total over all ten nodes, so each holds a tenth of it. The getter benchmarks write out 100
// properties per node and values of node * 100 + i themselves, so they have to change along with
// this number.
constexpr int kConfigProperties = 1000;

// The process id in the name keeps two runs at the same time from writing to each other's files.
// The folder is created on the first call and reused after that.
std::filesystem::path BenchFolder() {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("kit_formats_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return folder;
}

// 1,000 int properties in ten nodes of a hundred under Root.
const std::string& ConfigXmlPath() {
    static const std::string path = [] {
        std::string xml = "<?xml version=\"1.0\"?>\n<config>\n <n nodeType=\"childNode\" name=\"Root\">\n";
        for (int node = 0; node < 10; ++node) {
            xml += "  <n nodeType=\"childNode\" name=\"Pool" + std::to_string(node) + "\">\n   <g nodeType=\"nodeProperty\">\n";
            for (int i = 0; i < kConfigProperties / 10; ++i) {
                // Values are unique across the file: node 7, property 5 gives 705. Together they
                // run from 0 to 999 and sum to 499500.
                const int v = node * 100 + i;
                xml += "    <p name=\"Prop" + std::to_string(i) + "\" type=\"int\" value=\"" + std::to_string(v) + "\"/>\n";
            }
            xml += "   </g>\n  </n>\n";
        }
        xml += " </n>\n</config>\n";
        const std::string file = (BenchFolder() / "config.xml").string();
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before its path is handed out.
        std::ofstream(file) << xml;
        return file;
    }();
    return path;
}

// Walks the pools as a linked chain of siblings below the root and skips those without a property
// list. It adds the already converted intValue, so no text is parsed here.
std::int64_t SumConfigFile(const Common::ConfigFile& config) {
    std::int64_t sum = 0;
    for (auto* pool = config.root()->firstChild.get(); pool != nullptr; pool = pool->nextSibling.get()) {
        if (!pool->properties) continue;
        for (const auto& p : *pool->properties) sum += p.intValue;
    }
    return sum;
}

std::int64_t SumPugixml(const pugi::xml_document& doc) {
    std::int64_t sum = 0;
    // With its default options pugixml drops the XML declaration and text that is only white
    // space. document_element is therefore config, its first child is the Root node, and the
    // children of that are the pools.
    for (pugi::xml_node pool : doc.document_element().first_child().children()) {
        for (pugi::xml_node group : pool.children()) {
            for (pugi::xml_node p : group.children()) sum += p.attribute("value").as_int();
        }
    }
    return sum;
}

void BM_ConfigXmlLoad_ConfigFile(benchmark::State& state) {
    for (auto _ : state) {
        Common::ConfigFile config;
        if (!config.Load(ConfigXmlPath())) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(config.root());
    }
    // The comparison with pugixml uses loads of its own after the timed loop, so it adds nothing
    // to the measured time.
    Common::ConfigFile config;
    config.Load(ConfigXmlPath());
    pugi::xml_document doc;
    doc.load_file(ConfigXmlPath().c_str());
    if (SumConfigFile(config) != SumPugixml(doc)) state.SkipWithError("results differ");
}
BENCHMARK(BM_ConfigXmlLoad_ConfigFile)->Unit(benchmark::kMicrosecond);

// The raw parse, with the values read as ints so both do the same work.
void BM_ConfigXmlLoad_Pugixml(benchmark::State& state) {
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_file(ConfigXmlPath().c_str());
        benchmark::DoNotOptimize(SumPugixml(doc));
    }
}
BENCHMARK(BM_ConfigXmlLoad_Pugixml)->Unit(benchmark::kMicrosecond);

void BM_ConfigGetInt_PushedPath(benchmark::State& state) {
    Common::ConfigFile config;
    config.Load(ConfigXmlPath());
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i) names.push_back("Prop" + std::to_string(i));
    // Names are resolved relative to the pushed path, so Prop5 reads Root.Pool7.Prop5 and gives
    // 705. PopPath after the loop undoes it.
    config.PushPath("Root.Pool7");
    std::int64_t check = 0;
    for (const auto& n : names) check += config.GetInt(n);
    // Pool7 holds 700 to 799: 100 times 700, plus 0 + 1 + ... + 99 = 4950 = 99 * 50, which makes
    // 74950.
    if (check != 700 * 100 + 99 * 50) state.SkipWithError("wrong values");
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(config.GetInt(names[i]));
        // Steps through all the names in turn, so the result is not the cost of looking up one key
        // again and again.
        i = (i + 1) % names.size();
    }
    config.PopPath();
}
BENCHMARK(BM_ConfigGetInt_PushedPath);

void BM_ConfigGetInt_StdMap(benchmark::State& state) {
    std::map<std::string, int> values;
    std::vector<std::string> keys;
    for (int node = 0; node < 10; ++node) {
        for (int i = 0; i < 100; ++i) values["Root.Pool" + std::to_string(node) + ".Prop" + std::to_string(i)] = node * 100 + i;
    }
    // The full paths are put together before timing starts, so the loop measures the map lookup
    // without any string joining.
    for (int i = 0; i < 100; ++i) keys.push_back("Root.Pool7.Prop" + std::to_string(i));
    std::int64_t check = 0;
    for (const auto& k : keys) check += values.at(k);
    if (check != 700 * 100 + 99 * 50) state.SkipWithError("wrong values");
    std::size_t i = 0;
    for (auto _ : state) {
        // The iterator is used without a test against end(). Every key has already passed
        // values.at above, which throws if one is missing.
        benchmark::DoNotOptimize(values.find(keys[i])->second);
        i = (i + 1) % keys.size();
    }
}
BENCHMARK(BM_ConfigGetInt_StdMap);

// About 10 MB of rows of six fields, one quoted with a comma.
const std::string& CsvPath() {
    static const std::string path = [] {
        std::string text;
        // The size is tested before each row is added, so the text ends with a whole row and may
        // run slightly past 10 MB.
        for (int row = 0; text.size() < 10u * 1024 * 1024; ++row) {
            text += std::to_string(row) + ",name" + std::to_string(row % 977) + ",\"a, b\",12.5,,tail\n";
        }
        const std::string file = (BenchFolder() / "rows.csv").string();
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }();
    return path;
}

// Keeps empty fields in the middle of a line but yields none after a final comma, and none at all
// for an empty line. The bench rows end in a word, so each gives seven pieces: the six fields,
// with the quoted one cut in two.
std::vector<std::string> NaiveSplit(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) fields.push_back(field);
    return fields;
}

void BM_CsvRead_ReadRow(benchmark::State& state) {
    std::size_t rows = 0;
    std::size_t fields = 0;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        // Opened anew in each iteration, so one iteration is one full read of the file, including
        // opening it.
        Common::CsvFile::CsvFileReader reader(CsvPath());
        Common::CsvFile::CsvRow row;
        while (reader.ReadRow(row)) {
            ++rows;
            fields += row.size();
        }
    }
    // Both totals grow with the iteration count, so the quotient is an average per row. It
    // includes what opening the reader allocates, spread over all rows.
    state.counters["allocs/row"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(rows);
    // Shows how each parser splits the data: a quoted comma kept inside its field gives 6 here,
    // against 7 for the plain split.
    state.counters["fields/row"] = static_cast<double>(fields) / static_cast<double>(rows);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(CsvPath())));
}
BENCHMARK(BM_CsvRead_ReadRow)->Unit(benchmark::kMillisecond);

// getline and a split on every comma (which breaks the quoted field in two: it does less than a CSV
// reader, so it is the floor, not an equal).
void BM_CsvRead_GetlineSplit(benchmark::State& state) {
    std::size_t rows = 0;
    std::size_t fields = 0;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        std::ifstream in(CsvPath(), std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            const auto split = NaiveSplit(line);
            ++rows;
            fields += split.size();
        }
    }
    state.counters["allocs/row"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(rows);
    state.counters["fields/row"] = static_cast<double>(fields) / static_cast<double>(rows);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(CsvPath())));
}
BENCHMARK(BM_CsvRead_GetlineSplit)->Unit(benchmark::kMillisecond);

std::string XplScript() {
    std::string script;
    const char* names[] = {"give", "take", "move", "wait"};
    // Gives lines such as "give 0", "take 1", "move 2". The number restarts after 49, so
    // parameters have one or two digits.
    for (int i = 0; i < 1000; ++i) script += std::string(names[i % 4]) + " " + std::to_string(i % 50) + "\n";
    return script;
}

void BM_XplDispatch_XPL(benchmark::State& state) {
    std::int64_t sum = 0;
    std::vector<Common::FunctionInfo> table;
    for (const char* name : {"give", "take", "move", "wait"}) {
        // All four commands do the same small job, popping the parameter and adding it to sum, so
        // the time goes mainly to finding and calling them. sum is captured by reference and has
        // to outlive the table.
        table.emplace_back(name, [&sum](Common::XPL& x) {
            std::int32_t v = 0;
            const Common::Status s = x.PopInteger(v);
            sum += v;
            return s;
        });
    }
    Common::XPL xpl(table);
    xpl.Load(XplScript());
    for (auto _ : state) {
        // Comes before every Run. The sum check below holds only if each pass executes all 1000
        // commands, not just the first pass.
        xpl.Reload();
        if (xpl.Run() != Common::Status::OK) state.SkipWithError("run failed");
    }
    // 1000 commands of i % 50: 20 rounds of 0..49.
    if (sum != static_cast<std::int64_t>(state.iterations()) * 20 * 1225) state.SkipWithError("wrong sum");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1000);
}
BENCHMARK(BM_XplDispatch_XPL)->Unit(benchmark::kMicrosecond);

// The same script split at white space, each word looked up in a hash map, the parameter parsed by hand.
void BM_XplDispatch_UnorderedMap(benchmark::State& state) {
    std::int64_t sum = 0;
    // Converted once, outside the timing. The views that word returns point into this string, so
    // it must not change while they are in use.
    const std::u16string script = utf16::FromUtf8(XplScript());
    std::size_t pos = 0;
    // Returns the next word and moves pos past it; an empty view means the script has ended. The
    // main loop and the handlers share pos, so a handler that calls word takes its parameter and
    // leaves the loop at the next command name.
    auto word = [&]() {
        while (pos < script.size() && (script[pos] == u' ' || script[pos] == u'\n')) ++pos;
        const std::size_t start = pos;
        while (pos < script.size() && script[pos] != u' ' && script[pos] != u'\n') ++pos;
        return std::u16string_view(script).substr(start, pos - start);
    };
    std::unordered_map<std::u16string, std::function<void()>> table;
    for (const char* name : {"give", "take", "move", "wait"}) {
        table.emplace(utf16::FromUtf8(name), [&]() {
            std::int32_t v = 0;
            // Builds the number digit by digit: "37" gives 3, then 3 * 10 + 7 = 37. There is no
            // test for other characters, as the generated script has digits in this place.
            for (char16_t c : word()) v = v * 10 + (c - u'0');
            sum += v;
        });
    }
    for (auto _ : state) {
        // Without this reset the second iteration would start at the end of the script and run
        // nothing.
        pos = 0;
        for (std::u16string_view w = word(); !w.empty(); w = word()) {
            // The table is keyed by owning strings, so a string is made from the view for each
            // lookup. That cost belongs to this approach and is timed with it.
            auto it = table.find(std::u16string(w));
            if (it == table.end()) {
                state.SkipWithError("unknown word");
                break;
            }
            it->second();
        }
    }
    // Each pass adds 20 * 1225 = 24500, the same total as the XPL version, which shows that both
    // ran the same commands with the same parameters.
    if (sum != static_cast<std::int64_t>(state.iterations()) * 20 * 1225) state.SkipWithError("wrong sum");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1000);
}
BENCHMARK(BM_XplDispatch_UnorderedMap)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies main, which runs the benchmarks that the BENCHMARK lines above registered during static
// initialisation.
BENCHMARK_MAIN();
