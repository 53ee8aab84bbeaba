/*
 * Holds the player's collection and the deck under edit. The owned id list is folded into one
 * counted record per id, while edits change the deck's id list, from which RefreshCardInfo
 * rebuilds the per-card summary and the race list and stores the deck back in the player's list.
 * Edits rebuild first and then ask the registered screens to redraw. A twinkle copy is its base id
 * plus TwinkleIDMin, so the remainder by that value gives the base id. Number tables come from
 * t_global rows and are read on first use.
 */
#include "cards/model/CardSystem.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <set>
#include <string>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"
#include "app/player/Player.h"
#include "cards/decks/CardControlTool.h"
#include "cards/model/CardScreens.h"
#include "cards/model/DeckTools.h"
#include "cards/model/GlobalRowValues.h"
#include "cards/screens/UIBuildDeckForm.h"
#include "config/DBtools.h"
#include "config/JsonCell.h"
#include "config/SrcFactory.h"
#include "config/tables/CardDisplayTables.h"
#include "config/tables/PlayerTables.h"
#include "engine/render/Material.h"
#include "foundation/FLogger.h"
#include "net/hooks/MessageBoxHook.h"
#include "ui/framework/CustomResources.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/tool/UITool.h"

namespace cardsystemdetail {

// An integer as the JSON text writes it: digits with an optional sign, no fraction or exponent.
bool IsIntegerNumber(const JsonCell& cell) {
    if (cell.GetKind() != JsonCell::Kind::Number) return false;
    const std::string text = cell.AsText();
    // "3" passes, while "3.0" and "1e2" do not, although both are whole numbers in value.
    return !text.empty() && text.find_first_of(".eE") == std::string::npos;
}

}  // namespace cardsystemdetail

// A missing table or row gives 0, which a caller cannot tell from a stored 0.
std::int32_t globalrows::IntValue(std::int32_t row) {
    const auto& table = SrcFactory::t_globalContainer;
    const auto bean = table ? table->GetBean(row) : nullptr;
    return bean ? bean->IntValue() : 0;
}

// With `warned` given, problems only set that flag and nothing is logged; without it they go to
// the log. A missing row counts as a problem only if warnMissing is set, a malformed one in either
// case. The text [4, 2.5, 6] gives {4, 6} and one warning.
std::vector<std::int32_t> globalrows::IntArray(std::int32_t row, bool warnMissing, bool* warned) {
    std::vector<std::int32_t> list;
    if (warned) *warned = false;
    const auto warn = [warned](const std::string& text) {
        if (warned) {
            *warned = true;
        } else {
            FLogger::LogWarning(text);
        }
    };
    const auto& table = SrcFactory::t_globalContainer;
    const auto bean = table ? table->GetBean(row) : nullptr;
    if (!bean) {
        if (warnMissing) warn("t_global row " + std::to_string(row) + " is missing; its values read as 0");
        return list;
    }
    std::optional<JsonCell> cell;
    // Text that cannot be parsed is treated like text that is no array: a warning and an empty
    // list, with no exception reaching the caller.
    try {
        cell = JsonCell::Parse(bean->StringValue());
    } catch (const std::exception&) {
        cell.reset();
    }
    if (!cell || !cell->IsArray()) {
        warn("t_global row " + std::to_string(row) + " is not a JSON array; its values read as 0");
        return list;
    }
    bool skipped = false;
    for (const JsonCell& item : cell->Items()) {
        if (cardsystemdetail::IsIntegerNumber(item)) {
            list.push_back(item.AsInt());
        } else {
            skipped = true;
        }
    }
    if (skipped) warn("t_global row " + std::to_string(row) + " holds a value that is no integer; skipped");
    return list;
}

namespace cardsystemdetail {

// The per-rarity row, read once into `list`.
void FillFromGlobalRow(std::vector<std::int32_t>& list, std::int32_t row) {
    const auto& table = SrcFactory::t_globalContainer;
    FLogger::Log("t_global rows: " + std::to_string(table ? table->RowCount() : 0));
    list = globalrows::IntArray(row, true);
}

}  // namespace cardsystemdetail

// The base is built from the definition alone, so the counts and the current attack and life have
// to be copied by hand. A further field that must survive the conversion has to be added here.
CardSystem::CardInCardGroup::CardInCardGroup(const CardInfo& card) : CardInfo(card.dCardInfo) {
    CardNum = card.CardNum;
    HasNum = card.HasNum;
    Attack = card.Attack;
    Life = card.Life;
}

CardSystem* CardSystem::Current() { return GameCenter::System<CardSystem>(GameCenter::cardSystem); }

void CardSystem::Initialization() { InitCardCommend(); }

// Returns the session's state to its resting values. Not every flag rests at false: isSaving and
// isGetAddDeckCallback go back to true.
void CardSystem::UnInitialization() {
    isSaving = true;
    isCopy = false;
    isNotSaveCopy = false;
    isGetAddDeckCallback = true;
    createRequestAt = 0.0f;
    tournamentLock = {};
    isHideOrdinaryCard = false;
    isSeletMagic = false;
    isSeletMonster = false;
    // -1 stands for no filter, since 0 is a cost a card can really have.
    ManaCache = -1;
    RaceCache = -1;
    NewCardList.clear();
    NewCardListFive.clear();
    displayDeckList.clear();
    cardDisplayList.clear();
    cardOfPlayer.clear();
    cardID.Clear();
    ForgetRecommendIndex();
    dicMapRecommend.Clear();
    cardRecList.clear();
    haveRecList.clear();
    isShowCardDeck = false;
}

// Returns the player's own list by reference, so a change through it changes the player data,
// which must exist before the call.
std::vector<std::int32_t>& CardSystem::cardAllList() { return Player::PlayerData->HaveCardList; }

std::vector<std::shared_ptr<DeckRecord>>& CardSystem::PlayerDeckList() { return Player::PlayerData->DeckList; }

void CardSystem::RefreshCardCount() {
    ForgetRecommendIndex();
    cardID.Clear();
    cardOfPlayer.clear();
    // Remembers the ids already reported, so several copies of one unknown card log a single
    // warning per refresh.
    std::set<std::int32_t> unknown;
    for (const std::int32_t id : cardAllList()) {
        std::shared_ptr<CardInfo> record;
        if (cardID.TryGetValue(id, record)) {
            // The record is shared with the map, so raising it here updates the stored one. The
            // count stops at 3: five owned copies still read as 3.
            if (record->HasNum < 3) ++record->HasNum;
            continue;
        }
        record = UITool::GetCardInfo(DBtools::GetCardMod(id), false);
        if (!record) {
            // Every screen reads the definition of a record: an id without one gets none.
            if (unknown.insert(id).second) FLogger::LogWarning("owned card " + std::to_string(id) + " has no definition");
            continue;
        }
        record->HasNum = 1;
        cardID.Add(id, record);
    }
    // The list holds the same records as the map, so a count changed through one is seen through
    // the other.
    for (const auto& pair : cardID) cardOfPlayer.push_back(pair.Value);
}

void CardSystem::GetNewCardList(std::int32_t cardId) {
    // Both copies of a card share one entry: 2008 and 2008 + TwinkleIDMin add 2008 once.
    const std::int32_t baseId = cardId % TwinkleIDMin;
    if (std::find(RecNewCardList.begin(), RecNewCardList.end(), baseId) == RecNewCardList.end()) {
        RecNewCardList.push_back(baseId);
    }
}

void CardSystem::RefreshCardStatistics(const std::shared_ptr<CardStatisticsInfo>& card) {
    if (!card) return;
    CardInfoDict[card->CardId()] = card;
}

// Loads the row into `list` on the first call and answers from it afterwards; a list that stays
// empty is read again next time. A rarity outside the list gives 0, for example rarity 2 with two
// values.
std::int32_t CardSystem::RarityValue(std::vector<std::int32_t>& list, std::int32_t row, std::int32_t rarity) {
    if (list.empty()) cardsystemdetail::FillFromGlobalRow(list, row);
    if (rarity < 0 || static_cast<std::size_t>(rarity) >= list.size()) return 0;
    return list[static_cast<std::size_t>(rarity)];
}

std::int32_t CardSystem::GetRarityAttackValue(std::int32_t rarity) {
    return RarityValue(RarityList, kRarityAttackRow, rarity);
}
std::int32_t CardSystem::GetFenchenAboutRarity(std::int32_t rarity) {
    return RarityValue(FenchenRarityList, kFenchenRarityRow, rarity);
}
std::int32_t CardSystem::GetFenchenFlasharity(std::int32_t rarity) {
    return RarityValue(FenchenFlashList, kFenchenFlashRow, rarity);
}

std::shared_ptr<engine::Material> CardSystem::GetMatByName(const std::string& name) {
    // The name becomes the end of an asset path, so it is checked before loading. A refused name
    // gives null.
    if (!CustomResources::IsSafeName(name)) {
        FLogger::LogWarning("refused twinkle material name " + name);
        return nullptr;
    }
    return AssetLoader::Load<engine::Material>("Sprites/UI/NewCardBase/TwinkleMat/" + name, ResourceLoadFlag::Reference);
}

void CardSystem::StoreDeckBack() {
    auto& decks = PlayerDeckList();
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (deckIndex < 0 || static_cast<std::size_t>(deckIndex) >= decks.size()) {
        FLogger::LogWarning("the deck under edit has no place " + std::to_string(deckIndex) + " in the deck list");
        return;
    }
    // The slot then shares the very record under edit, so later changes to deckInfo show in the
    // list too.
    decks[static_cast<std::size_t>(deckIndex)] = deckInfo;
}

// Rebuilds everything derived from the deck's ids. For {2008, 2008, 2008 + TwinkleIDMin} the
// summary has one entry with CardNum 3, NoTwinkleCount 2 and TwinkleCount 1. Without a deck it
// returns early and leaves the previous summary as it was.
void CardSystem::RefreshCardInfo() {
    if (!deckInfo) return;
    DeckTools::RecalculateDeck(*deckInfo);
    cardInfoInDeck.clear();
    auto& deck = deckInfo->Deck;
    // This reorders the deck itself, so positions in it do not survive the call. Ascending ids
    // also fix the order in which entries and races are first met.
    std::sort(deck.begin(), deck.end());
    RaceIndex.clear();
    std::set<std::int32_t> unknown;
    for (const std::int32_t a : deck) {
        const std::int32_t baseId = a % TwinkleIDMin;
        const bool twinkle = a > TwinkleIDMin;
        auto it = std::find_if(cardInfoInDeck.begin(), cardInfoInDeck.end(),
                               [baseId](const auto& e) { return e->GetCardID() == baseId; });
        if (it != cardInfoInDeck.end()) {
            ++(*it)->CardNum;
            ++((twinkle ? (*it)->TwinkleCount : (*it)->NoTwinkleCount));
            continue;
        }
        auto record = UITool::GetCardInfo(DBtools::GetCardMod(baseId), false);
        if (!record) {
            // Kept in the deck (it counts towards its size) but not summarised: nothing can draw it.
            if (unknown.insert(a).second) FLogger::LogWarning("deck card " + std::to_string(a) + " has no definition");
            continue;
        }
        // Set before the entry is made, because the entry's constructor copies the count.
        record->CardNum = 1;
        auto entry = std::make_shared<CardInCardGroup>(*record);
        entry->TwinkleCount = twinkle ? 1 : 0;
        entry->NoTwinkleCount = twinkle ? 0 : 1;
        cardInfoInDeck.push_back(entry);
        const auto race = static_cast<std::int32_t>(entry->GetCardRace());
        // Takes the first two distinct races in ascending id order; a third race in the deck is
        // not listed.
        if (RaceIndex.size() <= 1 && std::find(RaceIndex.begin(), RaceIndex.end(), race) == RaceIndex.end()) {
            RaceIndex.push_back(race);
        }
    }
    StoreDeckBack();
}

// Expects the summary to be rebuilt already, as the editor is drawn from the deck and the
// collection after it.
void CardSystem::RedrawAfterChange() {
    CardScreens& screens = AppHook<CardScreens>::Current();
    screens.DeckDetailRefresh(deckInfo);
    screens.RefreshCardAll(false);
}

void CardSystem::AddCard(std::int32_t id) {
    cardPage = CardPackagePage::IsMaking;
    if (!deckInfo) return;
    // An id below 1 or a full deck ends the call without a message.
    if (id < 1 || deckInfo->Deck.size() >= static_cast<std::size_t>(DeckMaxNum)) return;
    const std::int32_t result = CardControlTool::AddCardCondition(&deckInfo->Deck, id);
    if (result == 0) {
        deckInfo->Deck.push_back(id);
        RefreshCardInfo();
        RedrawAfterChange();
        return;
    }
    // Results 1 and 3 are the copy limits the player is told about; any other refusal stays
    // silent.
    const char* text = result == 1 ? "brul_同名传说卡不能超过1张！" : result == 3 ? "brul_同名卡牌不能超过3张！" : nullptr;
    if (text == nullptr) return;
    if (auto box = Hook<MessageBoxHook>::Require("CardSystem.AddCard")) {
        box->ShowMessage("brul_提示", text, false, 1, {}, {}, "", "");
    }
}

void CardSystem::SelectCardToDeck(std::int32_t CardId) {
    if (!deckInfo || deckInfo->Deck.size() >= static_cast<std::size_t>(DeckMaxNum)) return;
    // Searches only the displayed cards, so one hidden by a filter cannot be picked, and neither
    // can one with no free copy left.
    auto it = std::find_if(cardDisplayList.begin(), cardDisplayList.end(),
                           [CardId](const auto& c) { return c && c->GetCardID() == CardId; });
    if (it == cardDisplayList.end() || (*it)->CardNum <= 0) return;
    --(*it)->CardNum;
    AddCard(CardId);
}

void CardSystem::RemoveCard(std::int32_t id) {
    cardPage = CardPackagePage::IsMaking;
    if (!deckInfo || id <= 0 || deckInfo->Deck.empty()) return;
    auto& deck = deckInfo->Deck;
    auto it = std::find(deck.begin(), deck.end(), id);
    // The summary lists base ids, so when no normal copy is left, the request takes a twinkle copy
    // instead. Only one copy goes per call.
    if (it == deck.end()) it = std::find(deck.begin(), deck.end(), id + TwinkleIDMin);
    if (it != deck.end()) deck.erase(it);
    RefreshCardInfo();
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    // The guide is told once the deck is rebuilt but before the screens redraw, and only while a
    // tutorial form exists.
    if (tutorial.HasTutorialForm()) tutorial.DoGuideUI(TutorialHooks::DragCardOut, 0);
    RedrawAfterChange();
}

void CardSystem::RemoveDeckRace(std::int32_t index) {
    // The race buttons may outlive a strip that left one race: such a tap does nothing.
    if (!deckInfo || index < 0 || static_cast<std::size_t>(index) >= RaceIndex.size()) return;
    const std::int32_t race = RaceIndex[static_cast<std::size_t>(index)];
    auto& deck = deckInfo->Deck;
    // Only the deck's ids are erased inside the loop; the summary being walked is rebuilt after
    // it. Cards without a definition have no entry and so stay in the deck.
    for (const auto& entry : cardInfoInDeck) {
        if (static_cast<std::int32_t>(entry->GetCardRace()) != race) continue;
        const std::int32_t baseId = entry->GetCardID() % TwinkleIDMin;
        // Comparing base ids removes normal and twinkle copies together.
        std::erase_if(deck, [baseId](std::int32_t e) { return e % TwinkleIDMin == baseId; });
    }
    StoreDeckBack();
    RefreshCardInfo();
    CardScreens& screens = AppHook<CardScreens>::Current();
    screens.DeckDetailRefresh(deckInfo);
    screens.DeckDetailRaceRemoveFromDeck();
    screens.RefreshCardAll(false);
}

bool CardSystem::isDeckCanSelect(std::int32_t index) {
    // In the editor only the open row is refused: with row 2 open, 2 gives false and 3 gives true.
    // Outside it every row passes and the screens are not asked.
    return !isInDeckFace || index != AppHook<CardScreens>::Current().CurrentDeckIndex();
}

// Statics outlive the CardSystem object, so UnInitialization does not cover them. The form keeps a
// race list of its own, which is cleared along with this one.
void CardSystem::ResetStatics() {
    isInDeckFace = false;
    SendHook = nullptr;
    UIBuildDeckForm::RaceIndex.clear();
    RaceIndex.clear();
    CardControlTool::ResetStatics();
}
