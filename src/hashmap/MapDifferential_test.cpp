// Random operations against a reference model of the slot rules: a vector of optional pairs, a LIFO stack
// of released slots and a key-to-slot index. After every step the map must agree on the count, the
// lookups, the generation delta, the failure kind and, regularly, the whole walk order.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "hashmap/Map.h"
#include "support/hashmap/MapTestSupport.h"

namespace MapDifferential_test {

using Value = std::string;
using TestMap = Map<std::int32_t, Value>;

// While the model is in step with the map, each key in index names the slot that holds its pair,
// and each emptied slot is in released once. Slots are emptied in place and not taken out, so the
// length of slots counts those touched since the last clear.
struct Model {
    std::vector<std::optional<std::pair<std::int32_t, Value>>> slots;
    std::vector<std::int32_t> released;
    std::unordered_map<std::int32_t, std::size_t> index;

    // Precondition: k is absent, or its old slot would stay filled with no index entry. After
    // slots 2 and 5 are erased in that order, the next inserts take 5, then 2, then a new slot at
    // the end.
    bool Insert(std::int32_t k, const Value& v) {
        std::size_t s;
        if (!released.empty()) {
            s = static_cast<std::size_t>(released.back());
            released.pop_back();
        } else {
            s = slots.size();
            slots.emplace_back();
        }
        slots[s] = std::make_pair(k, v);
        index[k] = s;
        return true;
    }
    // Precondition: k is present, since index.at throws otherwise.
    void Erase(std::int32_t k) {
        const std::size_t s = index.at(k);
        slots[s].reset();
        released.push_back(static_cast<std::int32_t>(s));
        index.erase(k);
    }
    std::vector<std::int32_t> Walk() const {
        std::vector<std::int32_t> out;
        for (const auto& s : slots) {
            if (s) out.push_back(s->first);
        }
        return out;
    }
};

// Folds keys into few hashes, so chains are long and equality decides often.
class Colliding final : public IKeyComparer<std::int32_t> {
public:
    bool Equals(const std::int32_t& a, const std::int32_t& b) const override { return a == b; }
    // Keys 1, 18 and 35 all have remainder 1; 1 and 35 are odd and share one hash with the sign
    // bit set, while 18 hashes to plain 1. So the map meets negative hashes too.
    std::int32_t GetHashCode(const std::int32_t& k) const override { return (k % 17) | (k & 1 ? INT32_MIN : 0); }
};

void RunDifferential(TestMap& map, std::uint64_t seed, int steps, std::int32_t keySpace) {
    Model model;
    std::mt19937_64 rng(seed);
    // The standard fixes the output of mt19937_64 for a seed, and a plain modulo keeps the whole
    // run repeatable, so a failing step can be reached again.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); };
    for (int step = 0; step < steps; ++step) {
        // A quarter of the range is negative: with keySpace 600 the keys run from -150 to 449.
        const std::int32_t key = pick(keySpace) - keySpace / 4;
        const Value value = "v" + std::to_string(step);
        const bool present = model.index.count(key) != 0;
        const auto generation = MapInternals::Generation(map);
        // Stays 0 for lookups, a refused Add and the removal of an absent key, which must leave
        // the generation alone.
        std::uint32_t expectedDelta = 0;
        const int op = pick(100);
        if (op < 30) {
            if (present) {
                EXPECT_THROW(map.Add(key, value), engine::ArgumentError) << step;
            } else {
                map.Add(key, value);
                model.Insert(key, value);
                expectedDelta = 1;
            }
        } else if (op < 45) {
            // Overwriting counts as one change too, but keeps the key in its slot, so only the
            // model's value is replaced.
            map.SetItem(key, value);
            if (present) {
                model.slots[model.index[key]]->second = value;
            } else {
                model.Insert(key, value);
            }
            expectedDelta = 1;
        } else if (op < 70) {
            EXPECT_EQ(map.Remove(key), present) << step;
            if (present) {
                model.Erase(key);
                expectedDelta = 1;
            }
        } else if (op < 85) {
            // The preset text shows that a failed lookup resets out to an empty value instead of
            // leaving it as it was.
            Value out = "unchanged";
            EXPECT_EQ(map.TryGetValue(key, out), present) << step;
            EXPECT_EQ(out, present ? model.slots[model.index[key]]->second : Value()) << step;
        } else if (op < 99) {
            if (present) {
                EXPECT_EQ(map.Item(key), model.slots[model.index[key]]->second) << step;
            } else {
                EXPECT_THROW(map.Item(key), engine::KeyMissingError) << step;
            }
        } else {
            map.Clear();
            // A fresh model drops the released stack as well, so the next insert must land in slot
            // 0.
            model = Model();
            expectedDelta = 1;
        }
        ASSERT_EQ(MapInternals::Generation(map) - generation, expectedDelta) << step;
        ASSERT_EQ(map.Count(), static_cast<std::int32_t>(model.index.size())) << step;
        const auto slot = model.index.find(key);
        ASSERT_EQ(MapInternals::SlotOf(map, key),
                  slot == model.index.end() ? -1 : static_cast<std::int32_t>(slot->second))
            << step;
        if (step % 50 == 0) {
            ASSERT_EQ(maptest::EnumeratedKeys(map), model.Walk()) << step;
            // Released slots still count as touched, so this compares with slots.size() and not
            // with the number of keys.
            ASSERT_EQ(MapInternals::TouchedSlots(map), static_cast<std::int32_t>(model.slots.size())) << step;
        }
    }
    EXPECT_EQ(maptest::EnumeratedKeys(map), model.Walk());
    EXPECT_EQ(maptest::CursorKeys(map), model.Walk());
}

TEST(MapDifferentialTest, DefaultComparer) {
    TestMap map;
    RunDifferential(map, 0x5eed0001, 60000, 600);
}

TEST(MapDifferentialTest, CollidingComparerAndSmallStart) {
    TestMap map(0, std::make_shared<Colliding>());
    RunDifferential(map, 0x5eed0002, 40000, 300);
}

}  // namespace MapDifferential_test
