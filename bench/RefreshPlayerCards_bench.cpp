// Player::RefreshPlayerCards' rebuild of the owned-card list from 600, 1,000 and 1,500 owned copies: the
// surplus-legendary test by a scan of the records built so far (ScanCardList) against a set of the legendary
// ids already listed (SeenSet), in the same run. Before timing, both rebuild every size and their lists, the
// trimmed owned list and the race counts must be equal, else the program stops.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "app/player/PlayerCards.h"
#include "config/DBtools.h"
#include "config/dCard_Other.h"
#include "support/hooks/RecordingCardUiHooks.h"

namespace {

constexpr std::int32_t kDistinctCards = 400;

// 400 definitions: one in ten legendary, a few neutral; served through DBtools as the game data does.
void ServeCards() {
    static const auto cards = [] {
        auto byId = std::make_shared<std::map<std::int32_t, std::shared_ptr<const dCard>>>();
        for (std::int32_t id = 1; id <= kDistinctCards; ++id) {
            auto card = std::make_shared<dCard_Other>();
            card->ID = id;
            card->Type = CardType::Support;
            const std::int32_t r = id % 10;
            card->Rarity = r == 0 ? CardRarity::Legendary : r <= 2 ? CardRarity::Epic : r <= 5 ? CardRarity::Rare
                                                                                         : CardRarity::Common;
            card->Race = id % 8 == 7 ? RaceEnum::Neutral : static_cast<RaceEnum>(id % 8);
            (*byId)[id] = card;
        }
        return byId;
    }();
    DBtools::getCardMod = [](std::int32_t id) -> std::shared_ptr<const dCard> {
        const auto it = cards->find(id);
        return it == cards->end() ? nullptr : it->second;
    };
    DBtools::NotInitialized = false;
}

// `copies` owned copies drawn with a fixed seed, so legendary ids repeat as they do in a long-played account.
std::vector<std::int32_t> OwnedCopies(std::int64_t copies) {
    std::mt19937 random(static_cast<std::uint32_t>(copies));
    std::uniform_int_distribution<std::int32_t> pick(1, kDistinctCards);
    std::vector<std::int32_t> owned(static_cast<std::size_t>(copies));
    for (auto& id : owned) id = pick(random);
    return owned;
}

struct Rebuilt {
    std::vector<std::int32_t> owned;
    std::vector<std::int32_t> listed;
    std::vector<std::int32_t> races;
};

Rebuilt RebuildOnce(std::vector<std::int32_t> owned, PlayerCards::DuplicateTest test) {
    std::vector<std::shared_ptr<CardInfo>> cards;
    Rebuilt result;
    PlayerCards::Rebuild(owned, cards, result.races, test);
    result.owned = std::move(owned);
    for (const auto& card : cards) result.listed.push_back(card->GetCardID());
    return result;
}

void CheckBothAgree() {
    for (std::int64_t copies : {600, 1000, 1500}) {
        const auto owned = OwnedCopies(copies);
        const Rebuilt scan = RebuildOnce(owned, PlayerCards::DuplicateTest::ScanCardList);
        const Rebuilt set = RebuildOnce(owned, PlayerCards::DuplicateTest::SeenSet);
        if (scan.owned != set.owned || scan.listed != set.listed || scan.races != set.races ||
            scan.owned.size() == owned.size()) {
            std::fprintf(stderr, "RefreshPlayerCards: the two duplicate tests disagree at %lld copies\n",
                         static_cast<long long>(copies));
            std::abort();
        }
    }
}

void Run(benchmark::State& state, PlayerCards::DuplicateTest test) {
    const auto owned = OwnedCopies(state.range(0));
    std::vector<std::shared_ptr<CardInfo>> cards;
    std::vector<std::int32_t> races;
    std::size_t kept = 0;
    for (auto _ : state) {
        std::vector<std::int32_t> have = owned;
        PlayerCards::Rebuild(have, cards, races, test);
        kept = have.size();
        benchmark::DoNotOptimize(cards.data());
        benchmark::ClobberMemory();
    }
    state.counters["kept"] = static_cast<double>(kept);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RefreshPlayerCards_ScanCardList(benchmark::State& state) {
    Run(state, PlayerCards::DuplicateTest::ScanCardList);
}
void BM_RefreshPlayerCards_SeenSet(benchmark::State& state) { Run(state, PlayerCards::DuplicateTest::SeenSet); }

BENCHMARK(BM_RefreshPlayerCards_ScanCardList)->Arg(600)->Arg(1000)->Arg(1500);
BENCHMARK(BM_RefreshPlayerCards_SeenSet)->Arg(600)->Arg(1000)->Arg(1500);

}  // namespace

int main(int argc, char** argv) {
    // The card layer's answers without the card layer: the tests' double.
    HookSlot<CardUiHooks>::Set(std::make_shared<RecordingCardUiHooks>());
    ServeCards();
    CheckBothAgree();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DBtools::ResetStatics();
    return 0;
}
