/*
 * Connects the battle protocol to the rules state and to an optional screen. Incoming messages
 * reach the session through a hook object, either as direct calls or as handlers queued and run
 * one at a time; each one updates the State object, the player records or the match result, and
 * then the screen if one is attached. Without a screen the same board and hand changes go through
 * the static battle rules, so a battle can also run headless. Player setup has to come before
 * round setup, because the local player index chosen there decides which side's hand and data
 * count as local. Teardown discards the State object and builds a fresh one, leaving the session
 * ready for another battle.
 */
#include "battlesession/BattleSystem.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "battle/BattleScreenRules.h"
#include "battlesession/BattleScreen.h"
#include "battlesession/BattleStateClient.h"
#include "engine/runtime/Boxed.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/Time.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/BattleHook.h"
#include "net/hooks/BattleQueueHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/Networker.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fight/FightType.h"

using engine::Boxed;

bool BattleSystem::IsOpenLogUp = true;
bool BattleSystem::WriteRoundDigests = false;

namespace {

// Runs during static initialization; the lambda returns a value only so that it can initialize
// this constant. The callback repeats the two defaults above, so a changed default has to be
// changed here as well.
[[maybe_unused]] const bool kStaticsRegistered = [] {
    engine::StaticResets::Register("battle.session", [] {
        BattleSystem::IsOpenLogUp = true;
        BattleSystem::WriteRoundDigests = false;
    });
    return true;
}();

}  // namespace

// The protocol's and the link's view of the session; a separate object so the session keeps the fields'
// own names (isBattleBreak, FightId, fightType) that the hook spells as operations.
class BattleSystem::LinkHooks : public BattleHook, public BattleQueueHook {
public:
    explicit LinkHooks(BattleSystem& system) : system_(system) {}

    // Ownership of the handler moves into the session's queue; it runs later, when OnClickMessage
    // takes it out.
    void Append(std::unique_ptr<Handler> handler) override { system_.Append(std::move(handler)); }

    void InitPlayerInfo(std::shared_ptr<ResBoxerInfoMessage> message) override { system_.InitPlayerInfo(message); }
    void InitDeployInfo(std::shared_ptr<ResRoundInfoMessage> message) override { system_.InitDeployInfo(message); }
    void StartDeploy() override { system_.StartDeploy(); }
    void OnReconnectFight(std::shared_ptr<ResReconnectFightMessage> message) override {
        system_.OnReconnectFight(message);
    }
    void FightResult(std::shared_ptr<ResFightResultMessage> message) override { system_.FightResult(message); }
    void OnDeployRecordReceived(std::shared_ptr<ResDeployInfoMessage> message) override {
        system_.OnDeployRecordReceived(message);
    }
    void OnChangeCardInfo(std::shared_ptr<ResChangeCardInfoMessage> message) override {
        system_.OnChangeCardInfo(message);
    }
    void OnChangeCardHandler(std::shared_ptr<ResChangeCardMessage> message) override {
        system_.OnChangeCardHandler(message);
    }
    void OnResDeploye(std::shared_ptr<ResDeployedMessage> message) override { system_.OnResDeploye(message); }
    void OnJoinFailed(std::shared_ptr<ResJoinFailedMessage> message) override { system_.OnJoinFailed(message); }
    void OnEnterFight() override { system_.OnEnterFight(); }
    void InitPVPAI() override { system_.InitPVPAI(); }
    // The forwards that go straight to State do not test it for null. They rely on the session
    // holding one from construction on, which Initialization provides.
    void OnStartRound() override { system_.State->OnStartRound(); }
    bool isBattleBreak() override { return system_.isBattleBreak; }
    void isBattleBreak(bool value) override { system_.isBattleBreak = value; }
    void FightId(std::int64_t fightId) override { system_.FightId = fightId; }
    void fightType(std::int32_t type) override { system_.fightType = type; }
    // The index comes from outside, so anything but 0 or 1 is logged and dropped before it can
    // index the two player slots. An empty slot is ignored silently.
    void CardChangeDone(std::int32_t playerIndex, bool done) override {
        if (playerIndex < 0 || playerIndex > 1) {
            FLogger::LogError({Boxed("BattleSystem: no battle player of index "), Boxed(playerIndex)});
            return;
        }
        if (auto& player = system_.State->PlayerStates[static_cast<std::size_t>(playerIndex)]) {
            player->CardChangeDone = done;
        }
    }
    void HasCardChangePhase(bool value) override { system_.State->HasCardChangePhase = value; }
    // The number is cast without a range check, so the caller must pass a valid GamePhase value.
    void CurrentPhase(std::int32_t phase) override { system_.State->CurrentPhase = static_cast<GamePhase>(phase); }
    float DeployTimeLeft() override { return system_.State->DeployTimeLeft; }
    void DeployTimeLeft(float seconds) override { system_.State->DeployTimeLeft = seconds; }
    void CardChangeTimeLeft(float seconds) override { system_.State->CardChangeTimeLeft = seconds; }
    bool IsReplay() override { return system_.State->IsReplay; }
    void Logdebug(FLogger::Args parts) override { system_.State->Logdebug(parts); }
    // The screen calls here and below do nothing while no screen is attached, so the link can make
    // them at any time, headless battles included.
    void WaitMask(bool shown) override {
        if (system_.screen_) system_.screen_->ShowWaitMask(shown);
    }
    void CountdownFlag(bool set) override {
        if (system_.screen_) system_.screen_->CountdownHintShown = set;
    }
    void ReturnToMenu() override {
        if (system_.screen_) system_.screen_->ReturnToMenu();
    }

private:
    BattleSystem& system_;
};

// The chat's view of the battle screen.
class BattleSystem::ChatScreen : public AIChatScreen {
public:
    explicit ChatScreen(BattleSystem& system) : system_(system) {}
    // Reads as false when no screen is attached. The screen is looked up on every call, so this
    // object stays valid while screens come and go.
    bool isPvpAI() const override { return system_.screen_ && system_.screen_->isPvpAI; }
    void AISendWord(float delay, const std::string& text) override {
        if (system_.screen_) system_.screen_->AISendWord(delay, text);
    }

private:
    BattleSystem& system_;
};

// The base class receives the services first because Initialization, called from the body, already
// asks them for the guide controller.
BattleSystem::BattleSystem(BattleServices& services, std::shared_ptr<const AIChatTables> chatTables)
    : BattleSystemCore(services), AIChat(std::move(chatTables)), chatScreen_(std::make_unique<ChatScreen>(*this)) {
    Initialization();
}

// The hooks are withdrawn before the state goes, so no protocol call can arrive through them and
// find State empty. The explicit reset destroys State while the other members it may reach still
// exist.
BattleSystem::~BattleSystem() {
    UnregisterHooks();
    // The state's hooks reach this system; it goes first.
    State.reset();
}

// One LinkHooks object serves both hook slots and is kept for later calls, so registering twice
// installs the same object again. It holds a plain reference to this session, which is why the
// destructor has to unregister it.
void BattleSystem::RegisterHooks() {
    if (!hooks_) hooks_ = std::make_shared<LinkHooks>(*this);
    Hook<BattleHook>::Set(hooks_);
    Hook<BattleQueueHook>::Set(hooks_);
}

// Each slot is cleared only if it still holds this session's object. If a second session has
// registered since, its hooks stay in place when the first one is destroyed.
void BattleSystem::UnregisterHooks() {
    if (!hooks_) return;
    if (Hook<BattleHook>::Get().get() == hooks_.get()) Hook<BattleHook>::Set(nullptr);
    if (Hook<BattleQueueHook>::Get().get() == hooks_.get()) Hook<BattleQueueHook>::Set(nullptr);
}

// Keeps a raw pointer and takes no ownership, so a screen must be detached with a null argument
// before it is destroyed. The chat gets its adapter only while a screen exists, and all three
// pointers change together.
void BattleSystem::SetScreen(BattleScreen* screen) {
    screen_ = screen;
    uiSys = screen;
    AIChat.screen = screen ? chatScreen_.get() : nullptr;
}

// ---- Lifecycle ----

void BattleSystem::Initialization() {
    // The new state replaces any earlier one and is bound to this session by reference. The result
    // fields are cleared with it, so an outcome from the previous battle cannot be read as
    // belonging to the new one.
    State = std::make_unique<BattleStateClient>(*this);
    HP1 = 0;
    HP2 = 0;
    isFail = false;
    resultApplied_ = false;
    if (BattleGuideHook* guide = Services().GuideController()) guide->ClearData();
}

// Detaches the screen before dropping the state, clears what belongs to one battle, and then calls
// Initialization, so State is never left null for later calls. Registered hooks stay installed and
// queued messages are not touched here; OnEnterFight empties the queue.
void BattleSystem::UnInitialization() {
    isBattleBreak = false;
    FightId = 0;
    AIChat.AISendMsgCount = 0;
    AIChat.AIWeightTotal = 0;
    SetScreen(nullptr);
    State.reset();
    randomFactory = RandomFactory();
    LocalPlayerIndex = 0;
    msgType.clear();
    Initialization();
}

// ---- The battle message queue ----

void BattleSystem::Append(std::unique_ptr<Handler> handler) {
    // A null handler is dropped here, so the queue normally holds only runnable entries, in
    // arrival order.
    if (handler) MessagePool.push_back(std::move(handler));
}

// Runs at most one message per call, oldest first; an empty queue is a no-op.
void BattleSystem::OnClickMessage() {
    if (MessagePool.empty()) return;
    // Off the queue before it runs: a handler that fails must not come round again every frame.
    std::unique_ptr<Handler> handler = std::move(MessagePool.front());
    // The handler is now owned by the local variable, so it survives even if its own action leads
    // to a queue clear such as the one in OnEnterFight. It also stays alive for the catch blocks,
    // which read its message id.
    MessagePool.pop_front();
    try {
        handler->Action();
    } catch (const std::exception& e) {
        const std::int32_t id = handler->message() ? handler->message()->GetId() : 0;
        FLogger::LogError({Boxed("BattleSystem: the battle message "), Boxed(id), Boxed(" failed:"), Boxed(e.what())});
    } catch (...) {
        // Catches exceptions not derived from std::exception, so nothing thrown by a handler
        // leaves this method. An id of 0 in the log means the handler carried no message.
        const std::int32_t id = handler->message() ? handler->message()->GetId() : 0;
        FLogger::LogError({Boxed("BattleSystem: the battle message "), Boxed(id), Boxed(" failed")});
    }
}

// Looks only at messages still waiting. The one being run by OnClickMessage has already left the
// queue and is not found.
bool BattleSystem::HasQueuedMessage(std::int32_t messageId) const {
    return std::any_of(MessagePool.begin(), MessagePool.end(), [messageId](const std::unique_ptr<Handler>& handler) {
        return handler && handler->message() && handler->message()->GetId() == messageId;
    });
}

// ---- Entering and setting up a battle ----

void BattleSystem::OnEnterFight() {
    // Battle messages carry no fight id: whatever an earlier battle left queued would run in this one.
    MessagePool.clear();
    Services().EnterBattlefield();
}

namespace {

// Copies one participant's server data into a player record. The show info may be absent; name,
// head, country and rank then fall back to an empty string or 0.
void FillPlayer(playBattleData& player, const BoxerInfo& boxer, bool noFlag) {
    const std::shared_ptr<ShowInfo>& show = boxer.ShowInfo();
    player.Name = show ? show->Name() : std::string();
    player.playerID = boxer.BoxerId();
    player.FixedDrawOrder = boxer.Random();
    // The same number serves twice: its value is the draw order and its sign selects random draw.
    // For example, -1 gives RandomDraw true, while 0 or 5 gives false.
    player.RandomDraw = boxer.Random() < 0;
    player.IsAI = boxer.Ai() != 0;
    player.InitialHandCount = boxer.CardNum();
    player.Head = show ? show->Head() : 0;
    // -1 means that no flag is wanted, which differs from the 0 used when the show info is
    // missing.
    player.Flag = noFlag ? -1 : (show ? show->Country() : 0);
    player.RankTier = show ? show->DuanGrade() : 0;
    player.DeckRace1 = static_cast<RaceEnum>(boxer.Race1());
    player.DeckRace2 = static_cast<RaceEnum>(boxer.Race2());
    player.IsAllGoldCard = boxer.AllGold() == 1;
}

bool IsPveFight(std::int32_t fightType) {
    return fightType == static_cast<std::int32_t>(FightType::PveCampaign) ||
           fightType == static_cast<std::int32_t>(FightType::PveStarSea);
}

}  // namespace

// Finds which participant is the local player by id and fills both records. fightType must already
// be set, because it decides whether the local player's flag is suppressed.
void BattleSystem::InitPlayerInfo(const std::shared_ptr<ResBoxerInfoMessage>& message) {
    if (!message) return;
    const std::shared_ptr<BoxerInfo>& boxer1 = message->Boxer1();
    const std::shared_ptr<BoxerInfo>& boxer2 = message->Boxer2();
    const std::int64_t playerId = Services().PlayerId();
    std::int32_t local = -1;
    if (boxer1 && boxer1->BoxerId() == playerId) {
        local = 0;
    } else if (boxer2 && boxer2->BoxerId() == playerId) {
        local = 1;
    }
    // Both participants are required even when the local one was found. On failure a message box
    // is shown if its hook is available, and neither the index nor the player records have been
    // changed.
    if (local < 0 || !boxer1 || !boxer2) {
        if (auto box = Hook<MessageBoxHook>::Require("BattleSystem::InitPlayerInfo")) {
            box->ShowMessage("提示", "初始化战斗角色信息失败", false, 1, {}, {}, "", "");
        }
        return;
    }
    // Has to be stored before the records are filled: LocalPlayerData and OpponentPlayerData pick
    // their slot from it.
    LocalPlayerIndex = local;
    const BoxerInfo& own = local == 0 ? *boxer1 : *boxer2;
    const BoxerInfo& other = local == 0 ? *boxer2 : *boxer1;
    FillPlayer(LocalPlayerData(), own, IsPveFight(fightType));
    // The opponent keeps its flag in every fight type; only the local player's is dropped in PvE.
    FillPlayer(OpponentPlayerData(), other, false);
    EventManager::Instance().Broadcast(UIEventDefine::UIBattleInitInfo);
    msgType.push_back(kPlayersReady);
}

// Rebuilds the whole battle from a round snapshot: decks, generator, hands, counters, mana, life,
// units and cell states. The order matters, since old content is cleared before new content is
// placed. A message lacking either side is refused before anything changes.
void BattleSystem::InitDeployInfo(const std::shared_ptr<ResRoundInfoMessage>& message) {
    if (!message) return;
    const std::shared_ptr<BoxerRoundInfo>& round1 = message->Boxer1();
    const std::shared_ptr<BoxerRoundInfo>& round2 = message->Boxer2();
    if (!round1 || !round2) {
        FLogger::LogError("BattleSystem: a round info without both participants is not loaded");
        return;
    }
    BattleStateClient& state = *State;
    const BoxerRoundInfo* rounds[2] = {round1.get(), round2.get()};
    for (std::size_t i = 0; i < 2; ++i) {
        playBattleData& player = *state.PlayerStates[i];
        player.CardInLib = rounds[i]->CardsInLib();
        player.DeployDone = false;
        player.Deck = rounds[i]->Cards();
    }
    // Restarts the battle generator from the server's seed, so draws made after this point follow
    // the sequence belonging to this round.
    randomFactory = RandomFactory(message->Seed());
    // The record already holds the outcome of any clash the client was still playing (a re-entry in the
    // middle of one, a replay moved to another round): left running, the routine would go on striking the
    // rebuilt board and take lives and units a second time.
    state.unitproc.reset();
    if (screen_) {
        screen_->ResetArmAnimators();
        screen_->ClearBattlefield();
    } else {
        BattleScreenRules::ClearBattlefield(state);
    }
    state.CurrentPhase = static_cast<GamePhase>(message->FightStep());
    // Messages list the sides in server order, while InitCards wants local first. With
    // LocalPlayerIndex 1, rounds[1] supplies the local hand and rounds[0] the opponent's; the
    // decks, mana and life above and below stay in server order.
    const std::size_t local = LocalPlayerIndex == 1 ? 1 : 0;
    InitCards(rounds[local]->CardsInHand(), rounds[1 - local]->CardsInHand());
    state.RoundNumber = message->Round();
    state.LastReceivedRound = message->Round();
    state.CardSerial = message->Index();
    for (std::size_t i = 0; i < 2; ++i) {
        playBattleData& player = *state.PlayerStates[i];
        player.RoundMana = rounds[i]->Mana();
        player.SetRemainingMana(rounds[i]->Mana());
        player.SetLife(rounds[i]->Hp());
    }
    // Read after the loop above has stored the new mana; earlier it would pick up the previous
    // round's value.
    if (screen_) screen_->RoundMaxMana = LocalPlayerData().RemainingMana();
    Log({Boxed("收到   回合信息   回合数"), Boxed(state.RoundNumber)});
    if (state.CurrentPhase == GamePhase::BattleStartPhase) {
        state.PhaseElapsed = 0;
        state.HandleBattleStartPhase();
    }
    // Units and cell states come after the board was cleared, otherwise the clear would remove
    // them again.
    RespawnUnits(message->Fighters());
    ApplyAreas(message->Areas());
    if (screen_) screen_->UpdatePlayerHealthBars();
    // While watching a replay, mana below 1 is raised to 2 for both sides, the round value and the
    // remaining value separately. A round value of 0 with 0 remaining becomes 2 and 2; values of 1
    // or more are kept.
    if (Services().IsWatchingReplay()) {
        for (auto& player : state.PlayerStates) {
            if (player->RoundMana < 1) player->RoundMana = 2;
            if (player->RemainingMana() < 1) player->SetRemainingMana(2);
        }
    }
}

// Sets every cell of the board from a row-by-row list. An empty list is accepted silently and
// makes all cells Normal; any other length mismatch is logged and the list is still applied as far
// as it goes.
void BattleSystem::ApplyAreas(const std::vector<std::int32_t>& areas) {
    constexpr std::size_t kCells = BattleState::BoardColumns * BattleState::BoardRows;
    BattleStateClient& state = *State;
    if (!areas.empty() && areas.size() != kCells) {
        FLogger::LogError({Boxed("BattleSystem: the round info gives "), Boxed(static_cast<std::int32_t>(areas.size())),
                           Boxed(" cell states instead of 18; the cells it does not give are Normal")});
    }
    // The totals are recounted from zero in the loop. Without this, applying a second snapshot
    // would add its frozen cells to the earlier count.
    state.FrozenCellCount = 0;
    state.SideFrozenCellCounts = {0, 0};
    for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
        for (std::int32_t x = 0; x < BattleState::BoardColumns; ++x) {
            // Entries run along x first, then y. With only 10 entries, indexes 0 to 9 are read and
            // every later cell fails the bounds test and becomes Normal. Surplus entries are never
            // reached.
            const auto entry = static_cast<std::size_t>(y * BattleState::BoardColumns + x);
            const bool frozen = entry < areas.size() && areas[entry] == static_cast<std::int32_t>(CellState::Frozen);
            state.SetCellState(x, y, frozen ? CellState::Frozen : CellState::Normal);
            if (frozen) {
                ++state.FrozenCellCount;
                ++state.SideFrozenCellCounts[static_cast<std::size_t>(BattleState::SideOfColumn(x))];
            }
            // Sent for unfrozen cells too, so that ice shown from an earlier state is taken away.
            if (screen_) screen_->FreezeCell(x, y, 0, frozen);
        }
    }
}

// With a screen attached, the screen does the rebuild and the loop below is skipped, so units are
// not created twice.
void BattleSystem::RespawnUnits(const std::vector<std::shared_ptr<BaseFighter>>& fighters) {
    if (screen_) {
        screen_->RespawnUnits(fighters);
        return;
    }
    // Headless: the units are the rules' state and are rebuilt all the same.
    for (const auto& fighter : fighters) {
        if (!fighter) {
            FLogger::LogError("BattleSystem: a unit of the round info is none and is skipped");
            continue;
        }
        RespawnFighter unit;
        unit.Id = fighter->Id();
        unit.X = fighter->X();
        unit.Y = fighter->Y();
        unit.Hp = fighter->Hp();
        for (const auto& buff : fighter->Buffs()) {
            // Null buff entries are skipped without a log; the rest are passed on as key and count
            // pairs in message order.
            if (buff) unit.BuffCounts.emplace_back(buff->Key(), buff->Value());
        }
        unit.Tes = fighter->Tes();
        BattleScreenRules::RespawnUnit(*State, unit);
    }
}

std::shared_ptr<HandCard> BattleSystem::MakeHandCard(const Card& card) const {
    // The template comes from the card table when the hand is filled.
    auto hand = std::make_shared<HandCard>(card.Guid(), nullptr, card.Visible() != 0);
    hand->ID = card.Id();
    hand->CostModifier = card.ReviseCost();
    hand->PermanentCostModifier = card.ReviseCostForever();
    return hand;
}

// Both lists are converted first, and the hands are then filled through the screen or the rules,
// never both. Null cards are left out, so a hand can end up shorter than the list in the message.
void BattleSystem::InitCards(const std::vector<std::shared_ptr<Card>>& localCards,
                             const std::vector<std::shared_ptr<Card>>& opponentCards) {
    auto convert = [this](const std::vector<std::shared_ptr<Card>>& cards) {
        std::vector<std::shared_ptr<HandCard>> hand;
        hand.reserve(cards.size());
        for (const auto& card : cards) {
            if (!card) {
                FLogger::LogError("BattleSystem: a hand card of the round info is none and is skipped");
                continue;
            }
            hand.push_back(MakeHandCard(*card));
        }
        return hand;
    };
    const auto local = convert(localCards);
    const auto opponent = convert(opponentCards);
    if (screen_) {
        screen_->InitHandCards(local, opponent);
    } else {
        // Headless: the hands are the rules' state and are filled all the same.
        BattleScreenRules::InitHandCards(*State, local, opponent);
    }
}

// ---- Rounds ----

namespace {

void AppendUses(const std::vector<std::shared_ptr<Deploy>>& deploys, std::vector<CardUsePlan>& uses) {
    for (const auto& deploy : deploys) {
        if (!deploy) {
            FLogger::LogError("BattleSystem: a card use of the round record is none and is skipped");
            continue;
        }
        // Any non-zero fighter value becomes true; the number itself is not kept.
        uses.emplace_back(deploy->CardId(), deploy->Guid(), deploy->Round(), deploy->X(), deploy->Y(),
                          deploy->Fighter() != 0);
    }
}

// Packs a burned card as X = guid and Y = card id. A missing card or an id of 0 yields an empty
// Vect, matching the zero test on Y in HintOpponentBurnCard.
Vect BurnedCard(const std::shared_ptr<Card>& card) {
    if (!card || card->Id() == 0) return {};
    return {card->Guid(), card->Id()};
}

}  // namespace

// Converts the message into a plain record and hands it to State, which acts on it. Players 1 and
// 2 are in server order here, not local and opponent; the log lines add the local index so the two
// can be matched.
void BattleSystem::OnDeployRecordReceived(const std::shared_ptr<ResDeployInfoMessage>& message) {
    if (!message) return;
    RoundDeployRecord record;
    record.RoundNumber = message->Round();
    record.Seed = message->Seed();
    record.Player1BurnedCard = BurnedCard(message->ManaCard1());
    record.Player2BurnedCard = BurnedCard(message->ManaCard2());
    AppendUses(message->Deploys1(), record.Player1CardUses);
    AppendUses(message->Deploys2(), record.Player2CardUses);
    auto logUses = [this](const char* head, const std::vector<CardUsePlan>& uses) {
        for (const CardUsePlan& use : uses) {
            Log({Boxed(head), Boxed(LocalPlayerIndex), Boxed(" = 卡牌ID ="), Boxed(use.CardId), Boxed(" = 卡牌guID = "),
                 Boxed(use.CardGuid), Boxed(" = 使用回合 = "), Boxed(use.UseRound), Boxed(" = 位置X = "),
                 Boxed(use.PosX), Boxed(" = 位置Y = "), Boxed(use.PosY)});
        }
    };
    logUses("卡牌使用方案1 = 本机玩家编号 =", record.Player1CardUses);
    logUses("卡牌使用方案2 = 本机玩家编号 =", record.Player2CardUses);
    State->OnDeployRecordReceived(record);
}

void BattleSystem::HandleRoundStartPhase() {
    // The phase is set before the broadcast so that listeners already see the deploy phase.
    State->CurrentPhase = GamePhase::DeployPhase;
    EventManager::Instance().Broadcast(UIEventDefine::UIDeployState);
}

// Applies the opponent's burn to the local copy: the card leaves the hand and one mana is gained,
// so 3 remaining becomes 4. The previous burn is cleared first, so a round without a burn leaves
// none recorded.
void BattleSystem::HintOpponentBurnCard(Vect burnedCard) {
    playBattleData& opponent = OpponentPlayerData();
    opponent.RoundBurnedCard = nullptr;
    // (guid, card id); card id 0 is no burn.
    if (burnedCard.Y == 0) return;
    std::shared_ptr<HandCard> card;
    // A guid that is not in the hand ends the method before any mana is added. A repeated call for
    // the same burn therefore gives no second mana, although it does leave the burn record empty.
    if (!opponent.CardInHand.TryGetValue(burnedCard.X, card) || !card) return;
    opponent.RoundBurnedCard = card;
    opponent.CardInHand.Remove(burnedCard.X);
    opponent.SetRemainingMana(opponent.RemainingMana() + 1);
    EventManager::Instance().Broadcast(UIEventDefine::UIOtherBurnCard, burnedCard);
}

// Adds the opponent's uses to its plan and charges their cost. Uses whose card is not in the known
// hand are skipped, with neither a plan entry nor a charge.
void BattleSystem::RevealOpponentDeployment(const std::vector<CardUsePlan>& cardUses) {
    playBattleData& opponent = OpponentPlayerData();
    for (const CardUsePlan& use : cardUses) {
        std::shared_ptr<HandCard> card;
        if (!opponent.CardInHand.TryGetValue(use.CardGuid, card) || !card) continue;
        opponent.RoundDeployPlan.push_back(use);
        Log({Boxed("发现对方部署.   卡牌ID  ==  "), Boxed(use.CardId), Boxed(" = 卡牌guID ="), Boxed(use.CardGuid)});
        // Remaining mana stops at 0: with 3 left, a card costing 5 leaves 0, not -2.
        opponent.SetRemainingMana(std::max(0, opponent.RemainingMana() - card->ActualCost()));
    }
}

void BattleSystem::CheckOwnDeployment(const std::vector<CardUsePlan>& cardUses) {
    // The server took none of the local uses: the local burn and plan did not happen.
    if (!cardUses.empty()) return;
    playBattleData& own = LocalPlayerData();
    // The local copy of the pointer keeps the card alive while it is returned. Taking back one
    // mana undoes what the burn gave, again with 0 as the floor.
    if (std::shared_ptr<HandCard> burned = own.RoundBurnedCard) {
        own.SetRemainingMana(std::max(0, own.RemainingMana() - 1));
        State->ReturnBurnedCard(own, burned->ID, burned->GUID, BattleState::CardGainDisplayEnum::AppearDirectly, 0,
                                false);
        own.RoundBurnedCard = nullptr;
    }
    // Walks a copy, so the loop stays valid even if cancelling a use removes it from the live
    // plan. Whatever remains in the plan is cleared afterwards.
    const std::vector<CardUsePlan> planned = own.RoundDeployPlan;
    for (const CardUsePlan& use : planned) {
        Log({Boxed("检测本方部署: 未出拳 确认取消部署 卡牌GUID == "), Boxed(use.CardGuid)});
        if (screen_) {
            screen_->ConfirmCancelDeployment(use.CardGuid, 0);
        } else {
            BattleScreenRules::ConfirmCancelDeployment(*State, use.CardGuid, 0);
        }
    }
    own.RoundDeployPlan.clear();
}

// Only announces the end; the phase value is not changed here.
void BattleSystem::EndDeployPhase() { EventManager::Instance().Broadcast(UIEventDefine::UIDeployEndState); }

void BattleSystem::StartDeploy() {
    State->CurrentPhase = GamePhase::DeployPhase;
    if (screen_) {
        screen_->ShowEndTurnButton(true);
        screen_->ShouldPromptReadyButton();
    }
}

// ---- Card change ----

void BattleSystem::OnChangeCardHandler(const std::shared_ptr<ResChangeCardMessage>& message) {
    if (!message) return;
    // Passes pointers to lists owned by the message, so they are valid only as long as the message
    // is.
    State->OnChangeCardHandler(&message->Changes(), &message->Changed(), LocalPlayerIndex);
}

void BattleSystem::OnChangeCardInfo(const std::shared_ptr<ResChangeCardInfoMessage>& message) {
    if (!message) return;
    const std::vector<std::int32_t>* changes[2] = {&message->Changes1(), &message->Changes2()};
    const std::int32_t local = LocalPlayerIndex == 1 ? 1 : 0;
    // The change draws from the battle generator, so the order is the server's: the side it names goes second.
    const bool localSecond = message->BoxerId() == Services().PlayerId();
    // With local index 0 and the message naming the local player, first is 1: side 1 changes its
    // cards, then side 0. If it names the other player, side 0 goes first. Swapping the two calls
    // would give each side the other's draws.
    const std::int32_t first = localSecond ? 1 - local : local;
    State->OnChangeCards(changes[first], first);
    State->OnChangeCards(changes[1 - first], 1 - first);
}

// ---- Acknowledgement, result, surrender, reconnect, join failure ----

void BattleSystem::OnResDeploye(const std::shared_ptr<ResDeployedMessage>& message) {
    if (!message) return;
    // The acknowledgement matters only to the screen; without one it has no effect.
    if (screen_) screen_->OnResDeploye(*message);
}

// Records the final HP and the winner, and restores normal time speed in case the battle was
// running at another one. The winner is found by comparing player ids, so any id other than the
// local player's counts as a loss.
void BattleSystem::FightResult(const std::shared_ptr<ResFightResultMessage>& message) {
    if (!message) return;
    HP1 = message->Hp1();
    HP2 = message->Hp2();
    engine::Time::SetScale(1);
    const std::int32_t reason = message->Reason();
    if (screen_) screen_->EndReason = static_cast<GameOverReason>(reason);
    const bool won = message->Vectory() == Services().PlayerId();
    if (screen_) {
        screen_->IsDefeated = !won;
        screen_->IsVictorious = won;
    }
    msgType.push_back(won ? kLocalWon : kLocalLost);
    resultApplied_ = true;
    TriggerAIState(won ? AIState::PlayerWin : AIState::AIWin, "");
    // Only a disconnect or a surrender moves the phase to the battle end at once. For other
    // reasons the phase is left as it is.
    if (reason == static_cast<std::int32_t>(GameOverReason::OpponentDisconnected) ||
        reason == static_cast<std::int32_t>(GameOverReason::PlayerSurrendered)) {
        FLogger::DebugLog({Boxed("MsgType.S2C_游戏获胜结束  "), Boxed(reason)});
        State->CurrentPhase = GamePhase::BattleEndPhase;
    }
}

// Does nothing in a replay. If the screen already shows a defeat, the battle is ended locally and
// no request is sent; otherwise the request goes out, the wait mask covers the screen and isFail
// is set.
void BattleSystem::Surrender() {
    if (State->IsReplay) return;
    if (screen_ && screen_->IsDefeated) {
        State->CurrentPhase = GamePhase::BattleEndPhase;
        return;
    }
    Networker::Instance().SendMessage(ReqSurrenderMessage(), ReqSurrenderMessage::ID);
    if (screen_) screen_->ShowWaitMask(true);
    isFail = true;
}

void BattleSystem::OnReconnectFight(const std::shared_ptr<ResReconnectFightMessage>& /*message*/) {
    // Set before entering the battlefield, so code run by that call can already tell a re-entry
    // from a fresh battle.
    isBattleBreak = true;
    Services().EnterBattlefield();
}

void BattleSystem::OnJoinFailed(const std::shared_ptr<ResJoinFailedMessage>& /*message*/) {
    if (screen_) screen_->ReturnToMenu();
}

// ---- The computer opponent's chat ----

void BattleSystem::TriggerAIState(AIState state, const std::string& content) { AIChat.TriggerAIState(state, content); }
void BattleSystem::AIBeginSendWord() { AIChat.AIBeginSendWord(); }
std::int32_t BattleSystem::GetThisBattleAICount() { return AIChat.GetThisBattleAICount(); }
void BattleSystem::InitAIInfo() { AIChat.InitAIInfo(); }
void BattleSystem::InitPVPAI() { AIChat.InitPVPAI(); }

// ---- Players ----

playBattleData& BattleSystem::LocalPlayerData() const {
    // Any index other than 1 is read as 0, and OpponentPlayerData mirrors this, so the two
    // accessors never return the same slot. With index 1, local is slot 1 and the opponent is slot
    // 0. An empty slot throws instead of handing out a null reference.
    const auto& player = State->PlayerStates[LocalPlayerIndex == 1 ? 1 : 0];
    if (!player) throw std::logic_error("BattleSystem: the battle state has no local player");
    return *player;
}

playBattleData& BattleSystem::OpponentPlayerData() const {
    const auto& player = State->PlayerStates[LocalPlayerIndex == 1 ? 0 : 1];
    if (!player) throw std::logic_error("BattleSystem: the battle state has no opponent");
    return *player;
}

void BattleSystem::Log(FLogger::ArgList parts) {
    // Does nothing while there is no state. The arguments are passed on as a pointer and a length
    // over the caller's list, so they must be used during the call and not kept.
    if (State) State->Logdebug(FLogger::Args(parts.begin(), parts.size()));
}
