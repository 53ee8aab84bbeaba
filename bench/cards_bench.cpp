// The card system's collection list, recommended-deck rules and automatic deck builds at the sizes a
// long-played account reaches, each against the obvious rival in the same run:
//  - Collection: RefreshCardAll (the tutorial path, plain order) and RecommendTop (the recommendation's
//    missing cards first) for 200, 1,000 and 3,000 owned records, with and without a deck under edit, under
//    each filter, against std::copy_if and std::stable_sort over a vector of pointers;
//  - Recommend: UnLockRaceNum over every page, SetCardIDList and GetLockCardIDs for 50, 100 and 200
//    recommended decks (answered from the card system's index), against the rules' walk over the owned
//    records and owned counts looked up through cardID or a std::unordered_map, with t_global row 61 and the
//    thresholds read once; and the index build after a change of the owned records;
//  - RecomSort: the recommendation page's order of 50, 100 and 200 decks, owned copies counted once before
//    the sort, against counting them inside the comparer;
//  - Build: CalDeck, CalNowDeck, ChangeDeck and BuildRecommendDeck for 500 to 5,000 owned copies, against the
//    same builds keeping per-id count maps.
// Before timing, every rival's answer is compared with the rules' own for every size and case; a difference
// names the case and stops the program. CARDCLIENT_BENCH_SMOKE=1 registers only the smallest size of each.
// Results and how to read them: bench/README.md.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"
#include "app/player/Player.h"
#include "cards/decks/CardControlTool.h"
#include "cards/model/CardCollection.h"
#include "cards/model/CardRecommendRules.h"
#include "cards/model/CardScreens.h"
#include "cards/model/CardSort.h"
#include "cards/model/CardSystem.h"
#include "cards/model/GlobalRowValues.h"
#include "cards/screens/CardRecommendControl.h"
#include "config/DBtools.h"
#include "config/GameDatas.h"
#include "config/SrcFactory.h"
#include "config/dCard_Other.h"
#include "config/dCard_Unit.h"
#include "config/tables/BattleTables.h"
#include "config/tables/CardDisplayTables.h"
#include "config/tables/PlayerTables.h"
#include "engine/math/Rng.h"
#include "engine/runtime/Runtime.h"
#include "support/hooks/RecordingTutorialHooks.h"
#include "support/RecordingCardScreens.h"
#include "cards/CardsSetup.h"
#include "support/hooks/RecordingAppUiHooks.h"

namespace cardsbench {

using Ids = std::vector<std::int32_t>;
// A twinkle copy's id is its card's base id plus this offset, so id % kTw gives the base card for
// either kind and id > kTw tells a twinkle. Both tests hold only while base ids stay below the
// offset.
constexpr std::int32_t kTw = CardSystem::TwinkleIDMin;
constexpr std::int32_t kFirstBase = 1001;
// Base ids run from 1001 to 2500. With a twinkle id for each, the pool holds 3,000 ids, which is
// also the largest record size measured, so raising that size needs more base cards.
constexpr std::int32_t kBaseCount = 1500;
// Seeds the runtime's generator before each build, so both sides draw the same random keys.
// BuildWorld makes its full deck with this seed plus one, so that deck comes from a different
// sequence.
constexpr std::uint32_t kBuildSeed = 20261229;

// Only the variable's presence counts, so setting it to 0 or to nothing also selects the short
// run. It limits what Register adds; the checks before timing still cover every size.
bool Smoke() { return std::getenv("CARDCLIENT_BENCH_SMOKE") != nullptr; }

[[noreturn]] void Disagree(const std::string& what) {
    std::fprintf(stderr, "cards_bench: the rival disagrees with the rules: %s\n", what.c_str());
    std::abort();
}

// ---------------------------------------------------------------------------------------------------------
// The data: 1,500 base cards with their twinkle copies, served through DBtools as the game data does, and
// tables filled in code.

void RegisterDefinitions() {
    std::vector<std::shared_ptr<dCard>> units;
    std::vector<std::shared_ptr<dCard>> others;
    for (std::int32_t id = kFirstBase; id < kFirstBase + kBaseCount; ++id) {
        const bool support = id % 3 == 0;
        std::shared_ptr<dCard> card;
        if (support) {
            card = std::make_shared<dCard_Other>();
        } else {
            card = std::make_shared<dCard_Unit>();
        }
        card->ID = id;
        // The remainder by 20 fixes the rarity mix. Over the 1,500 ids (75 full cycles) that makes
        // 150 Legendary, 300 Epic, 375 Rare, 600 Common and 75 Training cards. For example 1001
        // gives remainder 1, Legendary, and 1019 gives 19, Training.
        const std::int32_t r = id % 20;
        card->Rarity = r == 19  ? CardRarity::Training
                       : r < 2  ? CardRarity::Legendary
                       : r < 6  ? CardRarity::Epic
                       : r < 11 ? CardRarity::Rare
                                : CardRarity::Common;
        // Remainder 7 becomes Neutral and the others are used as the enum's number: 1001 gets race
        // 1, 1007 is Neutral.
        card->Race = id % 8 == 7 ? RaceEnum::Neutral : static_cast<RaceEnum>(id % 8);
        card->Type = support ? CardType::Support : CardType::Unit;
        // Cost uses the same remainder as race, so the two are tied: each race 1 card costs 1 and
        // each race 2 card costs 2. Deck builds for kRaces therefore see candidates of only those
        // two costs, and changing either formula changes the work of the builds.
        card->Cost = id % 8;
        (support ? others : units).push_back(card);
    }
    units.insert(units.end(), others.begin(), others.end());
    GameDatas::ToDicCrad(
        GameDatas::Cards_Dic, units, [](const dCard& c) { return c.ID; }, "bench card {0} twice");
    // Definition lookups made through DBtools, such as GetCardMod in BuildWorld and
    // CountedBuilder, depend on this setup, so it has to run before the checks. main undoes it
    // with DBtools::ResetStatics.
    DBtools::getCardMod = &GameDatas::GetCard;
    DBtools::NotInitialized = false;
}

// Every base id and its twinkle id, shuffled with a fixed seed.
Ids ShuffledPool(std::uint32_t seed) {
    Ids pool;
    for (std::int32_t id = kFirstBase; id < kFirstBase + kBaseCount; ++id) {
        pool.push_back(id);
        pool.push_back(id + kTw);
    }
    std::mt19937 random(seed);
    // The generator's numbers are fixed by the standard, but the way std::shuffle uses them is
    // not, so the order can differ between standard libraries. Both sides of a comparison work on
    // the same shuffled data, so their answers stay comparable.
    std::shuffle(pool.begin(), pool.end(), random);
    return pool;
}

// A t_global table filled row by row, where a row gets either its integer or its string value.
class GlobalTable : public T_globalContainer {
public:
    void Int(std::int32_t id, std::int32_t value) {
        auto row = std::make_shared<T_globalBean>();
        row->SetId(id);
        row->SetIntValue(value);
        AddRow(row);
    }
    void Text(std::int32_t id, std::string value) {
        auto row = std::make_shared<T_globalBean>();
        row->SetId(id);
        row->SetStringValue(std::move(value));
        AddRow(row);
    }
};

// A resolved table whose raw rows are given at once.
template <class Container>
class FilledTable : public Container {
public:
    // The rows must be in place before Init runs. The this-> is needed because list and Init
    // belong to a base class that depends on the template parameter.
    void Fill(std::vector<typename Container::BeanPtr> rows) {
        this->list = std::move(rows);
        this->Init();
    }
};

// Writes id and copies pairs as nested list text: {1001, 2} and {1004, 2} give
// [[1001,2],[1004,2]], and no entries give []. A text longer than its opening bracket already has
// an entry, which is when a comma is due.
std::string ContentText(const std::vector<std::pair<std::int32_t, std::int32_t>>& entries) {
    std::string text = "[";
    for (const auto& [id, copies] : entries) {
        if (text.size() > 1) text += ",";
        text += "[" + std::to_string(id) + "," + std::to_string(copies) + "]";
    }
    return text + "]";
}

// Race and content go in as list text, so race 1 is stored as [1], while page goes in as a plain
// number through SetType.
std::shared_ptr<T_cardRecommendBean> RecommendBean(std::int32_t id, std::int32_t page, std::int32_t race,
                                                   const std::vector<std::pair<std::int32_t, std::int32_t>>& content) {
    auto row = std::make_shared<T_cardRecommendBean>();
    row->SetId(id);
    row->SetType(page);
    row->SetRace("[" + std::to_string(race) + "]");
    row->SetContent(ContentText(content));
    return row;
}

// Owns `records` distinct ids of the pool, each 1 to 3 times, and rebuilds the card system's records.
void OwnRecords(CardSystem& cards, std::size_t records) {
    // The seeds come only from the record count, so the check and the timing of one size own the
    // same cards with the same copies. The copies use a second seed, one higher, to keep them
    // apart from the pool's order.
    const Ids pool = ShuffledPool(static_cast<std::uint32_t>(records));
    std::mt19937 random(static_cast<std::uint32_t>(records) + 1);
    Ids have;
    // Adds one to three copies of each picked id. A request beyond the pool's 3,000 ids stops at
    // the pool's end without an error.
    for (std::size_t i = 0; i < records && i < pool.size(); ++i) have.insert(have.end(), 1 + random() % 3, pool[i]);
    std::shuffle(have.begin(), have.end(), random);
    // The owned list is global player state and each call replaces it, so a world is valid only
    // until the next one is built. RefreshCardCount must follow, because the card system's records
    // are read straight afterwards.
    Player::PlayerData->HaveCardList = std::move(have);
    cards.RefreshCardCount();
}

// Copies ids and shown counts out at once. The rules and the rival write CardNum into the same
// CardInfo objects, so comparing the lists themselves later would compare the last writer with
// itself. A null record becomes (-1, 0), which keeps its place visible in the comparison.
template <class List>
std::vector<std::pair<std::int32_t, std::int32_t>> Shown(const List& list) {
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (const auto& c : list) out.emplace_back(c ? c->GetCardID() : -1, c ? c->CardNum : 0);
    return out;
}

// ---------------------------------------------------------------------------------------------------------
// Collection: the rules' list against one std::copy_if with every filter into a vector of pointers, one
// std::stable_sort by the collection order, and the recommended cards moved to the front.

enum class Filter { None, Rarity, Type, Cost, Race };
constexpr Filter kFilters[] = {Filter::None, Filter::Rarity, Filter::Type, Filter::Cost, Filter::Race};
// The names are indexed by the enum's value, so their order must follow the order of Filter.
const char* FilterName(Filter v) {
    static constexpr const char* kNames[] = {"none", "rarity", "type", "cost", "race"};
    return kNames[static_cast<std::size_t>(v)];
}

// Writes every filter field on each call, so at most one filter is active and nothing remains from
// an earlier case. For cost and race, -1 means off; for type, two equal flags mean off.
void ApplyFilter(CardSystem& cards, Filter f) {
    cards.isHideOrdinaryCard = f == Filter::Rarity;
    cards.isSeletMagic = f == Filter::Type;
    cards.isSeletMonster = false;
    cards.ManaCache = f == Filter::Cost ? 3 : -1;
    cards.RaceCache = f == Filter::Race ? 1 : -1;
}

// A card system owning `records` records; with `deck`, a deck under edit of 30 owned cards following
// recommendation 1, which asks two copies each of 15 owned cards, 8 of them once in the deck already.
struct CollectionWorld {
    // The member initialiser has already created cards when this body starts. The owned records
    // must exist before the loop below, which takes both the recommendation and the deck from
    // them.
    CollectionWorld(std::size_t records, bool deck) {
        auto table = std::make_shared<FilledTable<T_cardRecommendContainer>>();
        OwnRecords(*cards, records);
        std::vector<std::pair<std::int32_t, std::int32_t>> content;
        Ids deckIds;
        Ids seenBases;
        for (const auto& record : cards->cardOfPlayer) {
            const std::int32_t id = record->GetCardID();
            const std::int32_t base = id % kTw;
            // The first 15 different base cards become the recommendation, and the first 8 of
            // those also enter the deck, as whichever copy was met first. A second copy of a
            // chosen card matches neither branch. Once 15 are chosen, other cards fill the deck
            // with 22 more, 8 + 22 = 30.
            if (content.size() < 15 && std::find(seenBases.begin(), seenBases.end(), base) == seenBases.end()) {
                seenBases.push_back(base);
                content.emplace_back(base, 2);
                if (content.size() <= 8) deckIds.push_back(id);
            } else if (deckIds.size() < 30 && std::find(seenBases.begin(), seenBases.end(), base) == seenBases.end()) {
                deckIds.push_back(id);
            }
        }
        table->Fill({RecommendBean(1, 0, 1, content)});
        SrcFactory::T_cardRecommendContainer = table;
        CardSystem::isInDeckFace = deck;
        if (deck) {
            auto open = std::make_shared<DeckRecord>();
            open->Deck = deckIds;
            // Must match the id of the one recommendation row filled above; FindRecommended looks
            // the row up by it.
            open->recommedId = 1;
            cards->deckInfo = open;
        }
    }
    // The deck flag and the table are static and outlive the world, so without this a case with no
    // deck would inherit them from the case before.
    ~CollectionWorld() {
        CardSystem::isInDeckFace = false;
        SrcFactory::T_cardRecommendContainer.reset();
    }
    std::unique_ptr<CardSystem> cards = std::make_unique<CardSystem>();
};

class PointerCollection {
public:
    // Keeps bare pointers into the card system's records in the order they have now. The builder
    // must not outlive that card system, and it has to be made anew after the records are rebuilt.
    explicit PointerCollection(CardSystem& cards) : cards_(cards) {
        for (const auto& c : cards.cardOfPlayer) owned_.push_back(c.get());
    }

    const std::vector<CardInfo*>& Build(bool recommendedFirst) {
        // The shown count starts again from the owned count on each call. Without this the deck
        // would be subtracted again every time: 3 owned with 1 in the deck shows 2, and the next
        // call would show 1.
        for (CardInfo* c : owned_) c->CardNum = c->HasNum;
        recommended_.clear();
        if (CardSystem::isInDeckFace && cards_.deckInfo) {
            const Ids& deck = cards_.deckInfo->Deck;
            for (const std::int32_t id : deck) {
                // Find gives no record for a card the rarity or type filter drops. Its count may
                // stay too high, since the same test keeps that card out of the list below.
                if (CardInfo* c = Find(id)) --c->CardNum;
            }
            // Runs after the deck's copies are subtracted, because it judges a card by the copies
            // still shown as available.
            if (recommendedFirst) FindRecommended(deck);
        }
        out_.clear();
        std::copy_if(owned_.begin(), owned_.end(), std::back_inserter(out_),
                     [this](const CardInfo* c) { return c && KeepsRarityAndType(*c) && KeepsCostAndRace(*c); });
        // Compare is a three-way order, so only a negative result means before. Treating equal
        // cards as before each other would break the strict ordering std::stable_sort requires.
        const CardSortFunc order;
        std::stable_sort(out_.begin(), out_.end(),
                         [&order](const CardInfo* a, const CardInfo* b) { return order.Compare(a, b) < 0; });
        // The recommended cards move to the front only while no race filter is set.
        if (cards_.RaceCache < 0 && !recommended_.empty()) {
            rank_.clear();
            for (std::size_t i = 0; i < recommended_.size(); ++i) {
                // A card's normal copy gets an even rank and its twinkle the odd one after it.
                // With 1005 and 1010 recommended the order is 1005, twinkle 1005, 1010, twinkle
                // 1010.
                rank_.emplace(recommended_[i], static_cast<std::int32_t>(2 * i));
                rank_.emplace(recommended_[i] + kTw, static_cast<std::int32_t>(2 * i + 1));
            }
            // The stable partition leaves the cards that are not recommended in collection order.
            // Those in front have different ids and so different ranks, which is why a plain sort
            // settles them fully and rank_.at always finds its key there.
            const auto front = std::stable_partition(
                out_.begin(), out_.end(), [this](const CardInfo* c) { return rank_.count(c->GetCardID()) > 0; });
            std::sort(out_.begin(), front, [this](const CardInfo* a, const CardInfo* b) {
                return rank_.at(a->GetCardID()) < rank_.at(b->GetCardID());
            });
        }
        return out_;
    }

private:
    // Kept apart from the cost and race test because Find applies this half only. A recommended
    // card can therefore be ranked and still be missing from the list under a cost filter; its
    // rank then simply matches nothing.
    bool KeepsRarityAndType(const CardInfo& c) const {
        if (cards_.isHideOrdinaryCard) {
            const auto r = c.GetCardRarity();
            // Training is named on its own, so it is dropped wherever its number lies; the others
            // must reach Rare.
            if (r == CardRarity::Training || static_cast<std::int32_t>(r) < static_cast<std::int32_t>(CardRarity::Rare))
                return false;
        }
        // With both type flags equal no type filter applies. Otherwise a card stays when being
        // magic agrees with isSeletMagic.
        return cards_.isSeletMagic == cards_.isSeletMonster || c.isMagic() == cards_.isSeletMagic;
    }
    bool KeepsCostAndRace(const CardInfo& c) const {
        if (cards_.ManaCache != -1 && !cardcollection::CostMatches(c.GetCardCost(), cards_.ManaCache)) return false;
        return cards_.RaceCache == -1 || static_cast<std::int32_t>(c.GetCardRace()) == cards_.RaceCache;
    }
    // The owned record of the exact id that the rarity and type filters keep, or none.
    CardInfo* Find(std::int32_t id) const {
        std::shared_ptr<CardInfo> record;
        if (!cards_.cardID.TryGetValue(id, record) || !record || !KeepsRarityAndType(*record)) return nullptr;
        return record.get();
    }
    // Collects the base ids the followed recommendation still lacks, in the order of the row's
    // content map. It stops without any when the recommendation id is below 1 or has no row.
    void FindRecommended(const Ids& deck) {
        const auto row = CardSystem::RecommendRow(cards_.deckInfo->recommedId);
        if (cards_.deckInfo->recommedId < 1 || !row) return;
        for (const auto& pair : row->ContentMap()) {
            std::int32_t copies = pair.Value;
            // Normal and twinkle copies in the deck both count towards the need. With 2 asked and
            // one twinkle in the deck, 1 is still lacking and the card goes on; with two copies of
            // either kind it is skipped.
            for (const std::int32_t id : deck) copies -= id % kTw == pair.Key ? 1 : 0;
            if (copies <= 0) continue;
            const CardInfo* normal = Find(pair.Key);
            const CardInfo* twinkle = Find(pair.Key + kTw);
            const bool add = normal && twinkle ? normal->CardNum + twinkle->CardNum >= 0
                             : normal          ? normal->CardNum > 0
                             : twinkle         ? twinkle->CardNum > 0
                                               : false;
            if (add) recommended_.push_back(pair.Key);
        }
    }

    CardSystem& cards_;
    std::vector<CardInfo*> owned_;
    std::vector<CardInfo*> out_;
    Ids recommended_;
    std::unordered_map<std::int32_t, std::int32_t> rank_;
};

// The tutorial path of RefreshCardAll: the guide form is up at step 37.
struct TutorialForm {
    TutorialForm() {
        auto hooks = std::make_shared<RecordingTutorialHooks>();
        hooks->formExists = true;
        AppHook<TutorialHooks>::Set(hooks);
        Player::PlayerData->GuideId = 37;
    }
    // Hook and guide step are global, so they are put back when the scope ends. CheckCollection
    // relies on this: its RecommendTop cases run after the RefreshCardAll ones and must not see
    // the tutorial.
    ~TutorialForm() {
        AppHook<TutorialHooks>::Reset();
        Player::PlayerData->GuideId = 0;
    }
};

enum class ListPath { RefreshCardAll, RecommendTop };
// The first size is the one a smoke run keeps, so the smallest has to stay in front.
constexpr std::size_t kRecordSizes[] = {200, 1000, 3000};

std::vector<std::shared_ptr<CardInfo>> RulesList(CardSystem& cards, ListPath path) {
    return path == ListPath::RefreshCardAll ? cards.RefreshCardAll(false) : cards.RecommendTop(false);
}

// Covers 2 paths, 3 sizes, with and without a deck, and 5 filters, 60 cases in all, each with a
// fresh world so that no case sees records another one reordered or counted down.
void CheckCollection() {
    for (const ListPath path : {ListPath::RefreshCardAll, ListPath::RecommendTop}) {
        std::unique_ptr<TutorialForm> tutorial;
        if (path == ListPath::RefreshCardAll) tutorial = std::make_unique<TutorialForm>();
        for (const std::size_t records : kRecordSizes) {
            for (const bool deck : {false, true}) {
                for (const Filter f : kFilters) {
                    CollectionWorld world(records, deck);
                    ApplyFilter(*world.cards, f);
                    // Made before the rules run, so that its pointers hold the records' starting
                    // order.
                    PointerCollection rival(*world.cards);
                    const auto rules = Shown(RulesList(*world.cards, path));
                    const auto other = Shown(rival.Build(path == ListPath::RecommendTop));
                    const std::string name =
                        std::string(path == ListPath::RefreshCardAll ? "RefreshCardAll" : "RecommendTop") +
                        " records " + std::to_string(records) + (deck ? " deck " : " no deck ") + FilterName(f);
                    // An empty list counts as a failure too, because two empty lists would agree
                    // without showing anything.
                    if (rules.empty() || rules != other) Disagree(name);
                    // A second call starts from the reordered records (the unfiltered list is theirs).
                    if (Shown(RulesList(*world.cards, path)) != Shown(rival.Build(path == ListPath::RecommendTop))) {
                        Disagree(name + " (second call)");
                    }
                }
            }
        }
    }
}

void RunCollection(benchmark::State& state, ListPath path, bool rulesSide, std::size_t records, bool deck, Filter f) {
    std::unique_ptr<TutorialForm> tutorial;
    // The tutorial form has to be up for the whole run, not just for the check, or RefreshCardAll
    // would be timed on another path than the one compared.
    if (path == ListPath::RefreshCardAll) tutorial = std::make_unique<TutorialForm>();
    CollectionWorld world(records, deck);
    ApplyFilter(*world.cards, f);
    PointerCollection rival(*world.cards);
    std::size_t shown = 0;
    for (auto _ : state) {
        if (rulesSide) {
            const auto list = RulesList(*world.cards, path);
            shown = list.size();
            benchmark::DoNotOptimize(list.data());
        } else {
            // The rival returns a reference to a buffer it reuses, so its capacity survives from
            // one iteration to the next. The rules return a new vector of shared pointers each
            // time, and making and freeing that is part of their time.
            const auto& list = rival.Build(path == ListPath::RecommendTop);
            shown = list.size();
            benchmark::DoNotOptimize(list.data());
        }
        benchmark::ClobberMemory();
    }
    state.counters["shown"] = static_cast<double>(shown);
    // Counts owned records gone through, not cards shown, so the item rate of different filters at
    // one size has the same base. The number shown is reported as its own counter.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(records));
}

// ---------------------------------------------------------------------------------------------------------
// Recommend: the rules read row 61 and the thresholds at each call and look every owned count up with a walk
// over the records; the rival reads them once and looks the counts up through cardID or an unordered_map.

constexpr std::int32_t kRecommendRecords = 1000;
constexpr std::size_t kDeckSizes[] = {50, 100, 200};

struct RecommendWorld {
    explicit RecommendWorld(std::size_t decks) {
        auto globals = std::make_shared<GlobalTable>();
        // The thresholds are compared with owned copies of a deck that asks for 15 cards twice, 30
        // copies: 20 owned copies unlock it and 10 are enough to list it.
        globals->Int(CardSystem::kLockRaceRow, 1);
        globals->Int(CardSystem::kLockCardRow, 20);
        globals->Int(CardSystem::kListCardRow, 10);
        std::string unlocked = "[";
        // Every seventh deck is unlocked by id whatever is owned. For 50 decks the text is
        // [1,8,15,22,29,36,43,50].
        for (std::size_t id = 1; id <= decks; id += 7)
            unlocked += (unlocked.size() > 1 ? "," : "") + std::to_string(id);
        globals->Text(CardSystem::kUnlockedIdsRow, unlocked + "]");
        SrcFactory::t_globalContainer = globals;
        // Each deck asks two copies of 15 distinct cards of the pool; its page is its id modulo 3.
        std::vector<std::shared_ptr<T_cardRecommendBean>> rows;
        for (std::size_t id = 1; id <= decks; ++id) {
            // Seeding by deck id gives a deck the same content in each world, so the larger worlds
            // extend the smaller ones instead of replacing their decks.
            std::mt19937 random(static_cast<std::uint32_t>(id));
            Ids bases;
            // Draws again until 15 different cards are found. CachedRecommend adds up the entries
            // one by one and depends on no card appearing twice in a deck.
            while (bases.size() < 15) {
                const std::int32_t base = kFirstBase + static_cast<std::int32_t>(random() % kBaseCount);
                if (std::find(bases.begin(), bases.end(), base) == bases.end()) bases.push_back(base);
            }
            std::vector<std::pair<std::int32_t, std::int32_t>> content;
            for (const std::int32_t b : bases) content.emplace_back(b, 2);
            const auto i = static_cast<std::int32_t>(id);
            rows.push_back(RecommendBean(i, i % 3, i % 7, content));
        }
        table->Fill(std::move(rows));
        SrcFactory::T_cardRecommendContainer = table;
        OwnRecords(*cards, kRecommendRecords);
        // Comes last, when the global rows, the recommendation table and the owned records are all
        // in place.
        cards->InitCardCommend();
    }
    ~RecommendWorld() {
        SrcFactory::T_cardRecommendContainer.reset();
        SrcFactory::t_globalContainer.reset();
    }
    std::shared_ptr<FilledTable<T_cardRecommendContainer>> table =
        std::make_shared<FilledTable<T_cardRecommendContainer>>();
    std::unique_ptr<CardSystem> cards = std::make_unique<CardSystem>();
};

enum class Lookup { CardID, UnorderedMap };

// The rules with what they read at each call read once. Every content entry here names a different card,
// so an entry's copies are the copies asked for its card.
class CachedRecommend {
public:
    // Takes the thresholds, the unlocked ids and, for the map lookup, the owned counts as they are
    // now. A later change of the owned records does not reach the map, while the cardID lookup
    // goes on reading the live records; after such a change a new object is needed.
    CachedRecommend(CardSystem& cards, Lookup how) : cards_(cards), how_(how) {
        lockCard_ = globalrows::IntValue(CardSystem::kLockCardRow);
        listCard_ = globalrows::IntValue(CardSystem::kListCardRow);
        unlockedList_ = cards.UnLcokRecomIDs();
        unlocked_.insert(unlockedList_.begin(), unlockedList_.end());
        if (how == Lookup::UnorderedMap) {
            for (const auto& c : cards.cardOfPlayer) owned_[c->GetCardID()] = c->HasNum;
        }
    }

    std::int32_t UnLockRaceNum(std::int32_t PageID) const {
        std::vector<std::shared_ptr<T_cardRecommendResolve>> rows;
        // A negative page is read as page 0, and a page with no decks answers 0.
        if (!cards_.dicMapRecommend.TryGetValue(std::max(PageID, 0), rows)) return 0;
        return static_cast<std::int32_t>(std::count_if(rows.begin(), rows.end(), [this](const auto& row) {
            return unlocked_.count(row->Id()) > 0 || OwnedOf(*row) >= lockCard_;
        }));
    }

    Ids SetCardIDList(const std::vector<std::shared_ptr<T_cardRecommendResolve>>& listcfg) const {
        Ids out;
        std::unordered_set<std::int32_t> listed;
        for (const auto& row : listcfg) {
            if (!row) continue;
            const std::int32_t id = row->Id();
            // An unlocked deck is added for each row that names it, while one that passes by owned
            // copies is added only if its id is not listed yet. Null rows are passed over before
            // this.
            if (unlocked_.count(id) > 0 || (OwnedOf(*row) >= listCard_ && listed.count(id) == 0)) {
                out.push_back(id);
                listed.insert(id);
            }
        }
        return out;
    }

    Ids GetLockCardIDs() const {
        // The unlocked ids come first in their own order, then the table's other decks in table
        // order. The insert is tried only after the owned count passes, so a deck that falls short
        // is never marked as listed.
        Ids out = unlockedList_;
        std::unordered_set<std::int32_t> listed(out.begin(), out.end());
        for (const auto& row : SrcFactory::T_cardRecommendContainer->GetList()) {
            if (OwnedOf(*row) >= lockCard_ && listed.insert(row->Id()).second) out.push_back(row->Id());
        }
        return out;
    }

private:
    std::int32_t HasNum(std::int32_t id) const {
        if (how_ == Lookup::UnorderedMap) {
            const auto it = owned_.find(id);
            return it == owned_.end() ? 0 : it->second;
        }
        std::shared_ptr<CardInfo> record;
        return cards_.cardID.TryGetValue(id, record) && record ? record->HasNum : 0;
    }
    // The owned copies that count towards the deck: twinkle copies first, then normal ones, up to the need.
    std::int32_t OwnedOf(const T_cardRecommendResolve& row) const {
        std::int32_t total = 0;
        for (const auto& entry : row.ContentList()) {
            if (entry.empty()) continue;
            const std::int32_t need = entry.size() > 1 ? entry[1] : 0;
            // With need 2, one twinkle and three normal copies, this takes 1 twinkle and the next
            // step 1 normal, 2 in all; surplus copies never make up for another card. The lower
            // bound of 0 keeps a negative need from reducing the total.
            const std::int32_t twinkles = std::max(0, std::min(HasNum(entry[0] + kTw), need));
            total += twinkles + (twinkles < need ? std::max(0, std::min(HasNum(entry[0]), need - twinkles)) : 0);
        }
        return total;
    }

    CardSystem& cards_;
    Lookup how_;
    std::int32_t lockCard_ = 0;
    std::int32_t listCard_ = 0;
    Ids unlockedList_;
    std::unordered_set<std::int32_t> unlocked_;
    std::unordered_map<std::int32_t, std::int32_t> owned_;
};

enum class RecommendOp { UnLockRaceNum, SetCardIDList, GetLockCardIDs };
const char* RecommendOpName(RecommendOp v) {
    // Indexed by the enum's value, so the names must keep the order of RecommendOp.
    static constexpr const char* kNames[] = {"UnLockRaceNum", "SetCardIDList", "GetLockCardIDs"};
    return kNames[static_cast<std::size_t>(v)];
}

// The answer of one operation as numbers: the unlocked count of each page, or the listed ids.
Ids RulesRecommend(RecommendWorld& world, RecommendOp op) {
    CardSystem& cards = *world.cards;
    switch (op) {
        case RecommendOp::UnLockRaceNum: {
            Ids counts;
            // One number per page in the order of cardRecList. The other two sides walk the same
            // list, so the vectors can be compared place by place.
            for (const std::int32_t page : cards.cardRecList) counts.push_back(cards.UnLockRaceNum(page));
            return counts;
        }
        case RecommendOp::SetCardIDList:
            return cards.SetCardIDList(world.table->GetList());
        case RecommendOp::GetLockCardIDs:
            return cards.GetLockCardIDs();
    }
    return {};
}

// The same answers by the rules' walk over the owned records (what CardSystem did before its index).
Ids WalkRecommend(RecommendWorld& world, RecommendOp op) {
    CardSystem& cards = *world.cards;
    switch (op) {
        case RecommendOp::UnLockRaceNum: {
            Ids counts;
            for (const std::int32_t page : cards.cardRecList) counts.push_back(cardrecommendrules::UnLockRaceNum(cards, page));
            return counts;
        }
        case RecommendOp::SetCardIDList:
            return cardrecommendrules::SetCardIDList(cards, world.table->GetList());
        case RecommendOp::GetLockCardIDs:
            return cardrecommendrules::GetLockCardIDs(cards);
    }
    return {};
}

Ids RivalRecommend(RecommendWorld& world, const CachedRecommend& rival, RecommendOp op) {
    switch (op) {
        case RecommendOp::UnLockRaceNum: {
            Ids counts;
            for (const std::int32_t page : world.cards->cardRecList) counts.push_back(rival.UnLockRaceNum(page));
            return counts;
        }
        case RecommendOp::SetCardIDList:
            return rival.SetCardIDList(world.table->GetList());
        case RecommendOp::GetLockCardIDs:
            return rival.GetLockCardIDs();
    }
    return {};
}

constexpr RecommendOp kRecommendOps[] = {RecommendOp::UnLockRaceNum, RecommendOp::SetCardIDList,
                                         RecommendOp::GetLockCardIDs};

void CheckRecommend() {
    for (const std::size_t decks : kDeckSizes) {
        RecommendWorld world(decks);
        for (const RecommendOp op : kRecommendOps) {
            const Ids rules = RulesRecommend(world, op);
            // Some decks must pass and some fail the owned-count tests, or the comparison shows little.
            const std::size_t all = op == RecommendOp::UnLockRaceNum ? world.cards->cardRecList.size() : decks;
            // For the page counts it is enough that one page has an unlocked deck. For the two id
            // lists some decks, but not all, must appear: with 50 decks both 0 and 50 ids stop the
            // program.
            const bool mixed = op == RecommendOp::UnLockRaceNum
                                   ? std::any_of(rules.begin(), rules.end(), [](std::int32_t n) { return n > 0; })
                                   : !rules.empty() && rules.size() < all;
            const std::string name = std::string(RecommendOpName(op)) + " decks " + std::to_string(decks);
            if (!mixed) Disagree(name + ": every deck gives the same answer, the data shows nothing");
            if (WalkRecommend(world, op) != rules) Disagree(name + " by the rules' walk");
            for (const Lookup how : {Lookup::CardID, Lookup::UnorderedMap}) {
                if (RivalRecommend(world, CachedRecommend(*world.cards, how), op) != rules) {
                    Disagree(name + (how == Lookup::CardID ? " through cardID" : " through unordered_map"));
                }
            }
        }
    }
}

// The rival is filled once before timing, as a cache would be; RunRecommendCache times that filling.
void RunRecommend(benchmark::State& state, RecommendOp op, int side, std::size_t decks) {
    RecommendWorld world(decks);
    // Side 1 looks counts up through cardID and side 2 through the map. Sides 0 and 3 build the
    // map variant as well but never ask it, and since this happens before the loop it adds nothing
    // to their time.
    const CachedRecommend rival(*world.cards, side == 1 ? Lookup::CardID : Lookup::UnorderedMap);
    std::size_t answer = 0;
    for (auto _ : state) {
        // Side 0 asks the card system, side 3 walks the owned records and the other two ask the
        // cached rival. Register's side names use the same numbers, so the two must change
        // together.
        const Ids out = side == 0   ? RulesRecommend(world, op)
                        : side == 3 ? WalkRecommend(world, op)
                                    : RivalRecommend(world, rival, op);
        answer = out.size();
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["answer"] = static_cast<double>(answer);
}

// The first answer after a change of the owned records: the index is built, then GetLockCardIDs answers.
void RunRecommendIndexBuild(benchmark::State& state, std::size_t decks) {
    RecommendWorld world(decks);
    std::size_t answer = 0;
    for (auto _ : state) {
        // Dropping the index inside the loop makes each iteration pay for building it; outside,
        // only the first one would.
        world.cards->ForgetRecommendIndex();
        const Ids out = world.cards->GetLockCardIDs();
        answer = out.size();
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["answer"] = static_cast<double>(answer);
}

void RunRecommendCache(benchmark::State& state, Lookup how) {
    // One deck count is enough here, since filling reads the thresholds, the unlocked ids and the
    // owned records but never a deck's content. Each iteration also destroys the object, so
    // freeing the maps is timed with filling them.
    RecommendWorld world(kDeckSizes[0]);
    for (auto _ : state) {
        const CachedRecommend rival(*world.cards, how);
        benchmark::DoNotOptimize(&rival);
        benchmark::ClobberMemory();
    }
}

// ---------------------------------------------------------------------------------------------------------
// RecomSort: listing and ordering a page of recommended decks as the recommendation page does
// (`SetCardIDList`, then more owned copies first, then the lower id). The rules count each listed deck's owned
// copies once before the sort; the rival counts both sides with `CardPageNum` inside the comparer, as a
// comparison written straight from the order would.

struct RecomSortWorld {
    explicit RecomSortWorld(std::size_t decks) : world(decks) {
        // The plain pointer must be taken before the next statement moves ownership to GameCenter;
        // after that world.cards is empty and only this pointer may be used. The system goes there
        // because RecomSortFunc::Sort is handed nothing but the ids.
        cards = world.cards.get();
        GameCenter::cardSystem = std::move(world.cards);
        // The table's rows in a shuffled order, so the listing does not hand the sort sorted ids.
        rows = world.table->GetList();
        std::shuffle(rows.begin(), rows.end(), std::mt19937(static_cast<std::uint32_t>(decks)));
    }
    // The destructor body runs before the members are destroyed, so the global card system is let
    // go first and the tables it was set up from are reset afterwards by world.
    ~RecomSortWorld() { GameCenter::cardSystem.reset(); }
    Ids Listed() const { return cards->SetCardIDList(rows); }
    RecommendWorld world;
    CardSystem* cards = nullptr;
    std::vector<std::shared_ptr<T_cardRecommendResolve>> rows;
};

void RivalRecomSort(CardSystem& cards, Ids& ids) {
    // Each comparison counts two decks anew, so the number of counts grows with the comparisons of
    // the sort rather than with the decks listed. The lower id settles ties, so different ids
    // never compare equal and both sides must reach the same order.
    std::stable_sort(ids.begin(), ids.end(), [&cards](std::int32_t x, std::int32_t y) {
        const std::int32_t ox = cards.CardPageNum(x);
        const std::int32_t oy = cards.CardPageNum(y);
        if (ox != oy) return ox > oy;
        return x < y;
    });
}

void CheckRecomSort() {
    for (const std::size_t decks : kDeckSizes) {
        RecomSortWorld w(decks);
        Ids rules = w.Listed();
        Ids rival = rules;
        RecomSortFunc::Sort(rules);
        RivalRecomSort(*w.cards, rival);
        // The page must list most decks and hold different owned counts, or the sort has nothing to do.
        const bool varied = !rules.empty() && w.cards->CardPageNum(rules.front()) != w.cards->CardPageNum(rules.back());
        // At least half the decks must be listed, 50 of 100 for example. The message below gives
        // all three findings, because a failure can come from the data as well as from the order.
        if (rules != rival || rules.size() < decks / 2 || !varied) {
            std::fprintf(stderr, "RecomSort: %zu decks: %zu listed, orders %s, counts %s\n", decks, rules.size(),
                         rules == rival ? "equal" : "differ", varied ? "varied" : "all equal");
            std::exit(1);
        }
    }
}

void RunRecomSort(benchmark::State& state, bool rulesSide, std::size_t decks) {
    RecomSortWorld w(decks);
    for (auto _ : state) {
        // Sorting works in place, so each iteration needs a freshly listed vector. The listing is
        // timed on both sides alike, and the difference between them is the sort alone.
        Ids ids = w.Listed();
        if (rulesSide) {
            RecomSortFunc::Sort(ids);
        } else {
            RivalRecomSort(*w.cards, ids);
        }
        benchmark::DoNotOptimize(ids.data());
        benchmark::ClobberMemory();
    }
    state.counters["listed"] = static_cast<double>(w.Listed().size());
}

// ---------------------------------------------------------------------------------------------------------
// Build: the rules count copies by walking the owned id list and the deck at every add; the rival keeps
// the owned copies, the deck's copies per id and per card, and the sort keys per card in hash maps.

const Ids kRaces = {1, 2};
// The pool's 3,000 ids at 1 to 3 copies average about 6,000 copies, so 5,000 can still be reached.
// A much larger size would end at the pool's end with fewer copies than its name says.
constexpr std::size_t kCopySizes[] = {500, 1000, 2000, 5000};

// The generator belongs to the running engine::Runtime, so one must be alive for any build, and
// whatever else draws from it moves the sequence on.
engine::Rng& BuildRandom() { return engine::Runtime::Current()->Random(); }

struct BuildWorld {
    explicit BuildWorld(std::size_t copies) {
        const Ids pool = ShuffledPool(static_cast<std::uint32_t>(copies) + 7);
        std::mt19937 random(static_cast<std::uint32_t>(copies));
        Ids have;
        for (std::size_t i = 0; have.size() < copies && i < pool.size(); ++i) {
            // The last id is cut short to reach the size exactly: with 499 copies held of 500, a
            // draw of 3 adds only 1.
            const std::size_t n = std::min<std::size_t>(1 + random() % 3, copies - have.size());
            have.insert(have.end(), n, pool[i]);
        }
        std::shuffle(have.begin(), have.end(), random);
        Player::PlayerData->HaveCardList = std::move(have);
        // Player::CardList has to be refreshed from the new owned ids first, since the new cards,
        // the short deck and the full deck below are all taken from it.
        Player::RefreshPlayerCards();
        // 20 new cards among the owned ones.
        auto& save = Player::EnsureSaveData();
        save.NewCards.clear();
        // Steps through the list 37 entries at a time. Reaching 20 takes at least 704 entries; a
        // list of 500 ends after 14.
        for (std::size_t i = 0; i < Player::CardList.size() && save.NewCards.size() < 20; i += 37) {
            save.NewCards.push_back(Player::CardList[i]->GetCardID() % kTw);
        }
        // A short deck of 10 owned copies of the races.
        for (const auto& c : CardControlTool::Candidates(kRaces)) {
            if (shortDeck.size() < 10) shortDeck.push_back(c->GetCardID());
        }
        // The preferred cards are cleared so that no earlier build steers this deck.
        CardControlTool::tempList.clear();
        BuildRandom().Seed(kBuildSeed + 1);
        fullDeck = CardControlTool::CalDeck(kRaces);
        // The recommendation: two copies each of the first 15 cards of the races among every fifth id, owned or not.
        for (std::int32_t id = kFirstBase; id < kFirstBase + kBaseCount && recommended.size() < 15; id += 5) {
            const auto race = static_cast<std::int32_t>(DBtools::GetCardMod(id)->Race);
            if (race == kRaces[0] || race == kRaces[1]) recommended.push_back({id, 2});
        }
        // Each card has two positions of 60: 37 by one key, 23 by another.
        std::vector<std::shared_ptr<T_cardsPositionBean>> rows;
        // Positions count from 1 to 60, so index 0 stays empty.
        std::vector<Ids> byPosition(61);
        for (std::int32_t id = kFirstBase; id < kFirstBase + kBaseCount; ++id) {
            // The first key gives positions 1 to 37 and the second 38 to 60, so a card's two
            // positions always differ. Card 1001 has remainders 2 and 12 and gets positions 3 and
            // 50.
            const std::int32_t p1 = 1 + id % 37;
            const std::int32_t p2 = 38 + id % 23;
            auto row = std::make_shared<T_cardsPositionBean>();
            row->SetId(id);
            row->SetPosition("[" + std::to_string(p1) + "," + std::to_string(p2) + "]");
            rows.push_back(row);
            byPosition[static_cast<std::size_t>(p1)].push_back(id);
            byPosition[static_cast<std::size_t>(p2)].push_back(id);
        }
        for (std::int32_t p = 1; p <= 60; ++p) {
            auto row = std::make_shared<T_cardsPositionBean>();
            // The table holds two kinds of row, one per card with its positions and one per
            // position with its cards. The high ids keep the second kind from colliding with the
            // card ids.
            row->SetId(900000 + p);
            row->SetPstn_id(p);
            std::string cards = "[";
            for (const std::int32_t id : byPosition[static_cast<std::size_t>(p)])
                cards += (cards.size() > 1 ? "," : "") + std::to_string(id);
            row->SetPstn_cards(cards + "]");
            rows.push_back(row);
        }
        auto positions = std::make_shared<FilledTable<T_cardsPositionContainer>>();
        positions->Fill(std::move(rows));
        SrcFactory::t_cardsPositionContainer = positions;
    }
    // Player and builder state is static, so it is emptied here and the next world starts from its
    // own cards only.
    ~BuildWorld() {
        SrcFactory::t_cardsPositionContainer.reset();
        CardControlTool::ResetStatics();
        Player::CardList.clear();
        Player::SaveData.reset();
    }
    Ids shortDeck;
    Ids fullDeck;
    std::vector<Ids> recommended;
};

class CountedBuilder {
public:
    // Takes all counts of the owned cards once. It reads global player state, so a builder is
    // valid only for the world that exists when it is made.
    CountedBuilder() {
        for (const std::int32_t id : Player::PlayerData->HaveCardList) ++have_[id];
        for (const auto& c : Player::CardList) {
            if (c) ++copies_[c->GetCardID()];
        }
        // Without save data no card counts as new. New cards are kept by base id, so a normal copy
        // and its twinkle are new together.
        if (const auto& save = Player::SaveData) {
            for (const std::int32_t id : save->NewCards) newBases_.insert(id % kTw);
        }
    }

    Ids CalDeck(const Ids& Races) { return Build(Races, nullptr); }
    Ids CalNowDeck(const Ids& Races, const Ids& nowList) { return Build(Races, &nowList); }
    Ids ChangeDeck(const Ids& nowList, const Ids& Races) {
        // The old deck is not put into the new one; it only becomes the preferred list that Sort
        // ranks by. CalNowDeck differs in adding the given cards first. The list stays set
        // afterwards, which is why BuildOnce clears it for the other operations.
        CardControlTool::tempList = nowList;
        return CalDeck(Races);
    }

    Ids BuildRecommendDeck(const std::vector<Ids>& mdeckList, const Ids& Races, bool isBuildFinish) {
        Clear();
        for (const auto& entry : mdeckList) {
            if (entry.empty()) continue;
            // Never tries more copies than are owned, counting normal and twinkle together: 2
            // asked with 1 owned gives one try. An entry without a number asks for none. Add still
            // applies the deck limits to each try.
            const std::int32_t times = std::min(OwnedCopies(entry[0]), entry.size() > 1 ? entry[1] : 0);
            for (std::int32_t n = 0; n < times; ++n) Add(entry[0]);
        }
        if (Full() || !isBuildFinish) return deck_;
        // The substitutes come before the general filling, so cards close to the missing ones get
        // the free places first.
        if (Supplement(mdeckList, Races)) return deck_;
        if (AppHook<CardScreens>::Current().UseOnlyRecommendedOptimisation() || Races.empty()) return deck_;
        ReadPreferred();
        const auto candidates = Candidates(Races);
        // Unlike Build, this passes over an id as soon as any copy of it is in the deck, however
        // many there are.
        FillBuckets(candidates, [this](std::int32_t id) { return Count(inDeck_, id) > 0; });
        FillByRarity(candidates);
        return deck_;
    }

private:
    struct CardCopies {
        std::int32_t twinkles = 0;
        std::int32_t normals = 0;
        bool legendary = false;
    };
    struct Keyed {
        // Compared from left to right. In the bool fields false sorts first, so each is written to
        // be false for the cards that should lead.
        std::tuple<bool, std::int32_t, bool, bool, std::uint32_t, std::int32_t, std::int32_t> key;
        CardInfo* card;
    };

    // Looks up with find, so asking about an unknown id gives 0 without adding an entry to the
    // map.
    static std::int32_t Count(const std::unordered_map<std::int32_t, std::int32_t>& counts, std::int32_t id) {
        const auto it = counts.find(id);
        return it == counts.end() ? 0 : it->second;
    }
    std::int32_t OwnedCopies(std::int32_t id) const { return Count(copies_, id) + Count(copies_, id + kTw); }
    bool Full() const { return deck_.size() >= 30; }

    // The two count maps describe deck_, so all three must be emptied together; a leftover count
    // would make Condition refuse cards that are no longer in the deck.
    void Clear() {
        deck_.clear();
        inDeck_.clear();
        byCard_.clear();
    }
    void ReadPreferred() {
        preferredBases_.clear();
        for (const std::int32_t id : CardControlTool::tempList) preferredBases_.insert(id % kTw);
    }

    std::int32_t Condition(std::int32_t id) const {
        // Tells whether one more copy of this exact id fits: 0 yes, 1 the deck has this legendary
        // already, 3 the card is there three times, 2 no owned copy is left. Normal and twinkle
        // share the limit of three but are used up separately, so with 2 twinkles and 1 normal in
        // the deck both kinds answer 3.
        const auto it = byCard_.find(id % kTw);
        const CardCopies copies = it == byCard_.end() ? CardCopies{} : it->second;
        if (copies.legendary) return 1;
        if (copies.twinkles + copies.normals > 2) return 3;
        return (id > kTw ? copies.twinkles : copies.normals) < Count(have_, id) ? 0 : 2;
    }
    // The only place that adds to the deck, which keeps the list and both count maps in step. The
    // caller must have had 0 from Condition, since nothing is tested here.
    void Push(std::int32_t id) {
        deck_.push_back(id);
        ++inDeck_[id];
        CardCopies& copies = byCard_[id % kTw];
        ++(id > kTw ? copies.twinkles : copies.normals);
        const auto def = DBtools::GetCardMod(id);
        if (def && def->Rarity == CardRarity::Legendary) copies.legendary = true;
    }
    // Uses the twinkle copy first, whichever id was passed. For a card that is not legendary with
    // one copy of each kind owned, the first call adds the twinkle, the second the normal copy and
    // the third returns 2. A full deck of 30 also returns 2; only 0 means a card was added.
    std::int32_t Add(std::int32_t id) {
        if (deck_.size() > 29) return 2;
        const std::int32_t base = id % kTw;
        if (Condition(base + kTw) == 0) {
            Push(base + kTw);
            return 0;
        }
        const std::int32_t result = Condition(base);
        if (result == 0) Push(base);
        return result;
    }

    static std::vector<CardInfo*> Candidates(const Ids& Races) {
        std::vector<CardInfo*> out;
        // A second race counts only when exactly two are given; otherwise -1 stands for none.
        // Races[0] is read without a test, so callers must turn away an empty list first, as both
        // do.
        const std::int32_t race2 = Races.size() == 2 ? Races[1] : -1;
        for (const auto& c : Player::CardList) {
            if (!c || !c->dCardInfo) continue;
            const auto race = static_cast<std::int32_t>(c->GetCardRace());
            if (race == Races[0] || race == race2) out.push_back(c.get());
        }
        return out;
    }

    // The builder's order with every key read from a map: training last, rarity down, new cards, the
    // rebuilt deck's cards, a random key per card drawn in first-seen order, the card, the id down.
    void Sort(std::vector<CardInfo*>& pass) {
        randomKeys_.clear();
        engine::Rng& rng = BuildRandom();
        for (const CardInfo* c : pass) {
            const std::int32_t base = c->GetCardID() % kTw;
            // One number is drawn per base card, so a normal copy and its twinkle share it. Next
            // is called only for a card not seen before; an extra draw would shift all later keys
            // and the deck would no longer match the rules' deck.
            if (randomKeys_.find(base) == randomKeys_.end()) randomKeys_.emplace(base, rng.Next());
        }
        keyed_.clear();
        for (CardInfo* c : pass) {
            const std::int32_t id = c->GetCardID();
            const std::int32_t base = id % kTw;
            const auto rarity = c->GetCardRarity();
            keyed_.push_back(
                {{rarity == CardRarity::Training, -static_cast<std::int32_t>(rarity), newBases_.count(base) == 0,
                  preferredBases_.count(base) == 0, randomKeys_.at(base), base, -id},
                 c});
        }
        std::stable_sort(keyed_.begin(), keyed_.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
        for (std::size_t i = 0; i < pass.size(); ++i) pass[i] = keyed_[i].card;
    }

    // Fills the deck by cost, from the last bucket to the first. Skip is asked once for each card
    // reached and may change its own state, as the one in Build does.
    template <class Skip>
    void FillBuckets(const std::vector<CardInfo*>& candidates, Skip skip) {
        // Testing before decrementing lets the unsigned index reach 0 and stop there without
        // wrapping round.
        for (std::size_t bucket = CardControlTool::CostNum.size(); bucket-- > 0;) {
            std::vector<CardInfo*> pass;
            std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(pass),
                         [bucket](const CardInfo* c) { return CardControlTool::InBucket(*c, bucket); });
            Sort(pass);
            // The quota limits the cards looked at, not the cards added. One that is skipped or
            // refused still uses a place, so a bucket can give fewer than its number, and
            // FillByRarity makes up the difference.
            const std::size_t walk = std::min(pass.size(), static_cast<std::size_t>(CardControlTool::CostNum[bucket]));
            for (std::size_t i = 0; i < walk && !Full(); ++i) {
                const std::int32_t id = pass[i]->GetCardID();
                if (!skip(id)) Add(id);
            }
        }
    }

    void FillByRarity(const std::vector<CardInfo*>& candidates) {
        std::size_t num = deck_.size();
        if (num >= 30) return;
        // Goes from rarity value 3 down to 0 and takes value 4 last. Each pass is sorted anew and
        // so draws new random keys, which makes the order of the passes part of the result.
        for (const std::int32_t rarity : {3, 2, 1, 0, 4}) {
            std::vector<CardInfo*> pass;
            std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(pass), [rarity](const CardInfo* c) {
                return static_cast<std::int32_t>(c->GetCardRarity()) == rarity;
            });
            Sort(pass);
            for (const CardInfo* c : pass) {
                // Only a successful Add raises the count, so refused cards do not end the filling
                // early.
                if (Add(c->GetCardID()) == 0 && ++num >= 30) return;
            }
        }
    }

    Ids Build(const Ids& Races, const Ids* nowList) {
        Clear();
        if (Races.empty()) return deck_;
        ReadPreferred();
        const auto candidates = Candidates(Races);
        // With fewer than 30 candidates there is nothing to choose, so every copy is tried and Add
        // turns away what breaks a limit. The cards of nowList are not looked at in this case.
        if (candidates.size() < 30) {
            for (const CardInfo* c : candidates) {
                for (std::int32_t n = 0; n < c->HasNum; ++n) Add(c->GetCardID());
            }
            return deck_;
        }
        std::unordered_map<std::int32_t, std::int32_t> kept;
        if (nowList != nullptr) {
            for (const std::int32_t id : *nowList) {
                // Counts only the cards that were really added, under the id as given, even when
                // Add used the card's other kind.
                if (Add(id) == 0) ++kept[id];
            }
        }
        FillBuckets(candidates, [&kept](std::int32_t id) {
            const auto it = kept.find(id);
            if (it == kept.end() || it->second == 0) return false;
            // Each kept copy is passed over once: with two kept, the first two meetings with that
            // id are skipped and a third is tried. The skipped ones still use the bucket's quota,
            // so cards already chosen count towards the cost spread.
            --it->second;
            return true;
        });
        FillByRarity(candidates);
        return deck_;
    }

    // Rates a card as a substitute for a missing one; 0 rules it out. It must be owned with a copy
    // to spare, belong to one of the races, have the missing card's type and cost at most 1 more
    // or less.
    std::int32_t Score(std::int32_t c, std::int32_t lacking, const dCard& missing, const Ids& missingPositions,
                       const Ids& Races, const T_cardsPositionContainer& positions) const {
        if (Count(have_, c) == 0 && Count(have_, c + kTw) == 0) return 0;
        const std::int32_t inDeck = Count(inDeck_, c) + Count(inDeck_, c + kTw);
        if (inDeck == lacking || OwnedCopies(c) - inDeck < 1) return 0;
        const auto def = DBtools::GetCardMod(c);
        if (!def || Races.empty()) return 0;
        const auto race = static_cast<std::int32_t>(def->Race);
        if (race != Races[0] && !(Races.size() > 1 && race == Races[1])) return 0;
        if (def->Type != missing.Type) return 0;
        const std::int32_t costGap = def->Cost - missing.Cost;
        if (costGap < -1 || costGap > 1) return 0;
        const auto row = positions.GetBean(c);
        if (!row) return 0;
        // A set, so a position named twice in the card's row still counts once.
        std::unordered_set<std::int32_t> shared;
        for (const std::int32_t p : row->Position()) {
            if (std::find(missingPositions.begin(), missingPositions.end(), p) != missingPositions.end())
                shared.insert(p);
        }
        // Equal cost gives 20, one cheaper 10 and one dearer nothing. Two shared positions, equal
        // cost and rarity value 2 make 200 + 20 + 3 = 223. One more shared position outweighs cost
        // and rarity together, so these only order cards with equally many shared positions.
        const std::int32_t costScore = costGap == 0 ? 20 : costGap == -1 ? 10 : 0;
        const std::int32_t rarityScore =
            def->Rarity == CardRarity::Training ? 0 : static_cast<std::int32_t>(def->Rarity) + 1;
        return costScore + 100 * static_cast<std::int32_t>(shared.size()) + rarityScore;
    }

    bool Supplement(const std::vector<Ids>& mdeckList, const Ids& Races) {
        std::vector<std::pair<std::int32_t, std::int32_t>> missing;
        std::unordered_map<std::int32_t, std::size_t> at;
        for (const auto& entry : mdeckList) {
            if (entry.empty()) continue;
            const std::int32_t copies = entry.size() > 1 ? entry[1] : 0;
            // A card named twice keeps the place of its first entry but takes the copies of its
            // last.
            const auto [it, added] = at.emplace(entry[0], missing.size());
            if (added) {
                missing.emplace_back(entry[0], copies);
            } else {
                missing[it->second].second = copies;
            }
        }
        // The deck's copies of each recommended card; a card with none lacking drops out.
        for (const std::int32_t id : deck_) {
            const auto it = at.find(id % kTw);
            // Counts by base card, so a twinkle in the deck also covers the need: 2 asked with one
            // twinkle present leaves 1 lacking. The result may go below 0, and such cards are
            // passed over later.
            if (it != at.end()) --missing[it->second].second;
        }
        const auto& positions = SrcFactory::t_cardsPositionContainer;
        // Without a position table no substitutes can be found, and the answer is just whether the
        // deck is full already.
        if (!positions) return Full();
        for (const auto& [m, lacking] : missing) {
            if (lacking < 1) continue;
            const auto row = positions->GetBean(m);
            const auto def = DBtools::GetCardMod(m);
            if (!row || !def) continue;
            Ids candidates;
            std::unordered_set<std::int32_t> seen;
            for (const std::int32_t p : row->Position()) {
                std::shared_ptr<Ids> ids;
                if (!positions->PositionMap().TryGetValue(p, ids) || !ids) continue;
                for (const std::int32_t id : *ids) {
                    // Gathers the cards of each position the missing card has, in position order,
                    // and drops repeats. That order decides between equal scores, because the sort
                    // below is stable.
                    if (seen.insert(id).second) candidates.push_back(id);
                }
            }
            std::vector<std::pair<std::int32_t, std::int32_t>> scored;
            for (const std::int32_t c : candidates) {
                const std::int32_t score = Score(c, lacking, *def, row->Position(), Races, *positions);
                if (score >= 1) scored.emplace_back(c, score);
            }
            std::stable_sort(scored.begin(), scored.end(),
                             [](const auto& a, const auto& b) { return a.second > b.second; });
            // Tries as many of the best cards as copies are lacking, once each. One that Add
            // refuses is not replaced by the next, so the deck can still be short afterwards and
            // the caller goes on filling.
            const std::size_t tries = std::min(scored.size(), static_cast<std::size_t>(lacking));
            for (std::size_t i = 0; i < tries; ++i) Add(scored[i].first);
        }
        return Full();
    }

    // Owned copies by exact id from the id list; Condition measures the deck against these. The
    // next map counts the entries of Player::CardList and serves OwnedCopies.
    std::unordered_map<std::int32_t, std::int32_t> have_;
    std::unordered_map<std::int32_t, std::int32_t> copies_;
    std::unordered_set<std::int32_t> newBases_;
    std::unordered_set<std::int32_t> preferredBases_;
    // This and keyed_ are working space for Sort, emptied at the start of each pass and kept only
    // to reuse their memory.
    std::unordered_map<std::int32_t, std::uint32_t> randomKeys_;
    std::vector<Keyed> keyed_;
    Ids deck_;
    // Keyed by exact id, while byCard_ is keyed by base card and so carries the limits that normal
    // and twinkle copies share.
    std::unordered_map<std::int32_t, std::int32_t> inDeck_;
    std::unordered_map<std::int32_t, CardCopies> byCard_;
};

enum class BuildOp { CalDeck, CalNowDeck, ChangeDeck, BuildRecommendDeck };
constexpr BuildOp kBuildOps[] = {BuildOp::CalDeck, BuildOp::CalNowDeck, BuildOp::ChangeDeck,
                                 BuildOp::BuildRecommendDeck};
const char* BuildOpName(BuildOp v) {
    static constexpr const char* kNames[] = {"CalDeck", "CalNowDeck", "ChangeDeck", "BuildRecommendDeck"};
    return kNames[static_cast<std::size_t>(v)];
}

// Both sides start each build from the same generator state and rebuilt-deck list.
Ids BuildOnce(const BuildWorld& world, BuildOp op, bool rulesSide) {
    BuildRandom().Seed(kBuildSeed);
    // ChangeDeck sets the list itself on the rival's side and gets the old deck as an argument on
    // the rules' side. For the other operations a list left from an earlier build would change the
    // order of the cards.
    if (op != BuildOp::ChangeDeck) CardControlTool::tempList.clear();
    if (rulesSide) {
        switch (op) {
            case BuildOp::CalDeck:
                return CardControlTool::CalDeck(kRaces);
            case BuildOp::CalNowDeck:
                return CardControlTool::CalNowDeck(kRaces, world.shortDeck);
            case BuildOp::ChangeDeck:
                return CardControlTool::ChangeDeck(world.fullDeck, kRaces);
            case BuildOp::BuildRecommendDeck:
                return CardControlTool::BuildRecommendDeck(world.recommended, kRaces, true);
        }
        return {};
    }
    // Made anew for each build, so filling the count maps from the owned cards is part of the
    // rival's measured time.
    CountedBuilder builder;
    switch (op) {
        case BuildOp::CalDeck:
            return builder.CalDeck(kRaces);
        case BuildOp::CalNowDeck:
            return builder.CalNowDeck(kRaces, world.shortDeck);
        case BuildOp::ChangeDeck:
            return builder.ChangeDeck(world.fullDeck, kRaces);
        case BuildOp::BuildRecommendDeck:
            return builder.BuildRecommendDeck(world.recommended, kRaces, true);
    }
    return {};
}

void CheckBuilds() {
    for (const std::size_t copies : kCopySizes) {
        const BuildWorld world(copies);
        for (const BuildOp op : kBuildOps) {
            const Ids rules = BuildOnce(world, op, true);
            const std::string name = std::string(BuildOpName(op)) + " copies " + std::to_string(copies);
            if (rules.size() != 30)
                Disagree(name + ": the rules built " + std::to_string(rules.size()) + " cards, not 30");
            if (BuildOnce(world, op, false) != rules) Disagree(name);
        }
        // The substitutes must have been tried: the recommendation asks for cards the account lacks.
        const Ids straight = CardControlTool::BuildRecommendDeck(world.recommended, kRaces, false);
        if (straight.size() >= 30)
            Disagree("BuildRecommendDeck copies " + std::to_string(copies) + ": nothing is missing");
    }
}

void RunBuild(benchmark::State& state, BuildOp op, bool rulesSide, std::size_t copies) {
    const BuildWorld world(copies);
    std::size_t built = 0;
    for (auto _ : state) {
        // Each call reseeds the generator, so all iterations build the same deck and the time does
        // not vary with the draw.
        const Ids deck = BuildOnce(world, op, rulesSide);
        built = deck.size();
        benchmark::DoNotOptimize(deck.data());
        benchmark::ClobberMemory();
    }
    state.counters["copies"] = static_cast<double>(Player::CardList.size());
    state.counters["built"] = static_cast<double>(built);
}

// ---------------------------------------------------------------------------------------------------------

void Register() {
    const bool smoke = Smoke();
    for (const ListPath path : {ListPath::RefreshCardAll, ListPath::RecommendTop}) {
        for (const std::size_t records : kRecordSizes) {
            if (smoke && records != kRecordSizes[0]) continue;
            for (const bool deck : {false, true}) {
                for (const Filter f : kFilters) {
                    for (const bool rulesSide : {true, false}) {
                        const std::string name =
                            std::string(path == ListPath::RefreshCardAll ? "RefreshCardAll" : "RecommendTop") +
                            (rulesSide ? "_rules/" : "_copy_if/") + std::to_string(records) +
                            (deck ? "/deck/" : "/nodeck/") + FilterName(f);
                        // The captures are copies because the benchmark runs long after these
                        // loops have ended; references to the loop variables would dangle by then.
                        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& s) {
                            RunCollection(s, path, rulesSide, records, deck, f);
                        });
                    }
                }
            }
        }
    }
    for (const RecommendOp op : kRecommendOps) {
        for (const std::size_t decks : kDeckSizes) {
            if (smoke && decks != kDeckSizes[0]) continue;
            // The order here is the order in the report: the index, the walk, then the two cached
            // lookups.
            for (const int side : {0, 3, 1, 2}) {
                const char* sideName = side == 0   ? "_rules/"
                                       : side == 3 ? "_walk/"
                                       : side == 1 ? "_cardID/"
                                                   : "_unordered_map/";
                const std::string name = std::string(RecommendOpName(op)) + sideName + std::to_string(decks);
                benchmark::RegisterBenchmark(name.c_str(),
                                             [=](benchmark::State& s) { RunRecommend(s, op, side, decks); });
            }
        }
    }
    for (const std::size_t decks : kDeckSizes) {
        if (smoke && decks != kDeckSizes[0]) continue;
        benchmark::RegisterBenchmark(("RecommendIndexBuild/" + std::to_string(decks)).c_str(),
                                     [=](benchmark::State& s) { RunRecommendIndexBuild(s, decks); });
    }
    // These two have a single size and so are registered in a smoke run too.
    benchmark::RegisterBenchmark("RecommendCacheFill/cardID",
                                 [](benchmark::State& s) { RunRecommendCache(s, Lookup::CardID); });
    benchmark::RegisterBenchmark("RecommendCacheFill/unordered_map",
                                 [](benchmark::State& s) { RunRecommendCache(s, Lookup::UnorderedMap); });
    for (const std::size_t decks : kDeckSizes) {
        if (smoke && decks != kDeckSizes[0]) continue;
        for (const bool rulesSide : {true, false}) {
            const std::string name = std::string(rulesSide ? "RecomSort_counted_once/" : "RecomSort_in_comparer/") +
                                     std::to_string(decks);
            benchmark::RegisterBenchmark(name.c_str(),
                                         [=](benchmark::State& s) { RunRecomSort(s, rulesSide, decks); });
        }
    }
    for (const BuildOp op : kBuildOps) {
        for (const std::size_t copies : kCopySizes) {
            if (smoke && copies != kCopySizes[0]) continue;
            for (const bool rulesSide : {true, false}) {
                const std::string name =
                    std::string(BuildOpName(op)) + (rulesSide ? "_rules/" : "_countmaps/") + std::to_string(copies);
                benchmark::RegisterBenchmark(name.c_str(),
                                             [=](benchmark::State& s) { RunBuild(s, op, rulesSide, copies); });
            }
        }
    }
}

}  // namespace cardsbench

int main(int argc, char** argv) {
    // Declared first, so it is there before any build asks for the random generator and is
    // destroyed after everything else in main.
    engine::Runtime runtime;
    // The card screens' answers without the screens: the tests' recording double.
    AppHook<CardScreens>::Set(std::make_shared<RecordingScreens>());
    // The card layer's own UI answers; the app's (the language) from the tests' double.
    InstallCardUiHooks();
    HookSlot<AppUiHooks>::Set(std::make_shared<RecordingAppUiHooks>());
    // Has to come before the checks, which all look up cards by these definitions.
    cardsbench::RegisterDefinitions();
    // The checks run one after another because they share static player, table and card state.
    // They also come before the command line is read, so an unknown option is reported only after
    // they have passed.
    cardsbench::CheckCollection();
    cardsbench::CheckRecommend();
    cardsbench::CheckRecomSort();
    cardsbench::CheckBuilds();
    cardsbench::Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Empties the static card data while the runtime is still alive, rather than leaving it to the
    // destruction of statics after main.
    GameDatas::Cards_Dic.clear();
    DBtools::ResetStatics();
    CardSystem::ResetStatics();
    return 0;
}
