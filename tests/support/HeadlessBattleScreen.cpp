/*
 * Turns each call the battle session makes on its screen into a Call in calls_, and keeps the few
 * flags that a real view would show. Control comes in three ways: the test calls Frame and the
 * button methods, the EventManager calls the On... handlers, and BattleScreenSession calls back
 * into the overrides it is handed through *this. State-changing methods pass the work to the
 * session or to BattleScreenRules, while presentation methods mostly just record. A call is
 * recorded before its work when nested calls should follow it in the list, and after it when its
 * result is one of the arguments. The BattleSystem is borrowed and must outlive the screen.
 */
#include "support/HeadlessBattleScreen.h"

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>

#include "battlesession/BattleAIChat.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "protocol/fight/FightMessages.h"

namespace battle::test {

namespace {

using Call = HeadlessBattleScreen::Call;

// The Add overloads sort one argument into the call: values are appended to args, addresses to
// objects. Record picks the overload by the static type of each argument, so a new argument type
// may need an overload of its own.
void Add(Call& call, std::int32_t value) { call.args.emplace_back(value); }
// Counts go in as signed 64-bit numbers while ordinary integers stay 32-bit, so a test that reads
// args has to expect a different type for a container size than for a guid.
void Add(Call& call, std::size_t value) { call.args.emplace_back(static_cast<std::int64_t>(value)); }
void Add(Call& call, float value) { call.args.emplace_back(value); }
void Add(Call& call, bool value) { call.args.emplace_back(value); }
void Add(Call& call, const std::string& value) { call.args.emplace_back(value); }
// Needed for string constants: without it a char pointer would convert to const void* before
// std::string, and the text would land in objects as an address.
void Add(Call& call, const char* value) { call.args.emplace_back(std::string(value)); }
void Add(Call& call, const void* object) { call.objects.push_back(object); }
// A cell takes two entries in args, X then Y, which shifts the index of everything recorded after
// it.
void Add(Call& call, Vect cell) {
    call.args.emplace_back(cell.X);
    call.args.emplace_back(cell.Y);
}
// An empty optional adds nothing, not even a placeholder, so the number of args depends on whether
// a cell was given.
void Add(Call& call, const std::optional<Vect>& cell) {
    if (cell) Add(call, *cell);
}
// The cells are flattened without a count. No area and an empty area therefore leave the same
// record.
void Add(Call& call, const std::optional<std::vector<Vect>>& cells) {
    if (!cells) return;
    for (const Vect& cell : *cells) Add(call, cell);
}
void Add(Call& call, engine::Vector3 position) {
    call.args.emplace_back(position.x);
    call.args.emplace_back(position.y);
    call.args.emplace_back(position.z);
}
// Keeps just the address, without sharing ownership. It serves to compare identity; the object may
// be gone by the time the test reads the call, so it must not be dereferenced unless something
// else keeps it alive. An empty pointer is recorded as null.
template <class T>
void Add(Call& call, const std::shared_ptr<T>& object) {
    call.objects.push_back(object.get());
}
// Enums are stored as their 32-bit number, so tests compare against the cast value. The constraint
// keeps this template from taking other types.
template <class E>
requires std::is_enum_v<E> void Add(Call& call, E value) {
    call.args.emplace_back(static_cast<std::int32_t>(value));
}


}  // namespace


// Builds one Call by running Add over the arguments from left to right. Values and addresses go to
// separate lists, so their relative order is lost: ShowMindControl at (2, 3) with delay 0.5 gives
// args 2, 3, 0.5 and the unit alone in objects.
template <class... A>
void HeadlessBattleScreen::Record(std::string name, const A&... args) {
    Call call;
    call.name = std::move(name);
    (Add(call, args), ...);
    calls_.push_back(std::move(call));
}

// The member initialisers move the two senders, so the body has to use send_; the parameter send
// no longer holds a usable sender by then. The State may still be absent here, in which case the
// card change time is left alone.
HeadlessBattleScreen::HeadlessBattleScreen(BattleSystem& system, BattleScreenSession::RequestSender send,
                                           BattleLogUpload::Sender sendLog)
    : system_(&system), send_(std::move(send)), sendLog_(std::move(sendLog)) {
    system.SetScreen(this);
    if (system.State) system.State->CardChangeTimeLeft = 30;
    RegisterHandlers();
    system.Services().IsInBattle(true);
    if (system.isBattleBreak) {
        send_(ReqFightLoadFinishMessage());
        FLogger::LogError("发送战斗场景加载完毕消息......");
    }
}

// The handlers carry this pointer and so must be gone before the object is. The system's screen is
// cleared only if it is still this one, so that a newer screen opened on the same system keeps its
// place.
HeadlessBattleScreen::~HeadlessBattleScreen() {
    UnregisterHandlers();
    if (system_->Screen() == this) system_->SetScreen(nullptr);
}

// Fetched from the system on each use instead of being cached, since the State can be missing or
// replaced. The result is borrowed and may be null, so callers check it.
BattleState* HeadlessBattleScreen::State() const { return system_->State.get(); }

// The flag keeps a repeated call from registering the handlers twice. Each event added here needs
// its counterpart in UnregisterHandlers.
void HeadlessBattleScreen::RegisterHandlers() {
    if (handlersRegistered_) return;
    EventManager& events = EventManager::Instance();
    events.RegisterEventHandle(UIEventDefine::UIBattleInitInfo, Callback<>(this, &HeadlessBattleScreen::OnBattleInitInfo));
    events.RegisterEventHandle(UIEventDefine::UIDeployState, Callback<>(this, &HeadlessBattleScreen::OnRoundStart));
    events.RegisterEventHandle(UIEventDefine::UIDeployEndState, Callback<>(this, &HeadlessBattleScreen::OnDeployEnd));
    handlersRegistered_ = true;
}

// Reached from both ReturnToMenu and the destructor; the flag turns the second call into a no-op.
// The handler to remove is named by a newly built Callback with the same object and method as at
// registration.
void HeadlessBattleScreen::UnregisterHandlers() {
    if (!handlersRegistered_) return;
    EventManager& events = EventManager::Instance();
    events.UnRegisterEventHandle(UIEventDefine::UIBattleInitInfo,
                                 Callback<>(this, &HeadlessBattleScreen::OnBattleInitInfo));
    events.UnRegisterEventHandle(UIEventDefine::UIDeployState, Callback<>(this, &HeadlessBattleScreen::OnRoundStart));
    events.UnRegisterEventHandle(UIEventDefine::UIDeployEndState, Callback<>(this, &HeadlessBattleScreen::OnDeployEnd));
    handlersRegistered_ = false;
}

// Works out isPvpAI: a battle with a computer player that is neither fightType 1 or 2, nor the
// tutorial, nor a replay. With one AI player, no guide and no replay, fightType 3 gives true and
// fightType 1 gives false. Empty player slots are skipped.
void HeadlessBattleScreen::OnBattleInitInfo() {
    BattleState* state = State();
    if (state == nullptr) return;
    const BattleGuideHook* guide = system_->Services().GuideController();
    const bool tutorial = guide != nullptr && guide->IsBattleGuide();
    const bool pve = system_->fightType == 1 || system_->fightType == 2;
    bool computer = false;
    for (const auto& player : state->PlayerStates) computer = computer || (player && player->IsAI);
    const bool replay = state->IsReplay || system_->Services().IsWatchingReplay();
    isPvpAI = !pve && !tutorial && computer && !replay;
    Record("OnBattleInitInfo", isPvpAI);
}

// The order shows in the record: the round start, then the panel's closing if it was still open,
// then the ready prompt, and last whatever the session's deploy phase brings about.
void HeadlessBattleScreen::OnRoundStart() {
    BattleState* state = State();
    if (state == nullptr) return;
    Record("HandleRoundStartPhase", state->RoundNumber);
    if (CardChangePanelShown) HideCardChangePanel();
    ShouldPromptReadyButton();
    BattleScreenSession::BeginDeployPhase(*system_);
}

void HeadlessBattleScreen::OnDeployEnd() {
    BattleState* state = State();
    if (state == nullptr) return;
    Record("EndDeployPhase");
    // Undoes the disabling done by StartDeployCountdown15s when the time ran low, so that the
    // button is usable again next round.
    EndTurnButtonEnabled = true;
    BattleScreenSession::EndDeployPhase(*system_, *this);
}

// ---- The frame and the screen's own controls ----

BattleScreenSession::FrameStepResult HeadlessBattleScreen::Frame(float frameTime) {
    return Frame(frameTime, BattleScreenSession::MonotonicMs());
}

BattleScreenSession::FrameStepResult HeadlessBattleScreen::Frame(float frameTime, std::int64_t nowMs) {
    // The click window runs down before the session's step and whatever its result, so taps also
    // expire during the tutorial. Without calls to Frame the window would not advance.
    BattleScreenSession::TickManaButtonWindow(m_clickCount, m_clickTime, frameTime);
    const auto result = BattleScreenSession::FrameStep(*system_, *this, frameTime, nowMs);
    if (result == BattleScreenSession::FrameStepResult::Tutorial) {
        // The session's step reports Tutorial and leaves the controller's tick to the screen. The
        // controller is fetched again and may be null.
        if (BattleGuideHook* guide = system_->Services().GuideController()) guide->OnUpdate(frameTime);
    }
    return result;
}

// Checks first, then acts: a refused drop returns false with nothing recorded and the guide not
// called. An accepted one goes to the guide as a DeployEntry; this method adds nothing to deploys
// itself.
bool HeadlessBattleScreen::GuideDrop(std::int32_t guid, std::int32_t column, std::int32_t row) {
    BattleState* state = State();
    BattleGuideHook* guide = system_->Services().GuideController();
    if (state == nullptr || guide == nullptr || !guide->IsBattleGuide()) return false;
    const playBattleData& local = system_->LocalPlayerData();
    std::shared_ptr<HandCard> card;
    // A hand entry without a card or without a template is refused as well, because the cost and
    // the entry below depend on them.
    if (!local.CardInHand.TryGetValue(guid, card) || !card || !card->Template) return false;
    const bool planned = std::any_of(local.RoundDeployPlan.begin(), local.RoundDeployPlan.end(),
                                     [guid](const CardUsePlan& plan) { return plan.CardGuid == guid; });
    // The cost is held against the mana left, so a card costing 4 with 3 remaining is refused, and
    // one costing exactly 3 passes.
    if (planned || local.RemainingMana() < card->ActualCost()) return false;
    // The entry's last field is 1 for a unit card and 0 for any other type.
    const std::int32_t fighter = card->Template->Type == CardType::Unit ? 1 : 0;
    const DeployEntry entry{card->Template->ID, guid, state->RoundNumber, column, row, fighter};
    Record("GuideDrop", entry.CardId, guid, column, row);
    guide->UasCard(entry);
    // The report follows UasCard, so the guide has already handled the card when the form hears of
    // the drop. The form is optional; the drop succeeds without it.
    if (GuideFormHook* form = system_->Services().GuideForm()) form->DoGuide(kDeployFinishedReport, 0);
    return true;
}

// Ends the tutorial turn without using send_: the end-of-deploy code is put straight into the
// session's msgType queue. With no guide form there is nothing to withhold the button, so the turn
// may end.
bool HeadlessBattleScreen::GuideEndTurn() {
    BattleState* state = State();
    BattleGuideHook* guide = system_->Services().GuideController();
    if (state == nullptr || guide == nullptr || !guide->IsBattleGuide()) return false;
    GuideFormHook* form = system_->Services().GuideForm();
    if (form != nullptr && !form->CanUseVorn()) return false;
    Record("GuideEndTurn", state->RoundNumber);
    if (form != nullptr) form->DoGuide(kStrikeClickReport, 0);
    guide->ClickEndTrunBu();
    // Set to false only after the click has been reported and handled, so that a further click is
    // withheld until the button is released again.
    if (form != nullptr) form->isCanUseVorn(false);
    system_->msgType.push_back(BattleScreenSession::kEndDeployCode);
    ShowWaitMask(true);
    return true;
}

void HeadlessBattleScreen::EndTrun() {
    // The count is taken before the session call, because that call empties deploys; recorded
    // afterwards it would read 0 for a sent list. It is cast to 32 bits, unlike other recorded
    // sizes.
    Record("EndTrun", static_cast<std::int32_t>(deploys.size()));
    BattleScreenSession::EndTrun(*system_, *this, deploys, send_, BattleScreenSession::MonotonicMs());
}

// Taps that do not open the box leave no record. TapManaButton decides on the count and window
// that Frame runs down, so a test must tap quickly in terms of frame time, not of real time.
void HeadlessBattleScreen::onClickMane() {
    if (BattleScreenSession::TapManaButton(m_clickCount, m_clickTime)) {
        uploadBoxOpen_ = true;
        Record("ShowUploadBox", BattleScreenSession::kUploadBoxTitle, BattleScreenSession::kUploadBoxText);
    }
}

bool HeadlessBattleScreen::AnswerUploadBox(bool ok) {
    if (!uploadBoxOpen_) return false;
    // Closed for either answer and before the upload, so one opened box can be answered once. A
    // second call returns false and sends nothing.
    uploadBoxOpen_ = false;
    if (ok) SendLog();
    return true;
}

// ---- State operations ----

void HeadlessBattleScreen::InitHandCards(const std::vector<std::shared_ptr<HandCard>>& localCards,
                                         const std::vector<std::shared_ptr<HandCard>>& opponentCards) {
    Record("InitHandCards", localCards.size(), opponentCards.size());
    BattleScreenSession::InitHandCards(*system_, *this, localCards, opponentCards);
}

// Recorded even without a State. The ready prompt is worked out again afterwards, since taking
// back a plan can change its answer.
void HeadlessBattleScreen::ConfirmCancelDeployment(std::int32_t guid, std::int32_t side) {
    Record("ConfirmCancelDeployment", guid, side);
    BattleState* state = State();
    if (state == nullptr) return;
    BattleScreenRules::ConfirmCancelDeployment(*state, guid, side);
    ShouldPromptReadyButton();
}

// Recorded after the work, because the second number is the count rebuilt: three fighters of which
// two were rebuilt give 3, 2. Without a State it is 0.
void HeadlessBattleScreen::RespawnUnits(const std::vector<std::shared_ptr<BaseFighter>>& fighters) {
    BattleState* state = State();
    const std::size_t rebuilt = state ? BattleScreenSession::RespawnUnits(*state, fighters) : 0;
    Record("RespawnUnits", fighters.size(), rebuilt);
}

void HeadlessBattleScreen::ClearBattlefield() {
    Record("ClearBattlefield");
    if (BattleState* state = State()) BattleScreenRules::ClearBattlefield(*state);
}

// The reply is recorded first, so the screen calls the session makes while handling it come after
// it in the list.
void HeadlessBattleScreen::OnResDeploye(const ResDeployedMessage& message) {
    Record("OnResDeploye", message.Error(), message.Deploys().size());
    if (BattleState* state = State()) BattleScreenSession::OnResDeploye(*state, *this, message);
}

// LogUploads goes up on each call, even when there is no State and the recorded number of pieces
// is 0. It therefore counts attempts, not pieces sent.
void HeadlessBattleScreen::SendLog() {
    ++LogUploads;
    const std::size_t pieces =
        system_->State ? BattleScreenSession::SendLog(system_->State->battleLog, system_->FightId, sendLog_) : 0;
    Record("SendLog", pieces);
}

// Takes the battle apart before telling the services: state reset, queued messages dropped,
// handlers removed and running routines stopped, so nothing from the old battle acts on the screen
// once ExitBattle runs. The screen does not detach itself from the system here; the destructor
// does that.
void HeadlessBattleScreen::ReturnToMenu() {
    Record("ReturnToMenu");
    if (system_->State) system_->State->ReconnectInit();
    system_->msgType.clear();
    UnregisterHandlers();
    routines_.KillAll();
    LeftBattle = true;
    system_->Services().IsInBattle(false);
    system_->Services().ExitBattle();
}

// Recorded after the session call, so the size is that of m_selCardList as the session leaves it,
// next to whether a request was sent.
void HeadlessBattleScreen::onChangeCard() {
    const bool sent = BattleScreenSession::onChangeCard(*this, send_);
    Record("onChangeCard", sent, m_selCardList.size());
}

// ---- Presentation ----

void HeadlessBattleScreen::LoseCard(std::int32_t guid, std::int32_t playerIndex, std::int32_t display, float delay) {
    Record("LoseCard", guid, playerIndex, display, delay);
}
void HeadlessBattleScreen::ShowKingDamaged(std::int32_t playerIndex, std::int32_t damage, float delay) {
    Record("ShowKingDamaged", playerIndex, damage, delay);
}
void HeadlessBattleScreen::ShowCardGained(std::int32_t playerIndex, const std::shared_ptr<HandCard>& card,
                                          BattleState::CardGainDisplayEnum display, float delay) {
    // A missing card gives guid 0 in args and a null entry in objects.
    Record("ShowCardGained", playerIndex, card ? card->GUID : 0, display, delay, card);
    BattleState* state = State();
    // The card change panel takes the local player's cards that arrive during the card change.
    if (card && state != nullptr && state->CurrentPhase == GamePhase::CardChangePhase &&
        playerIndex == system_->LocalPlayerIndex &&
        std::find(changeCards.begin(), changeCards.end(), card->GUID) == changeCards.end()) {
        // Reached only for a guid not yet in the list, so a gain shown twice, or one already put
        // there by InitHandCards, appears once.
        changeCards.push_back(card->GUID);
    }
}
void HeadlessBattleScreen::manaanim(std::int32_t ownerIndex, std::int32_t extraMana, std::int32_t x, std::int32_t y) {
    Record("manaanim", ownerIndex, extraMana, x, y);
}
void HeadlessBattleScreen::ShowRoundManaRestore(std::int32_t playerIndex, std::int32_t mana) {
    Record("ShowRoundManaRestore", playerIndex, mana);
    BattleState* state = State();
    // Both players' restores are recorded, but RoundMaxMana follows the local player alone and
    // stays unchanged in a replay.
    if (state != nullptr && !state->IsReplay && playerIndex == system_->LocalPlayerIndex) RoundMaxMana = mana;
}
void HeadlessBattleScreen::ShowCardTip(const std::shared_ptr<const dCard>& card, engine::Vector3 position,
                                       BattlefieldUnit* unit) {
    // The position takes three entries, so args holds four: the card's ID, or 0 without a card,
    // then x, y and z.
    Record("ShowCardTip", card ? card->ID : 0, position, static_cast<const void*>(unit));
}
void HeadlessBattleScreen::CreateSpellHint(const std::shared_ptr<const dCard>& card, playBattleData& owner,
                                           std::int32_t x, std::int32_t y) {
    // The owner is reduced to its Index.
    Record("CreateSpellHint", card ? card->ID : 0, owner.Index, x, y);
}
void HeadlessBattleScreen::CloseCardTip() { Record("CloseCardTip"); }
void HeadlessBattleScreen::ShowAbilityCreatedCard(Vect triggerCell, std::int32_t cardId, float delay) {
    // The cell comes first and takes two entries, which puts cardId at index 2 and the delay at
    // index 3.
    Record("ShowAbilityCreatedCard", triggerCell, cardId, delay);
}
void HeadlessBattleScreen::ShowTargetEffect(std::int32_t playerIndex, const std::string& effectId, std::int32_t fromX,
                                            std::int32_t fromY, std::int32_t toX, std::int32_t toY, float delay) {
    Record("ShowTargetEffect", playerIndex, effectId, fromX, fromY, toX, toY, delay);
}
void HeadlessBattleScreen::ShowTargetEffect(std::int32_t playerIndex, const std::string& effectId, std::int32_t fromX,
                                            std::int32_t fromY, std::int32_t toX, std::int32_t toY, float delay,
                                            std::int32_t tag) {
    // Stored under a name of its own so that CallsOf and CountOf can tell the tagged overload from
    // the plain one.
    Record("ShowTargetEffectRoutine", playerIndex, effectId, fromX, fromY, toX, toY, delay, tag);
}
void HeadlessBattleScreen::ShowMindControl(BattlefieldUnit* unit, std::int32_t x, std::int32_t y, float delay) {
    Record("ShowMindControl", x, y, delay, static_cast<const void*>(unit));
}
void HeadlessBattleScreen::ShowClonedCard(std::int32_t x, std::int32_t y, std::int32_t cardId, float delay) {
    Record("ShowClonedCard", x, y, cardId, delay);
}
void HeadlessBattleScreen::ShowOwnAbilityHint(const std::string& text, float duration, const std::string& picture,
                                              const std::shared_ptr<const dCard>& card, std::optional<Vect> position,
                                              const std::optional<std::vector<Vect>>& area,
                                              BattleState::AbilityHintType type) {
    // The optional parts go last, out of parameter order, so that the first five args keep fixed
    // positions. A position plus an area of two cells gives 5 + 2 + 4 = 11 args. With 7 args the
    // last pair may be either a position or a single area cell.
    Record("ShowOwnAbilityHint", text, duration, picture, card ? card->ID : 0, type, position, area);
}
void HeadlessBattleScreen::ShowEnemyAbilityHint(const std::string& text, float duration, const std::string& picture,
                                                const std::shared_ptr<const dCard>& card, std::optional<Vect> position,
                                                const std::optional<std::vector<Vect>>& area,
                                                BattleState::AbilityHintType type) {
    Record("ShowEnemyAbilityHint", text, duration, picture, card ? card->ID : 0, type, position, area);
}
void HeadlessBattleScreen::CenterTip(const std::string& text) { Record("CenterTip", text); }
void HeadlessBattleScreen::StartStrikeClashAnimation() { Record("StartStrikeClashAnimation"); }
void HeadlessBattleScreen::StrikeDestroyAnimation(std::int32_t side) { Record("StrikeDestroyAnimation", side); }
void HeadlessBattleScreen::SetArmAnimatorBool(std::int32_t side, const std::string& parameter, bool value) {
    Record("SetArmAnimatorBool", side, parameter, value);
}
void HeadlessBattleScreen::ResetArmAnimators() { Record("ResetArmAnimators"); }
void HeadlessBattleScreen::PerformUnitDeploy(std::int32_t x, std::int32_t y, std::int32_t cardId, float delay,
                                             BattleState::UnitSpawnDisplayEnum display) {
    Record("PerformUnitDeploy", x, y, cardId, delay, display);
}
void HeadlessBattleScreen::POPDam(std::int32_t x, std::int32_t y, std::int32_t amount, float delay) {
    Record("POPDam", x, y, amount, delay);
}
void HeadlessBattleScreen::POPHEAL(std::int32_t x, std::int32_t y, std::int32_t amount, float delay) {
    Record("POPHEAL", x, y, amount, delay);
}
void HeadlessBattleScreen::PlayAttackMotion(std::int32_t x, std::int32_t y, AttackMotion motion, float delay) {
    Record("PlayAttackMotion", x, y, motion, delay);
}
void HeadlessBattleScreen::DelayUpdateHpDisplay(std::int32_t x, std::int32_t y, float delay) {
    Record("DelayUpdateHpDisplay", x, y, delay);
}
void HeadlessBattleScreen::ShowUnitVanish(std::int32_t x, std::int32_t y, UnitLeaveDisplayEnum display, float delay,
                                          std::int32_t cardId) {
    Record("ShowUnitVanish", x, y, display, delay, cardId);
}
void HeadlessBattleScreen::FreezeCell(std::int32_t x, std::int32_t y, float delay, bool frozen) {
    Record("FreezeCell", x, y, delay, frozen);
}
void HeadlessBattleScreen::PopText(std::int32_t x, std::int32_t y, const std::string& text, float delay) {
    Record("PopText", x, y, text, delay);
}
void HeadlessBattleScreen::BlinkOnAbility(std::int32_t x, std::int32_t y, float duration, CellZoneState state) {
    Record("BlinkOnAbility", x, y, duration, state);
}
void HeadlessBattleScreen::BlinkUnitOnAbility(std::int32_t x, std::int32_t y, float duration, bool outline) {
    Record("BlinkUnitOnAbility", x, y, duration, outline);
}
void HeadlessBattleScreen::UpdateMana(bool ownHand, const std::shared_ptr<HandCard>& card) {
    // The cost is recorded as a number at the time of the call, since the card is kept by address
    // only and its cost may differ later.
    Record("UpdateMana", ownHand, card ? card->GUID : 0, card ? card->ActualCost() : 0, card);
}
void HeadlessBattleScreen::Reveal(bool ownHand, std::int32_t guid, float delay) {
    Record("Reveal", ownHand, guid, delay);
}
// Always recorded, but the panel opens only if it is not already open, m_isChangeCard is false and
// this is no replay. A test should therefore check CardChangePanelShown, not the call, to learn
// whether it opened.
void HeadlessBattleScreen::CardChangeBegin() {
    Record("CardChangeBegin");
    BattleState* state = State();
    if (!CardChangePanelShown && !m_isChangeCard && state != nullptr && !state->IsReplay) {
        CardChangePanelShown = true;
    }
}
void HeadlessBattleScreen::setChangeTime(std::int32_t seconds) { Record("setChangeTime", seconds); }

// The reason is recorded before the session's ending runs, so the entry comes ahead of the calls
// that the ending makes.
void HeadlessBattleScreen::ShowVictory() {
    Record("ShowVictory", EndReason);
    BattleScreenSession::BeginBattleEnd(*system_, *this, true);
}

void HeadlessBattleScreen::ShowDefeat() {
    Record("ShowDefeat", EndReason);
    BattleScreenSession::BeginBattleEnd(*system_, *this, false);
}

// Acts on the time left, with a tenth of a second of slack at both limits. At 15.05 s the hint
// fires, at 0.9 s the button is only disabled, and at 1.05 s both conditions hold.
void HeadlessBattleScreen::StartDeployCountdown15s() {
    BattleState* state = State();
    if (state == nullptr) return;
    const float left = state->DeployTimeLeft;
    Record("StartDeployCountdown15s", left);
    if (left > 1.0f && left <= 15.1f && !CountdownHintShown) {
        // Set even when the button is hidden, so showing the button later in the same countdown
        // does not bring the effect.
        CountdownHintShown = true;
        if (EndTurnButtonShown) Record("OnCountDownEffect");
    }
    if (left <= 1.1f) EndTurnButtonEnabled = false;
}

void HeadlessBattleScreen::UpdatePlayerHealthBars() {
    BattleState* state = State();
    if (state == nullptr) return;
    const std::int32_t own = system_->LocalPlayerData().Life();
    const std::int32_t opponent = system_->OpponentPlayerData().Life();
    Record("UpdatePlayerHealthBars", own, opponent);
    state->Logdebug("收到部署 刷新血量  ==========   【自己】 ======  ", own, "=====  【对手】 ====  ", opponent);
}

// Recorded on each evaluation, even if the answer is unchanged, so the number of entries says how
// often it was worked out. Without a State the answer is false.
void HeadlessBattleScreen::ShouldPromptReadyButton() {
    BattleState* state = State();
    ReadyHintShown = state != nullptr && BattleScreenRules::ShouldPromptReady(*state);
    Record("ShouldPromptReadyButton", ReadyHintShown);
}

void HeadlessBattleScreen::ShowEndTurnButton(bool shown) {
    EndTurnButtonShown = shown;
    Record("ShowEndTurnButton", shown);
}

void HeadlessBattleScreen::ShowWaitMask(bool shown) {
    WaitMaskShown = shown;
    Record("ShowWaitMask", shown);
}

void HeadlessBattleScreen::ResetReplayMask() { Record("ResetReplayMask"); }

bool HeadlessBattleScreen::ConfirmUseCard(const DeployEntry& record, std::int32_t side) {
    BattleState* state = State();
    // The rule runs first so that its answer can be recorded as the last argument; a refused card
    // leaves an entry ending in false. Only an accepted plan leads to a new ready prompt.
    const bool planned = state != nullptr && BattleScreenRules::ConfirmUseCard(*state, record, side);
    Record("ConfirmUseCard", record.CardId, record.Guid, record.X, record.Y, side, planned);
    if (planned) ShouldPromptReadyButton();
    return planned;
}

// Both oldmana values are captured as they stand when the call arrives, so a caller has to update
// them beforehand for the record to show the new ones.
void HeadlessBattleScreen::UpdateManaUi(std::int32_t both) { Record("UpdateManaUi", both, oldmana[0], oldmana[1]); }

void HeadlessBattleScreen::ShowCardThreatArea(std::int32_t x, std::int32_t y, const std::shared_ptr<const dCard>& card,
                                              std::int32_t side) {
    Record("ShowCardThreatArea", x, y, card ? card->ID : 0, side);
}

void HeadlessBattleScreen::ClearThreatRangeDisplay() { Record("ClearThreatRangeDisplay"); }

void HeadlessBattleScreen::ShowOpponentThinkingHint(bool shown) {
    // The comparison needs the old flag, so it stands before the assignment. Calls with true,
    // true, false leave two entries.
    if (shown != OpponentThinkingHintShown) Record("ShowOpponentThinkingHint", shown);
    OpponentThinkingHintShown = shown;
}

void HeadlessBattleScreen::HideCardChangePanel() {
    CardChangePanelShown = false;
    Record("HideCardChangePanel");
}

void HeadlessBattleScreen::HideSettlementWaiting() { Record("HideSettlementWaiting"); }

void HeadlessBattleScreen::AISendWord(float delay, const std::string& text) {
    // Recorded at once, with the delay as an argument; the entry does not show that the line was
    // actually spoken.
    Record("AISendWord", delay, text);
    routines_.Run(BattleAIChat::AISendWordRoutine(delay, text));
}

void HeadlessBattleScreen::StartScreenRoutine(engine::Routine routine) {
    Record("StartScreenRoutine");
    // A routine that cannot be started is recorded but dropped. The others are moved into
    // routines_, where ReturnToMenu can stop them.
    if (routine.IsStartable()) routines_.Run(std::move(routine));
}

// ---- What the test reads ----

std::vector<Call> HeadlessBattleScreen::CallsOf(const std::string& name) const {
    // Returns copies in call order, which stay valid after ClearCalls or further recording, unlike
    // references into Calls().
    std::vector<Call> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found), [&](const Call& c) { return c.name == name; });
    return found;
}

// The whole name must match: after one plain and one tagged target effect,
// CountOf("ShowTargetEffect") is 1.
std::size_t HeadlessBattleScreen::CountOf(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; }));
}

}  // namespace battle::test
