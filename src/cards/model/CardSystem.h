#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/LogicSystem.h"
#include "config/CardInfo.h"
#include "config/DeckRecord.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UiForward.h"
#include "hashmap/Map.h"
#include "protocol/cards/DeckRecords.h"

class T_cardRecommendResolve;
class DeckTile;
class Message;
class ResCreateCardGroupResultMessage;
class ResSetCardGroupNameResultMessage;
class ResCopyCardGroupInfoMessage;

// The cards logic system of the hub (GameCenter.cardSystem): the owned collection, the new-card lists,
// the card statistics, the per-rarity tables, and the deck under edit with its editing operations.
// Main thread only.
class CardSystem : public LogicSystem {
public:
    static constexpr std::int32_t TwinkleIDMin = 100000;
    static constexpr std::int32_t DeckMaxNum = 30;
    static constexpr std::int32_t CardRowNum = 8;
    static constexpr std::int32_t MaxRaceNum = 2;
    static constexpr std::int32_t DeckSpacing = 56;
    static constexpr std::int32_t DeckCanDragNum = 8;

    // The t_global rows of the per-rarity tables.
    static constexpr std::int32_t kRarityAttackRow = 3;
    static constexpr std::int32_t kFenchenRarityRow = 13;
    static constexpr std::int32_t kFenchenFlashRow = 36;

    enum class CardManageType : std::int32_t { CardRecom = 0, DeckLibrary = 1 };
    enum class CardPackagePage : std::int32_t { IsMaking = 0, CompleteMake = 1 };

    // One card of the deck under edit: the base card's definition, CardNum copies in the deck split into
    // twinkle and normal copies.
    class CardInCardGroup : public CardInfo {
    public:
        // Copies the definition, CardNum, HasNum, Attack and Life (not IsTwinkle); both counts 0.
        explicit CardInCardGroup(const CardInfo& card);
        std::int32_t TwinkleCount = 0;
        std::int32_t NoTwinkleCount = 0;
    };

    // The hub's card system, or none while the hub holds another (a stand-in) or nothing.
    static CardSystem* Current();

    static bool IsTwinkleCard(std::int32_t cardId) { return cardId > TwinkleIDMin; }
    // The card a twinkle id is the copy of; any other id as it is.
    static std::int32_t BaseCardId(std::int32_t cardId) {
        return IsTwinkleCard(cardId) ? cardId % TwinkleIDMin : cardId;
    }

    // ---- life cycle ----
    void Initialization() override;
    void Update() override {}
    void UnInitialization() override;
    // Groups the rows of t_cardRecommend by page into dicMapRecommend and cardRecList (page 2 always).
    void InitCardCommend();

    // ---- owned collection ----
    // Player.PlayerData.HaveCardList.
    static std::vector<std::int32_t>& cardAllList();
    // Rebuilds cardID and cardOfPlayer from the owned id list; an id without definition gets no record.
    void RefreshCardCount();
    void GetNewCardList(std::int32_t cardId);
    void ClearNewCardList() { RecNewCardList.clear(); }
    void ClearNewCardListFive() { NewCardListFive.clear(); }
    void RefreshCardStatistics(const std::shared_ptr<CardStatisticsInfo>& card);

    // ---- per-rarity tables (0 for a rarity outside the list) ----
    std::int32_t GetRarityAttackValue(std::int32_t rarity);
    std::int32_t GetFenchenAboutRarity(std::int32_t rarity);
    std::int32_t GetFenchenFlasharity(std::int32_t rarity);

    // The twinkle material of that name, or none (an unsafe name is refused).
    static std::shared_ptr<engine::Material> GetMatByName(const std::string& name);

    // ---- the deck under edit ----
    // Rebuilds the deck summary, the race list and the record's derived values of the deck under edit.
    void RefreshCardInfo();
    // deckInfo.Deck; none without a deck under edit.
    std::vector<std::int32_t>* GetCardList() { return deckInfo ? &deckInfo->Deck : nullptr; }
    std::vector<std::int32_t>* cardInDeck() { return GetCardList(); }
    std::int32_t deckCardNum() const { return deckInfo ? static_cast<std::int32_t>(deckInfo->Deck.size()) : 0; }
    void AddCard(std::int32_t id);
    void SelectCardToDeck(std::int32_t CardId);
    void RemoveCard(std::int32_t id);
    void RemoveDeckRace(std::int32_t index);
    // False only for the deck row that the editor has open.
    static bool isDeckCanSelect(std::int32_t index);
    // Player.PlayerData.DeckList.
    static std::vector<std::shared_ptr<DeckRecord>>& PlayerDeckList();

    // ---- the collection list (model/CardCollection.cpp) ----
    // Rebuilds cardDisplayList with the filters and the collection order, the free copies counted while
    // the deck editor is open; outside the tutorial the recommendation's missing cards lead.
    std::vector<std::shared_ptr<CardInfo>> RefreshCardAll(bool isfirst);
    std::int32_t GetPageMax() const;
    // The record at `index` of page `pageNow` (from 1), its free copies counted; none outside the list.
    std::shared_ptr<CardInfo> GetCardOnPage(std::int32_t pageNow, std::int32_t index);

    // ---- recommended decks (model/CardRecommend.cpp) ----
    // The owned counts, unlock lists and thresholds behind these answers come from an index built on first
    // use after a change: of the owned records (RefreshCardCount, the reset, ForgetRecommendIndex), of the
    // t_cardRecommend table, or of the t_global rows 55, 60 and 61. The answers are those of the rules
    // (model/CardRecommendRules.h), which walk the owned records at every call.
    std::vector<std::int32_t> PalyerCardIDs(std::int32_t cfgID, std::int32_t id);
    std::int32_t CardPageNum(std::int32_t cfgID);
    std::int32_t CardRaceNum(std::int32_t cfgID);
    std::int32_t GetcardRecomNum(std::int32_t cfgID);
    std::vector<std::int32_t> UnLcokRecomIDs();
    std::int32_t LockCardMax(std::int32_t cfgID);
    std::int32_t LockRaceMax(std::int32_t pageID);
    std::int32_t UnLockRaceNum(std::int32_t PageID);
    std::vector<std::int32_t> SetCardIDList(const std::vector<std::shared_ptr<T_cardRecommendResolve>>& listcfg);
    std::vector<std::int32_t> GetLockCardIDs();
    std::int32_t GetFightValue(std::int32_t cfgID);
    std::vector<std::shared_ptr<CardInfo>> RecommendTop(bool isfirst);
    // Drops the recommended-deck index; for a change to the owned records made other than by
    // RefreshCardCount.
    void ForgetRecommendIndex() { recommendIndex_.reset(); }
    bool RefreshRecomTip(const DeckRecord& myDeck);
    // The t_cardRecommend row, or none.
    static std::shared_ptr<T_cardRecommendResolve> RecommendRow(std::int32_t cfgID);

    // The t_global rows of the recommendations.
    static constexpr std::int32_t kLockRaceRow = 54;
    static constexpr std::int32_t kLockCardRow = 55;
    static constexpr std::int32_t kListCardRow = 60;
    static constexpr std::int32_t kUnlockedIdsRow = 61;

    // ---- automatic building (decks/CardSystemDecks.cpp) ----
    // Builds the deck under edit for RaceIndex: completes a short deck, rebuilds a full one, or fills an
    // empty or missing one from scratch.
    void BuildDeck();

    // ---- deck traffic with the server (decks/CardSystemDecks.cpp) ----
    void OnReqCreateCardGroup();
    void QuickBuildDeck();
    // Every create answer: a failure lets the next create request go out.
    void OnCreateReplyArrived(std::int32_t result);
    void OnResCreateCardGroup(const ResCreateCardGroupResultMessage& msg);
    std::string GetDeckName(const std::string& str);
    void CreateRecomGroup(std::int32_t cfgID);
    std::vector<std::int32_t> GetRecomCardIds(std::int32_t cfgID);
    void ShowDeck(std::int32_t DeckIndex);
    void OnReqDeckConfirmOkEvent();
    void OnReqSaveDeckCallback();
    void OnResSaveDeckName(const std::string& name, std::int64_t groupId);
    void OnReqChangeDeckNameCallback(const ResSetCardGroupNameResultMessage& msg);
    void OnReqCopyDeckCallback(const ResCopyCardGroupInfoMessage& msg);
    void OnReqRemoveDeckConfirm();
    void OnResRemoveDeckCallback(std::int64_t groupId);
    void SendUnLock();
    void CheckTournamenet();
    void ShowMessageFromTournament();
    bool GetTournamentLock(std::int32_t index) const;
    void RefreshDeck(std::int32_t index, const std::shared_ptr<DeckRecord>& deck);
    void AddDisplayDeckList(std::shared_ptr<DeckTile> deck);
    void RemoveDisplayDeckList(std::int32_t index);
    std::int32_t GetDisplayDeckCount() const { return static_cast<std::int32_t>(displayDeckList.size()); }
    std::int64_t GetDisplayDeckID(std::int32_t index) const;
    void SetDeckInfo(std::int64_t groupId, const std::string& name);
    bool IsSaving() const { return isSaving; }
    // The deck limit: MaxDecksPerPlayer plus the buffs' extra slots, read at each call.
    static std::int32_t DeckLimit();
    // Where the deck requests go; tests record them here instead of the main link.
    static inline std::function<void(const Message&)> SendHook;
    // Sends a card request through SendHook when set, else the main link; false when it could not go out.
    static bool Send(const Message& message);
    // The entry animation of the card manager's deck list: tile i slides in `delay` + 0.05 x i seconds
    // later, the create-deck tile with the last deck tile and the max-deck tile after it.
    void PlayAdmissionTween(float delay);
    // A create request without an answer lets the next one go after this many seconds.
    static constexpr float kCreateReplyWait = 3.0f;

    void InitUICard() {}
    void DestroyClearInfo() {}

    // ---- fields ----
    bool isSaving = true;
    bool isCopy = false;
    bool isNotSaveCopy = false;
    engine::Vector3 CardFromDeckTran{};
    engine::Vector3 CardofPlayerTran{};
    std::vector<std::int32_t> NewCardList;
    std::vector<std::int32_t> NewCardListFive;
    // The deck tiles of the card manager, index for index with the deck list.
    std::vector<std::shared_ptr<DeckTile>> displayDeckList;
    // The create-deck and max-deck tiles after them; none until the card manager makes them.
    std::shared_ptr<DeckTile> createDeckTile;
    std::shared_ptr<DeckTile> maxDeckTile;
    std::vector<std::shared_ptr<CardInfo>> cardDisplayList;
    std::vector<std::shared_ptr<CardInfo>> cardOfPlayer;
    CardPackagePage cardPage = CardPackagePage::CompleteMake;
    CardManageType curManageType = CardManageType::CardRecom;
    Map<std::int32_t, std::shared_ptr<CardInfo>> cardID;
    Map<std::int32_t, std::shared_ptr<CardStatisticsInfo>> CardInfoDict;
    Map<std::int32_t, std::vector<std::shared_ptr<T_cardRecommendResolve>>> dicMapRecommend;
    std::vector<std::int32_t> cardRecList;
    std::vector<std::int32_t> haveRecList;
    bool isHideOrdinaryCard = false;
    bool isSeletMagic = false;
    bool isSeletMonster = false;
    std::int32_t ManaCache = -1;
    std::int32_t RaceCache = -1;
    bool isShowCardDeck = false;
    std::shared_ptr<DeckRecord> deckInfo;
    std::int32_t deckIndex = 0;
    static inline bool isInDeckFace = false;
    std::vector<std::shared_ptr<CardInCardGroup>> cardInfoInDeck;
    static inline std::vector<std::int32_t> RaceIndex;
    std::vector<std::int32_t> RecNewCardList;
    bool isGetAddDeckCallback = true;
    // When the outstanding create request went out (unscaled engine seconds).
    float createRequestAt = 0.0f;
    std::array<bool, 3> tournamentLock{};
    std::vector<std::int32_t> RarityList;
    std::vector<std::int32_t> FenchenRarityList;
    std::vector<std::int32_t> FenchenFlashList;

    // The static state of the card rules (this class's and CardControlTool's) back to its start.
    static void ResetStatics();

private:
    struct RecommendIndex;
    // The index, valid or rebuilt for what the tables and owned records hold now.
    const RecommendIndex& Recommended();
    std::shared_ptr<RecommendIndex> recommendIndex_;

    std::int32_t RarityValue(std::vector<std::int32_t>& list, std::int32_t row, std::int32_t rarity);
    // Puts deckInfo back at deckIndex of the deck list when that index is inside it.
    void StoreDeckBack();
    void RedrawAfterChange();
};
