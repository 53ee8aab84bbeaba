/*
 * Answers the card layer's calls, mostly by logging them and keeping their arguments in the hook's
 * fields, and supplies a working splash fader. The fader is a small state machine: StartSplash
 * sets the timing and enters the fade in, and each Update moves it on through hold and fade back.
 * It ends idle or, when looping, starts over. A UISplashWaitEnd event can end a hold that has no
 * set length.
 */
#include "app/hooks/CardHooks.h"

#include <string>

#include "app/core/CallLog.h"
#include "config/dCard.h"
#include "config/tables/ShopTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"

namespace card_hooks_local {

// The fader the card layer replaces: fade in by `speed` a second (out for the uncover kind), hold, fade
// back, on the object's fade group.
class FadeGroupSplash : public SplashFader {
public:
    // The closure holds this fader's address and is registered with EventManager in StartSplash,
    // so the fader must stay in place and unregister before it dies. The root must not be null,
    // which MakeUISplash checks beforehand.
    FadeGroupSplash(engine::SceneObject* root, bool isDefault, bool isLoops)
        : isDefault_(isDefault), isLoops_(isLoops), waitEnd_([this] {
              if (waitTime_ < 0.1f) endWait_ = true;
          }) {
        engine::FadeGroup* group = root->GetComponent<engine::FadeGroup>();
        // The root may come without a fade group, as one is added when needed. The default kind
        // starts clear and the uncover kind starts full.
        if (group == nullptr) group = root->AddComponent<engine::FadeGroup>();
        group_ = group;
        group->alpha = isDefault ? 0.0f : 1.0f;
    }
    ~FadeGroupSplash() override { StopListening(); }
    // A copy would carry a closure that still points at the first fader.
    FadeGroupSplash(const FadeGroupSplash&) = delete;
    FadeGroupSplash& operator=(const FadeGroupSplash&) = delete;

    // Leaves the alpha alone, so the fade in goes on from wherever the group stands. Nothing moves
    // until Update is called.
    void StartSplash(float speed, float waittime, Callback<> inBack, Callback<> waitBack, Callback<> startOutCallback,
                     Callback<> outBack) override {
        speed_ = speed;
        waitTime_ = waittime;
        inBack_ = std::move(inBack);
        waitBack_ = std::move(waitBack);
        startOut_ = std::move(startOutCallback);
        outBack_ = std::move(outBack);
        phase_ = Phase::In;
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UISplashWaitEnd, waitEnd_);
    }

    void Update() override {
        engine::FadeGroup* group = group_.TryGet();
        // Once the group is gone the phase stands still and no callback runs.
        if (group == nullptr) return;
        const float dt = engine::Time::Delta();
        // Towards full for the default kind, towards clear for the other.
        const float in = isDefault_ ? 1.0f : -1.0f;
        switch (phase_) {
            case Phase::In: {
                // Speed is alpha per second: at speed 2 and a step of 0.1 seconds each frame adds
                // 0.2, so a fade from 0 to 1 takes about five frames.
                group->alpha += in * speed_ * dt;
                // The default kind must reach 1, while the uncover kind counts as clear from 0.1
                // down. Either way the alpha is then set to the exact end value, which removes any
                // overshoot.
                if (isDefault_ ? group->alpha >= 1.0f : group->alpha <= 0.1f) {
                    group->alpha = isDefault_ ? 1.0f : 0.0f;
                    phase_ = Phase::Wait;
                    held_ = 0;
                    waited_ = false;
                }
                break;
            }
            case Phase::Wait: {
                held_ += dt;
                // Runs waitBack_ once for each hold, on the first Update after the fade in has
                // ended.
                if (!waited_) {
                    waited_ = true;
                    if (waitBack_) waitBack_();
                }
                // A negative wait time means hold until the event, but for more than one second:
                // an event after 0.3 seconds is remembered and the hold ends once held_ passes 1.
                // With a wait time of 2 the hold ends after two seconds, whatever events arrive.
                const bool over = waitTime_ < 0 ? endWait_ && held_ > 1.0f : held_ >= waitTime_;
                if (!over) break;
                // Cleared so that a looping fader needs a new event for its next hold.
                endWait_ = false;
                phase_ = Phase::Out;
                if (startOut_) startOut_();
                break;
            }
            case Phase::Out: {
                group->alpha -= in * speed_ * dt;
                if (isDefault_ ? group->alpha <= 0.1f : group->alpha >= 1.0f) {
                    // Set before outBack_ runs, so a phase that the callback chooses is not
                    // overwritten. A looping fader calls outBack_ at the end of every round.
                    phase_ = isLoops_ ? Phase::In : Phase::Idle;
                    if (outBack_) outBack_();
                }
                break;
            }
            case Phase::Idle:
                break;
        }
    }

    // Drops the callbacks without calling them and leaves the alpha where it is. After this Update
    // does nothing until the next StartSplash.
    void StopSplash() override {
        speed_ = 0;
        waitTime_ = 0;
        held_ = 0;
        waited_ = false;
        endWait_ = false;
        phase_ = Phase::Idle;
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
    float waitTime_ = 0;
    float held_ = 0;
    bool waited_ = false;
    bool endWait_ = false;
    Callback<> inBack_, waitBack_, startOut_, outBack_;
    // One closure per fader, so removing it finds it.
    Callback<> waitEnd_;
};

}  // namespace card_hooks_local

std::unique_ptr<SplashFader> CardHooks::MakeUISplash(engine::SceneObject* root, bool isDefault, bool isLoops) {
    CallLog::Add("new UISplash");
    // A null root gives no fader, so the caller must test the result; the call is logged all the
    // same.
    if (root == nullptr) return nullptr;
    return std::make_unique<card_hooks_local::FadeGroupSplash>(root, isDefault, isLoops);
}

engine::SceneObject* CardHooks::OpenCardControl() {
    CallLog::Add("UIManager.Open CardControl");
    // Null while no card manager object is set. ShowCardControl ignores a null manager, so this
    // result can be passed on to it untested.
    return cardManagerObject.TryGet();
}

void CardHooks::cardPage(std::int32_t page) {
    cardPageValue = page;
    CallLog::Add("CardSystem.cardPage " + std::to_string(page));
}

void CardHooks::ShowCardControl(engine::SceneObject* cardManager, engine::SceneObject* lastCavas) {
    // Returns before anything is kept or logged, so shownLastCavas holds the value of the last
    // call that had a manager.
    if (cardManager == nullptr) return;
    shownLastCavas = lastCavas;
    CallLog::Add("CardControl.Show");
}

engine::SceneObject* CardHooks::DeckSelectInstance() { return deckSelectObject.TryGet(); }

void CardHooks::ShowDeckList(engine::Transform*, Callback<> selectDeckCall) {
    CallLog::Add("DeckSelect.ShowDeckList");
    // The callback is kept, not called; whoever plays the deck choice runs it from this field.
    deckSelectCall = std::move(selectDeckCall);
}

void CardHooks::ShowCardInfo(engine::SceneObject* detail, std::int32_t card, engine::Vector3) {
    if (detail == nullptr) return;
    CallLog::Add("ShowCardDetail.ShowCardInfo " + std::to_string(card));
}

void CardHooks::OpenCardInfoBox(const std::shared_ptr<const dCard>& card, engine::Vector3 queryPosition,
                                BattlefieldUnit* unit) {
    // A missing card is logged as 0 and the x position loses its fraction. Card 12 at x 3.7 with a
    // unit gives "CardInfoBox.Open 12 3 unit".
    CallLog::Add("CardInfoBox.Open " + std::to_string(card ? card->ID : 0) + " " +
                 std::to_string(static_cast<int>(queryPosition.x)) + (unit != nullptr ? " unit" : ""));
}

void CardHooks::ShowStoreCardInfo(std::int32_t mallIndex, std::int32_t cardId, std::int32_t price, std::int32_t location,
                                  std::shared_ptr<const T_libraryBean> product) {
    // The numbers are mall index, card, price, location and product id, in that order, with 0 for
    // a missing product.
    CallLog::Add("CardDetailShow.ShowCardInfo " + std::to_string(mallIndex) + " " + std::to_string(cardId) + " " +
                 std::to_string(price) + " " + std::to_string(location) + " " + std::to_string(product ? product->Id() : 0));
}
