// Two pieces of the card-pack detail and gift screens.
//
// The contents list of a pack over 2,000 definitions in 7 races: the panel sorts with CardSort, which looks
// both definitions up on every comparison; the alternative computes each card's (training, rarity, race,
// type, cost, id) key once and sorts the keys with std::sort. The two orders are checked equal first.
//
// The dust a gift card shows (t_global row 24 by rarity): the screens parse the row's JSON on every call;
// the alternative keeps the parse until the table is replaced. nlohmann-json parses in both; the answers
// are checked equal first.
//
// CARDCLIENT_BENCH_SMOKE=1 uses 140 definitions.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/GameDatas.h"
#include "config/SrcFactory.h"
#include "config/dCard_Other.h"
#include "config/dCard_Unit.h"
#include "shop/packs/CardPackageDetailShow.h"
#include "shop/stores/UIGiftCardItem.h"
#include "support/app/player/PlayerTestTables.h"
#include "ui/tool/UITool.h"

namespace shoppacksbench {

constexpr std::int32_t kRaces = 7;

bool Smoke() { return std::getenv("CARDCLIENT_BENCH_SMOKE") != nullptr; }
std::int32_t Definitions() { return Smoke() ? 140 : 2000; }

// Definitions of every race and rarity with mixed types and costs, plus a twinkle copy of every tenth.
void RegisterDefinitions() {
    std::vector<std::shared_ptr<dCard>> cards;
    GameDatas::Cards_Dic.clear();
    for (std::int32_t i = 0; i < Definitions(); ++i) {
        std::shared_ptr<dCard> card = i % 3 == 0 ? std::shared_ptr<dCard>(std::make_shared<dCard_Other>())
                                                 : std::shared_ptr<dCard>(std::make_shared<dCard_Unit>());
        card->ID = 1001 + i;
        card->Race = static_cast<RaceEnum>(i % kRaces);
        card->Rarity = static_cast<CardRarity>((i / kRaces) % 5);
        card->Type = i % 3 == 0 ? CardType::Support : CardType::Unit;
        card->Cost = (i * 7) % 10;
        cards.push_back(card);
        if (i % 10 == 0) {
            auto twin = std::make_shared<dCard_Other>();
            twin->ID = card->ID + 100000;
            twin->Race = card->Race;
            twin->Rarity = card->Rarity;
            cards.push_back(twin);
        }
    }
    for (const auto& card : cards) GameDatas::Cards_Dic[card->ID] = card;
    playertest::Cards(cards);
}

std::vector<std::int32_t> AllRaces() {
    std::vector<std::int32_t> races;
    for (std::int32_t r = 0; r < kRaces; ++r) races.push_back(r);
    return races;
}

// The same list with the definitions looked up once per card.
std::vector<std::int32_t> SortedOnKeys(const std::vector<std::int32_t>& races) {
    using Key = std::tuple<bool, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
    std::vector<std::pair<Key, std::int32_t>> keyed;
    for (std::int32_t race : races) {
        for (const auto& [id, card] : GameDatas::Cards_Dic) {
            if (!card || static_cast<std::int32_t>(card->Race) != race || UITool::IsBulingCard(id)) continue;
            const auto rarity = static_cast<std::int32_t>(card->Rarity);
            keyed.push_back({Key{card->Rarity == CardRarity::Training, -rarity, static_cast<std::int32_t>(card->Race),
                                 static_cast<std::int32_t>(card->Type), card->Cost, -id},
                             id});
        }
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::int32_t> ids;
    ids.reserve(keyed.size());
    for (const auto& entry : keyed) ids.push_back(entry.second);
    return ids;
}

void BM_ContentsListCardSort(benchmark::State& state) {
    RegisterDefinitions();
    const auto races = AllRaces();
    if (CardPackageDetailShow::PackCards(races, {}, 1) != SortedOnKeys(races)) {
        state.SkipWithError("the two orders disagree");
        return;
    }
    for (auto _ : state) {
        auto ids = CardPackageDetailShow::PackCards(races, {}, 1);
        benchmark::DoNotOptimize(ids.data());
    }
}
BENCHMARK(BM_ContentsListCardSort);

void BM_ContentsListPrecomputedKeys(benchmark::State& state) {
    RegisterDefinitions();
    const auto races = AllRaces();
    for (auto _ : state) {
        auto ids = SortedOnKeys(races);
        benchmark::DoNotOptimize(ids.data());
    }
}
BENCHMARK(BM_ContentsListPrecomputedKeys);

void DustRow() {
    auto table = playertest::Table(SrcFactory::t_globalContainer);
    auto row = std::make_shared<T_globalBean>();
    row->SetId(UIGiftCardItem::kDustRow);
    row->SetStringValue("[5,20,100,400,0]");
    table->Put(row);
}

// The row's parse, kept while the same table is loaded.
std::int32_t CachedDust(std::int32_t rarity) {
    static const void* parsedFrom = nullptr;
    static std::vector<std::int32_t> values;
    const auto& table = SrcFactory::t_globalContainer;
    if (table.get() != parsedFrom) {
        parsedFrom = table.get();
        values.clear();
        const auto row = table ? table->GetBean(UIGiftCardItem::kDustRow) : nullptr;
        const auto parsed = row ? nlohmann::json::parse(row->StringValue(), nullptr, false) : nlohmann::json();
        if (parsed.is_array()) {
            for (const auto& entry : parsed) values.push_back(entry.is_number_integer() ? entry.get<std::int32_t>() : 0);
        }
    }
    return rarity >= 0 && static_cast<std::size_t>(rarity) < values.size() ? values[static_cast<std::size_t>(rarity)] : 0;
}

bool SameDust() {
    for (std::int32_t r = -1; r < 7; ++r) {
        if (UIGiftCardItem::GetDustNum(r) != CachedDust(r)) return false;
    }
    return true;
}

void BM_GiftDustParsedEachCall(benchmark::State& state) {
    DustRow();
    if (!SameDust()) {
        state.SkipWithError("the two answers disagree");
        return;
    }
    for (auto _ : state) {
        std::int32_t sum = 0;
        for (std::int32_t r = 0; r < 5; ++r) sum += UIGiftCardItem::GetDustNum(r);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GiftDustParsedEachCall);

void BM_GiftDustCachedPerTable(benchmark::State& state) {
    DustRow();
    for (auto _ : state) {
        std::int32_t sum = 0;
        for (std::int32_t r = 0; r < 5; ++r) sum += CachedDust(r);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GiftDustCachedPerTable);

}  // namespace shoppacksbench

BENCHMARK_MAIN();
