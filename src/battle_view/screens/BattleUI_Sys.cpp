/*
 * Runs the battle view as the session's screen. Creation attaches this object to the session,
 * registers the event handlers and wires the panels; after that each frame advances the rules and
 * shows what they changed. Frame hands the session and this screen to the BattleScreenSession
 * functions, which do the rule and message work, while the cell operations pass a call on to the
 * cell at the given coordinates. The session pointer is set on creation and cleared on
 * destruction. Handlers and screen pointer are given back by the destroyed hook or the destructor,
 * and either can run after the other.
 */
#include "battle_view/screens/BattleUI_Sys.h"
#include "battle_view/screens/BattleUI_SysViews.h"

#include <algorithm>
#include <utility>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/player/Player.h"
#include "battle/BattleServices.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screens/BattleLoading.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battlesession/BattleAIChat.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/input/PointerRelay.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Time.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/GameEventType.h"
#include "foundation/LanguageText.h"
#include "foundation/Timer.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "protocol/fight/FightMessages.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/UITool.h"

using battle_ui_views::ShowObject;

// File-local helpers, named so that no other file of a unity batch can clash with them.
namespace battle_ui_sys_local {

constexpr std::int32_t kCardChangeSeconds = 30;

using uiparts::ChildComponent;
using uiparts::ChildObject;

// A missing node gives a default vector, so callers need no null check of their own.
engine::Vector3 WorldOf(const engine::Transform* node) { return node ? node->Position() : engine::Vector3{}; }

// The screen's event handlers, each given to `apply` with its event: registering and unregistering walk
// the one list.
template <class Apply>
void EachHandler(BattleUI_Sys& screen, Apply apply) {
    // The callbacks are made anew on each walk, so removal relies on a callback with the same
    // target and method matching the registered one. An event added here is covered in both
    // directions.
    const engine::Ref<BattleUI_Sys> self(&screen);
    apply(UIEventDefine::UIBattleInitInfo, Callback<>(self, &BattleUI_Sys::InitPlayerInfo));
    apply(UIEventDefine::UIDeployState, Callback<>(self, &BattleUI_Sys::HandleRoundStartPhase));
    apply(UIEventDefine::UIDeployEndState, Callback<>(self, &BattleUI_Sys::EndDeployPhase));
    apply(UIEventDefine::UIDeployRemainingTime, Callback<float>(self, &BattleUI_Sys::ShowDeployTimeLeft));
    apply(UIEventDefine::UIOtherBurnCard, Callback<Vect>(self, &BattleUI_Sys::HintOpponentBurnCard));
    apply(UIEventDefine::UIBattleVideoInitInfo, Callback<>(self, &BattleUI_Sys::InitReplayInfo));
    apply(UIEventDefine::UISocialReceivePVPMsg, Callback<std::int64_t, std::string>(self, &BattleUI_Sys::ShowChatMsg));
    apply(UIEventDefine::UIBattleWaiting, Callback<>(self, &BattleUI_Sys::OnBattleWaiting));
    apply(GameEventType::OnConnect, Callback<>(self, &BattleUI_Sys::BeginReconnect));
}

}  // namespace battle_ui_sys_local

using namespace battle_ui_sys_local;

BattleUI_Sys::BattleUI_Sys() = default;

BattleUI_Sys::~BattleUI_Sys() {
    // A controller destroyed without its destroyed hook must still not stay uiSys; the session is looked
    // up again, since it may have gone first.
    UnregisterHandlers();
    BattleSystem* session = BattleSessionSystem::Current();
    // Cleared only while it still points here, so a newer view that has taken the place is left
    // attached.
    if (session != nullptr && session->Screen() == this) session->SetScreen(nullptr);
}

// Null when there is no session, when the session has no screen, and when its screen is of another
// class.
BattleUI_Sys* BattleUI_Sys::Current() {
    BattleSystem* session = BattleSessionSystem::Current();
    return session ? dynamic_cast<BattleUI_Sys*>(session->Screen()) : nullptr;
}

void BattleUI_Sys::Record(std::string call) { calls.push_back(std::move(call)); }

// The state can be absent while the session exists, so callers test the result even when `system_`
// is set.
BattleState* BattleUI_Sys::State() const { return system_ ? system_->State.get() : nullptr; }

// ---- Creation ----

void BattleUI_Sys::OnCreated() {
    if (engine::Button* settings = SettingsPanel.TryGet()) {
        Own(settings->onClick.AddListener(Callback<>(engine::Ref<BattleUI_Sys>(this), &BattleUI_Sys::CloseSetting)));
    }
    CellsGird.Clear();

    system_ = BattleSessionSystem::Current();
    // Leaving here keeps `system_` null and the handlers unregistered, so Frame does no battle
    // work until the owner is destroyed.
    if (system_ == nullptr) {
        FLogger::LogError("BattleUI_Sys: no battle session; the battle view closes");
        engine::SceneObject::Destroy(Owner());
        return;
    }
    // The screen is attached and the card change time set before the handlers are registered, so
    // an event that arrives right after registration finds both in place.
    system_->SetScreen(this);
    if (system_->State) system_->State->CardChangeTimeLeft = kCardChangeSeconds;
    RegisterHandlers();

    // Back to normal speed, so a time scale set elsewhere does not carry over into this battle.
    engine::Time::SetScale(1);
    for (const auto& hidden : PVEHides) ShowObject(hidden, false);

    if (!Player::SaveData) {
        // Nothing of the view may stay reachable: OnDestroyed takes the handlers and uiSys back.
        engine::SceneObject::Destroy(Owner());
        return;
    }

    AssetsHooks& audio = AppHook<AssetsHooks>::Current();
    audio.PlayMusic(kMusic, true);
    ShowObject(LoadingUI, true);
    if (engine::SceneObject* loading = LoadingUI.TryGet()) {
        if (auto* splash = loading->GetComponent<BattleLoading>()) splash->Show();
    }
    // The stored switches and volumes are written without raising the controls' change events, so
    // filling the panel is not taken for an edit by the player.
    if (engine::Toggle* t = audioTogle.TryGet()) t->SetIsOnWithoutNotify(audio.Switches().MusicOpen);
    if (engine::Slider* s = audioSlider.TryGet()) s->SetValueWithoutNotify(audio.Switches().MusicValue);
    if (engine::Toggle* t = soundToggle.TryGet()) t->SetIsOnWithoutNotify(audio.Switches().SoundOpen);
    if (engine::Slider* s = soundSlider.TryGet()) s->SetValueWithoutNotify(audio.Switches().SoundValue);
    if (engine::Toggle* t = speechToggle.TryGet()) t->SetIsOnWithoutNotify(audio.Switches().SpeechOpen);
    if (engine::Slider* s = speechSlider.TryGet()) s->SetValueWithoutNotify(audio.Switches().SpeechValue);

    if (WatchingReplay()) StartRoutine(loadrep());
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->HideLoadingBattle();

    SetUpCardChangePanel();
    if (engine::Text* note = m_enemyChangeCarding.TryGet()) note->SetText(LanguageText("brul_对方换牌中请等待"));
    Player::IsInBattle = true;
    system_->Services().IsInBattle(true);

    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (tutorial.HasTutorialForm()) {
        tutorial.SetFreedom(false);
        tutorial.EnterBattle();
    }
    SetUpChat();
    if (system_->Services().GuideController() != nullptr && tutorial.HasTutorialForm() && tutorial.isGuide()) {
        Record("UIBattleGuide");
    }
    if (system_->isBattleBreak) {
        send(ReqFightLoadFinishMessage());
        FLogger::LogError(kLoadFinishLine);
    }
    SetUpControls();
    SetUpSettings();
}

// The parts are found by path below the panel, and a missing button or label only loses its own
// wiring. Without the slot parent the method ends with the button and time text already set.
void BattleUI_Sys::SetUpCardChangePanel() {
    const engine::SceneObject* panel = m_ChangeCardPanel.TryGet();
    if (panel == nullptr) return;
    m_changeCardBtn = ChildComponent<engine::Button>(panel, kChangeButtonPath);
    if (engine::Button* button = m_changeCardBtn.TryGet()) {
        Own(button->onClick.AddListener(Callback<>(engine::Ref<BattleUI_Sys>(this), &BattleUI_Sys::onChangeCard)));
        if (auto* label = ChildComponent<engine::Text>(button->Owner(), "text")) {
            label->SetText(LanguageText("brul_换牌"));
        }
    }
    changeCardTime = ChildComponent<engine::Text>(panel, kChangeTimePath);
    engine::SceneObject* slots = ChildObject(panel, kCardPanelPath);
    if (slots == nullptr) return;
    engine::Transform* slotParent = slots->GetTransform();
    for (int i = 0; i < slotParent->ChildCount(); ++i) {
        engine::SceneObject* slot = slotParent->GetChild(i)->Owner();
        engine::SceneObject* cardTran = ChildObject(slot, kCardTranPath);
        if (cardTran == nullptr) {
            // The slot cannot hold a card widget: it is left out of the panel.
            FLogger::LogError("BattleUI_Sys: card change slot " + std::to_string(i) + " has no CardTran; skipped");
            continue;
        }
        slot->SetActive(false);
        // Skipped slots leave no gap, so an index into this list can differ from the child index:
        // if child 1 of 0, 1, 2 has no card node, entries 0 and 1 belong to children 0 and 2.
        m_ChangeCardObj.emplace_back(cardTran);
        // A click on the slot's card toggles its mark; the card stays in the hand until marked.
        engine::SceneObject* keep = ChildObject(slot, kNoSelectImagePath);
        if (engine::SceneObject* mark = ChildObject(slot, kSelectImagePath)) mark->SetActive(false);
        // The click is wired only when both the button and the unmarked image exist, since that
        // image is what the handler is given. It is held as a Ref, so a destroyed image reaches
        // the handler as null.
        if (auto* button = cardTran->GetComponent<engine::Button>(); button != nullptr && keep != nullptr) {
            const engine::Ref<engine::SceneObject> keepRef(keep);
            Own(button->onClick.AddListener(Callback<>::FromClosure(engine::Ref<BattleUI_Sys>(this), [this, keepRef] {
                onClickChangeCard(keepRef.TryGet());
            })));
        }
    }
}

// Both bubbles start hidden; TickChatBubbles hides them again when their time runs out.
void BattleUI_Sys::SetUpChat() {
    const engine::SceneObject* chat = m_chatPanel.TryGet();
    if (chat == nullptr) return;
    m_slefChatMsgPanel = ChildObject(chat, kSelfChatPath);
    m_targetChatMsgPanel = ChildObject(chat, kTargetChatPath);
    ShowObject(m_slefChatMsgPanel, false);
    ShowObject(m_targetChatMsgPanel, false);
    if (engine::SceneObject* node = ChildObject(chat, kChatNodePath)) m_chatFormNode = node->GetTransform();
    // The chat button is looked up from the panel's parent, unlike the parts above, so its path
    // starts one level higher.
    if (engine::Transform* parent = chat->GetTransform()->Parent()) {
        m_chatBtn = ChildComponent<engine::Button>(parent->Owner(), kChatButtonPath);
    }
    if (engine::Button* button = m_chatBtn.TryGet()) {
        Own(button->onClick.AddListener(Callback<>(engine::Ref<BattleUI_Sys>(this), &BattleUI_Sys::ShowChatUI)));
    }
}

void BattleUI_Sys::SetUpControls() {
    const engine::Ref<BattleUI_Sys> self(this);
    if (const engine::SceneObject* zone = BurnZone.TryGet()) {
        if (auto* relay = zone->GetComponent<engine::PointerRelay>()) {
            using Kind = engine::PointerEventKind;
            const std::pair<Kind, void (BattleUI_Sys::*)()> events[] = {
                {Kind::Enter, &BattleUI_Sys::EnterBurnCardZone},
                {Kind::Exit, &BattleUI_Sys::ExitBurnCardZone},
                {Kind::Drop, &BattleUI_Sys::DropOnBurnCardZone}};
            for (const auto& entry : events) {
                // The member pointer is copied into the closure because the table ends with this
                // block while the relay keeps its entries. The Ref is tested on each pointer
                // event, so an entry that outlives the screen does nothing.
                relay->AddEntry(entry.first, [self, handler = entry.second](engine::PointerData&) {
                    if (BattleUI_Sys* screen = self.TryGet()) (screen->*handler)();
                });
            }
        }
    }
    if (engine::Button* mana = ManeButton.TryGet()) {
        Own(mana->onClick.AddListener(Callback<>(self, &BattleUI_Sys::onClickMane)));
    }
    using Action = void (BattleUI_Sys::*)();
    // The table holds the addresses of the button fields, so each one is resolved in the loop and
    // an unset button is passed over without affecting the others.
    const std::pair<engine::Ref<engine::Button>*, Action> shortcuts[] = {
        {&GoDeckBtn, &BattleUI_Sys::GoDeckBtnOnClick},
        {&GoPackShopBtn, &BattleUI_Sys::GoPackShopBtnOnClick},
        {&GoVideoBtn, &BattleUI_Sys::GoVideoBtnClick},
        {&ConfirmEndTurnOk, &BattleUI_Sys::ConfirmEndTurn},
        {&ConfirmEndTurnCancel, &BattleUI_Sys::CloseConfirmEndTurnWindow}};
    for (const auto& [button, action] : shortcuts) {
        if (engine::Button* b = button->TryGet()) Own(b->onClick.AddListener(Callback<>(self, action)));
    }
}

void BattleUI_Sys::RegisterHandlers() {
    // A second registration would make each event run its handler twice.
    if (handlersRegistered_) return;
    EventManager& events = EventManager::Instance();
    EachHandler(*this, [&](auto event, const auto& handler) { events.RegisterEventHandle(event, handler); });
    handlersRegistered_ = true;
}

void BattleUI_Sys::UnregisterHandlers() {
    if (!handlersRegistered_) return;
    // Cleared first, so the destructor's call after OnDestroyed finds nothing left to remove.
    handlersRegistered_ = false;
    EventManager& events = EventManager::Instance();
    EachHandler(*this, [&](auto event, const auto& handler) { events.UnRegisterEventHandle(event, handler); });
}

void BattleUI_Sys::OnDestroyed() {
    UnregisterHandlers();
    StopAllRoutines();
    // A view destroyed without leaving through ReturnToMenu leaves no ticker behind.
    if (timer) timer->SetDead();
    BattleSystem* session = BattleSessionSystem::Current();
    // The session is fetched again and compared with the stored pointer, which is never followed
    // here. If the hub now holds another session, that one keeps its screen and its log.
    if (session != nullptr && session == system_) {
        if (session->Screen() == this) session->SetScreen(nullptr);
        if (session->State) session->State->ClearLog();
    }
    system_ = nullptr;
}

// ---- First frame ----

void BattleUI_Sys::OnStarted() {
    initGuidePos();
    InitEventPoolPos();
}

// Gives the tutorial the screen positions its guide can point at, and does nothing outside a
// guided battle. Each index is added even if its node is missing, in which case the position comes
// from the default vector. Index 0 takes two positions, the hand zone and the player's own side;
// the others take one.
void BattleUI_Sys::initGuidePos() {
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (!tutorial.HasTutorialForm() || !tutorial.isGuide()) return;
    const engine::Camera* camera = Cam.TryGet();
    auto screenOf = [camera](const engine::Transform* node) { return UITool::CalcPos(WorldOf(node), camera); };
    auto textNode = [](const engine::Ref<engine::Text>& text) -> engine::Transform* {
        engine::Text* t = text.TryGet();
        return t ? t->GetTransform() : nullptr;
    };
    const HAND_UI* ownSide = P1Arm.TryGet();
    const engine::SceneObject* endTurn = EndTurnButton.TryGet();
    tutorial.AddPosPoint(0, {screenOf(HandCardsZone.TryGet()), screenOf(ownSide ? ownSide->GetTransform() : nullptr)});
    tutorial.AddPosPoint(3, {screenOf(textNode(ManaNum))});
    tutorial.AddPosPoint(4, {screenOf(textNode(P2BloodBar))});
    tutorial.AddPosPoint(2, {screenOf(textNode(P1BloodBar))});
    tutorial.AddPosPoint(1, {screenOf(endTurn ? endTurn->GetTransform() : nullptr)});
    tutorial.AddPosPoint(30, {screenOf(LeftVornTran.TryGet())});
    tutorial.AddPosPoint(31, {screenOf(RightVornTran.TryGet())});
}

void BattleUI_Sys::InitEventPoolPos() {
    const engine::UiRect* canvas = BattleCanvasRect.TryGet();
    if (canvas == nullptr) return;
    // Both areas are sized from the canvas height while x and width stay as they are. A height of
    // 1080 gives y = 270 and an area height of 1080 * 0.5 - 20 = 520.
    const float h = canvas->GetRect().height;
    for (const auto* area : {&OwnTriggerEffectInfoArea, &EnemyTriggerEffectInfoArea}) {
        engine::UiRect* rect = area->TryGet();
        if (rect == nullptr) continue;
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, h * 0.25f});
        rect->SetSizeDelta({rect->SizeDelta().x, h * 0.5f - 20.0f});
    }
}

// ---- The per-frame driver ----

void BattleUI_Sys::OnFrame(float frameTime) { Frame(frameTime, BattleScreenSession::MonotonicMs()); }

// Takes the clock as an argument beside the frame time: the two watches compare `nowMs`, while the
// counters and the rules use `frameTime`. The order matters: the watches come first, then the
// rules, then the display of what changed, and the message queue comes after the rules.
void BattleUI_Sys::Frame(float frameTime, std::int64_t nowMs) {
    // Ticked ahead of the early returns, so the click window runs on even without a session or
    // after the view was left.
    BattleScreenSession::TickManaButtonWindow(m_clickCount, m_clickTime, frameTime);
    if (system_ == nullptr || left_) return;
    // A tutorial battle is driven by its guide controller alone; the watches, the rules step and
    // the message queue below are not reached.
    if (BattleScreenSession::IsTutorialBattle(*system_)) {
        if (BattleGuideHook* guide = system_->Services().GuideController()) guide->OnUpdate(frameTime);
        ShowTutorialVictory();
        return;
    }
    BattleScreenSession::CheckDeployWatch(*system_, *this, nowMs);
    BattleScreenSession::CheckRoundStartWatch(*system_, *this, nowMs);
    // The watches above still run during a reconnect; the rules and everything after them wait.
    if (isBattleReconnect) return;
    BattleState* state = State();
    if (state == nullptr) return;

    // A replay stops before the rules while paused or once the battle has ended, and
    // ReplayBeforeRules can also hold the frame back. After the rules it takes its own branch, so
    // it never drains the message queue or shows the thinking hint.
    if (state->IsReplay) {
        if (ReplayPaused || state->CurrentPhase == GamePhase::BattleEndPhase) return;
        if (!ReplayBeforeRules()) return;
    }
    BattleScreenSession::LowerTipInterval(*this, frameTime);
    // The extra tutorial time is capped at 1 and used up in one frame: 0.4 passes 0.4, while 2.5
    // passes 1 and the other 1.5 is dropped by the reset below.
    BattleScreenSession::AdvanceRules(*system_, frameTime, std::min(1.0f, TutorialTime));
    TutorialTime = 0;
    // Read again because the rules step may have replaced or released the state; the old pointer
    // must not be used past this point.
    state = State();
    if (state == nullptr) return;

    const playBattleData* side0 = BattleScreenRules::SidePlayer(*state, 0);
    const playBattleData* side1 = BattleScreenRules::SidePlayer(*state, 1);
    // A side without a player counts as 0 mana. The display is refreshed only when either number
    // changes: going from {3, 2} to {2, 2} updates it once, and later frames with {2, 2} leave it
    // alone.
    const std::array<std::int32_t, 2> mana{side0 ? side0->RemainingMana() : 0, side1 ? side1->RemainingMana() : 0};
    if (mana != oldmana) {
        oldmana = mana;
        UpdateManaUi(1);
    }
    if (state->IsReplay) {
        ReplayAfterRules();
        return;
    }
    if (state->CurrentPhase == GamePhase::RoomClosedPhase) return;

    // Set from the phase on each frame that gets here, so the hint goes away by itself when the
    // phase moves on.
    ShowOpponentThinkingHint(state->CurrentPhase == GamePhase::OwnDeployDoneWaitingPhase);
    DrainEventQueue();
    // A drained message can make the screen leave the battle, so the flag is tested again before
    // the bubbles and the session are touched.
    if (left_) return;
    TickChatBubbles(frameTime);
    system_->OnClickMessage();
}

void BattleUI_Sys::ShowTutorialVictory() {
    // The scripted battle has no server result to wait for: the game over's victory, once the controller
    // has set it, ends the battle as a server's result would. The end display closes the room at once, so
    // it starts once.
    if (left_ || !IsVictorious) return;
    const BattleState* state = State();
    if (state == nullptr || state->CurrentPhase != GamePhase::BattleEndPhase) return;
    ShowVictory();
}

void BattleUI_Sys::DrainEventQueue() {
    // Measured on the monotonic clock, so a change of the system time cannot look like a slow
    // drain. A long drain is only logged, not cut short.
    const std::int64_t t0 = BattleScreenSession::MonotonicMs();
    auto logSlow = [t0] {
        const std::int64_t elapsed = BattleScreenSession::MonotonicMs() - t0;
        if (elapsed > kSlowDrainMs)
            FLogger::LogError("BattleUI_Sys: event queue drain took " + std::to_string(elapsed) + " ms");
    };
    logSlow();
    BattleScreenSession::DrainMsgTypes(*system_, *this);
    logSlow();
}

// Each timer has three states: above 0 it counts down, below 0 its bubble is due to be hidden, and
// at 0 it is idle. With frames of 0.02, a time of 0.03 goes to 0.01, then to -0.01, and the next
// frame hides the bubble and sets 0. The hidden panel is therefore not touched again on later
// frames.
void BattleUI_Sys::TickChatBubbles(float frameTime) {
    const std::pair<float*, engine::Ref<engine::SceneObject>*> bubbles[] = {{&m_selfChatTime, &m_slefChatMsgPanel},
                                                                            {&m_targetChatTime, &m_targetChatMsgPanel}};
    for (const auto& [time, panel] : bubbles) {
        if (*time > 0) {
            *time -= frameTime;
        } else if (*time < 0) {
            ShowObject(*panel, false);
            *time = 0;
        }
    }
}

void BattleUI_Sys::OnBattleWaiting() {
    isWatitng = true;
    ShowEndTurnButton(true);
}



// ---- Battle UI events ----


void BattleUI_Sys::ShowDeployTimeLeft(float seconds) {
    // The bar gets plain seconds, not a fraction, so the slider's own range decides how full it
    // looks.
    if (engine::Slider* bar = Timer.TryGet()) bar->SetValue(seconds);
}

// ---- Controls ----



// ---- State operations ----

void BattleUI_Sys::InitHandCards(const std::vector<std::shared_ptr<HandCard>>& localCards,
                                 const std::vector<std::shared_ptr<HandCard>>& opponentCards) {
    if (system_ != nullptr) BattleScreenSession::InitHandCards(*system_, *this, localCards, opponentCards);
}




void BattleUI_Sys::SendLog() {
    // Nothing is sent once OnDestroyed has cleared the session pointer or while the session has no
    // state.
    if (system_ != nullptr && system_->State) {
        BattleScreenSession::SendLog(system_->State->battleLog, system_->FightId, sendLog);
    }
}



// ---- Presentation that keeps screen state ----







void BattleUI_Sys::ShouldPromptReadyButton() {
    // Sets the hint and returns nothing, although the name reads like a question. Without a state
    // the hint is hidden.
    BattleState* state = State();
    ShowObject(ReadyHint, state != nullptr && BattleScreenRules::ShouldPromptReady(*state));
}

void BattleUI_Sys::ShowEndTurnButton(bool shown) { ShowObject(EndTurnButton, shown); }

void BattleUI_Sys::ShowWaitMask(bool shown) { ShowObject(WaitMask, shown); }

void BattleUI_Sys::HideCardChangePanel() {
    // Flag and panel change together, so code that reads the flag agrees with what is on screen.
    CardChangePanelShown = false;
    ShowObject(m_ChangeCardPanel, false);
}



void BattleUI_Sys::PerformUnitDeploy(std::int32_t x, std::int32_t y, std::int32_t cardId, float delay,
                                     BattleState::UnitSpawnDisplayEnum display) {
    // Here and in the cell operations below, coordinates without a cell are ignored: the effect is
    // lost, but the caller carries on. The caller therefore need not check that the cell exists.
    if (BattleCell* cell = CellsGird.At(x, y)) cell->PerformUnitDeploy(cardId, delay, display);
}

void BattleUI_Sys::ShowUnitVanish(std::int32_t x, std::int32_t y, UnitLeaveDisplayEnum display, float delay,
                                  std::int32_t cardId) {
    if (BattleCell* cell = CellsGird.At(x, y)) cell->ShowUnitVanish(display, delay, cardId);
}

void BattleUI_Sys::POPDam(std::int32_t x, std::int32_t y, std::int32_t amount, float delay) {
    if (BattleCell* cell = CellsGird.At(x, y)) cell->POPDam(amount, delay);
}

void BattleUI_Sys::POPHEAL(std::int32_t x, std::int32_t y, std::int32_t amount, float delay) {
    if (BattleCell* cell = CellsGird.At(x, y)) cell->POPHEAL(amount, delay);
}

void BattleUI_Sys::PlayAttackMotion(std::int32_t x, std::int32_t y, AttackMotion motion, float delay) {
    if (BattleCell* cell = CellsGird.At(x, y)) cell->PlayAttackMotion(motion, delay);
}

void BattleUI_Sys::BlinkUnitOnAbility(std::int32_t x, std::int32_t y, float duration, bool outline) {
    if (BattleCell* cell = CellsGird.At(x, y)) cell->BlinkUnitOnAbility(duration, outline);
}

void BattleUI_Sys::DelayUpdateHpDisplay(std::int32_t x, std::int32_t y, float delay) {
    if (BattleCell* cell = CellsGird.At(x, y)) cell->DelayUpdateHpDisplay(delay);
}

void BattleUI_Sys::FreezeCell(std::int32_t x, std::int32_t y, float delay, bool frozen) {
    if (BattleCell* cell = CellsGird.At(x, y)) cell->FreezeCell(delay, frozen);
}

void BattleUI_Sys::PopText(std::int32_t x, std::int32_t y, const std::string& text, float delay) {
    if (BattleCell* cell = CellsGird.At(x, y)) cell->PopText(text, delay);
}

void BattleUI_Sys::BlinkOnAbility(std::int32_t x, std::int32_t y, float duration, CellZoneState state) {
    if (BattleCell* cell = CellsGird.At(x, y)) cell->BlinkOnAbility(duration, state);
}

// The call is recorded before the card is tested, so a call with no card still appears in the
// record but marks nothing. Otherwise each cell gets the card's position, the card and the side,
// and works out for itself whether it is threatened.
void BattleUI_Sys::ShowCardThreatArea(std::int32_t x, std::int32_t y, const std::shared_ptr<const dCard>& card,
                                      std::int32_t side) {
    Record("ShowCardThreatArea " + std::to_string(x) + " " + std::to_string(y));
    if (!card) return;
    for (std::int32_t column = 0; column < CellGrid::kColumns; ++column) {
        for (std::int32_t row = 0; row < CellGrid::kRows; ++row) {
            if (BattleCell* cell = CellsGird.At(column, row)) cell->ShowThreatRange(x, y, *card, side);
        }
    }
}

void BattleUI_Sys::ShowOpponentThinkingHint(bool shown) { ShowObject(OpponentThinkingHint, shown); }

// Sweeps the whole grid because ShowCardThreatArea offers the range to each cell and keeps no list
// of those it marked.
void BattleUI_Sys::ClearThreatRangeDisplay() {
    for (std::int32_t column = 0; column < CellGrid::kColumns; ++column) {
        for (std::int32_t row = 0; row < CellGrid::kRows; ++row) {
            if (BattleCell* cell = CellsGird.At(column, row)) cell->ClearThreatRangeDisplay();
        }
    }
}

void BattleUI_Sys::AISendWord(float delay, const std::string& text) { BeginAISendWord(delay, text); }

void BattleUI_Sys::StartScreenRoutine(engine::Routine routine) {
    // A routine that cannot be started is dropped without a message, so callers may pass an empty
    // one.
    if (routine.IsStartable()) StartRoutine(std::move(routine));
}

// The child paths reuse the constants that SetUpCardChangePanel and SetUpChat look up, each
// prefixed with its panel's field name, so a changed constant applies in both places. The chat
// button's path is left out, as it is resolved from the panel's parent, and so are the paths
// inside the single card slots.
void RegisterBattleUI_SysType() {
    SCREEN_TYPE(BattleUI_Sys, TipInterval)
        .ChildPaths({std::string("m_ChangeCardPanel/") + BattleUI_Sys::kChangeButtonPath,
                     std::string("m_ChangeCardPanel/") + BattleUI_Sys::kChangeTimePath,
                     std::string("m_ChangeCardPanel/") + BattleUI_Sys::kCardPanelPath,
                     std::string("m_chatPanel/") + BattleUI_Sys::kSelfChatPath,
                     std::string("m_chatPanel/") + BattleUI_Sys::kTargetChatPath,
                     std::string("m_chatPanel/") + BattleUI_Sys::kChatNodePath});
}
