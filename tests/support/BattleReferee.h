#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleServices.h"
#include "battle/RandomFactory.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "support/BattleHarness.h"
#include "support/LocalGameServer.h"

namespace battle::test {

// A battle script that cannot be played: bad JSON, an unknown key, a wrong type or a value out of range.
class RefereeScriptError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The faults the referee injects into an otherwise correct battle.
struct RefereeFaults {
    // The final result reports this life for player `Player` (0 or 1) instead of the engine's.
    struct WrongLife {
        std::int32_t Player = 0;
        std::int32_t Life = 0;
    };
    std::optional<WrongLife> FinalLife;
    // Round -> the error code of that round's deployment acknowledgement (105112).
    std::map<std::int32_t, std::int32_t> DeployErrors;
    // Round -> the records that round's acknowledgement (105112) carries in place of the client's own
    // (after them with Echo), so a test can craft a reply: another GUID on a planned cell, a use the client
    // did not plan, records off the board.
    struct AckOverride {
        bool Echo = false;
        std::vector<std::shared_ptr<Deploy>> Deploys;
    };
    std::map<std::int32_t, AckOverride> AckOverrides;
    // The link is closed right after the round's record (105105) went out, while the client plays its clash.
    std::optional<std::int32_t> DropInClashRound;
    // Further rounds whose clash loses the link the same way, for several breaks in one battle.
    std::set<std::int32_t> MoreDropsInClash;
    // Rounds whose round start and deploy start (105110, 105106) go out in one write, so they reach the
    // client in one fixed step.
    std::set<std::int32_t> SameStepRounds;
    // The start of this round is withheld: the clash-end notices of the round before are counted and
    // ignored until the client signs in again (101204), after which the next notice starts it.
    std::optional<std::int32_t> HoldRoundStart;
    // The answer to the first sign-in during the battle (105109) is kept back, the sign-in counted as
    // handled, until ReleaseReloginAnswer: a server that has read the request but whose answer has not yet
    // reached the client.
    bool HoldReloginAnswer = false;
    // The fight step of a re-entry (105108) is kept back, after the snapshot went out, until
    // ReleaseReentryStep: the client rebuilds the board from the snapshot and runs on before it learns
    // which step the battle is in.
    bool HoldReentryStep = false;
};

// One side of a referee battle.
struct RefereePlayer {
    std::vector<std::int32_t> Deck;
    bool RandomDraw = true;
    std::int32_t InitialHandCount = 4;
    // None: the rules' default life.
    std::optional<std::int32_t> Life;
    // GUIDs given back at the card change (the referee's own side; the client chooses its own).
    std::vector<std::int32_t> Mulligan;
};

// A chat line the opponent sends when round `Round` starts (after its round and deploy starts).
struct RefereeChat {
    std::int32_t Round = 1;
    std::string Content;
};

// A battle script: the battlesim script (decks, draw modes, round seeds, the local player, the battles
// fought) plus what the referee needs to play a server's part:
//
//     {
//       "players": [{"deck": "typical:0", "draw": "ordered"}, {"deck": [1001, 1002], "mulligan": [1]}],
//       "rounds": [{"seed": 77, "players": [{"uses": "chooser"}, {"uses": [...], "burn": 5}]}],
//       "baseSeed": 1000, "chooserSeed": 1, "localPlayer": 0, "pveBattlesFought": 5,
//       "fightType": 5, "fightId": 4242, "clientPlayerId": 10001,
//       "opponent": {"deploys": [{"uses": [...], "burn": 3}, {"uses": "chooser"}], "chooserSeed": 9, "ai": true,
//                    "chat": [{"round": 1, "content": "brul_快捷聊天1"}]},
//       "faults": {"finalLife": {"player": 0, "life": 3}, "deployErrors": [{"round": 2, "error": 3}],
//                  "dropInClash": 3, "sameStep": [2],
//                  "ackOverrides": [{"round": 1, "echo": true, "deploys": [{"cardId": 1001, "guid": 9, "x": 7, "y": 0}]}]}
//     }
//
// "localPlayer" is the client's side. The opponent (the other side) is played by the referee: round r uses
// opponent.deploys[r - 1], else the round's "players" entry of that side, else the legal chooser (seeded by
// opponent.chooserSeed, else chooserSeed). The client side of "rounds" is ignored: the client plays it.
// The seed of the battle start, of rounds past the list and of a reconnect snapshot come from the
// referee's own RandomFactory, seeded with "seed" (default baseSeed). "data" is accepted and left to the
// caller (the game data must be loaded before the referee is made). The opponent's "chat" lines reach the
// client as a battle chat line (131102, chat type 3) from the opponent's id.
struct RefereeScript {
    std::array<RefereePlayer, 2> Players;
    std::vector<std::int64_t> RoundSeeds;
    // Round r's opponent part; none (or past the list): the chooser.
    std::vector<std::optional<HarnessUses>> OpponentRounds;
    std::int64_t BaseSeed = 1000;
    std::int64_t Seed = 1000;
    std::int64_t ChooserSeed = 1;
    std::int32_t LocalPlayerIndex = 0;
    // More than 2 gives the battle a card change phase (105101 changeCard 0).
    std::int32_t PveBattlesFought = 0;
    std::int32_t FightType = 5;
    std::int64_t FightId = 4242;
    // The id the client signs in with; the opponent gets ClientPlayerId + 1.
    std::int64_t ClientPlayerId = 10001;
    // BoxerInfo.ai of the opponent.
    bool OpponentAi = false;
    std::vector<RefereeChat> OpponentChat;
    RefereeFaults Faults;
    // The data folder named by "data", relative to the script; empty when not given.
    std::string DataDir;
};

// Parses a battle script. `fixturesDir` holds typical_decks.json for "typical:N" decks.
RefereeScript ParseRefereeScript(const nlohmann::json& script,
                                 const std::string& fixturesDir = CARDCLIENT_BATTLE_FIXTURES_DIR);
// Reads and parses a script file (RefereeScriptError when unreadable).
RefereeScript LoadRefereeScript(const std::filesystem::path& file,
                                const std::string& fixturesDir = CARDCLIENT_BATTLE_FIXTURES_DIR);
// A fixture of tests/support/fixtures/battles by file name.
RefereeScript LoadRefereeFixture(const std::string& name);

// One battle message the referee sent, in order.
struct RefereeSent {
    int connection = 0;
    std::int32_t id = 0;
    // The round the battle was in when it went out.
    std::int32_t round = 0;
};

// One battle log the client uploaded (105207 pieces of one fight id, joined and inflated).
struct RefereeUpload {
    std::int64_t fightId = 0;
    std::int64_t logSize = 0;
    std::size_t pieces = 0;
    // The inflated text; none when the pieces did not add up or did not inflate.
    std::optional<std::string> text;
};

// The server's part of one battle over the local game server: it plays the client's opponent and runs its
// own copy of the rules (BattleHarness, with its own BattleServices and core) with both players'
// deployments, so it knows the card change's replacements, the round snapshot on a reconnect and the final
// lives. It sends, in order: 105101, 105102, 105103 (step 30, round 0); on the client's 105204 the 105113
// and then 105107 (boxerId: player 1, so player 0's change runs first, as its own engine runs them); per
// round 105110 and 105106; on 105201 105112 and 105105; on the first 105203 of a round the next round
// (repeats are counted and ignored); at the end 105104, also on the client's surrender (105202). A login (101204) during the battle gets 105109; the
// client's 105205 then gets 105101, 105102, the round snapshot 105103 and 105108 with step 70. Uploaded
// logs (105207) are collected per fight id.
//
// The replies run on the server's connection threads; every public call is thread-safe. Make the referee
// (and load the game data) before the battle starts: the constructor sets its engine up.
class BattleReferee {
public:
    explicit BattleReferee(RefereeScript script);
    ~BattleReferee();
    BattleReferee(const BattleReferee&) = delete;
    BattleReferee& operator=(const BattleReferee&) = delete;

    // Installs the replies on the server (105201, 105202, 105203, 105204, 105205, 105207, 101204), added after any
    // replies already set for those ids. With `startOn`, the first request of that id starts the battle on
    // its connection (105201: the first one starts the battle and is no deployment). The referee must
    // outlive the server's connections.
    void Attach(LocalGameServer& server, std::optional<std::int32_t> startOn = std::nullopt);
    // Starts the battle on the connection: 105101, 105102, 105103 (and round 1 when it has no card change).
    void Start(LocalGameServer::Connection& connection);

    const RefereeScript& Script() const { return script_; }
    std::int64_t PlayerId(std::int32_t index) const;
    std::int32_t ClientIndex() const { return script_.LocalPlayerIndex; }

    bool Started() const;
    // 105104 went out.
    bool Finished() const;
    // The round the battle is in (0 before round 1).
    std::int32_t Round() const;
    // The lives of the referee's engine now, and those the result reported (after faults).
    std::array<std::int32_t, 2> EngineLives() const;
    std::optional<std::array<std::int32_t, 2>> ReportedLives() const;
    // The winner's index the result named; none before it.
    std::optional<std::int32_t> Winner() const;
    // The engine's draw lines (tag, value, bound, seed), joined as the battle log joins lines.
    std::vector<std::string> DrawLines() const;
    // Every line of the engine's battle log, one per line.
    std::string EngineLog() const;
    std::vector<RefereeSent> Sent() const;
    std::vector<std::int32_t> SentIds() const;
    // The opponent's chat lines sent so far (they go to the client's chat, not its battle queue, so Sent()
    // does not list them).
    std::vector<std::string> ChatsSent() const;
    // 105203 requests that came while no round was waiting for them (the one-second repeats).
    std::int32_t IgnoredFinishes() const;
    // Sends the sign-in answer HoldReloginAnswer kept back, on the connection the sign-in came on; false
    // when none is held.
    bool ReleaseReloginAnswer();
    // Sends the re-entry's fight step HoldReentryStep kept back; false when none is held.
    bool ReleaseReentryStep();
    std::vector<RefereeUpload> Uploads() const;
    // Requests of the referee's ids handled so far; each one's replies are all written when it counts.
    std::int32_t Handled() const;
    // Messages sent that the client's link hands to its battle queue (all but 105101 and 105109).
    std::size_t QueuedSentCount() const;
    // The battle as the referee records it: the players as the boxer info gave them, the round records (the
    // battle start before the card change as round 0, then the start of every round as the replay's engine
    // reaches it, its generator's state as the seed), every operation of both sides in the order the engine
    // applied them with its type, seed and milliseconds since its round began, and the result once it went
    // out. When the battle ends the recording is stored on the attached server (AddRecording) under the
    // script's fight type, so the replay list and the replay fetch answer with it.
    std::shared_ptr<RecordingInfo> Recording() const;

    // Sets round `round`'s crafted acknowledgement while the battle runs, for records naming the GUIDs the
    // client was dealt (unknown before the deal). Replaces the script's override of that round.
    void SetAckOverride(std::int32_t round, RefereeFaults::AckOverride crafted);

    // Requests that broke the battle's order or could not be read, e.g. "105201 in round 2 while no
    // deployment was awaited"; empty in a clean battle.
    std::vector<std::string> Problems() const;

    // The client's 105201 deploys as the harness's uses: placements in order, a burn (x 100) as the burned
    // GUID, a take-back (x 101) removing the earlier use of its GUID.
    static HarnessUses UsesFromDeploys(const std::vector<std::shared_ptr<Deploy>>& deploys);
    // The board, hands, libraries, lives and mana of an engine as a round record (105103), without its
    // step and seed; what cannot be sent is described in `problems`.
    static ResRoundInfoMessage RoundRecordOf(BattleHarness& harness, std::vector<std::string>& problems);

private:
    class Services;
    enum class Step { NotStarted, CardChange, Deploy, Clash, Over };

    void OnDeploy(LocalGameServer::Connection& c, const ServerRequest& r);
    void OnPlayFinish(LocalGameServer::Connection& c, const ServerRequest& r);
    void OnChangeCard(LocalGameServer::Connection& c, const ServerRequest& r);
    void OnLoadFinish(LocalGameServer::Connection& c, const ServerRequest& r);
    void OnSaveLog(LocalGameServer::Connection& c, const ServerRequest& r);
    void OnLogin(LocalGameServer::Connection& c, const ServerRequest& r);
    void OnSurrender(LocalGameServer::Connection& c, const ServerRequest& r);

    // Callers hold mutex_.
    void StartLocked(LocalGameServer::Connection& c);
    void SendEnterLocked(LocalGameServer::Connection& c, std::int32_t fightStep);
    void BeginRoundLocked(LocalGameServer::Connection& c);
    // With `surrendered`, that player gave up: the other wins.
    void SendResultLocked(LocalGameServer::Connection& c, std::optional<std::int32_t> surrendered = std::nullopt);
    void SendLocked(LocalGameServer::Connection& c, const std::vector<const Message*>& messages);
    // The fight step of a re-entry: the clash the engine last played, shown again.
    void SendReentryStepLocked(LocalGameServer::Connection& c);
    // The opponent's scripted chat lines of `round`.
    void SendChatLocked(LocalGameServer::Connection& c, std::int32_t round);
    std::int64_t RoundSeedLocked(std::int32_t round);
    // The board, hands, libraries, lives and mana of the referee's engine now.
    ResRoundInfoMessage RoundRecordLocked();
    // Round `round`'s record as the replay's engine starts that round: phase 30, the generator as it is.
    void RecordRoundLocked(std::int32_t round);
    void RecordLocked(std::int32_t type, std::int32_t boxer, std::int32_t round, std::shared_ptr<Deploy> card,
                      std::int64_t seed = 0);
    RecordingInfo RecordingLocked() const;
    // Milliseconds since the current round (or the battle) began.
    std::int32_t RoundMillisLocked() const;
    void ProblemLocked(std::string what);

    RefereeScript script_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<BattleHarness> harness_;
    RandomFactory seeds_;

    mutable std::mutex mutex_;
    Step step_ = Step::NotStarted;
    std::optional<std::int32_t> startOn_;
    std::int64_t startSeed_ = 0;
    std::vector<std::int64_t> roundSeeds_;
    // The plans and burned cards both sides went into the current round's clash with.
    std::array<std::vector<CardUsePlan>, 2> roundPlans_;
    std::array<std::optional<std::pair<std::int32_t, std::int32_t>>, 2> roundBurns_;
    bool capturePending_ = false;
    std::optional<std::array<std::int32_t, 2>> reported_;
    std::optional<std::int32_t> winner_;
    // The link was dropped or a login came back: the old connection's late requests are ignored until the
    // client reports the battle scene loaded.
    bool awaitingReentry_ = false;
    bool roundStartReleased_ = false;
    // HoldReloginAnswer: whether the answer was kept back once, and the connection it waits to go out on
    // (0: none waits).
    bool reloginHeld_ = false;
    int heldAnswerConnection_ = 0;
    // HoldReentryStep: the connection the kept-back step waits to go out on (0: none waits).
    int heldStepConnection_ = 0;
    std::vector<RefereeSent> sent_;
    std::vector<std::string> chatsSent_;
    std::int32_t ignoredFinishes_ = 0;
    std::int32_t handled_ = 0;
    std::map<std::int64_t, std::vector<ReqSaveFightLogMessage>> pieces_;
    std::vector<RefereeUpload> uploads_;
    std::vector<std::string> problems_;
    // The recording, and the server it goes to at the end (set by Attach).
    RecordingInfo recording_;
    std::chrono::steady_clock::time_point roundBegan_{};
    LocalGameServer* recordTo_ = nullptr;
};

}  // namespace battle::test
