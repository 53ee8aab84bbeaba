#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/hooks/CardHooks.h"
#include "net/hooks/CardHook.h"

// The card layer behind the app's card hooks: the card page, the owned-card refresh, the dust values, the
// new-card lists and the statistics reach the hub's CardSystem, the deck list the real picker. Without a
// card system (no hub yet) there is nothing to refresh or list, and no dust value is known.
class CardHooksImpl : public CardHooks {
public:
    // The real card manager from its template, and its opening.
    engine::SceneObject* OpenCardControl() override;
    void ShowCardControl(engine::SceneObject* cardManager, engine::SceneObject* lastCavas) override;
    void cardPage(std::int32_t page) override;
    void RefreshCardCount() override;
    std::int32_t GetFenchenAboutRarity(std::int32_t rarity) override;
    std::int32_t GetFenchenFlasharity(std::int32_t rarity) override;
    void AddToNewCardList(std::int32_t cardId) override;
    void GetNewCardList(std::int32_t cardId) override;
    Map<std::int32_t, std::shared_ptr<CardStatisticsInfo>>* CardInfoDict() override;
    // The real deck picker.
    engine::SceneObject* DeckSelectInstance() override;
    bool DeckSelectHideToggleOn() override;
    void setHideToggle(bool visible) override;
    void ClosePackDetail() override;
    void ShowDeckList(engine::Transform* content, Callback<> selectDeckCall) override;
    // The real card detail view on the lobby's detail object.
    void ShowCardInfo(engine::SceneObject* detail, std::int32_t card, engine::Vector3 cardPos) override;
    void ShowStoreCardInfo(std::int32_t mallIndex, std::int32_t cardId, std::int32_t price, std::int32_t location,
                           std::shared_ptr<const T_libraryBean> product) override;
    // The battle screen's card info box (CardInfoBox.Instance), made under the screen's "CardInfobox"
    // anchor on the first opening; nothing (one warning) without a battle screen.
    void OpenCardInfoBox(const std::shared_ptr<const dCard>& card, engine::Vector3 queryPosition,
                         BattlefieldUnit* unit) override;
    void CloseCardInfoBox() override;
    // The card layer's own UISplash.
    std::unique_ptr<SplashFader> MakeUISplash(engine::SceneObject* root, bool isDefault, bool isLoops) override;
};

// The card system's side of the module-104 replies: the deck list, the collection, the new-card notices,
// granted cards and the deck traffic (create, delete, copy, rename, save).
class CardSystemLink : public CardHook {
public:
    void OnCardGroupInfo(std::shared_ptr<ResCardGroupInfoMessage> message) override;
    void OnCardLibInfo(std::shared_ptr<ResCardLibInfoMessage> message) override;
    void OnNewCards(std::vector<std::int32_t> cardIds) override;
    void OnAddCard(std::int32_t cardId, std::int32_t newcard) override;

    void OnCreateReplyArrived(std::int32_t result) override;
    void OnResCreateCardGroup(std::shared_ptr<ResCreateCardGroupResultMessage> message) override;
    void OnResRemoveDeckCallback(std::int64_t groupId) override;
    void OnReqCopyDeckCallback(std::shared_ptr<ResCopyCardGroupInfoMessage> message) override;
    void OnReqChangeDeckNameCallback(std::shared_ptr<const ResSetCardGroupNameResultMessage> message) override;
    void OnReqSaveDeckCallback() override;
    void SetIsSaving(bool saving) override;

    // Copies of one card that a collection entry may add; a larger count is cut to this with a warning.
    static constexpr std::int32_t kMaxCopiesPerEntry = 99;
};
