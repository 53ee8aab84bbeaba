// The kit's value table against the obvious standard-library form, a std::unordered_map<std::string,
// std::variant<...>> (and a std::vector of the same variant for the array part): typed set and get by key
// over 1,000 keys, indexed writes on a sparse array, and the text form of a nested table. Every contender's
// sum (of the values read, of the slots written, of the text's length) is checked equal before timing.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "foundation/kit/values/DataTable.h"
#include "foundation/kit/values/ValueRules.h"

namespace {

// Times the kit's DataTable against standard containers in three pairs of benchmarks: keyed set
// and get, sparse indexed writes, and printing a nested table. Each pair puts the same workload
// through a Kit and a Std helper whose results can be compared, as a sum or a text length. Every
// benchmark makes that comparison ahead of its timing loop, and a mismatch aborts the program
// through ValuesBenchFail, so no time is reported for unequal work. The keyed pair shares one
// static key list; the other two derive their data from loop indices.
constexpr int kKeys = 1000;
constexpr int kSparseWrites = 1000;
constexpr int kSparseStride = 7;

// Declared ahead because the two types refer to each other: StdValue holds a shared_ptr to the
// still incomplete StdTable, and StdTable stores StdValue in its containers.
struct StdTable;
using StdValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, std::shared_ptr<StdTable>>;
struct StdTable {
    std::unordered_map<std::string, StdValue> keyed;
    std::vector<StdValue> array;
};

[[noreturn]] void ValuesBenchFail(const char* what) {
    std::fprintf(stderr, "kit_values_bench: %s\n", what);
    std::abort();
}

// The list is built on the first call, which comes from CheckKeyed, so formatting the keys stays
// out of the timed loops.
const std::vector<std::string>& BenchKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        // 100003 is prime and i stays below it, so no two keys coincide. The multiplier scatters
        // the numbers: i = 13 gives 102947 % 100003 = 2944, hence card_2944_attr.
        for (int i = 0; i < kKeys; ++i) k.push_back(fmt::format("card_{}_attr", i * 7919 % 100003));
        return k;
    }();
    return keys;
}

// --- Keyed set then get of every key; the table already holds the keys, so the sets overwrite in place.

std::int64_t KitKeyedRound(Common::DataTable& table, int round) {
    const auto& keys = BenchKeys();
    // With i + round stored under key i, the sum is 499500 + 1000 * round, so round 1 must return
    // 500500.
    for (int i = 0; i < kKeys; ++i) table.Set<std::int32_t>(keys[i], i + round);
    std::int64_t sum = 0;
    for (const auto& key : keys) sum += table.Get<std::int32_t>(key);
    return sum;
}

std::int64_t StdKeyedRound(std::unordered_map<std::string, StdValue>& map, int round) {
    const auto& keys = BenchKeys();
    for (int i = 0; i < kKeys; ++i) map[keys[i]] = std::int32_t{i + round};
    std::int64_t sum = 0;
    for (const auto& key : keys) {
        const auto it = map.find(key);
        if (it != map.end()) {
            // get_if yields null for any other alternative, so a wrongly typed value lowers the
            // sum and shows up in CheckKeyed.
            if (const auto* n = std::get_if<std::int32_t>(&it->second)) sum += *n;
        }
    }
    return sum;
}

// Both containers start empty here, so this round also covers inserting the keys, which the timed
// rounds never do.
void CheckKeyed() {
    Common::DataTable table;
    std::unordered_map<std::string, StdValue> map;
    if (KitKeyedRound(table, 1) != StdKeyedRound(map, 1)) ValuesBenchFail("keyed sums differ");
}

void BM_KeyedSetGet_DataTable(benchmark::State& state) {
    CheckKeyed();
    Common::DataTable table;
    KitKeyedRound(table, 0);
    int round = 0;
    // The argument runs through 1 to 7 and then 0, so consecutive rounds store different values.
    for (auto _ : state) benchmark::DoNotOptimize(KitKeyedRound(table, ++round & 7));
    state.SetItemsProcessed(state.iterations() * kKeys * 2);
}
BENCHMARK(BM_KeyedSetGet_DataTable);

void BM_KeyedSetGet_StdUnorderedMapVariant(benchmark::State& state) {
    CheckKeyed();
    std::unordered_map<std::string, StdValue> map;
    StdKeyedRound(map, 0);
    int round = 0;
    for (auto _ : state) benchmark::DoNotOptimize(StdKeyedRound(map, ++round & 7));
    state.SetItemsProcessed(state.iterations() * kKeys * 2);
}
BENCHMARK(BM_KeyedSetGet_StdUnorderedMapVariant);

// --- Indexed writes at every seventh slot of a new array, highest first; the sum adds the count.

std::int64_t KitSparseFill() {
    Common::DataTable table;
    for (int i = kSparseWrites - 1; i >= 0; --i) table.Set<std::int32_t>(i * kSparseStride, i);
    // Counting the slots makes the check cover the array's extent as well as its values. The
    // vector side gives 6994 + 499500 = 506494, which this must match.
    std::int64_t sum = table.GetArrayCount();
    for (int i = 0; i < kSparseWrites; ++i) sum += table.GetInteger(i * kSparseStride);
    return sum;
}

std::int64_t StdSparseFill() {
    std::vector<StdValue> array;
    for (int i = kSparseWrites - 1; i >= 0; --i) {
        const auto at = static_cast<std::size_t>(i * kSparseStride);
        // Only the first write grows the vector: i = 999 lands at 6993 and resizes it to 6994, and
        // each later index is lower. The slots in between stay monostate.
        if (at >= array.size()) array.resize(at + 1);
        array[at] = std::int32_t{i};
    }
    std::int64_t sum = static_cast<std::int64_t>(array.size());
    for (int i = 0; i < kSparseWrites; ++i) {
        // std::get throws if the slot holds another type, so this may read only the indices
        // written above.
        sum += std::get<std::int32_t>(array[static_cast<std::size_t>(i * kSparseStride)]);
    }
    return sum;
}

void BM_SparseIndexedSet_DataTable(benchmark::State& state) {
    if (KitSparseFill() != StdSparseFill()) ValuesBenchFail("sparse sums differ");
    for (auto _ : state) benchmark::DoNotOptimize(KitSparseFill());
    // Only the writes count as items, although building the array and reading it back are timed
    // too.
    state.SetItemsProcessed(state.iterations() * kSparseWrites);
}
BENCHMARK(BM_SparseIndexedSet_DataTable);

void BM_SparseIndexedSet_StdVectorVariant(benchmark::State& state) {
    if (KitSparseFill() != StdSparseFill()) ValuesBenchFail("sparse sums differ");
    for (auto _ : state) benchmark::DoNotOptimize(StdSparseFill());
    state.SetItemsProcessed(state.iterations() * kSparseWrites);
}
BENCHMARK(BM_SparseIndexedSet_StdVectorVariant);

// --- The text form of three levels: 20 keyed entries and 5 slots per table, 4 nested tables per level.

std::shared_ptr<Common::DataTable> KitNested(int depth) {
    auto table = std::make_shared<Common::DataTable>();
    for (int i = 0; i < 20; ++i) {
        const std::string key = fmt::format("field{}", i);
        // The remainder picks the value's type: field3 holds the integer 93, field4 the double 1.0
        // and field5 the string text5. StdNested must use the same rule or the text lengths drift
        // apart.
        if (i % 3 == 0) table->Set(key, i * 31);
        if (i % 3 == 1) table->Set(key, i * 0.25);
        if (i % 3 == 2) table->Set(key, fmt::format("text{}", i));
    }
    for (int i = 0; i < 5; ++i) table->Set(i, i % 2 == 0);
    if (depth > 0) {
        // Depth 0 ends the recursion. Starting from depth 2 gives 1 + 4 + 16 = 21 tables, with 25
        // entries in a leaf and 29 in the others.
        for (int i = 0; i < 4; ++i) table->Set(fmt::format("sub{}", i), KitNested(depth - 1));
    }
    return table;
}

std::shared_ptr<StdTable> StdNested(int depth) {
    auto table = std::make_shared<StdTable>();
    for (int i = 0; i < 20; ++i) {
        const std::string key = fmt::format("field{}", i);
        if (i % 3 == 0) table->keyed[key] = std::int32_t{i * 31};
        if (i % 3 == 1) table->keyed[key] = i * 0.25;
        if (i % 3 == 2) table->keyed[key] = fmt::format("text{}", i);
    }
    // Appending in order puts each value at position i, the same index KitNested passes to Set.
    for (int i = 0; i < 5; ++i) table->array.emplace_back(i % 2 == 0);
    if (depth > 0) {
        for (int i = 0; i < 4; ++i) table->keyed[fmt::format("sub{}", i)] = StdNested(depth - 1);
    }
    return table;
}

// Declared ahead because StdPrintEntry and StdPrint call each other, once per nesting level.
void StdPrint(const StdTable& table, int level, std::string& out);

void StdPrintEntry(const std::string& tabs, const std::string& label, const StdValue& value, int level,
                   std::string& out) {
    out += tabs;
    out += label;
    // A nested table prints as its label and a colon, then its own lines one tab deeper, then a
    // blank line. The pointer is followed unchecked, so it must not be null.
    if (const auto* nested = std::get_if<std::shared_ptr<StdTable>>(&value)) {
        out += ":\n";
        StdPrint(**nested, level + 1, out);
        out += '\n';
        return;
    }
    out += " = ";
    if (const auto* b = std::get_if<bool>(&value)) out += *b ? "True" : "False";
    if (const auto* n = std::get_if<std::int32_t>(&value)) out += std::to_string(*n);
    if (const auto* l = std::get_if<std::int64_t>(&value)) out += std::to_string(*l);
    // std::to_string would print 0.25 as 0.250000; the kit's own formatter keeps the lengths
    // comparable.
    if (const auto* d = std::get_if<double>(&value)) out += Common::ValueRules::DoubleText(*d);
    if (const auto* s = std::get_if<std::string>(&value)) out += *s;
    out += '\n';
}

void StdPrint(const StdTable& table, int level, std::string& out) {
    const std::string tabs(static_cast<std::size_t>(level), '\t');
    for (const auto& [key, value] : table.keyed) StdPrintEntry(tabs, key, value, level, out);
    if (table.array.empty()) return;
    out += '\n';
    for (std::size_t i = 0; i < table.array.size(); ++i) {
        // Unset slots print nothing, but the labels keep the real index, so gaps show as skipped
        // numbers.
        if (std::holds_alternative<std::monostate>(table.array[i])) continue;
        StdPrintEntry(tabs, "[" + std::to_string(i) + "]", table.array[i], level, out);
    }
}

std::string StdText(const StdTable& table) {
    std::string out;
    StdPrint(table, 0, out);
    return out;
}

// The same entries in another order (the standard map walks in bucket order): the lengths must agree.
void CheckTexts(const Common::DataTable& kit, const StdTable& plain) {
    if (kit.ToString().size() != StdText(plain).size()) ValuesBenchFail("text lengths differ");
}

void BM_NestedToString_DataTable(benchmark::State& state) {
    const auto kit = KitNested(2);
    CheckTexts(*kit, *StdNested(2));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = kit->ToString();
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    // The total spans all iterations, from which the library derives bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_NestedToString_DataTable);

void BM_NestedToString_StdUnorderedMapVariant(benchmark::State& state) {
    const auto plain = StdNested(2);
    CheckTexts(*KitNested(2), *plain);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = StdText(*plain);
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_NestedToString_StdUnorderedMapVariant);

}  // namespace

BENCHMARK_MAIN();
