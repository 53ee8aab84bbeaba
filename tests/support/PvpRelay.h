#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/RandomFactory.h"
#include "protocol/fight/FightMessages.h"
#include "support/BattleHarness.h"
#include "support/BattleReferee.h"
#include "support/LocalGameServer.h"

namespace battle::test {

// The faults a two-client fight can be run with; clients are 0 (matched first) and 1.
struct PvpRelayFaults {
    struct ClientRound {
        std::int32_t Client = 0;
        std::int32_t Round = 0;
    };
    // The client's link is closed right after the round's record went out, while it plays the clash.
    std::optional<ClientRound> DropInClash;
    // The client's deployment of the round is held this long before the server takes it.
    std::optional<ClientRound> LateDeploy;
    std::int32_t LateDeployMs = 0;
    // The round's record goes to the client with another seed than to the other one and the engine.
    std::optional<ClientRound> CorruptSeed;
};

// The script member "pvpTwo" of cardserver-local's two-client mode:
//
//     "pvpTwo": {
//       "battle": {battle script as the referee reads it: players, rounds, seed, baseSeed, fightId ...},
//       "faultSets": {"drop": {"dropInClash": {"client": 2, "round": 3}},
//                     "late": {"lateDeploy": {"client": 2, "round": 2, "delayMs": 1500}},
//                     "corrupt": {"corruptSeed": {"client": 2, "round": 4}},
//                     "draw": {"battle": {"players": [...]}}}
//     }
//
// A set's "battle" is merged over the battle's members (JSON merge patch): the "draw" set gives both
// players a deck that deals no damage, so the fight ends at the round limit with equal lives.
//
// Clients are numbered 1 and 2 in the script, in the order their match requests arrived. The battle's
// "clientPlayerId" is the first client's player id; the second gets the next one. The card change is not
// played here (pveBattlesFought at most 2).
struct PvpRelayScript {
    RefereeScript Battle;
    PvpRelayFaults Faults;
    // The sign-in answer's steps (the script's "101204"), sent to each client with its own player id.
    nlohmann::json LoginSteps = nlohmann::json::array();
};

// RefereeScriptError for a member that cannot be used or a fault set it does not name (empty: none).
PvpRelayScript ParsePvpRelayScript(const nlohmann::json& member, const nlohmann::json& loginSteps,
                                   const std::string& faultSet = {});

// The first round whose digests differ.
struct RelayDesync {
    std::int32_t Round = 0;
    std::int32_t Client = 0;
    std::string Engine;
    std::array<std::string, 2> Clients;
};

// The server's part of a PvP fight between two real clients. It signs each client in with its own player
// id (the first login gets the script's, the second the next one; a login on a new connection while a
// client's link is gone is that client coming back), answers a match request (120202) with the searching
// state (120103) and keeps it waiting until the other client asks for the same fight type, then sends both
// the match (150103) and one fight from one start seed: 105101, 105102 (player 0 the first client), 105103,
// and per round 105110 and 105106. It collects both deployments (105201, each acknowledged by 105112),
// plays them in its own engine (BattleHarness, the judge) and sends both clients the one record (105105);
// once both have reported the clash shown (105203) it compares the round's digests from their log uploads
// (105207) with its engine's and starts the next round, or on a difference ends the fight with an error
// result (105104, no winner, reason 8) to both. A client coming back after a drop gets 105109 and, on its
// 105205, the round snapshot with the engine's generator as its seed, so the other client and the engine
// stay in step. Each event is written through `log` as one "pvp-two: ..." line.
//
// Replies run on the server's connection threads; every public call is thread-safe. Make the relay before
// the server: it must outlive the server's connections.
class PvpRelay {
public:
    using LogFn = std::function<void(const std::string&)>;

    PvpRelay(PvpRelayScript script, const ScriptCatalogue& classes, LogFn log);
    ~PvpRelay();
    PvpRelay(const PvpRelay&) = delete;
    PvpRelay& operator=(const PvpRelay&) = delete;

    // Installs the replies (101204, 120202, 105201, 105202, 105203, 105205, 105207) in place of the script's.
    void Attach(LocalGameServer& server);

    std::int64_t PlayerId(std::int32_t client) const { return script_.Battle.ClientPlayerId + client; }
    bool Started() const;
    bool Finished() const;
    std::optional<RelayDesync> Desync() const;
    // The winning client (0 or 1) of a fight that ended with a result; none before or after an error result.
    std::optional<std::int32_t> Winner() const;
    std::map<std::int32_t, std::string> EngineDigests() const;
    std::array<std::map<std::int32_t, std::string>, 2> ClientDigests() const;
    // Each client's latest complete upload, inflated.
    std::array<std::optional<std::string>, 2> LastUploads() const;
    // Requests out of order or unreadable; empty in a clean fight.
    std::vector<std::string> Problems() const;
    // Writes each client's latest upload to DIR/client1.log and DIR/client2.log.
    void WriteUploads(const std::filesystem::path& dir) const;

private:
    // Notices of a round without its digest before the client counts as finished all the same.
    static constexpr std::int32_t kNoticesWithoutDigest = 4;
    class Services;
    enum class Step { NotStarted, Deploy, Clash, Over };
    struct Client {
        LocalGameServer::Connection* connection = nullptr;
        std::optional<std::int32_t> matchType;
        // The link was closed while the fight ran: its late requests are ignored until it re-enters.
        bool gone = false;
        bool awaitingReentry = false;
        std::optional<std::vector<std::shared_ptr<Deploy>>> deploys;
        bool finished = false;
        // The round's notices that came before its digest.
        std::int32_t noticesWithoutDigest = 0;
        std::map<std::int64_t, std::vector<ReqSaveFightLogMessage>> pieces;
        std::map<std::int32_t, std::string> digests;
        std::optional<std::string> lastUpload;
    };

    void OnLogin(LocalGameServer::Connection& c);
    void OnMatch(LocalGameServer::Connection& c, const ServerRequest& r);
    void OnDeploy(LocalGameServer::Connection& c, const ServerRequest& r);
    void OnPlayFinish(LocalGameServer::Connection& c);
    void OnLoadFinish(LocalGameServer::Connection& c);
    void OnSaveLog(LocalGameServer::Connection& c, const ServerRequest& r);
    void OnSurrender(LocalGameServer::Connection& c);

    // Callers hold mutex_.
    std::optional<std::int32_t> ClientOfLocked(const LocalGameServer::Connection& c) const;
    void StartLocked(std::int32_t fightType);
    void SendEnterLocked(LocalGameServer::Connection& c, std::int32_t fightStep, std::int64_t seed);
    void BeginRoundLocked();
    void PlayRoundLocked();
    // False, with the error result sent, when a digest of `round` differs.
    bool CheckRoundLocked(std::int32_t round);
    void SendResultLocked(std::optional<std::int32_t> surrendered = std::nullopt);
    void SendErrorResultLocked();
    void SendLocked(std::int32_t client, const std::vector<const Message*>& messages);
    void SendLocked(LocalGameServer::Connection& c, const std::vector<const Message*>& messages);
    std::int64_t RoundSeedLocked(std::int32_t round);
    void ProblemLocked(std::string what);
    void LogLocked(const std::string& line) const;

    PvpRelayScript script_;
    const ScriptCatalogue& classes_;
    LogFn log_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<BattleHarness> harness_;
    RandomFactory seeds_;

    mutable std::mutex mutex_;
    Step step_ = Step::NotStarted;
    std::int32_t fightType_ = 0;
    std::array<Client, 2> clients_;
    std::vector<std::int64_t> roundSeeds_;
    std::map<std::int32_t, std::string> engineDigests_;
    std::optional<RelayDesync> desync_;
    std::optional<std::int32_t> winner_;
    std::vector<std::string> problems_;
};

}  // namespace battle::test
