/*
 * Stands in for the card screens and supplies a working fader, so code that waits for a splash can
 * run to its end in a test. MakeUISplash builds the fader, StartSplash arms it, and Update moves
 * it through fade in, wait and fade out by the engine's frame time; without Update calls nothing
 * advances. A wait ends by time or by the UISplashWaitEnd event. The rest answers from fields the
 * test fills, and many of the calls leave a line in CallLog.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "config/dCard.h"
#include "config/tables/ShopTables.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "hashmap/Map.h"

namespace recording_card_hooks_local {

// The fader the card layer replaces: fade in by `speed` a second (out for the uncover kind), hold, fade
// back, on the object's fade group.
class FadeGroupSplash : public SplashFader {
public:
    FadeGroupSplash(engine::SceneObject* root, bool isDefault, bool isLoops)
        : isDefault_(isDefault), isLoops_(isLoops), waitEnd_([this] {
              // The event counts only for a wait time below 0.1; a splash told to wait 2 seconds
              // ignores it.
              if (waitTime_ < 0.1f) endWait_ = true;
          }) {
        engine::FadeGroup* group = root->GetComponent<engine::FadeGroup>();
        // A fade group already on the object is reused, and its alpha is overwritten below.
        if (group == nullptr) group = root->AddComponent<engine::FadeGroup>();
        group_ = group;
        group->alpha = isDefault ? 0.0f : 1.0f;
    }
    // The registered closure holds `this`, so it has to be removed before the fader goes, or a
    // later event would reach a dead object.
    ~FadeGroupSplash() override { StopListening(); }
    // A copy's closure would still point at the fader it was copied from.
    FadeGroupSplash(const FadeGroupSplash&) = delete;
    FadeGroupSplash& operator=(const FadeGroupSplash&) = delete;

    void StartSplash(float speed, float waittime, Callback<> inBack, Callback<> waitBack, Callback<> startOutCallback,
                     Callback<> outBack) override {
        speed_ = speed;
        waitTime_ = waittime;
        inBack_ = std::move(inBack);
        waitBack_ = std::move(waitBack);
        startOut_ = std::move(startOutCallback);
        outBack_ = std::move(outBack);
        // The alpha is not reset, so a restart fades on from wherever the last one stopped.
        phase_ = Phase::In;
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UISplashWaitEnd, waitEnd_);
    }

    void Update() override {
        engine::FadeGroup* group = group_.TryGet();
        // Once the faded object is gone, the phases stop and no further callback runs.
        if (group == nullptr) return;
        const float dt = engine::Time::Delta();
        // Towards full for the default kind, towards clear for the other.
        const float in = isDefault_ ? 1.0f : -1.0f;
        // One phase runs per call, so the wait begins on the Update after the fade in ends.
        switch (phase_) {
            case Phase::In: {
                group->alpha += in * speed_ * dt;
                // With speed 2 and 0.25 s a frame, the default kind goes 0, 0.5, 1 and is done in
                // two calls. The other kind is done at 0.1 or below and is then set to exactly 0.
                if (isDefault_ ? group->alpha >= 1.0f : group->alpha <= 0.1f) {
                    group->alpha = isDefault_ ? 1.0f : 0.0f;
                    phase_ = Phase::Wait;
                    // Cleared on entry to the wait, so in a looping splash each round counts its
                    // own time and calls waitBack_ again.
                    held_ = 0;
                    waited_ = false;
                }
                break;
            }
            case Phase::Wait: {
                held_ += dt;
                if (!waited_) {
                    waited_ = true;
                    if (waitBack_) waitBack_();
                }
                // A wait time of 0 or more ends once that much has passed, and 0 ends on the first
                // call. A negative one needs the event and more than a second of waiting: an event
                // at 0.3 s takes effect after 1 s, one at 4 s on the next call.
                const bool over = waitTime_ < 0 ? endWait_ && held_ > 1.0f : held_ >= waitTime_;
                if (!over) break;
                // Used up here, so the next round of a looping splash needs an event of its own.
                endWait_ = false;
                phase_ = Phase::Out;
                if (startOut_) startOut_();
                break;
            }
            case Phase::Out: {
                group->alpha -= in * speed_ * dt;
                if (isDefault_ ? group->alpha <= 0.1f : group->alpha >= 1.0f) {
                    // Set before outBack_ runs, so a phase chosen by the callback, for instance by
                    // starting a new splash, is not overwritten.
                    phase_ = isLoops_ ? Phase::In : Phase::Idle;
                    if (outBack_) outBack_();
                }
                break;
            }
            case Phase::Idle:
                break;
        }
    }

    void StopSplash() override {
        speed_ = 0;
        waitTime_ = 0;
        held_ = 0;
        waited_ = false;
        endWait_ = false;
        phase_ = Phase::Idle;
        // Dropping the callbacks also releases what they captured. The alpha stays as it is.
        inBack_ = waitBack_ = startOut_ = outBack_ = Callback<>();
        StopListening();
    }

private:
    enum class Phase { Idle, In, Wait, Out };
    void StopListening() { EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UISplashWaitEnd, waitEnd_); }

    engine::Ref<engine::FadeGroup> group_;
    bool isDefault_;
    bool isLoops_;
    Phase phase_ = Phase::Idle;
    float speed_ = 0;
    // Seconds to hold; negative means until the event.
    float waitTime_ = 0;
    float held_ = 0;
    bool waited_ = false;
    bool endWait_ = false;
    Callback<> inBack_, waitBack_, startOut_, outBack_;
    // One closure per fader, so removing it finds it.
    Callback<> waitEnd_;
};

}  // namespace recording_card_hooks_local

// The card layer as a test stands it in: the screens are objects the test hands over, each call is
// recorded in CallLog and the values are plain fields the test fills. The fader fades the object's fade
// group as the card layer's does.
class RecordingCardHooks : public CardHooks {
public:
    // The double in the slot: the one installed, or a fresh one installed now.
    static RecordingCardHooks& InSlot() {
        if (auto* installed = dynamic_cast<RecordingCardHooks*>(AppHook<CardHooks>::Installed())) return *installed;
        auto made = std::make_shared<RecordingCardHooks>();
        AppHook<CardHooks>::Set(made);
        return *made;
    }

    engine::SceneObject* OpenCardControl() override {
        CallLog::Add("UIManager.Open CardControl");
        // Null unless the test has set an object that still exists; the log line is written either
        // way.
        return cardManagerObject.TryGet();
    }
    void cardPage(std::int32_t page) override {
        cardPageValue = page;
        CallLog::Add("CardSystem.cardPage " + std::to_string(page));
    }
    void ShowCardControl(engine::SceneObject* cardManager, engine::SceneObject* lastCavas) override {
        // Without a card manager nothing is logged, and shownLastCavas keeps its earlier value.
        if (cardManager == nullptr) return;
        shownLastCavas = lastCavas;
        CallLog::Add("CardControl.Show");
    }
    engine::SceneObject* DeckSelectInstance() override { return deckSelectObject.TryGet(); }
    void ShowDeckList(engine::Transform*, Callback<> selectDeckCall) override {
        CallLog::Add("DeckSelect.ShowDeckList");
        // Kept, not run: the test calls it to play the part of the player choosing a deck. A
        // second call replaces the first.
        deckSelectCall = std::move(selectDeckCall);
    }
    // Without a deck select object the answer is false, even when hideToggleOn is true.
    bool DeckSelectHideToggleOn() override { return DeckSelectInstance() != nullptr && hideToggleOn; }
    void setHideToggle(bool visible) override {
        // Only logged; hideToggleOn keeps what the test gave it.
        CallLog::Add(std::string("DeckSelect.setHideToggle ") + (visible ? "true" : "false"));
    }
    void ShowCardInfo(engine::SceneObject* detail, std::int32_t card, engine::Vector3) override {
        if (detail == nullptr) return;
        CallLog::Add("ShowCardDetail.ShowCardInfo " + std::to_string(card));
    }
    void ShowStoreCardInfo(std::int32_t mallIndex, std::int32_t cardId, std::int32_t price, std::int32_t location,
                           std::shared_ptr<const T_libraryBean> product) override {
        // Index 2, card 10005, price 300, location 1 and no product log
        // "CardDetailShow.ShowCardInfo 2 10005 300 1 0".
        CallLog::Add("CardDetailShow.ShowCardInfo " + std::to_string(mallIndex) + " " + std::to_string(cardId) + " " +
                     std::to_string(price) + " " + std::to_string(location) + " " +
                     std::to_string(product ? product->Id() : 0));
    }
    std::unique_ptr<SplashFader> MakeUISplash(engine::SceneObject* root, bool isDefault, bool isLoops) override {
        // Logged before the null check, so a request without a root also leaves a line.
        CallLog::Add("new UISplash");
        if (root == nullptr) return nullptr;
        return std::make_unique<recording_card_hooks_local::FadeGroupSplash>(root, isDefault, isLoops);
    }
    void OpenCardInfoBox(const std::shared_ptr<const dCard>& card, engine::Vector3 queryPosition,
                         BattlefieldUnit* unit) override {
        // A null card is logged as 0, and only x is written, cut to a whole number: 12.9 becomes
        // 12.
        CallLog::Add("CardInfoBox.Open " + std::to_string(card ? card->ID : 0) + " " +
                     std::to_string(static_cast<int>(queryPosition.x)) + (unit != nullptr ? " unit" : ""));
    }
    void CloseCardInfoBox() override { CallLog::Add("CardInfoBox.Close"); }
    void ClosePackDetail() override { CallLog::Add("CardDetailShow.ClosePackDetail"); }
    void RefreshCardCount() override { CallLog::Add("CardSystem.RefreshCardCount"); }
    std::int32_t GetFenchenAboutRarity(std::int32_t rarity) override { return At(dustByRarity, rarity); }
    std::int32_t GetFenchenFlasharity(std::int32_t rarity) override { return At(twinkleDustByRarity, rarity); }
    // Keeps repeats and logs nothing, unlike GetNewCardList, which fills the separate newCardIds.
    void AddToNewCardList(std::int32_t cardId) override { NewCardList.push_back(cardId); }
    void GetNewCardList(std::int32_t cardId) override {
        // Ids 5 and 100005 both reduce to 5, so whichever comes second is taken as seen and
        // neither stored nor logged.
        const std::int32_t baseId = cardId % 100000;
        for (std::int32_t seen : newCardIds) {
            if (seen == baseId) return;
        }
        newCardIds.push_back(baseId);
        CallLog::Add("CardSystem.GetNewCardList " + std::to_string(baseId));
    }
    // Null until the test makes the map. The double keeps ownership, so callers must not delete
    // it.
    Map<std::int32_t, std::shared_ptr<CardStatisticsInfo>>* CardInfoDict() override { return cardInfoDict.get(); }

    bool hideToggleOn = false;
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
        // The negative test comes first, because a cast to size_t would turn -1 into a huge index.
        // An unfilled table therefore answers 0 for any rarity.
        if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return 0;
        return values[static_cast<std::size_t>(index)];
    }
};
