// Player's owned cards and dust: the owned-card list, gained copies and the dust of complete cards.

#include "app/player/PlayerCards.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/player/Player.h"
#include "app/hooks/CardHooks.h"
#include "app/player/PlayerRulesHooks.h"
#include "config/DBtools.h"
#include "foundation/FLogger.h"
#include "protocol/records/RewardRecords.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace {

// Races 0 to 6 have a slot each; a card's race value is used directly as the index.
constexpr std::size_t kRaceSlots = 7;

// The hook is fetched on each call instead of being stored, so a hook set later is used from then
// on.
CardHooks& CardRules() { return AppHook<CardHooks>::Current(); }
PlayerRulesHooks& WorldMapRules() { return AppHook<PlayerRulesHooks>::Current(); }

// Copies are separate entries in HaveCardList, so the number held is how often the id occurs.
// Without player data it is 0.
std::int32_t Held(std::int32_t cardId) {
    if (!Player::PlayerData) return 0;
    const auto& have = Player::PlayerData->HaveCardList;
    return static_cast<std::int32_t>(std::count(have.begin(), have.end(), cardId));
}

// Legendary and held, or more than two copies held: one more copy turns into dust.
bool IsComplete(const dCard& card) {
    const std::int32_t held = Held(card.ID);
    return (card.Rarity == CardRarity::Legendary && held > 0) || held > 2;
}

}  // namespace

void PlayerCards::Rebuild(std::vector<std::int32_t>& haveCardList, std::vector<std::shared_ptr<CardInfo>>& cardList,
                          std::vector<std::int32_t>& raceCounts, DuplicateTest test) {
    cardList.clear();
    raceCounts.assign(kRaceSlots, 0);
    std::unordered_set<std::int32_t> legendarySeen;
    // Kept entries move down over the dropped ones, so the list is compacted in one pass.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < haveCardList.size(); ++i) {
        const std::int32_t cardId = haveCardList[i];
        // An id without a card definition gives no info. It skips the listing below but still
        // reaches the line that keeps it in haveCardList.
        const auto info = UITool::GetCardInfo(DBtools::GetCardMod(cardId), false);
        if (info) {
            info->HasNum = 1;
            const std::int32_t id = info->GetCardID();
            if (info->GetCardRarity() == CardRarity::Legendary) {
                bool duplicate = false;
                if (test == DuplicateTest::SeenSet) {
                    // insert reports false in `second` when the id was already in the set, which
                    // marks this copy as a surplus one.
                    duplicate = !legendarySeen.insert(id).second;
                } else {
                    // Works without the set because every legendary kept so far is already in
                    // cardList, at the cost of a scan for each legendary card.
                    duplicate = std::any_of(cardList.begin(), cardList.end(),
                                            [id](const std::shared_ptr<CardInfo>& c) { return c->GetCardID() == id; });
                }
                // Skips the listing, the race count and the keeping of the id, so the surplus copy
                // vanishes from both lists together.
                if (duplicate) continue;
            }
            cardList.push_back(info);
            const auto race = static_cast<std::int32_t>(info->GetCardRace());
            // The sign is tested before the cast, since a negative race would turn into a huge
            // index.
            if (race >= 0 && static_cast<std::size_t>(race) < kRaceSlots) ++raceCounts[static_cast<std::size_t>(race)];
        }
        // `kept` never passes `i`, so no entry is overwritten before it is read. With legendary 9,
        // {9, 5, 9} writes 9 and 5, ends with kept = 2 and is cut to {9, 5}.
        haveCardList[kept++] = cardId;
    }
    haveCardList.resize(kept);
}

void Player::RefreshPlayerCards() {
    if (!PlayerData) PlayerData = std::make_shared<PlayerDataInfo>();
    PlayerCards::Rebuild(PlayerData->HaveCardList, CardList, RaceCardCounts);
}

std::vector<std::int32_t> Player::GetOwnedRaces() {
    // Counts are rebuilt first, so this query also drops surplus legendary copies from
    // HaveCardList and replaces CardList.
    RefreshPlayerCards();
    std::vector<std::int32_t> races;
    for (std::size_t race = 0; race < RaceCardCounts.size(); ++race) {
        if (RaceCardCounts[race] > 0) races.push_back(static_cast<std::int32_t>(race));
    }
    return races;
}

void Player::AcquireCard(std::int32_t cardId, std::int32_t count) {
    const auto card = DBtools::GetCardMod(cardId);
    if (!card) {
        FLogger::LogWarning("AcquireCard: no card definition for " + std::to_string(cardId));
        return;
    }
    if (!PlayerData) PlayerData = std::make_shared<PlayerDataInfo>();
    // Taken before the list changes, because both the cap test and the new-card test need the
    // number held before this gain.
    const std::int32_t held = Held(cardId);
    const std::int32_t cap = card->Rarity == CardRarity::Legendary ? 1 : 3;
    const std::int64_t total = static_cast<std::int64_t>(count) + held;
    // The cap is 1 for a legendary card and 3 for others. With three rare copies held, one more
    // makes 4, so one copy's worth of dust is paid and the list stays as it is.
    if (total > cap) {
        const std::int32_t rarity = static_cast<std::int32_t>(card->Rarity);
        const std::int64_t dust = (total - cap) * CardRules().GetFenchenAboutRarity(rarity);
        AddDust(static_cast<std::int32_t>(static_cast<std::uint32_t>(dust)));
    } else {
        // Only a card not held before joins this list, while GetNewCardList below is called for
        // each copy added.
        if (held == 0) CardRules().AddToNewCardList(cardId);
        PlayerData->HaveCardList.push_back(cardId);
        CardRules().GetNewCardList(cardId);
    }
    // Runs after either branch, so CardList and the race counts match HaveCardList before the
    // world map is redrawn.
    RefreshPlayerCards();
    WorldMapRules().RefreshWorldMap();
}

std::int32_t Player::CalcDustFromCards(const std::vector<std::int32_t>& cardIds,
                                       const std::vector<std::int32_t>& counts) {
    if (cardIds.size() != counts.size()) {
        FLogger::LogWarning("CalcDustFromCards: " + std::to_string(cardIds.size()) + " cards but " +
                            std::to_string(counts.size()) + " counts; the extra entries are ignored");
    }
    const std::size_t n = std::min(cardIds.size(), counts.size());
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto card = DBtools::GetCardMod(cardIds[i]);
        // Whether a card pays is judged by the copies held now, not by `counts`. Two held copies
        // of a rare card pay nothing, even for a count of 4.
        if (!card || !IsComplete(*card)) continue;
        const auto rarity = static_cast<std::int32_t>(card->Rarity);
        // Ids above the offset are twinkle cards and pay their own rate for the same rarity.
        const std::int32_t value = cardIds[i] > dCard::TwinkleIdOffset ? CardRules().GetFenchenFlasharity(rarity)
                                                                       : CardRules().GetFenchenAboutRarity(rarity);
        sum += static_cast<std::int64_t>(counts[i]) * value;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(sum));
}

std::optional<std::string> Player::OverCapTip(const std::vector<std::shared_ptr<Reward>>& rewards) {
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> counts;
    for (const auto& reward : rewards) {
        // ChangeNumber only decides whether a reward takes part; the number of copies passed on is
        // RewardNumber.
        if (!reward || reward->ChangeNumber() <= 0) continue;
        ids.push_back(reward->RewardId());
        counts.push_back(reward->RewardNumber());
    }
    // No converted reward means no tip. Converted cards that are not complete still give a tip,
    // with a dust value of 0.
    if (ids.empty()) return std::nullopt;
    return LanguageTool::GetTextByKey("brul_卡牌超出上限提示", DustBonusText(CalcDustFromCards(ids, counts), 1));
}

std::shared_ptr<CardStatisticsInfo> Player::GetCardStatistics(std::int32_t cardId) {
    Map<std::int32_t, std::shared_ptr<CardStatisticsInfo>>* statistics = CardRules().CardInfoDict();
    if (statistics == nullptr) return nullptr;
    std::shared_ptr<CardStatisticsInfo> entry;
    // A null entry is treated like a missing one and is replaced below, so a caller gets null only
    // when there is no map.
    if (statistics->TryGetValue(cardId, entry) && entry) return entry;
    entry = std::make_shared<CardStatisticsInfo>();
    entry->CardId(cardId);
    (*statistics)[cardId] = entry;
    return entry;
}

std::int32_t Player::OwnsCard(std::int32_t cardId) {
    const auto card = DBtools::GetCardMod(cardId);
    // The result is a dust value, not a count: one copy's dust for a complete card, and 0 for an
    // unknown or incomplete one, even if a copy is held. Twinkle cards get the ordinary rate here.
    if (!card || !IsComplete(*card)) return 0;
    return CardRules().GetFenchenAboutRarity(static_cast<std::int32_t>(card->Rarity));
}
