#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "hashmap/Map.h"
#include "protocol/cards/DeckRecords.h"

class BattlefieldUnit;
class T_libraryBean;
struct dCard;

// The card layer's fader (UISplash) as the screens below it drive it: fades its object's fade group in,
// holds, fades out, calling back at the phase changes. The owner calls Update each frame.
class SplashFader {
public:
    virtual ~SplashFader() = default;
    // Stores the callbacks, starts the fade-in and listens for UISplashWaitEnd; `inBack` is never run. A
    // negative `waittime` holds until UISplashWaitEnd and more than 1 s of holding.
    virtual void StartSplash(float speed, float waittime, Callback<> inBack, Callback<> waitBack,
                             Callback<> startOutCallback, Callback<> outBack) = 0;
    // One frame with the engine's frame time.
    virtual void Update() = 0;
    // Resets the timers and flags and stops listening for UISplashWaitEnd.
    virtual void StopSplash() = 0;
};

// What the lobby and the player rules ask of the card layer: the card manager, the card page, the deck
// selection list, the card detail view, the owned-card refresh, the dust values, the new-card lists and
// the card statistics. The card layer implements it on its screens and its CardSystem.
class CardHooks {
public:
    // CardSystem.cardPage values.
    static constexpr std::int32_t IsMaking = 0;
    static constexpr std::int32_t CompleteMake = 1;

    virtual ~CardHooks() = default;
    // UIManager.Open<CardControl>(KNone, "Templates/UI/CardManager/UICardManagerForm"): the card manager's
    // object, created once; none when it cannot be made.
    virtual engine::SceneObject* OpenCardControl() = 0;
    // CardSystem.cardPage.
    virtual void cardPage(std::int32_t page) = 0;
    // The CardControl of `cardManager`: m_lastCavas = `lastCavas`, then Show.
    virtual void ShowCardControl(engine::SceneObject* cardManager, engine::SceneObject* lastCavas) = 0;
    // DeckSelect.Instance's object, or none.
    virtual engine::SceneObject* DeckSelectInstance() = 0;
    // DeckSelect.ShowDeckList on the live list.
    virtual void ShowDeckList(engine::Transform* content, Callback<> selectDeckCall) = 0;
    // DeckSelect.m_hideToggle: whether the live list's "use the current deck without asking" toggle is on
    // (false without a list), and DeckSelect.setHideToggle: shows or hides that toggle.
    virtual bool DeckSelectHideToggleOn() = 0;
    virtual void setHideToggle(bool visible) = 0;
    // ShowCardDetail.ShowCardInfo on the detail view `detail` (the lobby's "UI/UIShowCardDetailForm").
    virtual void ShowCardInfo(engine::SceneObject* detail, std::int32_t card, engine::Vector3 cardPos) = 0;
    // CardDetailShow.ShowCardInfo: the store purchase panel for the goods at `mallIndex` of store `location`
    // (1 dust, 2 mystery), goods row `product`, card `cardId` at `price`; its buy button sends the purchase.
    virtual void ShowStoreCardInfo(std::int32_t mallIndex, std::int32_t cardId, std::int32_t price,
                                   std::int32_t location, std::shared_ptr<const T_libraryBean> product) = 0;

    // new UISplash(root, isDefault, isLoops): a fader on the object's fade group (added when missing); the
    // default kind starts transparent. None without an object.
    virtual std::unique_ptr<SplashFader> MakeUISplash(engine::SceneObject* root, bool isDefault, bool isLoops) = 0;

    // CardInfoBox.Open and Close on the battle screen's detail box: the card, the side it opens from
    // ((-1, 0, 0) left, (1, 0, 0) right, (0, 0, 0) for a banner) and the live unit whose values it adds
    // (none: the card alone).
    virtual void OpenCardInfoBox(const std::shared_ptr<const dCard>& card, engine::Vector3 queryPosition,
                                 BattlefieldUnit* unit) = 0;
    virtual void CloseCardInfoBox() = 0;
    // CardDetailShow.ClosePackDetail: closes the card detail's purchase panel when it is shown.
    virtual void ClosePackDetail() = 0;

    // CardSystem.RefreshCardCount: rebuild the owned card records.
    virtual void RefreshCardCount() = 0;
    // CardSystem.GetFenchenAboutRarity: the dust of one card of a rarity; 0 past the configured list.
    virtual std::int32_t GetFenchenAboutRarity(std::int32_t rarity) = 0;
    // CardSystem.GetFenchenFlasharity: the same for a twinkle card.
    virtual std::int32_t GetFenchenFlasharity(std::int32_t rarity) = 0;
    // Appends to CardSystem.NewCardList.
    virtual void AddToNewCardList(std::int32_t cardId) = 0;
    // CardSystem.GetNewCardList: records a gained card as new once, by its base id.
    virtual void GetNewCardList(std::int32_t cardId) = 0;
    // CardSystem.CardInfoDict: card id to its statistics; none before the statistics arrive.
    virtual Map<std::int32_t, std::shared_ptr<CardStatisticsInfo>>* CardInfoDict() = 0;
};
