// The card change panel: the opening hand's slots, the marks the player toggles, the countdown prompt,
// the note while the opponent still chooses and the fake opponent's delayed change. The choice itself
// goes through the session (sent once per battle view, however often the rules ask).

#include <string>

#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleSystem.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/math/Rng.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "foundation/LanguageText.h"
#include "ui/framework/UIManagement.h"
#include "ui/hooks/CardUiHooks.h"

namespace battle_ui_sys_mulligan_local {

// The fake opponent's moment, in whole seconds (both bounds included).
constexpr int kFakeChangeMinSeconds = 1;
constexpr int kFakeChangeMaxSeconds = 14;
// The prompt counts down for the last seconds of a PvP battle.
constexpr std::int32_t kCountdownSeconds = 15;

// Goes up from the card widget to its parent, the slot, and searches there, so the marks are found
// beside the card and not under it. A dead reference, a missing parent or an unknown name gives
// null.
engine::SceneObject* SlotChild(const engine::Ref<engine::SceneObject>& cardTran, const char* name) {
    const engine::SceneObject* tran = cardTran.TryGet();
    engine::Transform* slot = tran ? tran->GetTransform()->Parent() : nullptr;
    engine::Transform* child = slot ? slot->Find(name) : nullptr;
    return child ? child->Owner() : nullptr;
}

}  // namespace battle_ui_sys_mulligan_local

using namespace battle_ui_sys_mulligan_local;

// Can be called repeatedly: each of the three parts tests its own state first, so a panel, note or
// routine that is already up is left alone.
void BattleUI_Sys::CardChangeBegin() {
    BattleState* state = State();
    if (state == nullptr) return;
    engine::SceneObject* panel = m_ChangeCardPanel.TryGet();
    if (panel != nullptr && !panel->ActiveSelf() && !m_isChangeCard && !state->IsReplay) {
        CardChangePanelShown = true;
        panel->SetActive(true);
        // Moves the hand aside instead of deactivating it; onChangeCard puts it back at the
        // origin.
        if (engine::Transform* zone = HandCardsZone.TryGet()) zone->SetLocalPosition(engine::Vector3(5000, 0, 0));
        // The back key is wired on the first opening only; later ones reuse the stored component.
        if (!cardChagneMent.TryGet()) {
            // The back key sends the current choice.
            UIManagement* management = panel->GetComponent<UIManagement>();
            if (management == nullptr) management = panel->AddComponent<UIManagement>();
            cardChagneMent = management;
            management->SetOpenAction(Callback<>(engine::Ref<BattleUI_Sys>(this), &BattleUI_Sys::onChangeCard));
        }
    }
    if (engine::Text* note = m_enemyChangeCarding.TryGet()) {
        engine::Transform* parent = note->GetTransform()->Parent();
        // Read after the block above, so a panel opened in this same call counts as visible and
        // keeps the note hidden.
        const bool panelHidden = panel == nullptr || !panel->ActiveSelf();
        if (parent != nullptr && !parent->Owner()->ActiveSelf() && state->CurrentPhase == GamePhase::CardChangePhase &&
            !state->IsReplay && panelHidden && m_isPVP) {
            parent->Owner()->SetActive(true);
        }
    }
    if (m_isPVP && m_haveAI && !m_isStartChange) {
        StartRoutine(WaitForChangeCard());
        m_isStartChange = true;
    }
}

// Zero, or more than 15 seconds, gives the plain prompt: in PvP, 16 shows no number while 15
// starts the countdown.
void BattleUI_Sys::setChangeTime(std::int32_t seconds) {
    engine::Text* prompt = changeCardTime.TryGet();
    if (prompt == nullptr) return;
    if (seconds == 0 || seconds > kCountdownSeconds || !m_isPVP) {
        prompt->SetText(LanguageText(kKeepOrChangeKey));
    } else {
        prompt->SetText(LanguageText(kChangeCountdownKey, seconds));
    }
}

engine::Routine BattleUI_Sys::WaitForChangeCard() {
    // The engine's general generator: the battle's own must stay in step on both clients.
    engine::Runtime* runtime = engine::Runtime::Current();
    // The + 1 keeps 14 reachable, as Range leaves out its upper bound. Without a runtime the wait
    // is the minimum, 1 second.
    const int r = runtime ? runtime->Random().Range(kFakeChangeMinSeconds, kFakeChangeMaxSeconds + 1)
                          : kFakeChangeMinSeconds;
    // Stored before the wait so the due time is known while the routine sleeps: r = 3 gives now +
    // 3000 ms.
    AIchangeCardTime = BattleScreenSession::MonotonicMs() + static_cast<std::int64_t>(r) * 1000;
    co_await engine::Seconds{static_cast<float>(r)};
    changeEmHandCards();
}

// The slot must be below m_ChangeCardObj.size(); it is not checked here, so both callers test it
// first.
void BattleUI_Sys::ShowChangeSlot(std::size_t slot, const HandCard& card) {
    engine::SceneObject* widget = m_ChangeCardObj[slot].TryGet();
    if (widget == nullptr) return;
    if (engine::Transform* parent = widget->GetTransform()->Parent()) parent->Owner()->SetActive(true);
    HookSlot<CardUiHooks>::Current().RefreshCardView(widget, card.ID, card.GUID);
    // Pads with 0 so that an index in changeCards is also the slot's index: with one entry,
    // showing slot 3 grows the list to four and leaves 1 and 2 at 0. onChangeCard relies on this
    // match.
    if (changeCards.size() <= slot) changeCards.resize(slot + 1, 0);
    changeCards[slot] = card.GUID;
}

// A null entry leaves its slot untouched without shifting later cards, and cards beyond the last
// slot are ignored.
void BattleUI_Sys::setChangeCards(const std::vector<std::shared_ptr<HandCard>>& hand) {
    for (std::size_t i = 0; i < hand.size() && i < m_ChangeCardObj.size(); ++i) {
        if (hand[i]) ShowChangeSlot(i, *hand[i]);
    }
}

// m_initCardCount is the next slot to fill; a null card or a full panel leaves it unchanged.
void BattleUI_Sys::addChangeCard(const std::shared_ptr<HandCard>& card) {
    if (!card || m_initCardCount < 0 || static_cast<std::size_t>(m_initCardCount) >= m_ChangeCardObj.size()) return;
    ShowChangeSlot(static_cast<std::size_t>(m_initCardCount), *card);
    ++m_initCardCount;
}

// The image and the mark are kept opposite: an enabled image means the card is not chosen.
// Clicking then disables the image and shows the mark, and a second click reverses both.
void BattleUI_Sys::onClickChangeCard(engine::SceneObject* noSelectImage) {
    engine::Image* image = noSelectImage ? noSelectImage->GetComponent<engine::Image>() : nullptr;
    if (image == nullptr) return;
    const bool wasOn = image->Enabled();
    image->SetEnabled(!wasOn);
    engine::Transform* slot = noSelectImage->GetTransform()->Parent();
    engine::Transform* mark = slot ? slot->Find(kSelectImagePath) : nullptr;
    if (mark != nullptr) mark->Owner()->SetActive(wasOn);
}

void BattleUI_Sys::onChangeCard() {
    // Read once, before the session call, so the collecting above it and the time stamp below it
    // agree even if the flag changes in between.
    const bool first = !m_isChangeCard;
    if (first) {
        m_selCardList.clear();
        for (std::size_t i = 0; i < m_ChangeCardObj.size() && i < changeCards.size(); ++i) {
            const engine::SceneObject* widget = m_ChangeCardObj[i].TryGet();
            const engine::SceneObject* mark = SlotChild(m_ChangeCardObj[i], kSelectImagePath);
            // The slot must be showing as well as marked, so a mark in a slot that is switched off
            // is not counted. With GUIDs 11, 12 and 13 and only the middle card marked, the list
            // becomes just 12.
            if (widget != nullptr && widget->GetTransform()->Parent()->Owner()->ActiveSelf() && mark != nullptr &&
                mark->ActiveSelf()) {
                m_selCardList.push_back(changeCards[i]);
            }
        }
    }
    // The session sends once per battle view and hides the panel on every call.
    BattleScreenSession::onChangeCard(*this, send);
    if (engine::Transform* zone = HandCardsZone.TryGet()) zone->SetLocalPosition(engine::Vector3(0, 0, 0));
    // Later calls keep the time of the first choice.
    if (first) changeTime = BattleScreenSession::MonotonicMs();
}
