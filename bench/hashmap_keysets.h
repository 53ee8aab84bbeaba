/*
 * Produces the input data for the map benchmarks and keeps it for the life of the process. Keys
 * looks up a kind and size in a cache per key type and, on first use, calls the generator for that
 * type. Each generator makes n present and n absent keys and passes them to detail::Finish, which
 * derives the shuffled probe vectors. Values come from MakeValue by index, and ValueSum turns them
 * back into that index, so benchmarks can predict their sums whatever the value type.
 */
#pragma once

// Key sets for the map benchmarks: generated once per size from fixed seeds, the same vectors for every
// contender.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace hmbench {

// CARDCLIENT_BENCH_SMOKE=1 keeps every size at or below 10^4, so a smoke run takes seconds.
inline bool Smoke() {
    // Only the exact text "1" switches it on. The pointer is tested first because getenv returns
    // null for an unset variable, and a std::string must not be built from null.
    const char* v = std::getenv("CARDCLIENT_BENCH_SMOKE");
    return v && std::string(v) == "1";
}

inline std::vector<std::int64_t> Sizes() {
    // One small size in the smoke run: it exercises every workload and contender, not the curves.
    if (Smoke()) return {1000};
    // The last four are two neighbouring pairs, n and n + 1, so that a table just before and just
    // after growing can be compared.
    return {8, 64, 1000, 10000, 100000, 1000000, 1113, 1114, 28464, 28465};
}

// The numeric value of a kind enters the generators' seeds, so reordering or inserting enumerators
// changes the random key sets and makes earlier timings harder to compare.
enum class KeyKind { Dense32, Sparse32, Uniform32, Mult37, Mult109, Server64, Uniform64, LangText, AssetText };

// These labels become part of the benchmark names and need not match the enumerator, as with
// mult109_worst.
inline const char* KindName(KeyKind k) {
    switch (k) {
        case KeyKind::Dense32:
            return "dense32";
        case KeyKind::Sparse32:
            return "sparse32";
        case KeyKind::Uniform32:
            return "uniform32";
        case KeyKind::Mult37:
            return "mult37";
        case KeyKind::Mult109:
            return "mult109_worst";
        case KeyKind::Server64:
            return "server64";
        case KeyKind::Uniform64:
            return "uniform64";
        case KeyKind::LangText:
            return "langtext";
        case KeyKind::AssetText:
            return "assettext";
    }
    return "?";
}

// For a set of n keys all four vectors hold n entries. Positions don't correspond between them,
// because all but keys are shuffled.
template <class K>
struct KeySet {
    std::vector<K> keys;     // distinct, in insertion order
    std::vector<K> lookups;  // separately held copies of the keys, in a shuffled order
    std::vector<K> misses;   // keys that are not in the set
    std::vector<K> mixed;    // half hits, half misses, shuffled
};

namespace detail {

// Words are picked by remainder of the list's size, so adding or removing one changes the
// generated text keys.
inline const std::vector<std::string>& Words() {
    static const std::vector<std::string> words = {"battle", "card", "deck", "guild", "shop",  "pack",
                                                   "rank",   "mail", "task", "hero",  "skill", "title",
                                                   "reward", "sign", "chat", "arena", "star",  "map"};
    return words;
}

// Draws until n different values have been seen and returns them in the order of first appearance.
// The generator must be able to yield at least n distinct values, or the loop never ends.
template <class K, class Gen>
std::vector<K> Distinct(std::size_t n, Gen gen) {
    std::vector<K> out;
    std::unordered_set<K> seen;
    out.reserve(n);
    while (out.size() < n) {
        K k = gen();
        if (seen.insert(k).second) out.push_back(k);
    }
    return out;
}

// Completes a set whose keys are already filled in. One random engine serves all three shuffles in
// turn, so changing their order changes the results. If there are keys, misses must not be empty,
// since its size is used as a divisor.
template <class K>
void Finish(KeySet<K>& set, std::uint64_t seed, std::vector<K> misses) {
    std::mt19937_64 rng(seed ^ 0x9e3779b97f4a7c15ull);
    set.lookups = set.keys;
    std::shuffle(set.lookups.begin(), set.lookups.end(), rng);
    set.misses = std::move(misses);
    std::shuffle(set.misses.begin(), set.misses.end(), rng);
    for (std::size_t i = 0; i < set.keys.size(); ++i) {
        // Even positions take a hit and odd ones a miss: five keys give three hits and two misses.
        // The final shuffle then hides this alternation from the branch predictor.
        set.mixed.push_back(i % 2 == 0 ? set.lookups[i] : set.misses[i % set.misses.size()]);
    }
    std::shuffle(set.mixed.begin(), set.mixed.end(), rng);
}

}  // namespace detail

inline KeySet<std::int32_t> MakeInt32(KeyKind kind, std::size_t n) {
    KeySet<std::int32_t> s;
    std::mt19937_64 rng(0x1000 + static_cast<std::uint64_t>(kind) * 131 + n);
    std::vector<std::int32_t> misses;
    switch (kind) {
        case KeyKind::Dense32:
            // Keys are 1 to n and the misses continue from n + 1 to 2n, so for n = 8 the key 8 is
            // present and 9 is absent.
            for (std::size_t i = 1; i <= n; ++i) s.keys.push_back(static_cast<std::int32_t>(i));
            for (std::size_t i = 1; i <= n; ++i) misses.push_back(static_cast<std::int32_t>(n + i));
            break;
        case KeyKind::Sparse32: {
            // Ids of 100000-999999; sets larger than that range widen it.
            const std::int32_t span = static_cast<std::int32_t>(std::max<std::size_t>(900000, 2 * n));
            // Both bounds are inclusive, hence the - 1. The span is never below the 2n distinct
            // values drawn next, which Distinct needs in order to finish: n = 1000000 widens it to
            // 2000000.
            std::uniform_int_distribution<std::int32_t> d(100000, 100000 + span - 1);
            // Keys and misses are drawn as one distinct batch and then split in half, which
            // guarantees that no miss is also a key.
            auto all = detail::Distinct<std::int32_t>(2 * n, [&] { return d(rng); });
            s.keys.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
            misses.assign(all.begin() + static_cast<std::ptrdiff_t>(n), all.end());
            break;
        }
        case KeyKind::Uniform32: {
            std::uniform_int_distribution<std::int32_t> d(INT32_MIN, INT32_MAX);
            auto all = detail::Distinct<std::int32_t>(2 * n, [&] { return d(rng); });
            s.keys.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
            misses.assign(all.begin() + static_cast<std::ptrdiff_t>(n), all.end());
            break;
        }
        case KeyKind::Mult37:
        case KeyKind::Mult109: {
            const std::int32_t m = kind == KeyKind::Mult37 ? 37 : 109;
            for (std::size_t i = 1; i <= n; ++i) s.keys.push_back(static_cast<std::int32_t>(i) * m);
            // One more than a multiple of m is never itself a multiple, so no miss can be a key:
            // for 37 the keys start 37, 74 and the misses 38, 75.
            for (std::size_t i = 1; i <= n; ++i) misses.push_back(static_cast<std::int32_t>(i) * m + 1);
            break;
        }
        default:
            std::abort();
    }
    // The kind is not part of this seed, so 32-bit sets of equal size are all shuffled by the same
    // permutation.
    detail::Finish(s, 0x2000 + n, std::move(misses));
    return s;
}

inline KeySet<std::int64_t> MakeInt64(KeyKind kind, std::size_t n) {
    KeySet<std::int64_t> s;
    std::mt19937_64 rng(0x3000 + static_cast<std::uint64_t>(kind) * 131 + n);
    std::vector<std::int64_t> misses;
    if (kind == KeyKind::Server64) {
        // Server-like ids: a large base and small random gaps; the misses fall into the gaps.
        std::uniform_int_distribution<std::int64_t> gap(2, 1000);
        std::int64_t id = 1000000000000000LL;
        for (std::size_t i = 0; i < n; ++i) {
            // The gap is at least 2, so id - 1 always lies above the previous key: after 1000 a
            // gap of 2 gives key 1002 and miss 1001.
            id += gap(rng);
            s.keys.push_back(id);
            misses.push_back(id - 1);
        }
    } else {
        std::uniform_int_distribution<std::int64_t> d(INT64_MIN, INT64_MAX);
        auto all = detail::Distinct<std::int64_t>(2 * n, [&] { return d(rng); });
        s.keys.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
        misses.assign(all.begin() + static_cast<std::ptrdiff_t>(n), all.end());
    }
    detail::Finish(s, 0x4000 + n, std::move(misses));
    return s;
}

// Language-key-like ("brul_<word>_<i>") or asset-name-like keys. Misses differ from a present key in the
// last character (lang) or in the first (asset), so they share most of the text.
inline KeySet<std::string> MakeText(KeyKind kind, std::size_t n) {
    KeySet<std::string> s;
    std::mt19937_64 rng(0x5000 + static_cast<std::uint64_t>(kind) * 131 + n);
    const auto& words = detail::Words();
    std::vector<std::string> misses;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& w = words[rng() % words.size()];
        if (kind == KeyKind::LangText) {
            // The running number keeps keys distinct even when a word repeats, as in "brul_card_7"
            // and "brul_card_9".
            s.keys.push_back("brul_" + w + "_" + std::to_string(i));
            std::string miss = s.keys.back();
            // Replaces the last digit, and as keys end in a digit the result is never a key.
            // Misses may repeat: 12 and 15 with the same word both end in "_1#".
            miss.back() = '#';
            misses.push_back(miss);
        } else {
            s.keys.push_back("ui/prefabs/" + w + "/panel_" + w + "_" + std::to_string(i) + ".prefab");
            std::string miss = s.keys.back();
            miss.front() = '#';
            misses.push_back(miss);
        }
    }
    detail::Finish(s, 0x6000 + n, std::move(misses));
    // Lookups through copies held apart from the stored keys.
    std::vector<std::string> copies;
    copies.reserve(s.lookups.size());
    // Building from pointer and length creates a new string from the characters, so it can't share
    // a buffer with the stored key.
    for (const auto& k : s.lookups) copies.emplace_back(k.data(), k.size());
    s.lookups.swap(copies);
    return s;
}

// The returned reference stays valid, because entries are never removed and each set sits behind
// its own pointer.
template <class K>
const KeySet<K>& Keys(KeyKind kind, std::size_t n) {
    static std::map<std::pair<KeyKind, std::size_t>, std::unique_ptr<KeySet<K>>> cache;
    auto& slot = cache[{kind, n}];
    if (!slot) {
        if constexpr (std::is_same_v<K, std::int32_t>) {
            slot = std::make_unique<KeySet<K>>(MakeInt32(kind, n));
        } else if constexpr (std::is_same_v<K, std::int64_t>) {
            slot = std::make_unique<KeySet<K>>(MakeInt64(kind, n));
        } else {
            slot = std::make_unique<KeySet<K>>(MakeText(kind, n));
        }
    }
    return *slot;
}

// A table row as the game keeps it.
struct Row {
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::string name;
};

template <class V>
V MakeValue(std::size_t i);
template <>
inline std::int32_t MakeValue<std::int32_t>(std::size_t i) {
    return static_cast<std::int32_t>(i);
}
template <>
inline std::shared_ptr<Row> MakeValue<std::shared_ptr<Row>>(std::size_t i) {
    // The id equals the index, so a Row adds the same amount to a sum as the plain integer value
    // does.
    return std::make_shared<Row>(Row{static_cast<std::int32_t>(i), 1, "row"});
}

inline std::int64_t ValueSum(std::int32_t v) { return v; }
// A null pointer counts as 0.
inline std::int64_t ValueSum(const std::shared_ptr<Row>& v) { return v ? v->id : 0; }

}  // namespace hmbench
