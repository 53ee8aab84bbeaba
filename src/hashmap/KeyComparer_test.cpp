#include "hashmap/KeyComparer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "hashmap/Map.h"

namespace {

using TextComparer = DefaultComparer<std::string>;

// A text of `n` bytes with no two neighbours alike, built on the heap when it outgrows the short room.
std::string TextOfLength(std::size_t n, char base = 'a') {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(base + static_cast<char>(i % 23)));
    return s;
}

constexpr std::size_t kLongest = 72;  // past every word path of the in-line compare and hash

TEST(TextComparerTest, EqualityIsTheCharacterCompareAtEveryLength) {
    for (std::size_t n = 0; n <= kLongest; ++n) {
        const std::string text = TextOfLength(n);
        const std::string same(text.data(), text.size());  // separately held bytes
        EXPECT_TRUE(TextComparer::Eq(text, same)) << n;
        for (std::size_t i = 0; i < n; ++i) {
            for (const char other : {'#', '\0', static_cast<char>(0xFF)}) {
                std::string changed = text;
                changed[i] = other;
                EXPECT_EQ(TextComparer::Eq(text, changed), text == changed) << n << " at " << i;
                EXPECT_EQ(TextComparer::Eq(changed, text), text == changed) << n << " at " << i;
            }
        }
        // A prefix or an extension is another text, whatever bytes follow.
        if (n > 0) {
            EXPECT_FALSE(TextComparer::Eq(text, text.substr(0, n - 1))) << n;
        }
        EXPECT_FALSE(TextComparer::Eq(text, text + '\0')) << n;
        EXPECT_FALSE(TextComparer::Eq(text + 'x', text)) << n;
    }
}

TEST(TextComparerTest, HashFollowsEveryByteAndOnlyTheBytes) {
    for (std::size_t n = 0; n <= kLongest; ++n) {
        const std::string text = TextOfLength(n);
        const std::string same(text.data(), text.size());
        EXPECT_EQ(TextComparer::Hash(text), TextComparer::Hash(same)) << n;
        // The virtual form gives the same hash as the direct one.
        EXPECT_EQ(TextComparer::Instance()->GetHashCode(text), TextComparer::Hash(text)) << n;
        std::set<std::int32_t> seen{TextComparer::Hash(text)};
        for (std::size_t i = 0; i < n; ++i) {
            std::string changed = text;
            changed[i] = '#';
            EXPECT_TRUE(seen.insert(TextComparer::Hash(changed)).second) << "a change at " << i << " of " << n
                                                                          << " bytes is not seen by the hash";
        }
    }
    // Texts that differ only in length (trailing zero bytes) hash apart.
    std::set<std::int32_t> zeros;
    for (std::size_t n = 0; n <= kLongest; ++n) zeros.insert(TextComparer::Hash(std::string(n, '\0')));
    EXPECT_EQ(zeros.size(), kLongest + 1);
}

// Keys that differ in their last characters (language ids) or their first (asset paths) spread over the
// buckets: no chain grows long, as it would if the hash left part of a text out.
TEST(TextComparerTest, SimilarKeysSpreadOverTheBuckets) {
    struct Case {
        const char* name;
        std::string (*make)(int);
    };
    const Case cases[] = {
        {"ids", [](int i) { return "brul_card_" + std::to_string(i); }},
        {"paths", [](int i) { return std::to_string(i) + "/ui/prefabs/battle/panel_battle.prefab"; }},
        {"long paths", [](int i) { return "ui/prefabs/battle/" + std::string(40, 'x') + std::to_string(i) + ".prefab"; }},
    };
    constexpr int kKeys = 20000;
    for (const Case& c : cases) {
        Map<std::string, int> map;
        for (int i = 0; i < kKeys; ++i) map.Add(c.make(i), i);
        const std::int32_t length = MapInternals::TableLength(map);
        std::vector<int> chain(static_cast<std::size_t>(length), 0);
        for (int i = 0; i < kKeys; ++i) {
            const std::int32_t b = MapInternals::BucketOf<std::string, int>(TextComparer::Hash(c.make(i)), length);
            ++chain[static_cast<std::size_t>(b)];
        }
        EXPECT_LE(*std::max_element(chain.begin(), chain.end()), 12) << c.name;
        for (int i = 0; i < kKeys; i += 7) {
            int value = -1;
            EXPECT_TRUE(map.TryGetValue(c.make(i), value)) << c.name << " " << i;
            EXPECT_EQ(value, i) << c.name;
        }
    }
}

// The map finds every text key through another copy of its bytes, at every length, and tells apart keys
// that differ in one byte anywhere.
TEST(TextComparerTest, MapFindsTextKeysOfEveryLength) {
    Map<std::string, int> map;
    for (std::size_t n = 0; n <= kLongest; ++n) map.Add(TextOfLength(n), static_cast<int>(n));
    for (std::size_t n = 0; n <= kLongest; ++n) {
        const std::string copy(TextOfLength(n).c_str(), n);
        EXPECT_EQ(map.Item(copy), static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) {
            std::string near = copy;
            near[i] = '#';
            EXPECT_FALSE(map.ContainsKey(near)) << n << " at " << i;
        }
    }
}

}  // namespace
