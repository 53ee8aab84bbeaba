#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleSystemCore.h"
#include "battle/CardUsePlan.h"
#include "battle/HandCard.h"
#include "battle/Vect.h"
#include "battle/playBattleData.h"
#include "battlesession/BattleAIChat.h"
#include "foundation/FLogger.h"
#include "net/Handler.h"

class BaseFighter;
class BattleScreen;
class BattleStateClient;
class Card;
class ResBoxerInfoMessage;
class ResRoundInfoMessage;
class ResDeployInfoMessage;
class ResChangeCardMessage;
class ResChangeCardInfoMessage;
class ResDeployedMessage;
class ResFightResultMessage;
class ResReconnectFightMessage;
class ResJoinFailedMessage;

// The battle session: it stands between the server's fight messages and the rules. It owns the client
// battle state of the current battle, turns the queued battle messages into changes of that state one per
// frame in arrival order, builds the round records of the lockstep, and keeps the server's verdict for
// the end-of-battle check.
//
// Its links to the outside are hooks: the protocol's BattleHook and the link's BattleQueueHook (registered
// by RegisterHooks), the battle screen (SetScreen, none outside a battle) and the app core through
// BattleServices. Main thread only.
class BattleSystem : public BattleSystemCore {
public:
    // Codes put in msgType for the battle screen.
    static constexpr std::int32_t kRecordStored = 6;
    static constexpr std::int32_t kPlayersReady = 7;
    static constexpr std::int32_t kLocalWon = 10;
    static constexpr std::int32_t kLocalLost = 11;

    explicit BattleSystem(BattleServices& services = BattleServices::Current(),
                          std::shared_ptr<const AIChatTables> chatTables = AIChatTables::Loaded());
    ~BattleSystem() override;

    // Registers this system as the protocol's BattleHook and the link's BattleQueueHook; UnregisterHooks
    // takes them back when they are still this system's. The destructor unregisters.
    void RegisterHooks();
    void UnregisterHooks();

    // The battle screen: sets uiSys and the chat's screen as well; none when the screen closes.
    void SetScreen(BattleScreen* screen);
    BattleScreen* Screen() const { return screen_; }

    // ---- Lifecycle ----

    // A fresh client state, no server lives, no surrender; the tutorial's scripted battle is reset.
    void Initialization();
    // Back to the state before any battle, then Initialization. The message queue is kept.
    void UnInitialization();
    void Update() {}

    // ---- The battle message queue ----

    // Takes a queued battle response (the link's fixed step hands them over in arrival order).
    void Append(std::unique_ptr<Handler> handler);
    // Runs the oldest queued handler, at most one per call; it is dropped before it runs, so one that fails
    // is logged and the next runs at the next call.
    void OnClickMessage();
    // Whether a response of this id was received and waits in the queue.
    bool HasQueuedMessage(std::int32_t messageId) const;

    // ---- Entering and setting up a battle ----

    // Enters the battle scene afresh: what an earlier battle left in the queue is dropped first.
    void OnEnterFight();
    void InitPlayerInfo(const std::shared_ptr<ResBoxerInfoMessage>& message);
    void InitDeployInfo(const std::shared_ptr<ResRoundInfoMessage>& message);
    void InitCards(const std::vector<std::shared_ptr<Card>>& localCards,
                   const std::vector<std::shared_ptr<Card>>& opponentCards);

    // ---- Rounds ----

    void OnDeployRecordReceived(const std::shared_ptr<ResDeployInfoMessage>& message);
    void HandleRoundStartPhase();
    void HintOpponentBurnCard(Vect burnedCard);
    void RevealOpponentDeployment(const std::vector<CardUsePlan>& cardUses);
    void CheckOwnDeployment(const std::vector<CardUsePlan>& cardUses);
    void EndDeployPhase();
    void StartDeploy();

    // ---- Card change ----

    void OnChangeCardHandler(const std::shared_ptr<ResChangeCardMessage>& message);
    void OnChangeCardInfo(const std::shared_ptr<ResChangeCardInfoMessage>& message);

    // ---- Acknowledgement, result, surrender, reconnect, join failure ----

    void OnResDeploye(const std::shared_ptr<ResDeployedMessage>& message);
    void FightResult(const std::shared_ptr<ResFightResultMessage>& message);
    // The surrender button's part here: with the defeat already shown only the battle end; otherwise
    // ReqSurrenderMessage, the waiting mask and isFail. Nothing in a replay.
    void Surrender();
    void OnReconnectFight(const std::shared_ptr<ResReconnectFightMessage>& message);
    void OnJoinFailed(const std::shared_ptr<ResJoinFailedMessage>& message);

    // ---- The computer opponent's chat (BattleAIChat) ----

    void TriggerAIState(AIState state, const std::string& content) override;
    void AIBeginSendWord();
    std::int32_t GetThisBattleAICount();
    void InitAIInfo();
    void InitPVPAI();

    // ---- Players ----

    playBattleData& LocalPlayerData() const;
    playBattleData& OpponentPlayerData() const;

    // Whether FightResult has applied the server's verdict to this battle; the end check waits for it.
    bool IsResultApplied() const { return resultApplied_; }

    // ---- Fields ----

    // The battle screen may offer the manual upload of the battle log.
    static bool IsOpenLogUp;
    // Headless runs that play themselves (--autoplay): each round's digest goes into the battle log at the
    // clash's end and the log is uploaded then, so the server can check both clients round by round. Off in
    // a player's client, whose log and upload stay as they are.
    static bool WriteRoundDigests;

    std::unique_ptr<BattleStateClient> State;
    std::int32_t fightType = 0;
    bool isBattleBreak = false;
    std::int64_t FightId = 0;
    // Codes for the battle screen, drained by it once per frame.
    std::vector<std::int32_t> msgType;
    // Lives of player 0 and 1 as the server's result gave them; 0 before.
    std::int32_t HP1 = 0;
    std::int32_t HP2 = 0;
    bool IsDefeatGuide = false;
    std::deque<std::unique_ptr<Handler>> MessagePool;
    bool isFail = false;
    // AISendMsgCount ... AIOverTimeState: the chat lives as long as the session.
    BattleAIChat AIChat;

private:
    class LinkHooks;
    class ChatScreen;

    // One line of the battle log of the current state (none without a state).
    void Log(FLogger::ArgList parts);
    std::shared_ptr<HandCard> MakeHandCard(const Card& card) const;
    void ApplyAreas(const std::vector<std::int32_t>& areas);
    void RespawnUnits(const std::vector<std::shared_ptr<BaseFighter>>& fighters);

    BattleScreen* screen_ = nullptr;
    bool resultApplied_ = false;
    std::shared_ptr<LinkHooks> hooks_;
    std::unique_ptr<ChatScreen> chatScreen_;
};
