/*
 * Plays the server's part of a two-client fight in a test: a parsed script gives the battle and
 * its faults, Attach hooks the request handlers onto a local server, and a BattleHarness plays the
 * same rounds beside the clients. The fight moves from sign-in and matching into alternating
 * deploy and clash steps. When both clients report a clash as shown, the digests they uploaded are
 * compared with the engine's before the next round begins. The handlers share the two client
 * seats, the seeds and step_ under mutex_, and methods ending in Locked expect the caller to hold
 * it.
 */
#include "support/PvpRelay.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <string_view>
#include <thread>
#include <utility>

#include "battle/BattleState.h"
#include "battle/GamePhase.h"
#include "battle/RoundDigest.h"
#include "battle/playBattleData.h"
#include "battlesession/BattleLogUpload.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/records/PlayerRecords.h"
#include "support/BattleServicesDouble.h"

namespace battle::test {

namespace pvprelay_detail {

using nlohmann::json;

constexpr std::int32_t kReqSdkLogin = 101204;
constexpr std::int32_t kBurnColumn = 100;
// How long the server's step had been running when a re-entered client asks for it.
constexpr std::int64_t kReconnectStepMs = 500;

// Errors carry the path into the script: where "battle" gives "pvpTwo.battle: ...", and an empty
// where gives "pvpTwo: ...". It never returns, so callers may go on as if their check had passed.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw RefereeScriptError("pvpTwo" + (where.empty() ? std::string() : "." + where) + ": " + what);
}

// Compares as 64 bits before narrowing, so a value such as 4294967297 is refused as out of range
// instead of wrapping to 1. Both bounds are allowed values, and a number written as 2.0 is refused
// because it is not an integer.
std::int32_t Number(const json& value, const std::string& where, std::int32_t least, std::int32_t most) {
    if (!value.is_number_integer()) Fail(where, std::string("expected an integer, not ") + value.type_name());
    const std::int64_t n = value.get<std::int64_t>();
    if (n < least || n > most) Fail(where, std::to_string(n) + " is out of range");
    return static_cast<std::int32_t>(n);
}

// Refuses keys outside the list, so a misspelt fault stops the test instead of quietly leaving the
// fault out. Missing keys are not noticed here; callers check for the ones they need.
void Keys(const json& value, const std::string& where, std::initializer_list<std::string_view> allowed) {
    if (!value.is_object()) Fail(where, std::string("expected an object, not ") + value.type_name());
    for (const auto& item : value.items()) {
        if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
            Fail(where.empty() ? item.key() : where + "." + item.key(), "unknown key");
        }
    }
}

// {"client": 1|2, "round": N}, clients counted from 1 in the script.
PvpRelayFaults::ClientRound ClientRound(const json& value, const std::string& where,
                                        std::initializer_list<std::string_view> allowed) {
    Keys(value, where, allowed);
    if (!value.contains("client") || !value.contains("round")) Fail(where, "needs \"client\" and \"round\"");
    // Only the client is shifted to count from 0; the round keeps counting from 1. {"client": 2,
    // "round": 3} becomes client 1, round 3.
    return {Number(value.at("client"), where + ".client", 1, 2) - 1, Number(value.at("round"), where + ".round", 1, 1000)};
}

// The login steps with every "playerId" field of the first client's id given the client's own.
json WithPlayerId(json value, std::int64_t from, std::int64_t to) {
    // The value is taken by copy and rebuilt on the way down, so the script's own steps stay as
    // they were for the next sign-in. A "playerId" holding some other number keeps it, since only
    // the first client's id is exchanged.
    if (value.is_object()) {
        for (auto& item : value.items()) {
            if (item.key() == "playerId" && item.value().is_number_integer() && item.value().get<std::int64_t>() == from) {
                item.value() = to;
            } else {
                item.value() = WithPlayerId(item.value(), from, to);
            }
        }
    } else if (value.is_array()) {
        for (auto& element : value) element = WithPlayerId(element, from, to);
    }
    return value;
}

std::shared_ptr<Card> MakeCard(std::int32_t id, std::int32_t guid) {
    auto card = std::make_shared<Card>();
    card->Id(id);
    card->Guid(guid);
    return card;
}

// The card a deployment burned (on column 100), or the empty card.
std::shared_ptr<Card> BurnedCard(const std::vector<std::shared_ptr<Deploy>>& deploys) {
    for (const auto& d : deploys) {
        // Null entries are passed over, and the first burned card in the list wins.
        if (d && d->X() == kBurnColumn) return MakeCard(d->CardId(), d->Guid());
    }
    return MakeCard(0, 0);
}

std::string ClientName(std::int32_t client) { return "client " + std::to_string(client + 1); }

}  // namespace pvprelay_detail

// Reads the battle and at most one named fault set. With an empty faultSet the faults object stays
// empty, so the battle is parsed as written and no fault is set; a name that is not in "faultSets"
// is an error.
PvpRelayScript ParsePvpRelayScript(const nlohmann::json& member, const nlohmann::json& loginSteps,
                                   const std::string& faultSet) {
    namespace d = pvprelay_detail;
    d::Keys(member, "", {"battle", "faultSets"});
    if (!member.contains("battle")) d::Fail("", "missing key \"battle\"");
    PvpRelayScript out;
    nlohmann::json faults = nlohmann::json::object();
    std::string where;
    if (!faultSet.empty()) {
        const nlohmann::json sets = member.value("faultSets", nlohmann::json::object());
        if (!sets.is_object() || !sets.contains(faultSet)) d::Fail("faultSets", "no fault set \"" + faultSet + "\"");
        where = "faultSets." + faultSet;
        faults = sets.at(faultSet);
        d::Keys(faults, where, {"dropInClash", "lateDeploy", "corruptSeed", "battle"});
    }
    // A set's "battle" is merged over the battle's own members (a member it names replaces the battle's).
    nlohmann::json battle = member.at("battle");
    if (faults.contains("battle")) {
        if (!faults.at("battle").is_object()) d::Fail(where + ".battle", "expected an object");
        // merge_patch goes into nested objects key by key, replaces arrays whole and removes a
        // member whose patch value is null. A set that changes one entry of a list must therefore
        // repeat the whole list.
        battle.merge_patch(faults.at("battle"));
    }
    try {
        out.Battle = ParseRefereeScript(battle);
    } catch (const RefereeScriptError& e) {
        // The merged battle is parsed as one, so the error names the fault set's "battle" whenever
        // the set has one, even if the bad member came from the base battle.
        d::Fail(faults.contains("battle") ? where + ".battle" : std::string("battle"), e.what());
    }
    // Checked after the merge, so a fault set cannot bring in a higher count either.
    if (out.Battle.PveBattlesFought > 2) d::Fail("battle.pveBattlesFought", "the two-client fight has no card change");
    if (!loginSteps.is_array()) d::Fail("", "the script's 101204 answer must be a list of steps");
    out.LoginSteps = loginSteps;
    if (faultSet.empty()) return out;
    if (faults.contains("dropInClash")) {
        out.Faults.DropInClash = d::ClientRound(faults.at("dropInClash"), where + ".dropInClash", {"client", "round"});
    }
    if (faults.contains("lateDeploy")) {
        const nlohmann::json& late = faults.at("lateDeploy");
        // "delayMs" has to be in the allowed list here, or the key check would refuse it before it
        // is read below.
        out.Faults.LateDeploy = d::ClientRound(late, where + ".lateDeploy", {"client", "round", "delayMs"});
        if (!late.contains("delayMs")) d::Fail(where + ".lateDeploy", "needs \"delayMs\"");
        out.Faults.LateDeployMs = d::Number(late.at("delayMs"), where + ".lateDeploy.delayMs", 1, 60000);
    }
    if (faults.contains("corruptSeed")) {
        out.Faults.CorruptSeed = d::ClientRound(faults.at("corruptSeed"), where + ".corruptSeed", {"client", "round"});
    }
    return out;
}

// The rules' view of the server's side: the first client as the signed-in player, a clock that stands still.
class PvpRelay::Services : public BattleServicesDouble {
public:
    explicit Services(std::int64_t playerId) : playerId_(playerId) {}
    std::int64_t PlayerId() const override { return playerId_; }
    std::int32_t LocalMilliseconds() const override { return 0; }

private:
    std::int64_t playerId_;
};

// The initializers of services_ and seeds_ read the member script_, because the parameter has
// already been moved from. Members are initialized in the order the class declares them, so
// script_ has to be declared ahead of both.
PvpRelay::PvpRelay(PvpRelayScript script, const ScriptCatalogue& classes, LogFn log)
    : script_(std::move(script)),
      classes_(classes),
      log_(std::move(log)),
      services_(std::make_unique<Services>(script_.Battle.ClientPlayerId)),
      seeds_(script_.Battle.Seed) {
    HarnessOptions options;
    for (std::size_t i = 0; i < 2; ++i) {
        const RefereePlayer& input = script_.Battle.Players[i];
        options.Players[i].Deck = input.Deck;
        options.Players[i].RandomDraw = input.RandomDraw;
        options.Players[i].InitialHandCount = input.InitialHandCount;
    }
    options.LocalPlayerIndex = 0;
    options.BaseSeed = script_.Battle.BaseSeed;
    options.ChooserSeed = script_.Battle.ChooserSeed;
    options.PveBattlesFought = script_.Battle.PveBattlesFought;
    // The harness gets a plain pointer, while services_ keeps the ownership; the object must live
    // as long as the harness uses it.
    options.Services = services_.get();
    harness_ = std::make_unique<BattleHarness>(std::move(options));
    for (std::int32_t i = 0; i < 2; ++i) {
        const auto& life = script_.Battle.Players[static_cast<std::size_t>(i)].Life;
        // Life can only be set once the harness has built its board. A player without a scripted
        // life keeps the one the harness gave.
        if (life) harness_->Board().Player(i).SetLife(*life);
    }
}

// Defined here because Services is a complete type only in this source, and the unique_ptr that
// owns it needs the complete type to delete it.
PvpRelay::~PvpRelay() = default;

// The handlers capture this, so the relay must outlive the server's use of them. Several
// connections can be served at once, which is why each handler takes mutex_ first.
void PvpRelay::Attach(LocalGameServer& server) {
    using C = LocalGameServer::Connection;
    server.On(pvprelay_detail::kReqSdkLogin, [this](C& c, const ServerRequest&) { OnLogin(c); });
    server.On(ReqMatchPvpMessage::ID, [this](C& c, const ServerRequest& r) { OnMatch(c, r); });
    server.On(ReqDeployMessage::ID, [this](C& c, const ServerRequest& r) { OnDeploy(c, r); });
    server.On(ReqPlayFinishMessage::ID, [this](C& c, const ServerRequest&) { OnPlayFinish(c); });
    server.On(ReqFightLoadFinishMessage::ID, [this](C& c, const ServerRequest&) { OnLoadFinish(c); });
    server.On(ReqSaveFightLogMessage::ID, [this](C& c, const ServerRequest& r) { OnSaveLog(c, r); });
    server.On(ReqSurrenderMessage::ID, [this](C& c, const ServerRequest&) { OnSurrender(c); });
}

// A seat is recognised by the address of its connection. Once a seat has been given to a new
// connection, requests from its old one find no client here.
std::optional<std::int32_t> PvpRelay::ClientOfLocked(const LocalGameServer::Connection& c) const {
    for (std::int32_t i = 0; i < 2; ++i) {
        if (clients_[static_cast<std::size_t>(i)].connection == &c) return i;
    }
    return std::nullopt;
}

// Gives the connection a seat, answers with the scripted login steps and, if a fight is running,
// invites a returning client back in. Signing in again on the same connection keeps the seat and
// does not count as coming back.
void PvpRelay::OnLogin(LocalGameServer::Connection& c) {
    std::lock_guard lock(mutex_);
    std::optional<std::int32_t> who = ClientOfLocked(c);
    if (!who) {
        // A new connection: the next client, or one whose link is gone coming back.
        for (std::int32_t i = 0; i < 2 && !who; ++i) {
            if (clients_[static_cast<std::size_t>(i)].connection == nullptr) who = i;
        }
        for (std::int32_t i = 0; i < 2 && !who; ++i) {
            const Client& client = clients_[static_cast<std::size_t>(i)];
            // Both seats have a connection by now, since the loop above would have taken an empty
            // one, so the pointer can be followed. A seat whose link still stands is not given
            // away.
            if (client.gone || client.connection->Finished()) who = i;
        }
        if (!who) {
            ProblemLocked("a third client signed in on connection " + std::to_string(c.Number()));
            return;
        }
    }
    Client& client = clients_[static_cast<std::size_t>(*who)];
    // Must be worked out before the seat's connection is overwritten on the next line; afterwards
    // the old and new connections could not be told apart.
    const bool back = client.connection != nullptr && client.connection != &c;
    client.connection = &c;
    const nlohmann::json steps =
        pvprelay_detail::WithPlayerId(script_.LoginSteps, script_.Battle.ClientPlayerId, PlayerId(*who));
    for (const auto& step : steps) {
        if (!step.contains("send")) continue;
        nlohmann::json fields = step.value("fields", nlohmann::json::object());
        // Fields listed in "nowFields" are set to the current Unix time in seconds at the moment
        // of sending, because a script cannot hold a time that is still current when the test
        // runs.
        for (const auto& name : step.value("nowFields", std::vector<std::string>{})) {
            fields[name] = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        }
        try {
            const auto message = classes_.Make(step.at("send").get<std::string>(), fields);
            if (step.value("compressed", false)) {
                c.SendCompressed(*message);
            } else {
                c.Send(*message);
            }
        } catch (const std::exception& e) {
            // One step that fails is recorded as a problem, and the steps after it are still sent.
            ProblemLocked(std::string("a login step could not be sent: ") + e.what());
        }
    }
    LogLocked(pvprelay_detail::ClientName(*who) + " signed in as player " + std::to_string(PlayerId(*who)) +
              " on connection " + std::to_string(c.Number()) + (back ? " (back)" : ""));
    if (step_ == Step::Deploy || step_ == Step::Clash) {
        // A repeated sign-in on a standing link needs no re-entry. For a returning client, gone is
        // cleared so that sends reach it again, and awaitingReentry holds back its deployments and
        // finish notices until OnLoadFinish has given it the fight's state.
        if (!back && !client.gone) return;
        client.gone = false;
        client.awaitingReentry = true;
        ResReconnectFightMessage reconnect;
        SendLocked(c, {&reconnect});
    }
}

// Answers a request for a match and starts the fight once both clients ask for the same fight
// type. With types 1 and 2 both go on searching; if the second then asks for 1, its stored type is
// replaced and the fight starts.
void PvpRelay::OnMatch(LocalGameServer::Connection& c, const ServerRequest& r) {
    std::lock_guard lock(mutex_);
    const auto* request = dynamic_cast<const ReqMatchPvpMessage*>(r.message.get());
    const std::optional<std::int32_t> who = ClientOfLocked(c);
    if (request == nullptr || !who) {
        ProblemLocked("120202 could not be read or came before a sign-in");
        return;
    }
    ResMatchPvpMessage searching;
    searching.FightType(request->FightType());
    SendLocked(c, {&searching});
    // A request that comes after the start still gets the searching answer but must not start the
    // fight again.
    if (step_ != Step::NotStarted) return;
    clients_[static_cast<std::size_t>(*who)].matchType = request->FightType();
    LogLocked(pvprelay_detail::ClientName(*who) + " asks for a match of fight type " +
              std::to_string(request->FightType()));
    const auto& first = clients_[0].matchType;
    const auto& second = clients_[1].matchType;
    if (!first || !second || *first != *second) return;
    for (std::int32_t i = 0; i < 2; ++i) {
        ResMatchMessage found;
        found.FightType(*first);
        auto show = std::make_shared<ShowInfo>();
        // Each client is shown its opponent, so the numbers cross over: seat 0 gets "Player2" and
        // seat 1 gets "Player1".
        show->Name("Player" + std::to_string(2 - i));
        found.TargetShow(std::move(show));
        SendLocked(i, {&found});
    }
    StartLocked(*first);
}

// The start seed is the first draw from seeds_, ahead of any round seed, so a fixed script seed
// gives the same sequence in each run. The engine's generator and both clients receive this same
// number; otherwise their draws would part from the beginning.
void PvpRelay::StartLocked(std::int32_t fightType) {
    fightType_ = fightType;
    const std::int64_t startSeed = seeds_.NextInt(std::numeric_limits<std::int32_t>::max());
    harness_->Core().randomFactory = RandomFactory(startSeed);
    LogLocked("the fight " + std::to_string(script_.Battle.FightId) + " starts with seed " + std::to_string(startSeed));
    for (std::int32_t i = 0; i < 2; ++i) {
        // Both seats have a connection here, because a match type is stored only for a signed-in
        // client. The snapshot goes out before the harness takes its first step, so it shows the
        // board ahead of the start.
        SendEnterLocked(*clients_[static_cast<std::size_t>(i)].connection,
                        static_cast<std::int32_t>(GamePhase::BattleStartPhase), startSeed);
    }
    harness_->StepFrame();
    harness_->Start();
    BeginRoundLocked();
}

// Sends the fight, the two players and the state of the board, in that order, both at the start
// and on re-entry. It writes straight to the given connection, and the player order is the same
// for both receivers: Boxer1 is seat 0.
void PvpRelay::SendEnterLocked(LocalGameServer::Connection& c, std::int32_t fightStep, std::int64_t seed) {
    ResEnterFightMessage enter;
    enter.FightId(script_.Battle.FightId);
    enter.FightType(fightType_);
    enter.ChangeCard(1);
    ResBoxerInfoMessage boxers;
    for (std::int32_t i = 0; i < 2; ++i) {
        const RefereePlayer& input = script_.Battle.Players[static_cast<std::size_t>(i)];
        auto info = std::make_shared<BoxerInfo>();
        info->BoxerId(PlayerId(i));
        auto show = std::make_shared<ShowInfo>();
        show->Name("Player" + std::to_string(i + 1));
        info->ShowInfo(std::move(show));
        info->Random(input.RandomDraw ? -1 : 0);
        info->CardNum(input.InitialHandCount);
        info->Ai(0);
        if (i == 0) {
            boxers.Boxer1(std::move(info));
        } else {
            boxers.Boxer2(std::move(info));
        }
    }
    ResRoundInfoMessage round = BattleReferee::RoundRecordOf(*harness_, problems_);
    // The record comes from the harness, but the step and the seed are the caller's, since they
    // differ between a fresh start and a re-entry.
    round.FightStep(fightStep);
    round.Seed(seed);
    SendLocked(c, {&enter});
    SendLocked(c, {&boxers});
    SendLocked(c, {&round});
}

// Rounds count from 1. Seeds are kept once chosen, so the round start, the engine's plan and a
// re-entering client all get the same number for a round. The script's seeds are used first and
// the rest are drawn: with two scripted seeds, asking for round 4 draws those of rounds 3 and 4,
// in that order.
std::int64_t PvpRelay::RoundSeedLocked(std::int32_t round) {
    while (static_cast<std::int32_t>(roundSeeds_.size()) < round) {
        const std::size_t index = roundSeeds_.size();
        roundSeeds_.push_back(index < script_.Battle.RoundSeeds.size()
                                  ? script_.Battle.RoundSeeds[index]
                                  : std::int64_t{seeds_.NextInt(std::numeric_limits<std::int32_t>::max())});
    }
    return roundSeeds_[static_cast<std::size_t>(round - 1)];
}

// Opens the round after the engine's current one. What the clients left from the last round is
// cleared first; a leftover deployment would make the round play as soon as one client deploys,
// and a leftover finished flag would end the clash early.
void PvpRelay::BeginRoundLocked() {
    const BattleState& state = harness_->State();
    const std::int32_t round = state.RoundNumber + 1;
    for (Client& client : clients_) {
        client.deploys.reset();
        client.finished = false;
        client.noticesWithoutDigest = 0;
    }
    ResStartRoundMessage start;
    start.Seed(RoundSeedLocked(round));
    // No deployment is asked for in the last round: with MaxRounds 20, round 19 is the last one
    // the clients deploy for. The engine plays the round with only its seed set, and no digest is
    // stored for it, so it is left out of the comparisons.
    if (round >= state.MaxRounds) {
        // The round limit: the round start ends the battle on both sides.
        SendLocked(0, {&start});
        SendLocked(1, {&start});
        auto& rounds = harness_->Options().Rounds;
        // The list counts from 0 and rounds from 1, so round 5 needs at least five entries and
        // sits at index 4. It only ever grows, which keeps the plans of earlier rounds.
        if (rounds.size() < static_cast<std::size_t>(round)) rounds.resize(static_cast<std::size_t>(round));
        rounds[static_cast<std::size_t>(round - 1)].Seed = start.Seed();
        harness_->PlayRound();
        SendResultLocked();
        return;
    }
    ResStartDeployMessage deploy;
    SendLocked(0, {&start});
    SendLocked(0, {&deploy});
    SendLocked(1, {&start});
    SendLocked(1, {&deploy});
    step_ = Step::Deploy;
}

void PvpRelay::OnDeploy(LocalGameServer::Connection& c, const ServerRequest& r) {
    // A unique_lock, because the late-deployment fault has to release the mutex and take it again.
    std::unique_lock lock(mutex_);
    std::optional<std::int32_t> who = ClientOfLocked(c);
    const std::int32_t round = harness_->State().RoundNumber + 1;
    const auto& late = script_.Faults.LateDeploy;
    if (who && late && late->Client == *who && late->Round == round && step_ == Step::Deploy) {
        // Held with the lock let go: the other client's requests go on meanwhile.
        LogLocked("round " + std::to_string(round) + ": " + pvprelay_detail::ClientName(*who) +
                  "'s deployment is held " + std::to_string(script_.Faults.LateDeployMs) + " ms (late deployment)");
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(script_.Faults.LateDeployMs));
        lock.lock();
        // The seat may have gone to another connection during the wait, so the client is looked up
        // again, and the checks below read the state as it is now.
        who = ClientOfLocked(c);
    }
    if (!who) {
        ProblemLocked("105201 from a connection that is no client's");
        return;
    }
    Client& client = clients_[static_cast<std::size_t>(*who)];
    // Dropped without a problem: the deployment belongs to a link or a phase the client has lost,
    // and it is sent the round start again when it re-enters during the deploy step.
    if (client.awaitingReentry || client.gone) return;
    if (step_ != Step::Deploy || client.deploys) {
        ProblemLocked("105201 of " + pvprelay_detail::ClientName(*who) + " in round " + std::to_string(round) +
                      " while no deployment of it was awaited");
        return;
    }
    const auto* request = dynamic_cast<const ReqDeployMessage*>(r.message.get());
    if (request == nullptr) {
        ProblemLocked("105201 of round " + std::to_string(round) + " could not be read");
        return;
    }
    ResDeployedMessage ack;
    ack.Error(0);
    ack.Deploys(request->Deploys());
    // The answer has to go out before the deployment is stored, because the second deployment
    // plays the round at once and the round's record would otherwise reach the client ahead of its
    // own answer.
    SendLocked(c, {&ack});
    client.deploys = request->Deploys();
    if (clients_[0].deploys && clients_[1].deploys) PlayRoundLocked();
}

// Runs when both deployments are in: the engine plays the round, its digest is stored, and both
// clients receive the record from which they play the same round.
void PvpRelay::PlayRoundLocked() {
    // Taken before PlayRound, which may move the engine's round number on; the plan, the digest
    // and the record are all filed under this value.
    const std::int32_t round = harness_->State().RoundNumber + 1;
    HarnessRound plan;
    plan.Seed = RoundSeedLocked(round);
    for (std::size_t i = 0; i < 2; ++i) plan.Players[i] = BattleReferee::UsesFromDeploys(*clients_[i].deploys);
    auto& rounds = harness_->Options().Rounds;
    if (rounds.size() < static_cast<std::size_t>(round)) rounds.resize(static_cast<std::size_t>(round));
    rounds[static_cast<std::size_t>(round - 1)] = plan;
    const bool goesOn = harness_->PlayRound();
    engineDigests_[round] = RoundDigest(harness_->State());

    ResDeployInfoMessage record;
    record.Seed(plan.Seed);
    record.Round(round);
    record.Deploys1(*clients_[0].deploys);
    record.Deploys2(*clients_[1].deploys);
    record.ManaCard1(pvprelay_detail::BurnedCard(*clients_[0].deploys));
    record.ManaCard2(pvprelay_detail::BurnedCard(*clients_[1].deploys));
    for (std::int32_t i = 0; i < 2; ++i) {
        // A copy for each client, so that a corrupted seed reaches only the chosen one. The engine
        // has already played with plan.Seed, so that client's clash runs on a seed one higher than
        // everyone else's.
        ResDeployInfoMessage sent = record;
        const auto& corrupt = script_.Faults.CorruptSeed;
        if (corrupt && corrupt->Client == i && corrupt->Round == round) {
            sent.Seed(plan.Seed + 1);
            LogLocked("round " + std::to_string(round) + ": the record to " + pvprelay_detail::ClientName(i) +
                      " carries seed " + std::to_string(sent.Seed()) + " in place of " + std::to_string(plan.Seed) +
                      " (corrupted relay)");
        }
        SendLocked(i, {&sent});
    }
    // A battle that ended in this round goes straight to the result, after the record and without
    // a clash step, so neither the finish notices nor the drop fault apply to it.
    if (!goesOn || harness_->State().CurrentPhase == GamePhase::BattleEndPhase) {
        if (harness_->Result().Stalled) ProblemLocked("round " + std::to_string(round) + " stalled in the engine");
        SendResultLocked();
        return;
    }
    step_ = Step::Clash;
    const auto& drop = script_.Faults.DropInClash;
    if (drop && drop->Round == round) {
        Client& client = clients_[static_cast<std::size_t>(drop->Client)];
        LogLocked("round " + std::to_string(round) + ": " + pvprelay_detail::ClientName(drop->Client) +
                  "'s link is closed in the clash (drop)");
        // The flag is set along with the close, so later sends to this seat are skipped and the
        // next new connection may take it over.
        client.gone = true;
        client.connection->Close();
    }
}

// Counts a client as done with the clash and, when both are, has the round checked and the next
// one begun. Notices outside the clash step are ignored without a problem.
void PvpRelay::OnPlayFinish(LocalGameServer::Connection& c) {
    std::lock_guard lock(mutex_);
    const std::optional<std::int32_t> who = ClientOfLocked(c);
    if (!who || step_ != Step::Clash) return;
    Client& client = clients_[static_cast<std::size_t>(*who)];
    // The notice repeats each second while the client waits; only the first of a round counts.
    if (client.awaitingReentry || client.gone || client.finished) return;
    const std::int32_t shown = harness_->State().RoundNumber;
    // The counter rises only while the round's digest is missing. If the limit were 3, the first
    // two notices would be passed over and the third would count; with the digest already
    // uploaded, the first notice counts.
    if (client.digests.count(shown) == 0 && ++client.noticesWithoutDigest < kNoticesWithoutDigest) {
        // A re-entered client's first notice comes before its clash end writes the digest; its next
        // notice, a second later, brings it. A client that writes none is counted after a few.
        return;
    }
    client.finished = true;
    if (!clients_[0].finished || !clients_[1].finished) return;
    const std::int32_t round = harness_->State().RoundNumber;
    if (CheckRoundLocked(round)) BeginRoundLocked();
}

// Returns whether the fight may go on. A client that uploaded no digest is noted as a problem but
// is not a desync; a digest that differs from the engine's ends the fight with an error result.
bool PvpRelay::CheckRoundLocked(std::int32_t round) {
    if (desync_) return false;
    const auto engine = engineDigests_.find(round);
    if (engine == engineDigests_.end()) return true;
    std::array<std::string, 2> reported;
    std::optional<std::int32_t> differs;
    for (std::int32_t i = 0; i < 2; ++i) {
        const auto& digests = clients_[static_cast<std::size_t>(i)].digests;
        const auto found = digests.find(round);
        if (found == digests.end()) {
            ProblemLocked(pvprelay_detail::ClientName(i) + " uploaded no digest of round " + std::to_string(round));
            continue;
        }
        reported[static_cast<std::size_t>(i)] = found->second;
        // Both digests are still collected after the first difference, so the report can show them
        // side by side. If both differ, client 1 is the one named.
        if (found->second != engine->second && !differs) differs = i;
    }
    if (!differs) {
        LogLocked("round " + std::to_string(round) + " agreed: " + engine->second);
        return true;
    }
    desync_ = RelayDesync{round, *differs, engine->second, reported};
    LogLocked("desync in round " + std::to_string(round) + " (first differing: " +
              pvprelay_detail::ClientName(*differs) + ")");
    LogLocked("  client 1: " + reported[0]);
    LogLocked("  client 2: " + reported[1]);
    LogLocked("  engine:   " + engine->second);
    SendErrorResultLocked();
    return false;
}

// A returning client has loaded and needs the fight as it stands. It is accepted only after
// OnLogin has marked the client as awaiting re-entry.
void PvpRelay::OnLoadFinish(LocalGameServer::Connection& c) {
    std::lock_guard lock(mutex_);
    const std::optional<std::int32_t> who = ClientOfLocked(c);
    if (!who || (step_ != Step::Deploy && step_ != Step::Clash)) {
        ProblemLocked("105205 while no round was running");
        return;
    }
    Client& client = clients_[static_cast<std::size_t>(*who)];
    if (!client.awaitingReentry) {
        ProblemLocked("105205 of " + pvprelay_detail::ClientName(*who) + " that was not coming back");
        return;
    }
    // The client comes back after the last clash the engine played. The snapshot's seed is the engine's
    // generator as it stands, so the client draws on with the other client and the engine.
    const auto clash = static_cast<std::int32_t>(GamePhase::ClashAnimationPhase);
    const auto state = static_cast<std::uint64_t>(harness_->Core().randomFactory.seed);
    // XOR with the same number twice gives the first value back, so a generator that scrambles its
    // seed with this XOR and mask lands on the engine's present state. In small numbers, with
    // state 12, multiplier 5 and mask 15, the seed sent is 9, and 9 XOR 5 is 12 again.
    const auto seed = static_cast<std::int64_t>((state ^ static_cast<std::uint64_t>(RandomFactory::multiplier)) &
                                                static_cast<std::uint64_t>(RandomFactory::mask));
    SendEnterLocked(c, clash, seed);
    ResFightStepMessage stepMessage;
    stepMessage.FightStep(clash);
    stepMessage.DurationTime(pvprelay_detail::kReconnectStepMs);
    stepMessage.StepFinished(0);
    SendLocked(c, {&stepMessage});
    // From here on the client's deployments and finish notices count again. One that returns
    // during the clash must still report it as finished, because the other client waits for that.
    client.awaitingReentry = false;
    LogLocked(pvprelay_detail::ClientName(*who) + " re-entered the fight in round " +
              std::to_string(harness_->State().RoundNumber));
    if (step_ == Step::Deploy) {
        // Its deploy phase was lost with the link: the round starts again for it.
        ResStartRoundMessage start;
        // The seed comes from the kept list, so it is the number the other client was given for
        // this round.
        start.Seed(RoundSeedLocked(harness_->State().RoundNumber + 1));
        ResStartDeployMessage deploy;
        SendLocked(c, {&start});
        SendLocked(c, {&deploy});
    }
}

// Gathers the pieces of a log upload by fight until their sizes add up to the announced size, then
// keeps the text and its digests, which CheckRoundLocked compares later.
void PvpRelay::OnSaveLog(LocalGameServer::Connection& c, const ServerRequest& r) {
    std::lock_guard lock(mutex_);
    const std::optional<std::int32_t> who = ClientOfLocked(c);
    const auto* piece = dynamic_cast<const ReqSaveFightLogMessage*>(r.message.get());
    if (!who || piece == nullptr) {
        ProblemLocked("105207 could not be read or came from no client");
        return;
    }
    Client& client = clients_[static_cast<std::size_t>(*who)];
    std::vector<ReqSaveFightLogMessage>& pieces = client.pieces[piece->FightId()];
    pieces.push_back(*piece);
    std::int64_t total = 0;
    for (const auto& p : pieces) total += static_cast<std::int64_t>(p.Logs().size());
    // With an announced size of 10, pieces of 4 and 4 wait for more, and a further 2 makes the log
    // readable. A further 4 would overshoot to 12, which is not read and is reported as a problem.
    if (total < piece->LogSize()) return;
    std::optional<std::string> text;
    if (total == piece->LogSize()) text = BattleLogUpload::ReadPieces(pieces);
    // Erased whether or not the text could be read, so the next upload of the same fight starts
    // from nothing. The reference pieces is dead after this line.
    client.pieces.erase(piece->FightId());
    if (!text) {
        ProblemLocked("the log upload of " + pvprelay_detail::ClientName(*who) + " could not be read");
        return;
    }
    // A later upload may cover the same rounds again; its digests replace the earlier ones.
    for (const auto& [round, digest] : ReadRoundDigests(*text)) client.digests[round] = digest;
    // The text is moved away only after its digests have been read from it.
    client.lastUpload = std::move(text);
    // An upload after the end: its digests are checked against the engine's, round by round.
    if (step_ == Step::Over && !desync_) {
        for (const auto& [round, digest] : client.digests) {
            const auto engine = engineDigests_.find(round);
            // Rounds the engine holds no digest for are passed over. The loop stops at the first
            // difference, which is the lowest such round, since the map is in round order.
            if (engine == engineDigests_.end() || engine->second == digest) continue;
            // Only the uploading client's digest is filled in, and the other's entry stays empty.
            // No message goes out, because the fight's result has already been sent.
            desync_ = RelayDesync{round, *who, engine->second, {}};
            desync_->Clients[static_cast<std::size_t>(*who)] = digest;
            LogLocked("desync in round " + std::to_string(round) + " found in the last upload of " +
                      pvprelay_detail::ClientName(*who));
            LogLocked("  " + pvprelay_detail::ClientName(*who) + ": " + digest);
            LogLocked("  engine:   " + engine->second);
            break;
        }
    }
}

void PvpRelay::OnSurrender(LocalGameServer::Connection& c) {
    std::lock_guard lock(mutex_);
    const std::optional<std::int32_t> who = ClientOfLocked(c);
    if (!who || (step_ != Step::Deploy && step_ != Step::Clash)) {
        ProblemLocked("105202 while no fight was running");
        return;
    }
    SendResultLocked(*who);
}

// Ends the fight with a winner. Without one from the engine, the higher life wins and a tie goes
// to client 1: lives of 7 and 7 give index 0. A surrender overrides both the engine's winner and
// its reason.
void PvpRelay::SendResultLocked(std::optional<std::int32_t> surrendered) {
    const HarnessResult result = harness_->Result();
    std::int32_t winner = result.Winner.value_or(result.Lives[0] >= result.Lives[1] ? 0 : 1);
    GameOverReason reason = result.Reason.value_or(GameOverReason::PlayerHpZero);
    if (surrendered) {
        winner = 1 - *surrendered;
        reason = GameOverReason::PlayerSurrendered;
    }
    // PlayerId and the log need one of the two seats, so any other winner index from the engine is
    // counted as the first client.
    if (winner != 0 && winner != 1) winner = 0;
    ResFightResultMessage message;
    message.Vectory(PlayerId(winner));
    message.Reason(static_cast<std::int32_t>(reason));
    message.Hp1(result.Lives[0]);
    message.Hp2(result.Lives[1]);
    SendLocked(0, {&message});
    SendLocked(1, {&message});
    winner_ = winner;
    step_ = Step::Over;
    LogLocked("fight over after round " + std::to_string(harness_->State().RoundNumber) + ": winner " +
              pvprelay_detail::ClientName(winner) + ", reason " + std::to_string(message.Reason()) + ", lives " +
              std::to_string(result.Lives[0]) + " " + std::to_string(result.Lives[1]));
}

// winner_ is left unset here, so Finished() is true while Winner() stays empty; that pair tells
// this ending from a normal one.
void PvpRelay::SendErrorResultLocked() {
    // No winner: the server cannot vouch for either side's battle.
    const HarnessResult result = harness_->Result();
    ResFightResultMessage message;
    message.Vectory(0);
    message.Reason(static_cast<std::int32_t>(GameOverReason::BattleAlreadyOver));
    message.Hp1(result.Lives[0]);
    message.Hp2(result.Lives[1]);
    SendLocked(0, {&message});
    SendLocked(1, {&message});
    step_ = Step::Over;
    LogLocked("the fight ends with an error result to both clients");
}

void PvpRelay::SendLocked(std::int32_t client, const std::vector<const Message*>& messages) {
    LocalGameServer::Connection* c = clients_[static_cast<std::size_t>(client)].connection;
    // A client whose link is gone hears of the fight again when it re-enters.
    if (c == nullptr || clients_[static_cast<std::size_t>(client)].gone) return;
    SendLocked(*c, messages);
}

// Joins the messages into one block of bytes in the order given and sends it with a single call. A
// send on a closed connection is only logged, as a dropped link is part of some scripts.
void PvpRelay::SendLocked(LocalGameServer::Connection& c, const std::vector<const Message*>& messages) {
    std::vector<std::uint8_t> bytes;
    for (const Message* m : messages) {
        const std::vector<std::uint8_t> frame = LocalGameServer::ResponseFrame(*m);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    if (!c.SendRaw(bytes)) LogLocked("connection " + std::to_string(c.Number()) + " is closed; a send was lost");
}

// Problems do not stop the fight; they collect for the test to read through Problems(). The line
// is logged first because the text is moved away after it.
void PvpRelay::ProblemLocked(std::string what) {
    LogLocked("problem: " + what);
    problems_.push_back(std::move(what));
}

// The log function runs while mutex_ is held, so it must not wait for another thread that needs
// the relay.
void PvpRelay::LogLocked(const std::string& line) const {
    if (log_) log_("pvp-two: " + line);
}

// Stays true after the fight is over. Like the other getters, it takes the lock, so a test may ask
// while the server's handlers are running.
bool PvpRelay::Started() const {
    std::lock_guard lock(mutex_);
    return step_ != Step::NotStarted;
}

bool PvpRelay::Finished() const {
    std::lock_guard lock(mutex_);
    return step_ == Step::Over;
}

std::optional<RelayDesync> PvpRelay::Desync() const {
    std::lock_guard lock(mutex_);
    return desync_;
}

std::optional<std::int32_t> PvpRelay::Winner() const {
    std::lock_guard lock(mutex_);
    return winner_;
}

// Returns a copy, as do the getters below, so the caller can read it after the lock is released
// while further rounds are being played.
std::map<std::int32_t, std::string> PvpRelay::EngineDigests() const {
    std::lock_guard lock(mutex_);
    return engineDigests_;
}

std::array<std::map<std::int32_t, std::string>, 2> PvpRelay::ClientDigests() const {
    std::lock_guard lock(mutex_);
    return {clients_[0].digests, clients_[1].digests};
}

std::array<std::optional<std::string>, 2> PvpRelay::LastUploads() const {
    std::lock_guard lock(mutex_);
    return {clients_[0].lastUpload, clients_[1].lastUpload};
}

std::vector<std::string> PvpRelay::Problems() const {
    std::lock_guard lock(mutex_);
    return problems_;
}

// Works on the copy from LastUploads(), so the files are written without holding up the handlers.
// The directory must already exist; client1.log and client2.log replace older files, and a client
// with no readable upload gets none.
void PvpRelay::WriteUploads(const std::filesystem::path& dir) const {
    const auto uploads = LastUploads();
    for (std::size_t i = 0; i < 2; ++i) {
        if (!uploads[i]) continue;
        std::ofstream out(dir / ("client" + std::to_string(i + 1) + ".log"), std::ios::binary | std::ios::trunc);
        out << *uploads[i];
    }
}

}  // namespace battle::test
