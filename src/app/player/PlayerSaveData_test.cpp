/*
 * Pins the wire form of the player's save record with literal bytes and checks what the reader
 * accepts, skips and refuses. Most tests turn a record into bytes with ToBytes or back with
 * FromBytes and compare the results as hex text, so a mismatch can be read byte by byte. Filler is
 * a visitor that the record's Fields method drives to set its members before a full round trip.
 * The last two tests leave the wire form and cover the record's task update and campaign lookup.
 */
#include "app/player/PlayerSaveData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/player/SaveWire.h"
#include "engine/console/ConsoleHub.h"
#include "support/ConsoleCapture.h"

namespace PlayerSaveData_test {

// Takes ints because values above 0x7F do not fit a signed char in braces. Appending one by one
// also keeps zero bytes, at which a string literal would end.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: as a signed char, 0xF8 would be negative and the shift below
    // would give an index outside the digits.
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The bytes of a fresh record: the two members whose default is not zero.
const std::string kFresh = Bytes({0xF8, 0xF0, 0x04, 0x03, 0xF8, 0x12, 0x01});

// Gives every field of a record a distinct value that is none of the defaults, nested records included.
class Filler {
public:
    template <class... O> void Int(std::string_view, std::int32_t& f, O...) { f = Next(); }
    template <class... O> void Int32(std::string_view, std::int32_t& f, O...) { f = Next(); }
    template <class... O> void Long(std::string_view, std::int64_t& f, O...) { f = (std::int64_t{1} << 40) + Next(); }
    template <class... O> void Int64(std::string_view, std::int64_t& f, O...) { f = (std::int64_t{1} << 40) + Next(); }
    // Ids are made negative, unlike the other 64-bit members, so ten-byte varints occur among
    // single members too: the third number drawn gives -(2^40) - 3.
    template <class... O> void Id(std::string_view, std::int64_t& f, O...) { f = -(std::int64_t{1} << 40) - Next(); }
    // A false would be the default and stay out of the bytes, so the member would go untested.
    template <class... O> void Bool(std::string_view, bool& f, O...) { f = true; }
    template <class E, class... O> void Enum(std::string_view, E& f, O...) { f = static_cast<E>(Next()); }
    template <class... O> void String(std::string_view, std::string& f, O...) { f = "text " + std::to_string(Next()); }
    template <class... O> void Time(std::string_view, DateTime& f, O...) { f = Time(); }
    template <class T, class... O> void List(std::string_view, std::vector<T>& f, O...) {
        f.clear();
        f.push_back(Value<T>());
        f.push_back(Value<T>());
    }
    template <class T, class... O> void List(std::string_view n, std::optional<std::vector<T>>& f, O... o) {
        // The optional must hold a list before it can be passed on by reference. The overload for
        // a plain vector then fills it.
        f.emplace();
        List(n, *f, o...);
    }
    template <class K, class V, class... O> void Dict(std::string_view, Map<K, V>& f, O...) {
        f.Clear();
        for (int i = 0; i < 2; ++i) {
            // Drawn before the value in its own statement, since the order in which a call's
            // arguments are evaluated is not fixed.
            const K key = Value<K>();
            f.SetItem(key, Value<V>());
        }
    }
    template <class T, class... O> void Record(std::string_view, std::shared_ptr<T>& f, O...) { f = Value<std::shared_ptr<T>>(); }

    template <class T>
    T Value() {
        if constexpr (std::is_same_v<T, bool>) {
            // Two draws in a row give one true and one false, so a list of bools shows both its
            // values and their order.
            return (Next() % 2) == 0;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            // Negative values too: they travel as ten-byte varints.
            const std::int32_t n = Next();
            // 64-bit keys and elements come through here as well and stay small. Numbers beyond 32
            // bits come only from the Long, Int64 and Id members.
            return static_cast<T>(n % 3 == 0 ? -n : n);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "key " + std::to_string(Next());
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return Time();
        } else if constexpr (savewire::detail::IsSharedPtr<T>::value) {
            auto record = std::make_shared<typename T::element_type>();
            // Passing this same object on keeps the counter running, so two records in one list
            // differ.
            savewire::detail::VisitSave(*record, *this);
            return record;
        } else {
            T list;
            list.push_back(Value<typename T::value_type>());
            list.push_back(Value<typename T::value_type>());
            return list;
        }
    }

private:
    std::int32_t Next() { return ++counter_; }
    DateTime Time() {
        // Alternating units, so every scale of the date-time form is written.
        static const std::int64_t steps[] = {TimeSpan::TicksPerDay, TimeSpan::TicksPerHour, TimeSpan::TicksPerMinute,
                                             TimeSpan::TicksPerSecond, TimeSpan::TicksPerMillisecond, 1};
        const std::int32_t n = Next();
        // For n = 7 this is seven hours after 1970, for n = 10 ten milliseconds before it.
        const std::int64_t offset = steps[n % 6] * (n % 5 == 0 ? -n : n);
        return DateTime(DateTime::UnixEpochTicks + offset);
    }
    // Raised before each use, so numbers start at 1 and none is zero.
    std::int32_t counter_ = 0;
};

TEST(PlayerSaveDataTest, ANewRecordHasItsConstructorDefaults) {
    const PlayerSaveData data;
    EXPECT_EQ(data.Version, 3);
    EXPECT_EQ(data.RankBest, 1);
    EXPECT_TRUE(data.DeckList.empty());
    EXPECT_EQ(data.BUFFS.Count(), 0);
    EXPECT_EQ(data.CardStatistics.Count(), 0);
    EXPECT_EQ(data.TodayTasks.Count(), 0);
    // These lists are optional and start unset, which differs from DeckList, a plain vector that
    // starts empty.
    EXPECT_FALSE(data.StarSeaStageList.has_value());
    EXPECT_FALSE(data.BlackMarketCards.has_value());
    EXPECT_FALSE(data.BlackMarketPurchased.has_value());
    EXPECT_FALSE(data.MysteryShopCards.has_value());
    EXPECT_FALSE(data.MysteryShopPurchased.has_value());
    // An unset time is tick 0, not 1970; the start of 1970 lies UnixEpochTicks later.
    EXPECT_EQ(data.CreatedAt.Ticks(), 0);
    EXPECT_EQ(data.SignInTime.Ticks(), 0);
    EXPECT_TRUE(data.EmailAddress.empty());
    EXPECT_EQ(data.Gold, 0);
    EXPECT_FALSE(data.LostByDisconnect);
}

// Golden bytes of single members over a fresh record, in declaration order.
TEST(PlayerSaveDataTest, MembersTravelUnderTheirOwnNumbers) {
    // A tag is the field number times 8 plus the wire type, as a varint. F8 F0 04 is 120 + 112 *
    // 128 + 4 * 16384 = 79992, so number 9999 with type 0, followed by Version's 3. F8 12 is 2424,
    // so number 303, followed by RankBest's 1. Number 9999 comes first because the order is that
    // of declaration. In the case one day after 1970, 9A 19 is number 403 with two bytes inside:
    // 08 02 is the zig-zag form of 1, and no scale is written.
    const struct {
        const char* name;
        std::function<void(PlayerSaveData&)> set;
        std::string expected;
    } cases[] = {
        {"fresh", [](PlayerSaveData&) {}, kFresh},
        {"EmailAddress", [](PlayerSaveData& d) { d.EmailAddress = "a@b"; },
         Bytes({0x3A, 0x03, 0x61, 0x40, 0x62}) + kFresh},
        {"LostByDisconnect", [](PlayerSaveData& d) { d.LostByDisconnect = true; }, kFresh + Bytes({0xD0, 0x32, 0x01})},
        {"a stored zero over a default of one",
         [](PlayerSaveData& d) { d.RankBest = 0; }, Bytes({0xF8, 0xF0, 0x04, 0x03, 0xF8, 0x12, 0x00})},
        {"CreatedAt one day after 1970",
         [](PlayerSaveData& d) { d.CreatedAt = DateTime(DateTime::UnixEpochTicks + TimeSpan::TicksPerDay); },
         kFresh + Bytes({0x9A, 0x19, 0x02, 0x08, 0x02})},
        {"CreatedAt at the largest date",
         [](PlayerSaveData& d) { d.CreatedAt = DateTime(DateTime::MaxTicks); },
         kFresh + Bytes({0x9A, 0x19, 0x04, 0x08, 0x02, 0x10, 0x0F})},
        {"one BUFFS entry",
         [](PlayerSaveData& d) {
             // The entry is ten bytes long: 08 07 is the key, and 12 06 opens a value of six bytes
             // with ID 7, Permanent 1 and Count 2 under numbers 1, 3 and 4. The key and the
             // record's ID are separate, so 7 appears twice.
             auto buff = std::make_shared<Buff>();
             buff->ID = 7;
             buff->Permanent = true;
             buff->Count = 2;
             d.BUFFS.Add(7, buff);
         },
         kFresh + Bytes({0xC2, 0x2F, 0x0A, 0x08, 0x07, 0x12, 0x06, 0x08, 0x07, 0x18, 0x01, 0x20, 0x02})},
        {"a list, unpacked", [](PlayerSaveData& d) { d.OwnedCards = {5, 300}; },
         Bytes({0x30, 0x05, 0x30, 0xAC, 0x02}) + kFresh},
        {"a negative int32 is sign-extended", [](PlayerSaveData& d) { d.Country = -1; },
         Bytes({0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}) + kFresh},
    };
    // Each case runs both ways. The record must give the expected bytes, and those bytes, once
    // read, must give themselves again, so neither writer nor reader can change alone.
    for (const auto& c : cases) {
        PlayerSaveData data;
        c.set(data);
        EXPECT_EQ(Hex(data.ToBytes()), Hex(c.expected)) << c.name;
        const auto back = PlayerSaveData::FromBytes(c.expected);
        ASSERT_TRUE(back) << c.name;
        EXPECT_EQ(Hex(back->ToBytes()), Hex(c.expected)) << c.name;
    }
}

TEST(PlayerSaveDataTest, ADeckRecordCarriesOnlyItsNameAndCards) {
    DeckRecord deck;
    deck.Name = "d";
    deck.Deck = {5};
    deck.Race1 = 2;
    deck.Race2 = 4;
    const std::string bytes = savewire::Writer::Encode(deck);
    EXPECT_EQ(Hex(bytes), Hex(Bytes({0x0A, 0x01, 0x64, 0x10, 0x05})));
    const auto back = savewire::Reader::Decode<DeckRecord>(bytes);
    EXPECT_EQ(back->Name, "d");
    EXPECT_EQ(back->Deck, std::vector<std::int32_t>{5});
    // Race1 and Race2 were set to 2 and 4 but are not in the bytes, so the decoded deck has the -1
    // of a new one. Code that needs them after loading has to work them out again.
    EXPECT_EQ(back->Race1, -1);
    EXPECT_EQ(back->Race2, -1);
}

TEST(PlayerSaveDataTest, ARecordWithEveryMemberSetRoundTrips) {
    PlayerSaveData data;
    Filler filler;
    // The record drives the visitor here, handing each member to the Filler method that fits it.
    data.Fields(filler);
    const std::string bytes = data.ToBytes();
    const auto back = PlayerSaveData::FromBytes(bytes);
    ASSERT_TRUE(back);
    // The writer is deterministic and writes every member that differs from a fresh record, so equal bytes
    // mean every member came back.
    EXPECT_EQ(Hex(back->ToBytes()), Hex(bytes));
    // Equal bytes cannot show a member that was never written in the first place. These samples
    // are compared with the source record for that reason.
    EXPECT_EQ(back->EmailAddress, data.EmailAddress);
    EXPECT_EQ(back->Version, data.Version);
    EXPECT_EQ(back->LostByDisconnect, true);
    ASSERT_TRUE(back->StarSeaStageList.has_value());
    EXPECT_EQ(*back->StarSeaStageList, *data.StarSeaStageList);
    ASSERT_TRUE(back->MysteryShopPurchased.has_value());
    EXPECT_EQ(*back->MysteryShopPurchased, *data.MysteryShopPurchased);
    EXPECT_EQ(back->CreatedAt.Ticks(), data.CreatedAt.Ticks());
    // Filler adds two entries under different keys, so a smaller count would mean that entries
    // were lost or merged.
    ASSERT_EQ(back->CardStatistics.Count(), 2);
    for (const auto& pair : data.CardStatistics) {
        std::shared_ptr<CardStatsData> stats;
        ASSERT_TRUE(back->CardStatistics.TryGetValue(pair.Key, stats));
        EXPECT_EQ(stats->KillCount, pair.Value->KillCount);
        EXPECT_EQ(stats->BattleCount, pair.Value->BattleCount);
    }
    ASSERT_EQ(back->ShopGoods.Count(), 2);
    ASSERT_EQ(back->CampaignRecords.size(), 2u);
    EXPECT_EQ(back->CampaignRecords[1]->StageRecords[0]->Challenges, data.CampaignRecords[1]->StageRecords[0]->Challenges);
}

TEST(PlayerSaveDataTest, ReadingAcceptsPackedListsAndSkipsUnknownMembers) {
    // The tag 32 is number 6 with a length, while the writer uses 30, one tag per element; both
    // forms must be read. C8 83 06 is 98760, which is 12345 * 8. Its value 2A has to be consumed
    // exactly, or the Version that follows would be read from the wrong place.
    const std::string bytes = Bytes({0x32, 0x02, 0x05, 0x06,              // OwnedCards packed
                                     0xC8, 0x83, 0x06, 0x2A,              // member 12345, unknown
                                     0xF8, 0xF0, 0x04, 0x04});            // Version 4
    const auto back = PlayerSaveData::FromBytes(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->OwnedCards, (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(back->Version, 4);
    // RankBest is not in these bytes, so it keeps the default of a new record.
    EXPECT_EQ(back->RankBest, 1);
    EXPECT_FALSE(back->StarSeaStageList.has_value());
}

// Bytes that are not a record give none and an error line; nothing of them is kept.
TEST(PlayerSaveDataTest, DamagedBytesGiveNoRecord) {
    // Some of these break the framing: 3A 09 announces nine bytes with one left, and 83 has its
    // continuation bit set with nothing after it. Others are well formed but do not fit the
    // member: 3D is number 7, a string, sent as four fixed bytes, and FF FF FF FF 7F is 2^35 - 1,
    // too large for an int32.
    const struct {
        const char* name;
        // In the case past the largest date, FE FF FF 0F is 33554430, the zig-zag form of
        // 16777215. Taken as days from 1970, that is over 45,000 years, far beyond year 9999.
        std::string bytes;
    } cases[] = {
        {"a length past the end", Bytes({0x3A, 0x09, 0x61})},
        {"a varint cut short", Bytes({0xF8, 0xF0, 0x04, 0x83})},
        {"a tag cut short", Bytes({0xF8, 0xF0})},
        {"field number 0", Bytes({0x00, 0x01})},
        {"a wrong wire type", Bytes({0x3D, 0x01, 0x02, 0x03, 0x04})},
        {"an int32 out of range", Bytes({0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F})},
        {"an unknown date-time scale", Bytes({0x9A, 0x19, 0x04, 0x08, 0x02, 0x10, 0x09})},
        {"a date-time past the largest date", Bytes({0x9A, 0x19, 0x07, 0x08, 0xFE, 0xFF, 0xFF, 0x0F, 0x10, 0x00})},
        {"a nested record of the wrong wire type", Bytes({0xAA, 0x06, 0x02, 0x08, 0x01})},
        {"a map entry cut inside its value",
         Bytes({0xC2, 0x2F, 0x05, 0x08, 0x07, 0x12, 0x06, 0x08})},
    };
    for (const auto& c : cases) {
        // Created inside the loop and before the read, so each case has to produce its own error
        // line.
        engine::test::ConsoleCapture console;
        EXPECT_EQ(PlayerSaveData::FromBytes(c.bytes), nullptr) << c.name;
        EXPECT_TRUE(console.Contains("PlayerSaveData: the record cannot be read", engine::LogKind::Error)) << c.name;
    }
}

TEST(PlayerSaveDataTest, UpdateTaskProgressSetsEachMapThatHoldsTheTask) {
    const struct {
        bool inToday;
        bool inAchievements;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        PlayerSaveData data;
        const auto kind = static_cast<TaskKind>(4);
        // The test keeps its own pointers, so it can look at a task that was put in neither map
        // and see that its progress is still 0.
        auto today = std::make_shared<TaskSave>();
        auto achievement = std::make_shared<TaskSave>();
        if (c.inToday) data.TodayTasks.Add(kind, today);
        if (c.inAchievements) data.Achievements.Add(kind, achievement);
        // A second task stays in the map in every case. It shows that the update touches only the
        // kind it was given, and it accounts for the counts of 2 and 1 below.
        data.TodayTasks.Add(static_cast<TaskKind>(5), std::make_shared<TaskSave>());

        data.UpdateTaskProgress({kind, 9});

        EXPECT_EQ(today->Progress, c.inToday ? 9 : 0);
        EXPECT_EQ(achievement->Progress, c.inAchievements ? 9 : 0);
        // The counts show that an update never adds a missing task. With the task in neither map,
        // today's tasks stay at one and achievements at none.
        EXPECT_EQ(data.TodayTasks.Count(), c.inToday ? 2 : 1);
        EXPECT_EQ(data.Achievements.Count(), c.inAchievements ? 1 : 0);
        EXPECT_EQ(data.TodayTasks.Item(static_cast<TaskKind>(5))->Progress, 0);
    }
}

TEST(PlayerSaveDataTest, GetCampaignRecordGivesTheFirstOfEqualIds) {
    PlayerSaveData data;
    auto first = std::make_shared<PlayerCampaignRecord>();
    first->CampaignId = 3;
    auto second = std::make_shared<PlayerCampaignRecord>();
    second->CampaignId = 3;
    // The leading null entry makes the search pass over empty pointers instead of following them.
    data.CampaignRecords = {nullptr, first, second};
    // Pointers are compared, so the result must be the stored object itself and not a copy. That
    // is also what tells the first record from the second, whose id is the same.
    EXPECT_EQ(data.GetCampaignRecord(3), first);
    EXPECT_EQ(data.GetCampaignRecord(4), nullptr);
}

}  // namespace PlayerSaveData_test
