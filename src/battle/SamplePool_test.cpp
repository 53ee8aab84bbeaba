// The sample game data's ability pool: the loader installs it as the client's start-up load does, the pool
// reaches every effect type, condition, binding area and keyword, its cards name data that exists, and the
// typical decks play a whole battle.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleState.h"
#include "battle/EffectSettler.h"
#include "battle/GamePhase.h"
#include "battle/SystemBuffs.h"
#include "battle/TriggeredEvent.h"
#include "battle/playBattleData.h"
#include "config/CardUnit.h"
#include "config/DBtools.h"
#include "config/GameDatas.h"
#include "config/dCard_Other.h"
#include "config/dCard_Unit.h"
#include "support/BattleHarness.h"
#include "support/ConsoleCapture.h"
#include "support/SampleGameData.h"
#include "support/TempFolder.h"

namespace SamplePool_test {

namespace fs = std::filesystem;

using battle::test::LoadSampleGameData;
using battle::test::PoolCardIds;
using battle::test::TypicalDecks;

// Binary mode keeps each "\n" as one byte on every platform, and truncation lets a second write to
// the same path replace the first, which the parse error test relies on when its broken file is
// UnitCards.txtpb itself.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The message of the exception `action` throws; empty when it throws none.
template <class Action>
std::string ThrownMessage(Action&& action) {
    // Only std::runtime_error and what derives from it is turned into text. An exception of
    // another type passes through and fails the running test, so callers also pin down the kind of
    // error.
    try {
        action();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

// ---- The loader ----

TEST(SampleGameData, InstallsTheSamplesAsTheStartUpLoad) {
    // The capture has to exist before the load, because the count below covers the lines written
    // while it is alive.
    engine::test::ConsoleCapture console;
    LoadSampleGameData();
    // A repeated id or name is logged and the later entry dropped: the pool must have none.
    EXPECT_EQ(console.Count(engine::LogKind::Error), 0);
    const auto footman = DBtools::GetCardMod(1001);
    ASSERT_NE(footman, nullptr);
    EXPECT_EQ(footman->Name, "Footman");
    // The twinkle copy is the loader's own record type, under the id + 100000, sharing the base's data.
    const auto twinkle = DBtools::GetCardMod(1001 + dCard::TwinkleIdOffset);
    // A dynamic_cast of a null pointer yields null, so this one assertion covers both a missing
    // twinkle entry and one of another type, and the read of Name after it cannot go through null.
    ASSERT_NE(dynamic_cast<const CardUnit*>(twinkle.get()), nullptr);
    EXPECT_EQ(twinkle->Name, "Footman");
    EXPECT_EQ(DBtools::GetBuffMod(9002)->Data->Attack, -1);
    EXPECT_NE(DBtools::GetBuffMod(SystemBuffIds::Inheritance), nullptr);  // the built-in buffs are added
    // These are assertions rather than expectations because each following line dereferences what
    // was just checked.
    const auto chill = DBtools::GetEventMod("FrostWardenChill");
    ASSERT_NE(chill, nullptr);
    ASSERT_NE(chill->EffectIfMet, nullptr);
    EXPECT_EQ(chill->EffectIfMet->TargetFxId, "fx_frost");
    ASSERT_NE(GameDatas::clientGameData, nullptr);
    EXPECT_NE(GameDatas::NormalStarSeaExpedition, nullptr);

    // A second load must rebuild the tables rather than add to them or skip the work. With n
    // cards, the erase leaves n - 1; a load that did nothing would stay there, and only a full
    // reinstall brings the count back to n.
    const auto cards = GameDatas::Cards_Dic.size();
    const auto buffs = GameDatas::Buffs_Dic.size();
    const auto events = GameDatas::Events_Dic.size();
    GameDatas::Cards_Dic.erase(1001);
    LoadSampleGameData();
    EXPECT_EQ(GameDatas::Cards_Dic.size(), cards);
    EXPECT_EQ(GameDatas::Buffs_Dic.size(), buffs);
    EXPECT_EQ(GameDatas::Events_Dic.size(), events);
}

// The ids come from two files and are written out of order (7, 3, then 5), so the expected 3, 5, 7
// shows that both files are merged and sorted. The twinkle copies are left out of the list
// although they are in the table: 100005 is the copy of spell 5.
TEST(SampleGameData, PoolCardIdsAreTheBaseCardsAscending) {
    engine::test::TempFolder folder;
    WriteFile(folder.Path() / "UnitCards.txtpb", "items { ID: 7 Name: \"b\" } items { ID: 3 Name: \"a\" }");
    WriteFile(folder.Path() / "OtherCards.txtpb", "items { ID: 5 Type: 1 Name: \"s\" }");
    LoadSampleGameData(folder.Path().string());
    EXPECT_EQ(PoolCardIds(), (std::vector<std::int32_t>{3, 5, 7}));
    EXPECT_NE(DBtools::GetCardMod(100005), nullptr);
}

TEST(SampleGameData, ParseErrorsNameTheFileAndPositionAndInstallNothing) {
    const struct {
        const char* file;
        const char* text;
        const char* where;
    } cases[] = {
        {"UnitCards.txtpb", "items { ID: 1 }\nitems { ID: \"x\" }", "UnitCards.txtpb:2:"},
        {"Events.txtpb", "items {\n  Name: \"A\"\n  NoSuchField: 1\n}", "Events.txtpb:3:"},
        {"Buffs.txtpb", "items { ID: 1 ", "Buffs.txtpb:1:"},
    };
    // Each case starts from the full sample data, so the card count taken here differs from what
    // the one-card folder would give. In the second and third cases the card file is valid, and
    // the unchanged count shows that a fault in another file holds back the good one too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LoadSampleGameData();
        const auto cards = GameDatas::Cards_Dic.size();
        engine::test::TempFolder folder;
        WriteFile(folder.Path() / "UnitCards.txtpb", "items { ID: 1 }");
        WriteFile(folder.Path() / c.file, c.text);
        // When nothing is thrown the message is empty, the search finds nothing, and the
        // expectation fails just as it does for a message with the wrong position.
        EXPECT_NE(ThrownMessage([&] { LoadSampleGameData(folder.Path().string()); }).find(c.where), std::string::npos);
        EXPECT_EQ(GameDatas::Cards_Dic.size(), cards);
    }
    EXPECT_FALSE(ThrownMessage([] { LoadSampleGameData("/nonexistent/samples"); }).empty());
}

TEST(SampleGameData, TypicalDecksRefuseMissingOrMalformedFiles) {
    // In order: no text at all, one deck instead of two, an id written as a string, an id of 0, a
    // deck that is an object, and a top level that is an array instead of an object.
    const char* cases[] = {
        "",
        "{\"decks\": [[1, 2]]}",
        "{\"decks\": [[1, 2], [3, \"4\"]]}",
        "{\"decks\": [[1, 2], [3, 0]]}",
        "{\"decks\": [[1, 2], {\"id\": 3}]}",
        "[[1], [2]]",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        engine::test::TempFolder folder;
        WriteFile(folder.Path() / "typical_decks.json", text);
        EXPECT_NE(ThrownMessage([&] { TypicalDecks(folder.Path().string()); }).find("typical_decks.json"),
                  std::string::npos);
    }
    // For a file that does not exist only some message is required, not its wording.
    engine::test::TempFolder empty;
    EXPECT_FALSE(ThrownMessage([&] { TypicalDecks(empty.Path().string()); }).empty());
    engine::test::TempFolder good;
    // Decks of two cards and one card are accepted, so the reader does not enforce a deck size;
    // the thirty cards are checked by the last test of the pool.
    WriteFile(good.Path() / "typical_decks.json", "{\"decks\": [[1, 101], [2]]}");
    const auto decks = TypicalDecks(good.Path().string());
    EXPECT_EQ(decks[0], (std::vector<std::int32_t>{1, 101}));
    EXPECT_EQ(decks[1], (std::vector<std::int32_t>{2}));
}

// ---- The pool ----

// Every field of a record's field list with its value, by the list's own visitor.
struct IntFieldValues {
    // Keyed by the field's name, so the values of one record can be matched with the names taken
    // from another.
    std::map<std::string, std::int32_t> values;
    // The trailing pack swallows whatever the field list passes after the value. This visitor has
    // Int alone, so it compiles just for records whose list calls nothing else, such as UnitData.
    template <class... Rest>
    void Int(const char* name, std::int32_t& value, Rest&&...) {
        values[name] = value;
    }
};

// The counterpart for records made of strings alone, such as BoundTriggerEffects, where an empty
// value means that the area has no event.
struct StringFieldValues {
    std::map<std::string, std::string> values;
    template <class... Rest>
    void String(const char* name, std::string& value, Rest&&...) {
        values[name] = value;
    }
};

// The field lists take mutable references, so they visit a copy.
template <class Visitor, class T>
decltype(Visitor::values) FieldValues(T record) {
    // The returned map owns its names and values, so it outlives the copied record, and a
    // range-for may loop over the result directly.
    Visitor visitor;
    record.Fields(visitor);
    return visitor.values;
}

// The 55 conditions an ability may have: the cell and round tests, the corpse counts 1-9 and the board tests,
// and the race tests.
constexpr std::int32_t kConditions[] = {
    0,    1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   11,   12,   13,   14,   15,   16,   17,   18,
    19,   20,   21,   101,  102,  103,  104,  105,  106,  107,  108,  109,  110,  111,  112,  113,  114,  115,  116,
    117,  118,  119,  120,  121,  122,  123,  1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009,
};

// Gathers what the pool can really bring into play. Starting from the base cards it follows names
// and ids outwards: card to event, event to the buff it gives, buff to the events it binds. A
// record that no card leads to is not collected and so does not count as covered in the tests
// below.
class SamplePool : public ::testing::Test {
protected:
    // Other tests install tiny folders into the same global tables, so the full samples are loaded
    // again before each test.
    void SetUp() override {
        LoadSampleGameData();
        for (const std::int32_t id : PoolCardIds()) {
            const auto card = DBtools::GetCardMod(id);
            if (const auto* unit = dynamic_cast<const dCard_Unit*>(card.get())) {
                units.push_back(unit);
                if (unit->BoundTriggerEffects) Reach(*unit->BoundTriggerEffects, "card " + std::to_string(id));
                // An id of 0 stands for no innate buff; without this check it would be looked up
                // and reported as missing.
                if (unit->InnateBuff != 0) ReachBuff(unit->InnateBuff, "card " + std::to_string(id));
            } else if (const auto* spell = dynamic_cast<const dCard_Other*>(card.get())) {
                spells.push_back(spell);
                // Either effect name may be empty, and an empty one is skipped rather than
                // reported as a missing event.
                for (const std::string* name : {&spell->Effect1, &spell->Effect2}) {
                    if (!name->empty()) ReachEvent(*name, "card " + std::to_string(id));
                }
            }
        }
    }

    // `from` names the card or buff that holds the bindings, so that a failure further down says
    // where the bad name is written.
    void Reach(const BoundTriggerEffects& bindings, const std::string& from) {
        for (const auto& [area, name] : FieldValues<StringFieldValues>(bindings)) {
            if (!name.empty()) ReachEvent(name, from);
        }
    }

    // An event and what its effects reach in turn (the buffs they give); each only once.
    void ReachEvent(const std::string& name, const std::string& from) {
        // The name is entered with a null event before anything is followed. This ends cycles: if
        // event A gives buff B and B binds A, the second visit to A returns here. A name without
        // data keeps its null, which is why the tests skip null events.
        if (!events.emplace(name, nullptr).second) return;
        const auto event = GameDatas::Events_Dic.find(name);
        if (event == GameDatas::Events_Dic.end()) {
            ADD_FAILURE() << from << " names the missing event " << name;
            return;
        }
        events[name] = event->second;
        for (const auto& effect : {event->second->EffectIfMet, event->second->EffectIfNotMet}) {
            if (!effect) continue;
            // Only for these effect types is Param followed as a buff id. For the others it is
            // left alone, since reading it as an id would report buffs that nobody named.
            switch (effect->Effect) {
                case EffectType::AddBuff:
                case EffectType::AddBuffAndFreeze:
                case EffectType::FreezeBuffExceptWinterGod:
                case EffectType::SearchEpicCard:
                    ReachBuff(effect->Param, "event " + name);
                    break;
                default:
                    break;
            }
        }
    }

    void ReachBuff(std::int32_t id, const std::string& from) {
        // Marked before the lookup for the same reason as the events: it stops repeats and cycles.
        // An id without data stays in the set, so readers must allow for a failed lookup.
        if (!buffs.insert(id).second) return;
        const auto buff = GameDatas::Buffs_Dic.find(id);
        if (buff == GameDatas::Buffs_Dic.end()) {
            ADD_FAILURE() << from << " names the missing buff " << id;
            return;
        }
        // This closes the circle back to ReachEvent, so an event bound by a buff alone is
        // collected as well.
        if (buff->second->AddedTriggerEffects) Reach(*buff->second->AddedTriggerEffects, "buff " + std::to_string(id));
    }

    // Bare pointers into the loaded data. They rely on that data staying installed, so a test that
    // uses them must not load another set in between.
    std::vector<const dCard_Unit*> units;
    std::vector<const dCard_Other*> spells;
    std::map<std::string, std::shared_ptr<const EventMod>> events;
    std::set<std::int32_t> buffs;
};

TEST_F(SamplePool, ReachesEveryEffectTypeAndCondition) {
    std::set<EffectType> types;
    std::set<std::int32_t> conditions;
    for (const auto& [name, event] : events) {
        if (!event) continue;
        conditions.insert(static_cast<std::int32_t>(event->Condition));
        // An event may have either branch, both or neither, so each pointer is checked before use.
        for (const auto& effect : {event->EffectIfMet, event->EffectIfNotMet}) {
            if (effect) types.insert(effect->Effect);
        }
    }
    // The bound takes SearchEpicCard as the highest effect type and expects no gaps below it. A
    // type numbered above it goes unchecked until the bound is moved.
    for (std::int32_t t = 0; t <= static_cast<std::int32_t>(EffectType::SearchEpicCard); ++t) {
        EXPECT_EQ(types.count(static_cast<EffectType>(t)), 1u) << EffectSettler::EffectTypeName(static_cast<EffectType>(t));
    }
    for (const std::int32_t condition : kConditions) EXPECT_EQ(conditions.count(condition), 1u) << condition;
}

TEST_F(SamplePool, UsesEveryBindingAreaKeywordAndSpellShape) {
    std::set<std::string> areas;
    std::set<std::string> keywords;
    for (const dCard_Unit* unit : units) {
        if (unit->BoundTriggerEffects) {
            for (const auto& [area, name] : FieldValues<StringFieldValues>(*unit->BoundTriggerEffects)) {
                if (!name.empty()) areas.insert(area);
            }
        }
        if (unit->Data) {
            for (const auto& [field, value] : FieldValues<IntFieldValues>(*unit->Data)) {
                // One unit with a value of at least 1 is enough to cover a field. Zero and
                // negative values do not count.
                if (value >= 1) keywords.insert(field);
            }
        }
    }
    // The empty record serves just as the source of the field names, so a binding area added to
    // the field list is required here without any change to the test. The UnitData loop below
    // works the same way.
    for (const auto& [area, unused] : FieldValues<StringFieldValues>(BoundTriggerEffects{})) {
        EXPECT_EQ(areas.count(area), 1u) << area;
    }
    for (const auto& [field, unused] : FieldValues<IntFieldValues>(UnitData{})) {
        EXPECT_EQ(keywords.count(field), 1u) << field;
    }
    bool twoEffects = false;
    bool roundEnd = false;
    for (const dCard_Other* spell : spells) {
        twoEffects = twoEffects || !spell->Effect2.empty();
        roundEnd = roundEnd || spell->ResolveAtRoundEnd;
    }
    EXPECT_TRUE(twoEffects);
    EXPECT_TRUE(roundEnd);
    // These two look at the buffs reached from the cards, not at the whole buff table, so a
    // silence buff that nothing gives would not satisfy the test.
    bool silence = false;
    bool triggers = false;
    for (const std::int32_t id : buffs) {
        const auto buff = DBtools::GetBuffMod(id);
        if (!buff) continue;
        silence = silence || (buff->Data && buff->Data->Silence >= 1);
        triggers = triggers || buff->AddedTriggerEffects != nullptr;
    }
    EXPECT_TRUE(silence);
    EXPECT_TRUE(triggers);
}

// A card the pool cannot play or an effect that names nothing would leave an ability unexercised.
TEST_F(SamplePool, CardsArePlayableAndEffectsNameExistingData) {
    // No round gives a player more mana than this.
    const std::int32_t maxMana = playBattleData(0).MaxMana;
    for (const std::int32_t id : PoolCardIds()) {
        const auto card = DBtools::GetCardMod(id);
        EXPECT_GE(card->Cost, 0) << id;
        EXPECT_LE(card->Cost, maxMana) << id;
        if (const auto* unit = dynamic_cast<const dCard_Unit*>(card.get())) {
            // Must stop the test on null, because the life is read through this pointer on the
            // next line.
            ASSERT_NE(unit->Data, nullptr) << id;
            EXPECT_GE(unit->Data->Life, 1) << id;
        }
    }
    for (const auto& [name, event] : events) {
        if (!event) continue;
        for (const auto& effect : {event->EffectIfMet, event->EffectIfNotMet}) {
            if (!effect) continue;
            // For these effect types Param has to be the id of a card in the table. It is looked
            // up among all cards, so the id of a twinkle copy would pass too.
            switch (effect->Effect) {
                case EffectType::SelfGainFixedCard:
                case EffectType::OpponentGainFixedCard:
                case EffectType::SummonUnit:
                case EffectType::ReplaceUnit:
                case EffectType::SearchSpellElseGainCard:
                    EXPECT_NE(GameDatas::Cards_Dic.count(effect->Param), 0u) << name << " gives " << effect->Param;
                    break;
                default:
                    break;
            }
        }
    }
    // These ids come from a list in the code and not from an event's Param, so the walk over the
    // events above would not notice if one were missing.
    for (const std::int32_t tree : TriggeredEvent::BigTreeCards) {
        const auto card = GameDatas::Cards_Dic.find(tree);
        ASSERT_NE(card, GameDatas::Cards_Dic.end()) << tree;
        EXPECT_EQ(card->second->Type, CardType::Unit) << tree;
    }
}

TEST_F(SamplePool, TypicalDecksHoldThirtyKnownCardsAndPlayABattleToItsEnd) {
    const auto decks = TypicalDecks();
    battle::test::HarnessOptions options;
    for (std::size_t i = 0; i < decks.size(); ++i) {
        SCOPED_TRACE(i);
        // An assertion, so that a deck of the wrong size ends the test before a battle is started
        // with it.
        ASSERT_EQ(decks[i].size(), 30u);
        std::int32_t spellCount = 0;
        for (const std::int32_t id : decks[i]) {
            const auto card = GameDatas::Cards_Dic.find(id);
            ASSERT_NE(card, GameDatas::Cards_Dic.end()) << id;
            // Cards of type Support are the ones counted as spells: ten of the thirty, which
            // leaves twenty of other types.
            if (card->second->Type == CardType::Support) ++spellCount;
        }
        EXPECT_EQ(spellCount, 10);
        // The deck's position is also the player's index: the first deck goes to player 0 and the
        // second to player 1.
        options.Players[i].Deck = decks[i];
    }
    battle::test::BattleHarness harness(options);
    const battle::test::HarnessResult result = harness.Run();
    // Both checks are needed: the run must not have given up for lack of progress, and the phase
    // must really be the final one.
    EXPECT_FALSE(result.Stalled);
    EXPECT_EQ(harness.State().CurrentPhase, GamePhase::BattleEndPhase);
    EXPECT_GT(result.RandomDraws, 0);
}

}  // namespace SamplePool_test
