/*
 * Carries a battle's rules state through its phases on the client and turns the rules' events into
 * calls on the battle screen. Server round records arrive through OnDeployRecordReceived and wait
 * in a map until the deploy handler finds the one for the current round, applies it once and ends
 * the deploy phase. The clash end then reports the round as finished, or goes on locally in a
 * replay or the tutorial. A record for a later round speeds the game up, the start of that round
 * slows it again, and ReconnectInit resets both the speed and the stored records. The show methods
 * fetch the screen anew per call and return quietly when there is none. GameOver moves to the end
 * phase, where the end check takes over.
 */
#include "battlesession/BattleStateClient.h"

#include <algorithm>
#include <utility>

#include "battle/RandomFactory.h"
#include "battle/RoundDigest.h"
#include "battlesession/BattleLogLines.h"
#include "battlesession/BattleLogUpload.h"
#include "battlesession/BattleScreen.h"
#include "battlesession/BattleSystem.h"
#include "config/DBtools.h"
#include "config/dCard_Unit.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Boxed.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Time.h"
#include "foundation/EventManager.h"
#include "foundation/LanguageText.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fight/FightType.h"

namespace {

// Passed to the screen as the name of an animator flag, so it is a lookup key and not text to
// translate.
constexpr const char* kStrikeArmClashing = "撞击中";
constexpr const char* kOwnBurnHint = "brul_异能提示_我方烧卡";
constexpr const char* kOpponentBurnHint = "brul_异能提示_敌方烧卡";
// The {0} is filled with the card's own translated name, so this key needs two lookups (see
// DelayedDiscardHint).
constexpr const char* kDiscardHint = "brul_失去卡牌：{0}";
constexpr const char* kCardNamePrefix = "brul_Name";
constexpr const char* kHintPrefix = "brul_";
constexpr float kBurnHintDuration = 1.0f;
constexpr float kDiscardHintDuration = 0.5f;
// The spell's info box closes a little before its hint ends.
constexpr float kSpellTipShare = 0.9f;
// The settlement hint ends a little before the rules go on.
constexpr float kSettlementHintLead = 0.1f;
// The guide's condition type for a round start.
constexpr std::int32_t kGuideRoundStarted = 1;

// A null card gives an empty sprite name, so callers need no check of their own.
std::string SpriteOf(const std::shared_ptr<const dCard>& card) { return card ? card->SpriteName() : std::string(); }

// The banner after a wait; everything it shows is fixed when it is made, so the routine touches only the
// screen that runs it (and dies with it).
engine::Routine ShowHintAfter(BattleScreen* screen, bool ownSide, float delay, std::string text, float duration,
                              std::string picture, std::shared_ptr<const dCard> card,
                              BattleState::AbilityHintType type) {
    // The text, picture and card are parameters by value: the coroutine resumes after its caller
    // has returned, and references to the caller's locals would dangle by then.
    co_await engine::Seconds{delay};
    if (screen == nullptr) co_return;
    if (ownSide) {
        screen->ShowOwnAbilityHint(text, duration, picture, card, std::nullopt, std::nullopt, type);
    } else {
        screen->ShowEnemyAbilityHint(text, duration, picture, card, std::nullopt, std::nullopt, type);
    }
}

// The null test comes after the wait, so without a screen the routine still takes its full time
// and then ends.
engine::Routine CloseCardTipAfter(BattleScreen* screen, float delay) {
    co_await engine::Seconds{delay};
    if (screen != nullptr) screen->CloseCardTip();
}

}  // namespace

// What the end-of-battle check reads and drives: the session's verdict and the screen, none of it
// presentation-only except the screen members, which do nothing (and read false) without a screen.
class BattleStateClient::EndParties : public BattleEndParties {
public:
    // Keeps only a reference, so an instance must not outlive the state it was made for.
    explicit EndParties(BattleStateClient& state) : state_(state) {}

    bool IsResultApplied() const override { return state_.System().IsResultApplied(); }
    std::int32_t LocalPlayerIndex() const override { return state_.System().LocalPlayerIndex; }
    std::int32_t LocalLife() const override { return LifeOf(state_.System().LocalPlayerIndex); }
    // With two players the other index is 1 minus the local one: 0 gives 1, and 1 gives 0.
    std::int32_t OpponentLife() const override { return LifeOf(1 - state_.System().LocalPlayerIndex); }
    std::int32_t HP1() const override { return state_.System().HP1; }
    std::int32_t HP2() const override { return state_.System().HP2; }
    // Zeroes both lives that HP1 and HP2 report; the lives in the player states stay as they are.
    void ClearServerLives() override {
        state_.System().HP1 = 0;
        state_.System().HP2 = 0;
    }

    void HideSettlementWaiting() override {
        if (BattleScreen* screen = state_.Screen()) screen->HideSettlementWaiting();
    }
    bool IsAutoErrorLog() const override {
        const BattleScreen* screen = state_.Screen();
        return screen != nullptr && screen->IsAutoErrorLog;
    }
    void SetAutoErrorLog() override {
        // The flag lives on the screen, so without a screen it is not remembered and
        // IsAutoErrorLog goes on reading false.
        if (BattleScreen* screen = state_.Screen()) screen->IsAutoErrorLog = true;
    }
    bool IsVictorious() const override {
        const BattleScreen* screen = state_.Screen();
        return screen != nullptr && screen->IsVictorious;
    }
    bool IsDefeated() const override {
        const BattleScreen* screen = state_.Screen();
        return screen != nullptr && screen->IsDefeated;
    }
    void ShowVictory() override {
        if (BattleScreen* screen = state_.Screen()) screen->ShowVictory();
    }
    void ShowDefeat() override {
        if (BattleScreen* screen = state_.Screen()) screen->ShowDefeat();
    }
    // The upload is the screen's; without one the log still goes, since a mismatch must reach the server.
    void SendLog() override {
        if (BattleScreen* screen = state_.Screen()) {
            screen->SendLog();
        } else {
            BattleLogUpload::SendLog(state_.battleLog, state_.System().FightId);
        }
    }

private:
    std::int32_t LifeOf(std::int32_t index) const {
        // An index outside 0-1 logs an error line and then counts as a life of 0.
        const playBattleData* player = state_.PlayerOfIndex(index, "end check");
        return player != nullptr ? player->Life() : 0;
    }

    BattleStateClient& state_;
};

BattleStateClient::BattleStateClient(BattleSystem& system)
    : BattleStateClient(system, BattleLog::ForNewBattle(system.Services())) {}

BattleStateClient::BattleStateClient(BattleSystem& system, std::shared_ptr<BattleLogSink> logSink)
    : BattleStateClient(system, BattleLog(std::to_string(system.Services().LocalMilliseconds()),
                                                std::move(logSink))) {}

BattleStateClient::BattleStateClient(BattleSystem& system, BattleLog log)
    : BattleState(system), ClientUISys(&system), battleLog(std::move(log)) {
    // Slot and player index must agree, since PlayerOfIndex looks players up by slot while other
    // code reads the player's own Index.
    PlayerStates[0] = std::make_shared<playBattleData>(0);
    PlayerStates[1] = std::make_shared<playBattleData>(1);
}

BattleStateClient::~BattleStateClient() = default;

// Asked of the battle system on each call and not cached, so a hook sees a screen that has been
// opened or closed since the last one.
BattleScreen* BattleStateClient::Screen() const { return ClientUISys->Screen(); }

// ---- Own operations ----

void BattleStateClient::OnDeployRecordReceived(const RoundDeployRecord& record) {
    // The first record of a round is the one the lockstep uses, whatever a later copy says.
    if (RoundDeployRecords.contains(record.RoundNumber)) return;
    // HandleRoundStartPhase compares against this to end the catch-up. With round 3 running and a
    // record for round 5 arriving, the game runs at triple speed until round 5 starts.
    LastReceivedRound = record.RoundNumber;
    if (RoundNumber < record.RoundNumber) engine::Time::SetScale(kCatchUpTimeScale);
    BattleLogLines::DeployRecordStored(*this, record.RoundNumber);
    RoundDeployRecords.emplace(record.RoundNumber, record);
    // Tells the battle system's message queue that a record was stored; an ignored duplicate
    // returns earlier and queues nothing.
    ClientUISys->msgType.push_back(BattleSystem::kRecordStored);
}

void BattleStateClient::OnChangeCards(const std::vector<std::int32_t>* changes, std::int32_t playerIndex) {
    // An index without a player drops the change after PlayerOfIndex has logged it, with the
    // operation's name in the line.
    if (playBattleData* player = PlayerOfIndex(playerIndex, "OnChangeCards")) ExecuteCardChange(changes, *player);
}

void BattleStateClient::OnChangeCardHandler(const std::vector<std::int32_t>* changes,
                                            const std::vector<std::int32_t>* changed, std::int32_t playerIndex) {
    if (playBattleData* player = PlayerOfIndex(playerIndex, "OnChangeCardHandler")) {
        PreviewCardChange(changes, changed, *player);
    }
}

void BattleStateClient::HandleDeployPhaseCommon() {
    // Looked up anew on each call, so a record that came early, during a former round, is found on
    // the first deploy frame of its own round.
    const auto stored = RoundDeployRecords.find(RoundNumber);
    if (stored != RoundDeployRecords.end()) {
        // The record ends the deploy phase; the frame that applies it does nothing else, and the frames
        // until the screen moves the phase on apply nothing again.
        if (appliedRound_ != RoundNumber) {
            // Marked before the record is applied, so a nested call during the application could
            // not apply it a second time.
            appliedRound_ = RoundNumber;
            // A copy, so the record stays valid even if the map is cleared while it is being
            // applied.
            const RoundDeployRecord record = stored->second;
            ApplyRoundRecord(record);
        }
        // Once the round has its record, the countdown and the over-time chat below no longer run.
        return;
    }
    // The tutorial has no deploy time limit and no over-time chat; it still applies a stored
    // record above.
    if (InTutorialBattle()) return;

    BattleAIChat& chat = ClientUISys->AIChat;
    if (!IsPveBattle()) {
        // Only battles against another player lose deploy time here; in PvE DeployTimeLeft keeps
        // its value and the chat call below is given that.
        DeployTimeLeft -= engine::Time::Delta();
        if (BattleScreen* screen = Screen()) screen->StartDeployCountdown15s();
        chat.RaiseOverTimeOncePerRound(RoundNumber);
    }
    chat.SendOverTimeLineWhenDue(DeployTimeLeft);
}

void BattleStateClient::ApplyRoundRecord(const RoundDeployRecord& record) {
    BattleSystem& system = *ClientUISys;
    // The record names its players by index: a local index of 0 makes the local player Player1 and
    // the opponent Player2, and any other index swaps them.
    const bool localIsFirst = system.LocalPlayerIndex == 0;
    // Every draw of the round's clash comes from this generator, on both clients and the server.
    system.randomFactory = RandomFactory(record.Seed);
    // The burn hint and the reveal take the opponent's half of the record, while the own check
    // takes the local half. Mixing up one of these choices would play the wrong side's cards.
    system.HintOpponentBurnCard(localIsFirst ? record.Player2BurnedCard : record.Player1BurnedCard);
    system.RevealOpponentDeployment(localIsFirst ? record.Player2CardUses : record.Player1CardUses);
    system.CheckOwnDeployment(localIsFirst ? record.Player1CardUses : record.Player2CardUses);
    // Must stay last: the steps above belong to the deploy phase that this call ends.
    system.EndDeployPhase();
}

void BattleStateClient::ReconnectInit() {
    // The catch-up speed may still be on, and with the records gone no round start need come that
    // would switch it off.
    engine::Time::SetScale(1.0f);
    RoundDeployRecords.clear();
    // Without this the current round would still count as applied, and its record would be ignored
    // when it is received again.
    appliedRound_.reset();
}

void BattleStateClient::SetTeachinData() {
    const BattleServices& services = ClientUISys->Services();
    // With five or more PvE battles the tutorial flags are all off and the stored preferences are
    // not read.
    if (services.PVE_TotalNum() > 4) {
        NotTaughtOwnLife = NotTaughtEnemyLife = NotTaughtAttackPlayer = NotTaughtUnitFight = false;
        return;
    }
    const std::string account = services.Account();
    // A flag is on while the stored number is 0. The key is the account name followed directly by
    // the suffix, so accounts on one device keep separate progress.
    const auto notTaught = [&account](const char* key) { return engine::Prefs::GetInt(account + key) == 0; };
    NotTaughtAttackPlayer = notTaught(kTaughtAttackPlayerKey);
    NotTaughtUnitFight = notTaught(kTaughtUnitFightKey);
    NotTaughtOwnLife = notTaught(kTaughtOwnLifeKey);
    NotTaughtEnemyLife = notTaught(kTaughtEnemyLifeKey);
}

// Not a coroutine itself: the text, picture, side and screen are settled at the call, and only the
// routine it returns waits.
engine::Routine BattleStateClient::DelayedDiscardHint(std::int32_t playerIndex, float delay,
                                                      std::shared_ptr<const dCard> card) {
    const std::int32_t cardId = card ? card->ID : 0;
    // Maps a twinkle card's ID to the base card, whose name is the one looked up. With an offset
    // of N, the ID N + 7 gives 7, while N itself and anything below stay unchanged. A null card
    // looks up the name of ID 0.
    const std::int32_t baseId = cardId < dCard::TwinkleIdOffset + 1 ? cardId : cardId % dCard::TwinkleIdOffset;
    std::string text = LanguageText(kDiscardHint, LanguageText(kCardNamePrefix + std::to_string(baseId)));
    // Taken before the card is moved into the routine below; after the move the pointer would be
    // empty.
    std::string picture = SpriteOf(card);
    return ShowHintAfter(Screen(), playerIndex == ClientUISys->LocalPlayerIndex, delay, std::move(text),
                         kDiscardHintDuration, std::move(picture), std::move(card), AbilityHintType::Discard);
}

engine::Routine BattleStateClient::DelayedClearSpellHint(float delay) { return CloseCardTipAfter(Screen(), delay); }

// ---- Phase handlers ----

void BattleStateClient::Logdebug(FLogger::Args parts) { battleLog.Logdebug(parts); }

void BattleStateClient::HandleWaitingForPlayersPhase(float /*frameTime*/) { SentEnterRoomConfirm = true; }

void BattleStateClient::HandleBattleStartPhase() {
    // The guide form is optional, and without one this phase does nothing here.
    if (GuideFormHook* form = ClientUISys->Services().GuideForm()) form->isCanUseVorn(false);
}

void BattleStateClient::HandleCardChangePhase() {
    BattleScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->CardChangeBegin();
    // The cast drops the fraction, so 9.8 seconds left shows as 9.
    screen->setChangeTime(static_cast<std::int32_t>(CardChangeTimeLeft));
}

void BattleStateClient::HandleRoundStartPhase() {
    BattleSystem& system = *ClientUISys;
    system.AIChat.OnRoundStart();
    system.HandleRoundStartPhase();
    // Ends the catch-up once the latest reported round is reached. An earlier round, say 4 while 5
    // has been received, keeps the higher speed.
    if (RoundNumber == LastReceivedRound) engine::Time::SetScale(1.0f);
    if (GuideFormHook* form = ClientUISys->Services().GuideForm()) {
        form->isCanUseVorn(false);
        form->DoGuide(kGuideRoundStarted, RoundNumber);
    }
}

void BattleStateClient::HandleUnitPhaseEnd() {
    BattleScreen* screen = Screen();
    if (screen == nullptr) return;
    // Clears the clash flag on both players' arms, 0 and 1, so neither stays in the clashing pose
    // after the unit phase.
    screen->SetArmAnimatorBool(0, kStrikeArmClashing, false);
    screen->SetArmAnimatorBool(1, kStrikeArmClashing, false);
}

void BattleStateClient::HandleClashEndPhase() {
    // After the last round no further round is asked for, and the phase and its timers are left
    // untouched.
    if (RoundNumber >= MaxRounds) return;
    if (IsReplay) {
        // The replay plays the next round from its own recording.
        RoundNumber += 1;
        // The replay enters the next round through the battle start phase with the card change
        // switched off, and with both timers at zero so the new round does not inherit elapsed
        // time.
        CurrentPhase = GamePhase::BattleStartPhase;
        HasCardChangePhase = false;
        PhaseElapsed = 0;
        RoundElapsed = 0;
        return;
    }
    // The phase stays 80: the notice goes again each second until the server starts the next round.
    PhaseElapsed = 0;
    // The tutorial starts its next round locally, so no digest, upload or finish notice goes out.
    if (InTutorialBattle()) {
        OnStartRound();
        return;
    }
    if (BattleSystem::WriteRoundDigests) {
        // Written once a round and uploaded with every notice, before it: the server has the round's digest
        // when it hears of the round, also when an earlier notice was lost with the link.
        if (digestRound_ != RoundNumber) {
            // ClearLog sets this mark back to -1, so after a cleared log the same round's digest
            // is written once more.
            digestRound_ = RoundNumber;
            battleLog.Logdebug({engine::Boxed(std::string(kRoundDigestTag) + RoundDigest(*this))});
        }
        // Outside the once-a-round check on purpose: the upload repeats with the notice, the
        // digest line does not.
        BattleLogUpload::SendLog(battleLog, System().FightId);
    }
    const ReqPlayFinishMessage finished;
    Networker::Instance().SendMessage(finished, ReqPlayFinishMessage::ID);
    // Blocks the screen while the server's answer is awaited. In a battle against another player
    // the broadcast below also announces the wait.
    if (BattleScreen* screen = Screen()) screen->ShowWaitMask(true);
    if (!IsPveBattle()) EventManager::Instance().Broadcast(UIEventDefine::UIBattleWaiting);
}

void BattleStateClient::HandleBattleEndPhase() {
    // Built anew per call and only on the stack, whereas endCheck_ is a member and keeps its
    // progress from one call to the next.
    EndParties parties(*this);
    endCheck_.HandleBattleEndPhase(parties, battleLog);
}

// ---- Presentation hooks ----

void BattleStateClient::ShowSpawnedUnit(std::int32_t cardId, std::int32_t x, std::int32_t y, float delay,
                                        UnitSpawnDisplayEnum display) {
    // The screen takes the cell first and then the card, the reverse of this hook's order; all
    // three are plain integers, so a mix-up would still compile.
    if (BattleScreen* screen = Screen()) screen->PerformUnitDeploy(x, y, cardId, delay, display);
}

void BattleStateClient::ShowPlayerDamaged(std::int32_t amount, std::int32_t playerIndex, float delay,
                                          const std::string& /*kind*/) {
    if (BattleScreen* screen = Screen()) screen->ShowKingDamaged(playerIndex, amount, delay);
}

void BattleStateClient::ShowUnitDamaged(std::int32_t amount, BattlefieldUnit* target, float delay) {
    BattleScreen* screen = Screen();
    if (screen == nullptr || target == nullptr) return;
    // Damage is shown as a negative number: 5 becomes -5. The subtraction is done unsigned because
    // negating the smallest int32 would overflow, which is undefined for signed values.
    screen->POPDam(target->X, target->Y, static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(amount)), delay);
}

void BattleStateClient::ShowUnitAction(BattlefieldUnit* unit, AttackMotion motion, float delay) {
    BattleScreen* screen = Screen();
    if (screen != nullptr && unit != nullptr) screen->PlayAttackMotion(unit->X, unit->Y, motion, delay);
}

void BattleStateClient::UpdateUnitDisplay(BattlefieldUnit* unit, float delay) {
    BattleScreen* screen = Screen();
    // Only the cell and the delay are passed on, not the unit or its life.
    if (screen != nullptr && unit != nullptr) screen->DelayUpdateHpDisplay(unit->X, unit->Y, delay);
}

void BattleStateClient::StrikeClashAnimation() {
    if (BattleScreen* screen = Screen()) screen->StartStrikeClashAnimation();
}

void BattleStateClient::UpdateHandCostsOnClient(playBattleData& player, const std::shared_ptr<HandCard>& card) {
    if (BattleScreen* screen = Screen()) screen->UpdateMana(IsLocalPlayer(player), card);
}

void BattleStateClient::ShowCenterTipOnClient(const std::string& key, FLogger::Args arguments) {
    BattleScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->CenterTip(LanguageText(key, arguments));
    // Adds up over tips: three in a row raise the interval by 1.8. Nothing here lowers it again.
    screen->TipInterval += kCenterTipIntervalStep;
}

void BattleStateClient::ShowCardGainedOnClient(std::int32_t playerIndex, const std::shared_ptr<HandCard>& card,
                                               float delay, CardGainDisplayEnum display) {
    // The screen wants the display kind before the delay, the other way round from this hook.
    if (BattleScreen* screen = Screen()) screen->ShowCardGained(playerIndex, card, display, delay);
}

void BattleStateClient::ShowExtraManaOnClient(std::int32_t playerIndex, std::int32_t amount, std::int32_t x,
                                              std::int32_t y) {
    if (BattleScreen* screen = Screen()) screen->manaanim(playerIndex, amount, x, y);
}

void BattleStateClient::ShowManaRestoredOnClient(std::int32_t playerIndex, std::int32_t mana) {
    if (BattleScreen* screen = Screen()) screen->ShowRoundManaRestore(playerIndex, mana);
}

void BattleStateClient::ShowBurnCardOnClient(std::int32_t playerIndex, std::int32_t cardId) {
    // Returns before the card lookup and translation, which would be wasted without a screen.
    if (Screen() == nullptr) return;
    const bool own = playerIndex == ClientUISys->LocalPlayerIndex;
    const std::shared_ptr<const dCard> card = DBtools::GetCardMod(cardId);
    // The burned card has no place on the board, so the hint carries neither a position nor an
    // area.
    ShowAbilityHint(playerIndex, LanguageText(own ? kOwnBurnHint : kOpponentBurnHint), kBurnHintDuration,
                    SpriteOf(card), card, std::nullopt, std::nullopt, AbilityHintType::BurnCard);
}

void BattleStateClient::DiscardHint(std::int32_t playerIndex, float delay, const std::shared_ptr<const dCard>& card) {
    // The routine advances only in the screen's frame loop, which is why it is created only when a
    // screen exists.
    if (BattleScreen* screen = Screen()) screen->StartScreenRoutine(DelayedDiscardHint(playerIndex, delay, card));
}

void BattleStateClient::ShowHandCardLossOnClient(playBattleData& player, std::int32_t guid,
                                                 CardLossDisplayEnum display, float delay) {
    if (BattleScreen* screen = Screen()) screen->LoseCard(guid, player.Index, static_cast<std::int32_t>(display), delay);
}

void BattleStateClient::ShowSpellUseHintOnClient(const std::shared_ptr<const dCard>& card, playBattleData& player,
                                                 std::int32_t x, std::int32_t y, float duration) {
    BattleScreen* screen = Screen();
    if (screen == nullptr) return;
    // The info box opens beside the caster's half of the board.
    const engine::Vector3 side = IsLocalPlayer(player) ? engine::Vector3(-1, 0, 0) : engine::Vector3(1, 0, 0);
    screen->ShowCardTip(card, side, nullptr);
    screen->CreateSpellHint(card, player, x, y);
    // The closing time is a share of the hint's length: a hint of 2 seconds closes the box after
    // 1.8.
    screen->StartScreenRoutine(DelayedClearSpellHint(duration * kSpellTipShare));
}

void BattleStateClient::ShowAbilityCreatedCard(Vect cell, std::int32_t cardId, float delay) {
    if (BattleScreen* screen = Screen()) screen->ShowAbilityCreatedCard(cell, cardId, delay);
}

void BattleStateClient::ShowTargetEffectOnClient(std::int32_t playerIndex, const std::string& effectId,
                                                 std::int32_t fromX, std::int32_t fromY, std::int32_t toX,
                                                 std::int32_t toY, float delay) {
    BattleScreen* screen = Screen();
    if (screen == nullptr) return;
    // Skeleton units time their own effects, so the effect is attached at once.
    if (ClientUISys->Services().IsSkeletonAnimation()) {
        screen->ShowTargetEffect(playerIndex, effectId, fromX, fromY, toX, toY, 0.0f);
    } else {
        screen->ShowTargetEffect(playerIndex, effectId, fromX, fromY, toX, toY, delay, 0);
    }
}

void BattleStateClient::ShowMindControl(BattlefieldUnit* unit, std::int32_t x, std::int32_t y, float delay) {
    if (BattleScreen* screen = Screen()) screen->ShowMindControl(unit, x, y, delay);
}

void BattleStateClient::ShowEffectOnClient(std::int32_t x, std::int32_t y, std::int32_t playerIndex,
                                           const std::string& effectId) {
    // Source and target are the same cell and the delay is zero, so a standing effect reuses the
    // targeted one.
    ShowTargetEffectOnClient(playerIndex, effectId, x, y, x, y, 0.0f);
}

void BattleStateClient::ShowEffectSettlementOnClient(std::int32_t x, std::int32_t y, std::int32_t playerIndex,
                                                     const std::string& textKey, const std::string& textArgument,
                                                     float duration, const std::shared_ptr<const dCard>& card,
                                                     const std::vector<Vect>& cells, AbilityHintType hint) {
    BattleScreen* screen = Screen();
    if (screen == nullptr) return;
    // A settlement of 1.5 seconds is shown for 1.4. The blinks and the banner below share this
    // shortened time.
    duration -= kSettlementHintLead;
    const Vect trigger(x, y);
    std::optional<std::vector<Vect>> area;
    // An empty cell list becomes "no area", which the banner call below can tell apart from a
    // list.
    if (!cells.empty()) area = cells;

    // A discard concerns the hand, so the board does not blink and only the banner is shown.
    if (hint != AbilityHintType::Discard) {
        if (card && card->Type == CardType::Unit) {
            // An occupied trigger cell blinks its unit; an empty one, for instance when the unit
            // has already left, blinks the cell itself.
            if (UnitAt(x, y) != nullptr) {
                screen->BlinkUnitOnAbility(x, y, duration, true);
            } else {
                screen->BlinkOnAbility(x, y, duration, BattleScreen::CellZoneState::Usable);
            }
            // A unit's ability on itself alone: the trigger cell blinks once, not again as the area.
            if (area && area->size() == 1) std::erase(*area, trigger);
        }
        // The erase above may have left a list with no cells; the loop then does nothing, and the
        // banner still receives that empty list.
        if (area) {
            // Only a beneficial hint uses the heal colouring; the other kinds that get this far
            // mark the cells as threatened.
            const BattleScreen::CellZoneState zone = hint == AbilityHintType::Beneficial
                                                         ? BattleScreen::CellZoneState::HealRange
                                                         : BattleScreen::CellZoneState::ThreatRange;
            for (const Vect& cell : *area) {
                screen->BlinkUnitOnAbility(cell.X, cell.Y, duration, false);
                screen->BlinkOnAbility(cell.X, cell.Y, duration, zone);
            }
        }
    }

    // The picture comes from the card if there is one, else from the template of the unit on the
    // trigger cell. With neither it stays empty.
    std::string picture;
    if (card) {
        picture = card->SpriteName();
    } else if (const BattlefieldUnit* unit = UnitAt(x, y); unit != nullptr && unit->Template) {
        picture = unit->Template->SpriteName();
    }
    ShowAbilityHint(playerIndex, LanguageText(kHintPrefix + textKey, textArgument), duration, picture, card, trigger,
                    area, hint);
}

void BattleStateClient::ShowExposedCardOnClient(std::int32_t guid, playBattleData& player, float delay) {
    if (BattleScreen* screen = Screen()) screen->Reveal(IsLocalPlayer(player), guid, delay);
}

void BattleStateClient::ShowUnitCopiedToHand(BattlefieldUnit* unit, float delay) {
    BattleScreen* screen = Screen();
    if (screen != nullptr && unit != nullptr) screen->ShowClonedCard(unit->X, unit->Y, unit->ID, delay);
}

void BattleStateClient::ShowPassiveAbilityHintOnClient(std::int32_t x, std::int32_t y, const std::string& key,
                                                       float delay, FLogger::Args arguments) {
    if (BattleScreen* screen = Screen()) screen->PopText(x, y, LanguageText(kHintPrefix + key, arguments), delay);
}

void BattleStateClient::ShowFrozenCellsOnClient(std::int32_t x, std::int32_t y, float delay) {
    if (BattleScreen* screen = Screen()) screen->FreezeCell(x, y, delay, true);
}

void BattleStateClient::ShowUnitHealed(BattlefieldUnit* unit, std::int32_t amount, float delay) {
    BattleScreen* screen = Screen();
    // A heal of 0 shows nothing, so a unit at full life gets no empty number.
    if (screen != nullptr && unit != nullptr && amount != 0) screen->POPHEAL(unit->X, unit->Y, amount, delay);
}

void BattleStateClient::ShowUnitLeave(BattlefieldUnit* unit, float delay, UnitLeaveDisplayEnum display) {
    BattleScreen* screen = Screen();
    if (screen != nullptr && unit != nullptr) screen->ShowUnitVanish(unit->X, unit->Y, display, delay, unit->ID);
}

void BattleStateClient::GameOver(std::int32_t winnerIndex, GameOverReason /*reason*/) {
    if (IsReplay) {
        // The arm to destroy is the loser's: winner 0 breaks arm 1, and winner 1 breaks arm 0.
        if (BattleScreen* screen = Screen()) screen->StrikeDestroyAnimation(1 - winnerIndex);
        IsVictoryOrDefeat = true;
        if (BattleScreen* screen = Screen()) screen->ResetReplayMask();
    }
    FLogger::DebugLog("    游戏结束   ");
    // From here on HandleBattleEndPhase drives the ending; this method does not show victory or
    // defeat itself.
    CurrentPhase = GamePhase::BattleEndPhase;
    if (InTutorialBattle()) {
        // InTutorialBattle has just confirmed that the guide controller exists, so the pointer
        // needs no second test.
        ClientUISys->Services().GuideController()->SetPendingStep(BattleGuideFlow::BattleVictory, true);
    }
}

void BattleStateClient::ShowDeathHandling(BattlefieldUnit* unit) {
    BattleScreen* screen = Screen();
    if (screen == nullptr || unit == nullptr) return;
    // The unit's template chooses how it vanishes; a unit without a template fades out.
    const UnitLeaveDisplayEnum display = unit->Template ? unit->Template->DeathDisplay : UnitLeaveDisplayEnum::FadeOut;
    screen->ShowUnitVanish(unit->X, unit->Y, display, 0.0f, 0);
}

// ---- Helpers ----

bool BattleStateClient::InTutorialBattle() const {
    const BattleGuideHook* guide = ClientUISys->Services().GuideController();
    // A missing guide controller counts as no tutorial, so callers may use the controller only
    // after this returns true.
    return guide != nullptr && guide->IsBattleGuide();
}

bool BattleStateClient::IsPveBattle() const {
    const std::int32_t type = ClientUISys->fightType;
    return type == static_cast<std::int32_t>(FightType::PveCampaign) ||
           type == static_cast<std::int32_t>(FightType::PveStarSea);
}

playBattleData* BattleStateClient::PlayerOfIndex(std::int32_t playerIndex, const char* operation) const {
    // The range test must come first, since the slot is indexed right after it. An empty slot is
    // reported in the same way as a bad index.
    if (playerIndex < 0 || playerIndex > 1 || !PlayerStates[static_cast<std::size_t>(playerIndex)]) {
        FLogger::LogError(std::string("BattleStateClient.") + operation + ": no player of index " +
                          std::to_string(playerIndex));
        return nullptr;
    }
    return PlayerStates[static_cast<std::size_t>(playerIndex)].get();
}

bool BattleStateClient::IsLocalPlayer(const playBattleData& player) const {
    const std::int32_t local = ClientUISys->LocalPlayerIndex;
    // Compares addresses, not indices: a copy of the local player's state would not count as
    // local. The range test keeps an unset local index from reading outside the array.
    return local >= 0 && local <= 1 && PlayerStates[static_cast<std::size_t>(local)].get() == &player;
}

void BattleStateClient::ShowAbilityHint(std::int32_t playerIndex, const std::string& text, float duration,
                                        const std::string& picture, const std::shared_ptr<const dCard>& card,
                                        std::optional<Vect> position, const std::optional<std::vector<Vect>>& area,
                                        AbilityHintType type) const {
    BattleScreen* screen = Screen();
    if (screen == nullptr) return;
    // Any index other than the local one goes to the enemy side; the value is not checked here.
    if (playerIndex == ClientUISys->LocalPlayerIndex) {
        screen->ShowOwnAbilityHint(text, duration, picture, card, position, area, type);
    } else {
        screen->ShowEnemyAbilityHint(text, duration, picture, card, position, area, type);
    }
}
