#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "foundation/Callback.h"
#include "hashmap/Map.h"
#include "protocol/cards/DeckRecords.h"

class BattlefieldUnit;
class T_libraryBean;
struct dCard;

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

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
// the card statistics. The defaults drive the stand-in screens, record each call and keep the values in
// plain fields that a test fills.
class CardHooks {
public:
    // CardSystem.cardPage values.
    static constexpr std::int32_t IsMaking = 0;
    static constexpr std::int32_t CompleteMake = 1;

    virtual ~CardHooks() = default;
    // UIManager.Open<CardControl>(KNone, "Templates/UI/CardManager/UICardManagerForm"): the card manager's
    // object, created once; none when it cannot be made. The default records the call and answers
    // cardManagerObject.
    virtual engine::SceneObject* OpenCardControl();
    // CardSystem.cardPage.
    virtual void cardPage(std::int32_t page);
    // The CardControl of `cardManager`: m_lastCavas = `lastCavas`, then Show. The default records the call
    // and keeps `lastCavas` in shownLastCavas.
    virtual void ShowCardControl(engine::SceneObject* cardManager, engine::SceneObject* lastCavas);
    // DeckSelect.Instance's object, or none; the default answers deckSelectObject.
    virtual engine::SceneObject* DeckSelectInstance();
    // DeckSelect.ShowDeckList on the live list; the default records the call and keeps the callback.
    virtual void ShowDeckList(engine::Transform* content, Callback<> selectDeckCall);
    // DeckSelect.m_hideToggle: whether the live list's "use the current deck without asking" toggle is on
    // (false without a list), and DeckSelect.setHideToggle: shows or hides that toggle. The deck list is
    // the cards layer's: by default the toggle reads `hideToggleOn` and the change is recorded.
    virtual bool DeckSelectHideToggleOn() { return DeckSelectInstance() != nullptr && hideToggleOn; }
    virtual void setHideToggle(bool visible) {
        CallLog::Add(std::string("DeckSelect.setHideToggle ") + (visible ? "true" : "false"));
    }
    bool hideToggleOn = false;
    // ShowCardDetail.ShowCardInfo on the detail view `detail` (the lobby's "UI/UIShowCardDetailForm"). The
    // view is the card layer's; the default records the call.
    virtual void ShowCardInfo(engine::SceneObject* detail, std::int32_t card, engine::Vector3 cardPos);
    // CardDetailShow.ShowCardInfo: the store purchase panel for the goods at `mallIndex` of store `location`
    // (1 dust, 2 mystery), goods row `product`, card `cardId` at `price`; its buy button sends the purchase.
    // The default records the call with the row's id.
    virtual void ShowStoreCardInfo(std::int32_t mallIndex, std::int32_t cardId, std::int32_t price,
                                   std::int32_t location, std::shared_ptr<const T_libraryBean> product);

    // new UISplash(root, isDefault, isLoops): a fader on the object's fade group (added when missing); the
    // default kind starts transparent. The default here fades the default kind as the card layer's does
    // and records the call; none without an object.
    virtual std::unique_ptr<SplashFader> MakeUISplash(engine::SceneObject* root, bool isDefault, bool isLoops);

    // CardInfoBox.Open and Close on the battle screen's detail box: the card, the side it opens from
    // ((-1, 0, 0) left, (1, 0, 0) right, (0, 0, 0) for a banner) and the live unit whose values it adds
    // (none: the card alone).
    virtual void OpenCardInfoBox(const std::shared_ptr<const dCard>& card, engine::Vector3 queryPosition,
                                 BattlefieldUnit* unit);
    virtual void CloseCardInfoBox() { CallLog::Add("CardInfoBox.Close"); }
    // CardDetailShow.ClosePackDetail: closes the card detail's purchase panel when it is shown.
    virtual void ClosePackDetail() { CallLog::Add("CardDetailShow.ClosePackDetail"); }

    // CardSystem.RefreshCardCount: rebuild the owned card records.
    virtual void RefreshCardCount() { CallLog::Add("CardSystem.RefreshCardCount"); }
    // CardSystem.GetFenchenAboutRarity: the dust of one card of a rarity; 0 past the configured list.
    virtual std::int32_t GetFenchenAboutRarity(std::int32_t rarity) { return At(dustByRarity, rarity); }
    // CardSystem.GetFenchenFlasharity: the same for a twinkle card.
    virtual std::int32_t GetFenchenFlasharity(std::int32_t rarity) { return At(twinkleDustByRarity, rarity); }
    // Appends to CardSystem.NewCardList.
    virtual void AddToNewCardList(std::int32_t cardId) { NewCardList.push_back(cardId); }
    // CardSystem.GetNewCardList: records a gained card as new once, by its base id.
    virtual void GetNewCardList(std::int32_t cardId) {
        const std::int32_t baseId = cardId % 100000;
        for (std::int32_t seen : newCardIds) {
            if (seen == baseId) return;
        }
        newCardIds.push_back(baseId);
        CallLog::Add("CardSystem.GetNewCardList " + std::to_string(baseId));
    }
    // CardSystem.CardInfoDict: card id to its statistics; none before the statistics arrive.
    virtual Map<std::int32_t, std::shared_ptr<CardStatisticsInfo>>* CardInfoDict() { return cardInfoDict.get(); }

    std::int32_t cardPageValue = IsMaking;
    engine::Ref<engine::SceneObject> deckSelectObject;
    engine::Ref<engine::SceneObject> cardManagerObject;
    engine::Ref<engine::SceneObject> shownLastCavas;
    Callback<> deckSelectCall;
    std::vector<std::int32_t> dustByRarity;
    std::vector<std::int32_t> twinkleDustByRarity;
    std::vector<std::int32_t> NewCardList;
    std::vector<std::int32_t> newCardIds;
    std::unique_ptr<Map<std::int32_t, std::shared_ptr<CardStatisticsInfo>>> cardInfoDict;

private:
    static std::int32_t At(const std::vector<std::int32_t>& values, std::int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return 0;
        return values[static_cast<std::size_t>(index)];
    }
};
