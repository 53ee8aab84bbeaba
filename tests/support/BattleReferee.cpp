/*
 * Plays the server's side of a battle for tests: a JSON script gives players, seeds and faults, a
 * BattleHarness plays the battle, and the client's requests are answered from what it computes.
 * Attach registers the handlers, which move step_ from NotStarted through an optional CardChange
 * into alternating Deploy and Clash, and finally to Over. Client and harness must draw the same
 * random numbers, so a seed sent to the client is also the one the harness uses. Request handlers
 * take mutex_, and methods ending in Locked expect it to be held. Sent messages, problems and a
 * replay recording pile up for the test to read.
 */
#include "support/BattleReferee.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>

#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle/GamePhase.h"
#include "battle/HandCard.h"
#include "battle/playBattleData.h"
#include "battlesession/BattleLogUpload.h"
#include "config/GameDatas.h"
#include "foundation/FLogger.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/records/PlayerRecords.h"
#include "support/SampleGameData.h"
#include "support/BattleServicesDouble.h"

namespace battle::test {

namespace {

using nlohmann::json;

constexpr std::int32_t kReqDeploy = ReqDeployMessage::ID;
constexpr std::int32_t kReqPlayFinish = ReqPlayFinishMessage::ID;
constexpr std::int32_t kReqChangeCard = ReqChangeCardMessage::ID;
constexpr std::int32_t kReqLoadFinish = ReqFightLoadFinishMessage::ID;
constexpr std::int32_t kReqSaveLog = ReqSaveFightLogMessage::ID;
constexpr std::int32_t kReqSurrender = ReqSurrenderMessage::ID;
// The SDK login that a reconnect sends again.
constexpr std::int32_t kReqSdkLogin = 101204;
// How long the server's step had been running when a re-entered client asks for it.
constexpr std::int64_t kReconnectStepMs = 500;
// Deploy.x of a burn and of a take-back.
constexpr std::int32_t kBurnColumn = 100;
// Both marker columns lie outside the 0 to 5 that a script's cell may name, so X alone separates a
// burn and a take-back from a placement.
constexpr std::int32_t kTakeBackColumn = 101;
// The kinds of a recorded operation.
constexpr std::int32_t kOpUseCard = 0;
constexpr std::int32_t kOpChangeCard = 1;
constexpr std::int32_t kOpChangeCardEnd = 2;
constexpr std::int32_t kOpBurnCard = 3;
constexpr std::int32_t kOpDeployEnd = 4;
constexpr std::int32_t kOpSurrender = 5;
constexpr std::int32_t kOpDeployPhaseEnd = 6;
constexpr std::int32_t kOpCancelCardUse = 7;

// `where` is the path of the faulty value, so a message reads like "players[0].deck[3]: the loaded
// data has no card 12". An empty path stands for the script as a whole.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw RefereeScriptError((where.empty() ? std::string("script") : where) + ": " + what);
}

// An object's keys checked against the allowed ones.
const json& Object(const json& value, const std::string& where, std::initializer_list<std::string_view> allowed) {
    if (!value.is_object()) Fail(where, std::string("expected an object, not ") + value.type_name());
    // Unknown keys are errors: "initialhand" in place of "initialHand" stops the parse instead of
    // leaving the default in force. A new key must be added to the caller's list as well as read.
    for (const auto& item : value.items()) {
        if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
            Fail(where.empty() ? item.key() : where + "." + item.key(), "unknown key");
        }
    }
    return value;
}

// Bounds are inclusive. A number written as 3.0 is stored as floating point by the JSON library
// and is refused here, even though its value is whole.
std::int64_t Integer(const json& value, const std::string& where, std::int64_t least, std::int64_t most) {
    if (!value.is_number_integer()) Fail(where, std::string("expected an integer, not ") + value.type_name());
    // The JSON library keeps large positive numbers unsigned. 18446744073709551615 would become -1
    // when read as int64, so it is compared as unsigned first. The cast needs `most` to be zero or
    // more, which holds for the callers here.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(most)) {
        Fail(where, "out of range");
    }
    const std::int64_t number = value.get<std::int64_t>();
    if (number < least || number > most) Fail(where, std::to_string(number) + " is out of range");
    return number;
}

// Negative numbers are refused unless the caller passes a lower `least`, as the crafted
// acknowledgement's coordinates do.
std::int32_t Int32(const json& value, const std::string& where, std::int32_t least = 0,
                   std::int32_t most = std::numeric_limits<std::int32_t>::max()) {
    return static_cast<std::int32_t>(Integer(value, where, least, most));
}

std::int64_t Int64(const json& value, const std::string& where) {
    return Integer(value, where, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

bool Bool(const json& value, const std::string& where) {
    if (!value.is_boolean()) Fail(where, std::string("expected true or false, not ") + value.type_name());
    return value.get<bool>();
}

const json& Array(const json& value, const std::string& where) {
    if (!value.is_array()) Fail(where, std::string("expected an array, not ") + value.type_name());
    return value;
}

std::vector<std::int32_t> Ids(const json& value, const std::string& where, std::int32_t least) {
    std::vector<std::int32_t> ids;
    const json& list = Array(value, where);
    for (std::size_t i = 0; i < list.size(); ++i) {
        ids.push_back(Int32(list[i], where + "[" + std::to_string(i) + "]", least));
    }
    return ids;
}

// The card data must be loaded before a script is parsed, because decks and uses are checked
// against it. A key with a null card counts as missing.
std::shared_ptr<const dCard> KnownCard(std::int32_t id, const std::string& where) {
    // The map itself: the lookup would log an error of its own.
    const auto it = GameDatas::Cards_Dic.find(id);
    if (it == GameDatas::Cards_Dic.end() || !it->second) Fail(where, "the loaded data has no card " + std::to_string(id));
    return it->second;
}

RefereePlayer ParsePlayer(const json& value, const std::string& where, const std::string& fixturesDir) {
    const json& fields = Object(value, where, {"deck", "draw", "initialHand", "life", "mulligan"});
    RefereePlayer player;
    if (!fields.contains("deck")) Fail(where, "missing key \"deck\"");
    const json& deck = fields.at("deck");
    if (deck.is_string()) {
        const std::string name = deck.get<std::string>();
        if (name != "typical:0" && name != "typical:1") {
            Fail(where + ".deck", "expected a list of card ids, \"typical:0\" or \"typical:1\"");
        }
        // An error while loading the typical decks is rethrown through Fail, so it carries the
        // path of the deck that asked for it.
        try {
            player.Deck = TypicalDecks(fixturesDir)[name == "typical:0" ? 0 : 1];
        } catch (const std::exception& e) {
            Fail(where + ".deck", e.what());
        }
    } else {
        player.Deck = Ids(deck, where + ".deck", 1);
    }
    if (player.Deck.empty()) Fail(where + ".deck", "a deck needs at least one card");
    for (std::size_t k = 0; k < player.Deck.size(); ++k) {
        KnownCard(player.Deck[k], where + ".deck[" + std::to_string(k) + "]");
    }
    if (fields.contains("draw")) {
        const json& draw = fields.at("draw");
        // A draw that is not a string compares unequal to both words, so a number or an object
        // also ends in this error.
        if (draw != "random" && draw != "ordered") Fail(where + ".draw", "expected \"random\" or \"ordered\"");
        player.RandomDraw = draw == "random";
    }
    if (fields.contains("initialHand")) player.InitialHandCount = Int32(fields.at("initialHand"), where + ".initialHand", 0, 30);
    if (fields.contains("life")) player.Life = Int32(fields.at("life"), where + ".life", 1, 100000);
    // Only the form is checked here: the GUIDs name cards of a hand that has not been dealt yet.
    if (fields.contains("mulligan")) player.Mulligan = Ids(fields.at("mulligan"), where + ".mulligan", 0);
    return player;
}

// One side's part of a round: {"uses": [...] | "chooser", "burn": guid}; none for the chooser.
std::optional<HarnessUses> ParsePlayerRound(const json& value, const std::string& where, std::int32_t round) {
    const json& fields = Object(value, where, {"uses", "burn"});
    if (!fields.contains("uses")) Fail(where, "missing key \"uses\"");
    const json& uses = fields.at("uses");
    if (uses.is_string()) {
        if (uses != "chooser") Fail(where + ".uses", "expected a list of uses or \"chooser\"");
        if (fields.contains("burn")) Fail(where + ".burn", "the chooser picks its own burned card");
        // An empty optional hands the whole side to the chooser. An empty "uses" list is
        // different: it yields a HarnessUses with no plans, a player who places nothing.
        return std::nullopt;
    }
    HarnessUses out;
    std::vector<CardUsePlan>& plans = out.Uses.emplace();
    const json& list = Array(uses, where + ".uses");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = where + ".uses[" + std::to_string(i) + "]";
        const json& use = Object(list[i], at, {"card", "guid", "cell", "unit"});
        CardUsePlan plan;
        // The use's round comes from its position in the script, not from a key, so moving an
        // entry in the list moves its round along.
        plan.UseRound = round;
        if (use.contains("card")) plan.CardId = Int32(use.at("card"), at + ".card");
        if (!use.contains("guid")) Fail(at, "missing key \"guid\"");
        plan.CardGuid = Int32(use.at("guid"), at + ".guid");
        if (!use.contains("cell")) Fail(at, "missing key \"cell\"");
        const json& cell = Array(use.at("cell"), at + ".cell");
        if (cell.size() != 2) Fail(at + ".cell", "expected [column, row]");
        plan.PosX = Int32(cell[0], at + ".cell[0]", 0, 5);
        plan.PosY = Int32(cell[1], at + ".cell[1]", 0, 2);
        if (use.contains("unit")) {
            // An explicit "unit" wins over the card's type. Without it the type is looked up,
            // which needs a card id; a use that gives only a GUID leaves CardId 0 and therefore
            // has to say "unit" itself.
            plan.IsUnit = Bool(use.at("unit"), at + ".unit");
        } else if (plan.CardId != 0) {
            plan.IsUnit = KnownCard(plan.CardId, at + ".card")->Type == CardType::Unit;
        } else {
            Fail(at, "a use without \"card\" needs \"unit\"");
        }
        plans.push_back(plan);
    }
    if (fields.contains("burn")) out.BurnedGuid = Int32(fields.at("burn"), where + ".burn");
    return out;
}

// Covers the faults a script can name. HoldRoundStart, HoldReloginAnswer, HoldReentryStep and
// MoreDropsInClash have no key here, so a parsed script leaves them at their defaults.
RefereeFaults ParseFaults(const json& value) {
    const json& fields = Object(value, "faults", {"finalLife", "deployErrors", "dropInClash", "sameStep", "ackOverrides"});
    RefereeFaults faults;
    if (fields.contains("finalLife")) {
        const json& life = Object(fields.at("finalLife"), "faults.finalLife", {"player", "life"});
        if (!life.contains("player") || !life.contains("life")) Fail("faults.finalLife", "needs \"player\" and \"life\"");
        faults.FinalLife = RefereeFaults::WrongLife{Int32(life.at("player"), "faults.finalLife.player", 0, 1),
                                                    Int32(life.at("life"), "faults.finalLife.life")};
    }
    if (fields.contains("deployErrors")) {
        const json& list = Array(fields.at("deployErrors"), "faults.deployErrors");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = "faults.deployErrors[" + std::to_string(i) + "]";
            const json& e = Object(list[i], at, {"round", "error"});
            if (!e.contains("round") || !e.contains("error")) Fail(at, "needs \"round\" and \"error\"");
            // Error codes start at 1, since an acknowledgement with error 0 reports success. When
            // a round is listed twice, the later entry replaces the earlier one.
            faults.DeployErrors[Int32(e.at("round"), at + ".round", 1)] = Int32(e.at("error"), at + ".error", 1);
        }
    }
    if (fields.contains("ackOverrides")) {
        const json& list = Array(fields.at("ackOverrides"), "faults.ackOverrides");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = "faults.ackOverrides[" + std::to_string(i) + "]";
            const json& o = Object(list[i], at, {"round", "echo", "deploys"});
            if (!o.contains("round") || !o.contains("deploys")) Fail(at, "needs \"round\" and \"deploys\"");
            RefereeFaults::AckOverride ack;
            if (o.contains("echo")) ack.Echo = Bool(o.at("echo"), at + ".echo");
            const json& deploys = Array(o.at("deploys"), at + ".deploys");
            for (std::size_t j = 0; j < deploys.size(); ++j) {
                const std::string where = at + ".deploys[" + std::to_string(j) + "]";
                const json& d = Object(deploys[j], where, {"cardId", "guid", "x", "y", "fighter"});
                // Coordinates and the fighter flag may be negative or off the board, so that a
                // crafted acknowledgement can hold values a real deployment would not. Card ids
                // and GUIDs still start at 0.
                constexpr auto kLeast = std::numeric_limits<std::int32_t>::min();
                auto deploy = std::make_shared<Deploy>();
                deploy->CardId(d.contains("cardId") ? Int32(d.at("cardId"), where + ".cardId") : 0);
                deploy->Guid(d.contains("guid") ? Int32(d.at("guid"), where + ".guid") : 0);
                deploy->X(d.contains("x") ? Int32(d.at("x"), where + ".x", kLeast) : 0);
                deploy->Y(d.contains("y") ? Int32(d.at("y"), where + ".y", kLeast) : 0);
                deploy->Fighter(d.contains("fighter") ? Int32(d.at("fighter"), where + ".fighter", kLeast) : 1);
                ack.Deploys.push_back(std::move(deploy));
            }
            faults.AckOverrides[Int32(o.at("round"), at + ".round", 1)] = std::move(ack);
        }
    }
    if (fields.contains("dropInClash")) faults.DropInClashRound = Int32(fields.at("dropInClash"), "faults.dropInClash", 1);
    if (fields.contains("sameStep")) {
        for (std::int32_t round : Ids(fields.at("sameStep"), "faults.sameStep", 1)) faults.SameStepRounds.insert(round);
    }
    return faults;
}

// Fighter carries IsUnit as 1 or 0, and UsesFromDeploys reads it back as "not 0". The two must
// change together.
std::shared_ptr<Deploy> MakeDeploy(const CardUsePlan& plan) {
    auto d = std::make_shared<Deploy>();
    d->CardId(plan.CardId);
    d->Guid(plan.CardGuid);
    d->Round(plan.UseRound);
    d->X(plan.PosX);
    d->Y(plan.PosY);
    d->Fighter(plan.IsUnit ? 1 : 0);
    return d;
}

// A burn as the client sends it: the card on column 100.
std::shared_ptr<Deploy> MakeBurnDeploy(std::int32_t id, std::int32_t guid) {
    auto d = std::make_shared<Deploy>();
    d->CardId(id);
    d->Guid(guid);
    d->X(kBurnColumn);
    return d;
}

std::shared_ptr<Card> MakeCard(std::int32_t id, std::int32_t guid) {
    auto card = std::make_shared<Card>();
    card->Id(id);
    card->Guid(guid);
    return card;
}

// Counts a handled request when its handler returns (with the referee's lock still held).
class CountOnExit {
public:
    // Declare it after the lock_guard: locals are destroyed in reverse order, so the count rises
    // before the mutex is released. A test that sees the new Handled() value then also sees all
    // the handler changed, early returns included.
    explicit CountOnExit(std::int32_t& counter) : counter_(counter) {}
    ~CountOnExit() { ++counter_; }
    CountOnExit(const CountOnExit&) = delete;
    CountOnExit& operator=(const CountOnExit&) = delete;

private:
    std::int32_t& counter_;
};

// Keeps the hand's order. OnChangeCard takes this list before the change to find out afterwards
// which cards are new.
std::vector<std::int32_t> HandGuids(const playBattleData& player) {
    std::vector<std::int32_t> guids;
    for (const auto& pair : player.CardInHand) guids.push_back(pair.Key);
    return guids;
}

}  // namespace

// ---- the script ----

RefereeScript ParseRefereeScript(const json& script, const std::string& fixturesDir) {
    const json& fields =
        Object(script, "", {"data", "players", "rounds", "baseSeed", "chooserSeed", "localPlayer", "pveBattlesFought",
                            "clockStartMs", "fightType", "fightId", "clientPlayerId", "seed", "opponent", "faults"});
    RefereeScript out;
    if (fields.contains("data")) {
        if (!fields.at("data").is_string()) Fail("data", "expected a relative path");
        out.DataDir = fields.at("data").get<std::string>();
    }
    if (!fields.contains("players")) Fail("", "missing key \"players\"");
    const json& players = Array(fields.at("players"), "players");
    if (players.size() != 2) Fail("players", "expected two players");
    for (std::size_t i = 0; i < 2; ++i) {
        out.Players[i] = ParsePlayer(players[i], "players[" + std::to_string(i) + "]", fixturesDir);
    }
    if (fields.contains("localPlayer")) out.LocalPlayerIndex = Int32(fields.at("localPlayer"), "localPlayer", 0, 1);
    // Scripts list players by index, so with localPlayer 1 the opponent's part is entry 0 of each
    // round's players.
    const std::size_t opponent = static_cast<std::size_t>(1 - out.LocalPlayerIndex);
    if (fields.contains("rounds")) {
        const json& rounds = Array(fields.at("rounds"), "rounds");
        for (std::size_t r = 0; r < rounds.size(); ++r) {
            const std::string at = "rounds[" + std::to_string(r) + "]";
            const json& round = Object(rounds[r], at, {"seed", "players"});
            if (!round.contains("seed")) Fail(at, "missing key \"seed\"");
            out.RoundSeeds.push_back(Int64(round.at("seed"), at + ".seed"));
            std::optional<HarnessUses> mine;
            if (round.contains("players")) {
                const json& sides = Array(round.at("players"), at + ".players");
                if (sides.size() != 2) Fail(at + ".players", "expected two players");
                mine = ParsePlayerRound(sides[opponent], at + ".players[" + std::to_string(opponent) + "]",
                                        static_cast<std::int32_t>(r + 1));
                // The client's side is played by the client; it is only checked for form.
                (void)ParsePlayerRound(sides[1 - opponent], at + ".players[" + std::to_string(1 - opponent) + "]",
                                       static_cast<std::int32_t>(r + 1));
            }
            // One entry is added per round even when it is empty, so index round - 1 fits
            // OpponentRounds and RoundSeeds alike.
            out.OpponentRounds.push_back(std::move(mine));
        }
    }
    if (fields.contains("baseSeed")) out.BaseSeed = Int64(fields.at("baseSeed"), "baseSeed");
    // Without "seed" the referee's own generator starts from BaseSeed, so "baseSeed" has to be
    // read first.
    out.Seed = fields.contains("seed") ? Int64(fields.at("seed"), "seed") : out.BaseSeed;
    if (fields.contains("chooserSeed")) out.ChooserSeed = Int64(fields.at("chooserSeed"), "chooserSeed");
    if (fields.contains("pveBattlesFought")) out.PveBattlesFought = Int32(fields.at("pveBattlesFought"), "pveBattlesFought");
    if (fields.contains("fightType")) out.FightType = Int32(fields.at("fightType"), "fightType", 0, 9);
    if (fields.contains("fightId")) out.FightId = Int64(fields.at("fightId"), "fightId");
    if (fields.contains("clientPlayerId")) out.ClientPlayerId = Int64(fields.at("clientPlayerId"), "clientPlayerId");
    if (fields.contains("opponent")) {
        const json& op = Object(fields.at("opponent"), "opponent", {"deploys", "chooserSeed", "ai", "chat"});
        if (op.contains("deploys")) {
            const json& list = Array(op.at("deploys"), "opponent.deploys");
            // The list only grows here. With five entries in "rounds" and two in
            // "opponent.deploys", rounds 1 and 2 are replaced and rounds 3 to 5 keep what "rounds"
            // gave them.
            if (out.OpponentRounds.size() < list.size()) out.OpponentRounds.resize(list.size());
            for (std::size_t r = 0; r < list.size(); ++r) {
                out.OpponentRounds[r] = ParsePlayerRound(list[r], "opponent.deploys[" + std::to_string(r) + "]",
                                                         static_cast<std::int32_t>(r + 1));
            }
        }
        // Read after the top-level "chooserSeed", so the opponent's value wins when a script has
        // both.
        if (op.contains("chooserSeed")) out.ChooserSeed = Int64(op.at("chooserSeed"), "opponent.chooserSeed");
        if (op.contains("ai")) out.OpponentAi = Bool(op.at("ai"), "opponent.ai");
        if (op.contains("chat")) {
            const json& list = Array(op.at("chat"), "opponent.chat");
            for (std::size_t i = 0; i < list.size(); ++i) {
                const std::string at = "opponent.chat[" + std::to_string(i) + "]";
                const json& line = Object(list[i], at, {"round", "content"});
                if (!line.contains("round") || !line.contains("content")) Fail(at, "needs \"round\" and \"content\"");
                RefereeChat chat;
                chat.Round = Int32(line.at("round"), at + ".round", 1);
                const json& content = line.at("content");
                if (!content.is_string() || content.get<std::string>().empty()) Fail(at + ".content", "expected a text");
                chat.Content = content.get<std::string>();
                out.OpponentChat.push_back(std::move(chat));
            }
        }
    }
    if (fields.contains("faults")) out.Faults = ParseFaults(fields.at("faults"));
    return out;
}

// Parse and script errors are rethrown with the file's path in front, so a failing test names the
// file as well as the key. Errors of other types pass through unchanged.
RefereeScript LoadRefereeScript(const std::filesystem::path& file, const std::string& fixturesDir) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RefereeScriptError(file.string() + ": cannot be opened");
    json document;
    try {
        document = json::parse(in);
    } catch (const json::parse_error& e) {
        throw RefereeScriptError(file.string() + ": not valid JSON: " + e.what());
    }
    try {
        return ParseRefereeScript(document, fixturesDir);
    } catch (const RefereeScriptError& e) {
        throw RefereeScriptError(file.string() + ": " + e.what());
    }
}

// `name` is relative to the fixtures directory compiled in through the macro.
RefereeScript LoadRefereeFixture(const std::string& name) {
    return LoadRefereeScript(std::filesystem::path(CARDCLIENT_BATTLE_FIXTURES_DIR) / name);
}

// ---- the referee ----

// The rules' view of the server's side: the client as the signed-in player (so the engine takes the local
// paths for the same side as the client does) and a clock that stands still.
class BattleReferee::Services : public BattleServicesDouble {
public:
    explicit Services(std::int64_t playerId) : playerId_(playerId) {}
    std::int64_t PlayerId() const override { return playerId_; }
    std::int32_t LocalMilliseconds() const override { return 0; }

private:
    std::int64_t playerId_;
};

// services_ and seeds_ are built from script_, not from the moved-from parameter, so the class has
// to declare script_ ahead of both.
BattleReferee::BattleReferee(RefereeScript script)
    : script_(std::move(script)),
      services_(std::make_unique<Services>(script_.ClientPlayerId)),
      seeds_(script_.Seed) {
    // The script's rounds are not copied into the options. A round also needs the client's uses,
    // so OnDeploy fills in Options().Rounds one round at a time.
    HarnessOptions options;
    for (std::size_t i = 0; i < 2; ++i) {
        const RefereePlayer& input = script_.Players[i];
        options.Players[i].Deck = input.Deck;
        options.Players[i].RandomDraw = input.RandomDraw;
        options.Players[i].InitialHandCount = input.InitialHandCount;
    }
    options.LocalPlayerIndex = script_.LocalPlayerIndex;
    options.BaseSeed = script_.BaseSeed;
    options.ChooserSeed = script_.ChooserSeed;
    options.PveBattlesFought = script_.PveBattlesFought;
    options.Services = services_.get();
    // The plans both sides enter the clash with: the first clash frame only starts the routine, so the
    // plans and burned cards are still as the round's record made them.
    options.AfterFrame = [this](BattleHarness& harness) {
        // Runs after every harness frame but copies once per round: OnDeploy arms capturePending_
        // and the first clash frame clears it. The handlers step the harness with mutex_ held, so
        // no lock is taken here.
        if (!capturePending_ || harness.State().CurrentPhase != GamePhase::ClashAnimationPhase) return;
        capturePending_ = false;
        for (std::int32_t i = 0; i < 2; ++i) {
            const playBattleData& player = harness.Board().Player(i);
            roundPlans_[static_cast<std::size_t>(i)] = player.RoundDeployPlan;
            roundBurns_[static_cast<std::size_t>(i)].reset();
            if (player.RoundBurnedCard) {
                roundBurns_[static_cast<std::size_t>(i)] =
                    std::make_pair(player.RoundBurnedCard->GUID, player.RoundBurnedCard->ID);
            }
        }
    };
    harness_ = std::make_unique<BattleHarness>(std::move(options));
    // Set before the first frame, so the round record sent on entering the fight already carries
    // the scripted life.
    for (std::int32_t i = 0; i < 2; ++i) {
        const auto& life = script_.Players[static_cast<std::size_t>(i)].Life;
        if (life) harness_->Board().Player(i).SetLife(*life);
    }
    // The client marks the opponent computer-played from the boxer info, and the rules then skip its card
    // change; the engine's opponent must be marked alike or its mulligan draws where the client's does not.
    harness_->Board().Player(1 - script_.LocalPlayerIndex).IsAI = script_.OpponentAi;
}

BattleReferee::~BattleReferee() = default;

// The opponent's id is the client's plus one. With client id 500 at index 1, player 1 is 500 and
// player 0 is 501.
std::int64_t BattleReferee::PlayerId(std::int32_t index) const {
    return index == script_.LocalPlayerIndex ? script_.ClientPlayerId : script_.ClientPlayerId + 1;
}

// The handlers capture `this`, so the referee has to outlive the server's use of them. The lock
// covers just the two fields and is released before the replies are registered.
void BattleReferee::Attach(LocalGameServer& server, std::optional<std::int32_t> startOn) {
    {
        std::lock_guard lock(mutex_);
        startOn_ = startOn;
        recordTo_ = &server;
    }
    using C = LocalGameServer::Connection;
    server.AddReply(kReqDeploy, [this](C& c, const ServerRequest& r) { OnDeploy(c, r); });
    server.AddReply(kReqPlayFinish, [this](C& c, const ServerRequest& r) { OnPlayFinish(c, r); });
    server.AddReply(kReqChangeCard, [this](C& c, const ServerRequest& r) { OnChangeCard(c, r); });
    server.AddReply(kReqLoadFinish, [this](C& c, const ServerRequest& r) { OnLoadFinish(c, r); });
    server.AddReply(kReqSaveLog, [this](C& c, const ServerRequest& r) { OnSaveLog(c, r); });
    server.AddReply(kReqSdkLogin, [this](C& c, const ServerRequest& r) { OnLogin(c, r); });
    server.AddReply(kReqSurrender, [this](C& c, const ServerRequest& r) { OnSurrender(c, r); });
    // A start on the deploy request is left to OnDeploy, which already answers that id and starts
    // the battle itself while step_ is NotStarted.
    if (startOn && *startOn != kReqDeploy) {
        server.AddReply(*startOn, [this](C& c, const ServerRequest&) {
            std::lock_guard lock(mutex_);
            const CountOnExit count(handled_);
            // Later requests of this kind find the battle started and do nothing, unlike a second
            // call of Start, which is noted as a problem.
            if (step_ == Step::NotStarted) StartLocked(c);
        });
    }
}

void BattleReferee::Start(LocalGameServer::Connection& connection) {
    std::lock_guard lock(mutex_);
    if (step_ != Step::NotStarted) {
        ProblemLocked("Start: the battle has already started");
        return;
    }
    StartLocked(connection);
}

// The engine's generator is seeded before anything is drawn, and SendEnterLocked sends the same
// startSeed_, so both sides deal equal hands.
void BattleReferee::StartLocked(LocalGameServer::Connection& c) {
    startSeed_ = seeds_.NextInt(std::numeric_limits<std::int32_t>::max());
    harness_->Core().randomFactory = RandomFactory(startSeed_);
    roundBegan_ = std::chrono::steady_clock::now();
    // Has to come before the first frame: the round record is taken from the engine, and the
    // client must get the state before the deal so that it can deal the hands itself.
    SendEnterLocked(c, static_cast<std::int32_t>(GamePhase::BattleStartPhase));
    // The battle start deals the hands and opens the card change, as the client's first frame does.
    harness_->StepFrame();
    if (harness_->State().HasCardChangePhase) {
        // The battle now waits for OnChangeCard, which finishes the start and opens round 1.
        step_ = Step::CardChange;
        return;
    }
    harness_->Start();
    // A replay leaves round 0 only through the end of the card change, held or not.
    RecordLocked(kOpChangeCardEnd, 0, 0, nullptr);
    BeginRoundLocked(c);
}

// Used for the first entry and for a return after a lost link; fightStep tells them apart. It
// sends the fight, the players and a snapshot of the engine as three separate writes, and only the
// first entry goes into the recording.
void BattleReferee::SendEnterLocked(LocalGameServer::Connection& c, std::int32_t fightStep) {
    ResEnterFightMessage enter;
    enter.FightId(script_.FightId);
    enter.FightType(script_.FightType);
    // Follows the harness's own rule for the card change: with 2 battles fought it sends 1 and the
    // harness skips the phase, with 3 it sends 0.
    enter.ChangeCard(script_.PveBattlesFought > 2 ? 0 : 1);
    SendLocked(c, {&enter});

    ResBoxerInfoMessage boxers;
    for (std::int32_t i = 0; i < 2; ++i) {
        const RefereePlayer& input = script_.Players[static_cast<std::size_t>(i)];
        auto info = std::make_shared<BoxerInfo>();
        info->BoxerId(PlayerId(i));
        auto show = std::make_shared<ShowInfo>();
        show->Name(i == script_.LocalPlayerIndex ? "client" : "referee");
        info->ShowInfo(std::move(show));
        info->Random(input.RandomDraw ? -1 : 0);
        info->CardNum(input.InitialHandCount);
        info->Ai(i != script_.LocalPlayerIndex && script_.OpponentAi ? 1 : 0);
        if (i == 0) {
            boxers.Boxer1(std::move(info));
        } else {
            boxers.Boxer2(std::move(info));
        }
    }
    SendLocked(c, {&boxers});

    if (fightStep == static_cast<std::int32_t>(GamePhase::BattleStartPhase)) {
        recording_.BoxerInfo(std::make_shared<ResBoxerInfoMessage>(boxers));
    }

    ResRoundInfoMessage round = RoundRecordLocked();
    round.FightStep(fightStep);
    // The battle start deals from the start seed; a snapshot reseeds both sides alike.
    if (fightStep == static_cast<std::int32_t>(GamePhase::BattleStartPhase)) {
        round.Seed(startSeed_);
        recording_.RoundInfos().push_back(std::make_shared<ResRoundInfoMessage>(round));
    } else {
        // The client cannot know how far the engine's generator has moved, so both get a new seed.
        // Drawing it from seeds_ also shifts the seeds that RoundSeedLocked has yet to draw, but
        // not those it has stored.
        const std::int64_t seed = seeds_.NextInt(std::numeric_limits<std::int32_t>::max());
        harness_->Core().randomFactory = RandomFactory(seed);
        round.Seed(seed);
    }
    SendLocked(c, {&round});
}

ResRoundInfoMessage BattleReferee::RoundRecordLocked() { return RoundRecordOf(*harness_, problems_); }

// Reads everything from the harness it is given and adds to the list it is given, so it touches no
// referee state and needs no lock of its own.
ResRoundInfoMessage BattleReferee::RoundRecordOf(BattleHarness& harness, std::vector<std::string>& problems) {
    const BattleState& state = harness.State();
    ResRoundInfoMessage round;
    // Cells go out row by row, so cell (x, y) lands at index y * BoardColumns + x. Swapping these
    // loops would scramble the board; the fighters below run column by column, but each carries
    // its own X and Y.
    for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
        for (std::int32_t x = 0; x < BattleState::BoardColumns; ++x) {
            round.Areas().push_back(static_cast<std::int32_t>(state.CellStates[x][y]));
        }
    }
    for (std::int32_t x = 0; x < BattleState::BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
            const BattlefieldUnit* unit = state.CurrentDeployment[x][y];
            // A unit that has left can still be on the board array, so both the empty cell and
            // HasLeft are tested.
            if (unit == nullptr || unit->HasLeft) continue;
            const BattlefieldUnitSnapshot snapshot = unit->get();
            auto fighter = std::make_shared<BaseFighter>();
            fighter->Hp(snapshot.Life);
            fighter->X(x);
            fighter->Y(y);
            fighter->Id(snapshot.ID);
            for (const auto& pair : snapshot.Buff) {
                auto buff = std::make_shared<HashMapBean>();
                buff->Key(pair.Key);
                buff->Value(pair.Value);
                fighter->Buffs().push_back(std::move(buff));
            }
            for (const std::string& te : snapshot.TEs) {
                try {
                    // std::stoi throws on text that does not start with a number and on values out
                    // of range. Such an effect is reported and left out, while the rest of the
                    // unit is still sent.
                    fighter->Tes().push_back(std::stoi(te));
                } catch (const std::exception&) {
                    problems.push_back("snapshot: unit at " + std::to_string(x) + "," + std::to_string(y) +
                                       " has a triggered effect that is no number: " + te);
                }
            }
            round.Fighters().push_back(std::move(fighter));
        }
    }
    for (std::int32_t i = 0; i < 2; ++i) {
        const playBattleData& player = harness.Board().Player(i);
        auto info = std::make_shared<BoxerRoundInfo>();
        // In the hand's own order: the client rebuilds its hand in list order.
        for (const auto& pair : player.CardInHand) {
            if (!pair.Value) continue;
            auto card = MakeCard(pair.Value->ID, pair.Value->GUID);
            card->Visible(pair.Value->Exposed ? 1 : 0);
            card->ReviseCost(pair.Value->CostModifier);
            card->ReviseCostForever(pair.Value->PermanentCostModifier);
            info->CardsInHand().push_back(std::move(card));
        }
        info->CardsInLib(player.CardInLib);
        info->Cards(player.Deck);
        info->Hp(player.Life());
        info->Mana(player.RemainingMana());
        if (i == 0) {
            round.Boxer1(std::move(info));
        } else {
            round.Boxer2(std::move(info));
        }
    }
    // This is the engine's current round. RecordRoundLocked overwrites it, because it describes a
    // round the engine has not begun.
    round.Round(state.RoundNumber);
    round.Index(state.CardSerial);
    return round;
}

// Call it before the engine plays the round: the hands, the board and the generator must be as
// they are when the round starts.
void BattleReferee::RecordRoundLocked(std::int32_t round) {
    auto record = std::make_shared<ResRoundInfoMessage>(RoundRecordLocked());
    record->Round(round);
    record->FightStep(static_cast<std::int32_t>(GamePhase::BattleStartPhase));
    // The seed whose generator starts where the engine's stands: the round's supply draws alike.
    const auto state = static_cast<std::uint64_t>(harness_->Core().randomFactory.seed);
    // Undoes the XOR that RandomFactory applies to a seed, kept within its mask. In small numbers:
    // state 1010 with multiplier 0110 gives seed 1100, and starting from 1100 the XOR with 0110
    // gives 1010 again.
    record->Seed(static_cast<std::int64_t>((state ^ static_cast<std::uint64_t>(RandomFactory::multiplier)) &
                                           static_cast<std::uint64_t>(RandomFactory::mask)));
    recording_.RoundInfos().push_back(std::move(record));
}

// A null card becomes an empty Deploy, so a recorded operation has one whatever its kind. The
// order of calls is the order of the recording.
void BattleReferee::RecordLocked(std::int32_t type, std::int32_t boxer, std::int32_t round, std::shared_ptr<Deploy> card,
                                 std::int64_t seed) {
    auto op = std::make_shared<OperateInfo>();
    op->OperateType(type);
    op->BoxerIndex(boxer);
    op->Round(round);
    op->Seed(seed);
    op->DurationRoundTime(RoundMillisLocked());
    op->Deploy(card ? std::move(card) : std::make_shared<Deploy>());
    recording_.OperateInfos().push_back(std::move(op));
}

std::int32_t BattleReferee::RoundMillisLocked() const {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - roundBegan_);
    // The elapsed time is clamped before it is narrowed, so a battle left standing for very long
    // stops at the int32 maximum instead of wrapping.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(ms.count(), 0, std::numeric_limits<std::int32_t>::max()));
}

// Each round's seed is fixed on first use and kept, because BeginRoundLocked sends it and OnDeploy
// plays with it later. With two scripted seeds, asking for round 4 stores both, draws two more and
// returns index 3. Rounds count from 1.
std::int64_t BattleReferee::RoundSeedLocked(std::int32_t round) {
    while (static_cast<std::int32_t>(roundSeeds_.size()) < round) {
        const std::size_t index = roundSeeds_.size();
        roundSeeds_.push_back(index < script_.RoundSeeds.size()
                                  ? script_.RoundSeeds[index]
                                  : std::int64_t{seeds_.NextInt(std::numeric_limits<std::int32_t>::max())});
    }
    return roundSeeds_[static_cast<std::size_t>(round - 1)];
}

// Announces the next round without moving the engine, whose RoundNumber rises once OnDeploy or the
// round limit calls PlayRound. Until then the coming round is RoundNumber + 1.
void BattleReferee::BeginRoundLocked(LocalGameServer::Connection& c) {
    const BattleState& state = harness_->State();
    const std::int32_t round = state.RoundNumber + 1;
    roundBegan_ = std::chrono::steady_clock::now();
    ResStartRoundMessage start;
    start.Seed(RoundSeedLocked(round));
    // With MaxRounds 12, the battle after round 11 gets a start message for 12, but no deployment
    // follows.
    if (round >= state.MaxRounds) {
        // The round limit: the round start ends the battle on both sides. It is no round, so the recording
        // gets no record of it: a replay ends once it has played the records it has.
        SendLocked(c, {&start});
        harness_->PlayRound();
        SendResultLocked(c);
        return;
    }
    RecordRoundLocked(round);
    ResStartDeployMessage deploy;
    // In a sameStep round both messages leave in one write, so the client can receive them
    // together; otherwise they are two writes.
    if (script_.Faults.SameStepRounds.count(round) != 0) {
        SendLocked(c, {&start, &deploy});
    } else {
        SendLocked(c, {&start});
        SendLocked(c, {&deploy});
    }
    // Set after the messages are sent, yet a quick answer cannot find the old step: its handler
    // waits for the mutex that is held here.
    step_ = Step::Deploy;
    SendChatLocked(c, round);
}

void BattleReferee::SendChatLocked(LocalGameServer::Connection& c, std::int32_t round) {
    const std::int32_t client = script_.LocalPlayerIndex;
    for (const RefereeChat& line : script_.OpponentChat) {
        if (line.Round != round) continue;
        // A battle line as the chat server relays it: the sender's id and face with the line.
        auto info = std::make_shared<ChatInfo>();
        info->ChatId(static_cast<std::int64_t>(chatsSent_.size()) + 1);
        info->ChatType(3);
        info->Sender(PlayerId(1 - client));
        info->Receiver(PlayerId(client));
        info->Content(line.Content);
        info->SendTime(static_cast<std::int32_t>(std::time(nullptr)));
        auto show = std::make_shared<ShowInfo>();
        show->Name("referee");
        auto chat = std::make_shared<ClientChatInfo>();
        chat->Chat(std::move(info));
        chat->ShowInfo(std::move(show));
        ResChatMessage message;
        message.Chat(std::move(chat));
        // Chat goes straight to the connection and not through SendLocked, so it appears in
        // ChatsSent() and not in Sent(). A closed link ends the loop, and the remaining lines are
        // not tried.
        if (!c.SendRaw(LocalGameServer::ResponseFrame(message))) {
            ProblemLocked("the link to the client is closed");
            return;
        }
        chatsSent_.push_back(line.Content);
    }
}

// Folds the client's list of operations into the plan that is left at its end. Card 5 placed on
// (1, 0), taken back and placed on (2, 1) gives one use on (2, 1). Of several burns the last one
// counts, and null entries are skipped.
HarnessUses BattleReferee::UsesFromDeploys(const std::vector<std::shared_ptr<Deploy>>& deploys) {
    HarnessUses uses;
    std::vector<CardUsePlan>& plans = uses.Uses.emplace();
    for (const auto& d : deploys) {
        if (!d) continue;
        if (d->X() == kBurnColumn) {
            uses.BurnedGuid = d->Guid();
        } else if (d->X() == kTakeBackColumn) {
            const auto it = std::find_if(plans.begin(), plans.end(),
                                         [&](const CardUsePlan& p) { return p.CardGuid == d->Guid(); });
            if (it != plans.end()) plans.erase(it);
        } else {
            plans.emplace_back(d->CardId(), d->Guid(), d->Round(), d->X(), d->Y(), d->Fighter() != 0);
        }
    }
    return uses;
}

void BattleReferee::OnDeploy(LocalGameServer::Connection& c, const ServerRequest& r) {
    std::lock_guard lock(mutex_);
    const CountOnExit count(handled_);
    // When the battle is set to start on this request, the first one opens the battle and its
    // deployments are not used.
    if (step_ == Step::NotStarted && startOn_ == kReqDeploy) {
        StartLocked(c);
        return;
    }
    const std::int32_t round = harness_->State().RoundNumber + 1;
    // After a planned drop or a new login, requests are ignored until OnLoadFinish has sent the
    // snapshot. This is expected, so no problem is noted.
    if (awaitingReentry_) return;
    if (step_ != Step::Deploy) {
        ProblemLocked("105201 while no deployment was awaited (round " + std::to_string(round) + ")");
        return;
    }
    const auto* request = dynamic_cast<const ReqDeployMessage*>(r.message.get());
    if (request == nullptr) {
        ProblemLocked("105201 of round " + std::to_string(round) + " could not be read");
        return;
    }
    const std::size_t client = static_cast<std::size_t>(script_.LocalPlayerIndex);
    const std::size_t opponent = 1 - client;
    // A side whose Uses stay empty is played by the harness's chooser. That is what happens to the
    // opponent when the script has no entry for the round.
    HarnessRound plan;
    plan.Seed = RoundSeedLocked(round);
    plan.Players[client] = UsesFromDeploys(request->Deploys());
    const std::size_t index = static_cast<std::size_t>(round - 1);
    if (index < script_.OpponentRounds.size() && script_.OpponentRounds[index]) {
        plan.Players[opponent] = *script_.OpponentRounds[index];
    }
    auto& rounds = harness_->Options().Rounds;
    if (rounds.size() < static_cast<std::size_t>(round)) rounds.resize(static_cast<std::size_t>(round));
    rounds[index] = plan;
    // Armed just before the round is played. Clearing the old plans matters: a round that never
    // reaches its clash must not answer with those of the round before.
    capturePending_ = true;
    roundPlans_ = {};
    roundBurns_ = {};
    // Plays the whole round, clash included, before the client gets any answer. From here on the
    // engine's lives and RoundNumber are ahead of what the client shows.
    const bool goesOn = harness_->PlayRound();
    if (capturePending_) {
        capturePending_ = false;
        ProblemLocked("round " + std::to_string(round) + " never reached its clash in the referee's engine");
    }

    // The client's operations in the order it made them, then the opponent's as the engine applies them
    // (the burn before the uses), both ends of the deployment and the clash seed.
    const auto side = [](std::size_t index) { return static_cast<std::int32_t>(index); };
    // Holds the client's placements so far, so that a take-back, which names only a GUID, can be
    // recorded with the cell it cleared. The search runs from the back: a card placed on (1, 0)
    // and then on (2, 1) is cancelled on (2, 1).
    std::vector<std::shared_ptr<Deploy>> planned;
    for (const auto& d : request->Deploys()) {
        if (!d) continue;
        if (d->X() == kBurnColumn) {
            RecordLocked(kOpBurnCard, side(client), round, std::make_shared<Deploy>(*d));
        } else if (d->X() == kTakeBackColumn) {
            // Recorded on the cell it was planned on; a take-back of nothing planned is no operation.
            const auto it = std::find_if(planned.rbegin(), planned.rend(),
                                         [&](const auto& p) { return p->Guid() == d->Guid(); });
            if (it != planned.rend()) RecordLocked(kOpCancelCardUse, side(client), round, std::make_shared<Deploy>(**it));
        } else {
            planned.push_back(d);
            RecordLocked(kOpUseCard, side(client), round, std::make_shared<Deploy>(*d));
        }
    }
    if (roundBurns_[opponent]) {
        // roundBurns_ keeps the GUID first and the card id second, while MakeBurnDeploy takes the
        // id first.
        RecordLocked(kOpBurnCard, side(opponent), round, MakeBurnDeploy(roundBurns_[opponent]->second, roundBurns_[opponent]->first));
    }
    // Taken from the plans captured in the engine, not from the script, so the chooser's picks are
    // recorded too.
    for (const CardUsePlan& use : roundPlans_[opponent]) RecordLocked(kOpUseCard, side(opponent), round, MakeDeploy(use));
    RecordLocked(kOpDeployEnd, side(client), round, nullptr);
    RecordLocked(kOpDeployEnd, side(opponent), round, nullptr);
    RecordLocked(kOpDeployPhaseEnd, 0, round, nullptr, plan.Seed);

    ResDeployedMessage ack;
    const auto error = script_.Faults.DeployErrors.find(round);
    // A scripted error changes only this field. The engine has played the round, and the round's
    // record still follows.
    ack.Error(error == script_.Faults.DeployErrors.end() ? 0 : error->second);
    ack.Deploys(request->Deploys());
    if (const auto crafted = script_.Faults.AckOverrides.find(round); crafted != script_.Faults.AckOverrides.end()) {
        // With Echo the client's own list stays in front of the crafted records; without it they
        // are all the client gets. The override touches the acknowledgement alone: the record sent
        // next carries the deployment the engine played.
        std::vector<std::shared_ptr<Deploy>> records = crafted->second.Echo ? request->Deploys() : std::vector<std::shared_ptr<Deploy>>{};
        for (const auto& d : crafted->second.Deploys) records.push_back(std::make_shared<Deploy>(*d));
        ack.Deploys(std::move(records));
    }
    SendLocked(c, {&ack});

    ResDeployInfoMessage record;
    record.Seed(plan.Seed);
    record.Round(round);
    std::array<std::vector<std::shared_ptr<Deploy>>, 2> lists;
    // The client's list goes back as it came, marker columns included, while the opponent's is
    // built from the captured plans.
    lists[client] = request->Deploys();
    for (const CardUsePlan& use : roundPlans_[opponent]) lists[opponent].push_back(MakeDeploy(use));
    std::array<std::shared_ptr<Card>, 2> burns;
    for (std::size_t i = 0; i < 2; ++i) {
        // A player who burned nothing is sent as a card with id 0 and GUID 0, so the field is
        // filled either way.
        burns[i] = roundBurns_[i] ? MakeCard(roundBurns_[i]->second, roundBurns_[i]->first) : MakeCard(0, 0);
    }
    record.Deploys1(lists[0]);
    record.Deploys2(lists[1]);
    record.ManaCard1(burns[0]);
    record.ManaCard2(burns[1]);
    SendLocked(c, {&record});

    if (!goesOn || harness_->State().CurrentPhase == GamePhase::BattleEndPhase) {
        if (harness_->Result().Stalled) ProblemLocked("round " + std::to_string(round) + " stalled in the referee's engine");
        SendResultLocked(c);
        return;
    }
    step_ = Step::Clash;
    if (script_.Faults.DropInClashRound == round || script_.Faults.MoreDropsInClash.count(round) != 0) {
        // Set before the link is closed, so requests still arriving from the old link are ignored
        // instead of starting the next round.
        awaitingReentry_ = true;
        c.Close();
    }
}

// The client reports its clash shown, which opens the next round. Reports outside the clash or
// before a re-entry is complete are counted and dropped, because answering them would start a
// round too many.
void BattleReferee::OnPlayFinish(LocalGameServer::Connection& c, const ServerRequest&) {
    std::lock_guard lock(mutex_);
    const CountOnExit count(handled_);
    if (step_ != Step::Clash || awaitingReentry_) {
        ++ignoredFinishes_;
        return;
    }
    // HoldRoundStart names the round whose start is withheld. With 3, the report after round 2 is
    // dropped, and so are later ones until OnLogin sets roundStartReleased_.
    if (script_.Faults.HoldRoundStart == harness_->State().RoundNumber + 1 && !roundStartReleased_) {
        ++ignoredFinishes_;
        return;
    }
    BeginRoundLocked(c);
}

void BattleReferee::OnChangeCard(LocalGameServer::Connection& c, const ServerRequest& r) {
    std::lock_guard lock(mutex_);
    const CountOnExit count(handled_);
    if (step_ != Step::CardChange) {
        ProblemLocked("105204 outside the card change");
        return;
    }
    const auto* request = dynamic_cast<const ReqChangeCardMessage*>(r.message.get());
    if (request == nullptr) {
        ProblemLocked("105204 could not be read");
        return;
    }
    const std::int32_t client = script_.LocalPlayerIndex;
    const std::int32_t opponent = 1 - client;
    std::array<std::vector<std::int32_t>, 2> changes;
    changes[static_cast<std::size_t>(client)] = request->Changes();
    changes[static_cast<std::size_t>(opponent)] = script_.Players[static_cast<std::size_t>(opponent)].Mulligan;
    // Must be read before Start() carries out the change, since the new cards are found by
    // comparing with it.
    const std::vector<std::int32_t> before = HandGuids(harness_->Board().Player(client));
    for (std::size_t i = 0; i < 2; ++i) harness_->Options().Players[i].CardChange = changes[i];
    // The change time is over: the harness carries out both changes, player 0's first.
    harness_->Screen().ChangeCardCalls = std::max(harness_->Screen().ChangeCardCalls, 1);
    harness_->Start();

    std::vector<std::shared_ptr<HandCard>> received;
    for (const auto& pair : harness_->Board().Player(client).CardInHand) {
        // New cards are those whose GUID was not in the hand before: from 1, 2, 3, 4 to 1, 3, 4, 9
        // the client received 9.
        if (pair.Value && std::find(before.begin(), before.end(), pair.Key) == before.end()) {
            received.push_back(pair.Value);
        }
    }
    // Sorting by GUID makes the order of the ids independent of where the cards sit in the hand.
    std::sort(received.begin(), received.end(), [](const auto& a, const auto& b) { return a->GUID < b->GUID; });
    ResChangeCardMessage own;
    own.Changes(changes[static_cast<std::size_t>(client)]);
    std::vector<std::int32_t> ids;
    for (const auto& card : received) ids.push_back(card->ID);
    own.Changed(ids);
    SendLocked(c, {&own});

    ResChangeCardInfoMessage both;
    both.Changes1(changes[0]);
    both.Changes2(changes[1]);
    // Player 1 goes second, as in the referee's own engine.
    both.BoxerId(PlayerId(1));
    SendLocked(c, {&both});
    // Player 1's requests last: a replay changes the side that asked last, last, as the engine does.
    for (std::size_t i = 0; i < 2; ++i) {
        for (const std::int32_t guid : changes[i]) {
            auto card = std::make_shared<Deploy>();
            card->Guid(guid);
            RecordLocked(kOpChangeCard, static_cast<std::int32_t>(i), 0, std::move(card));
        }
    }
    RecordLocked(kOpChangeCardEnd, 0, 0, nullptr);
    BeginRoundLocked(c);
}

void BattleReferee::OnSurrender(LocalGameServer::Connection& c, const ServerRequest&) {
    std::lock_guard lock(mutex_);
    const CountOnExit count(handled_);
    if (step_ != Step::Deploy && step_ != Step::Clash && step_ != Step::CardChange) {
        ProblemLocked("105202 while no battle was running");
        return;
    }
    // The client gives up in the round it is in: the one awaiting its deployment, or the one whose clash it
    // is showing.
    const std::int32_t round = harness_->State().RoundNumber + (step_ == Step::Deploy ? 1 : 0);
    RecordLocked(kOpSurrender, script_.LocalPlayerIndex, round, nullptr);
    // The engine is not told of the surrender. The lives are those it holds now, and the result
    // takes its winner and reason from the surrendering side.
    SendResultLocked(c, script_.LocalPlayerIndex);
}

// A login during a running battle is a reconnect. It stops the handling of deployments and clash
// reports until the client reports loaded, and it also ends a held round start.
void BattleReferee::OnLogin(LocalGameServer::Connection& c, const ServerRequest&) {
    std::lock_guard lock(mutex_);
    const CountOnExit count(handled_);
    if (step_ == Step::NotStarted || step_ == Step::Over) return;
    roundStartReleased_ = true;
    awaitingReentry_ = true;
    // Holds back the first reconnect's answer and keeps the connection's number for
    // ReleaseReloginAnswer. Later logins are answered at once.
    if (script_.Faults.HoldReloginAnswer && !reloginHeld_) {
        reloginHeld_ = true;
        heldAnswerConnection_ = c.Number();
        return;
    }
    ResReconnectFightMessage back;
    SendLocked(c, {&back});
}

bool BattleReferee::ReleaseReloginAnswer() {
    int held = 0;
    LocalGameServer* server = nullptr;
    {
        std::lock_guard lock(mutex_);
        // Takes the number and leaves 0 in one step, so a second call finds nothing held and
        // returns false.
        std::swap(held, heldAnswerConnection_);
        server = recordTo_;
    }
    if (held == 0 || server == nullptr) return false;
    // Taken outside the referee's lock, which the server's threads take while they answer.
    const auto connection = server->WaitForConnection(held);
    if (!connection) return false;
    std::lock_guard lock(mutex_);
    ResReconnectFightMessage back;
    SendLocked(*connection, {&back});
    return true;
}

void BattleReferee::OnLoadFinish(LocalGameServer::Connection& c, const ServerRequest&) {
    std::lock_guard lock(mutex_);
    const CountOnExit count(handled_);
    if (step_ != Step::Deploy && step_ != Step::Clash) {
        ProblemLocked("105205 while no round was running");
        return;
    }
    // The client comes back after the last clash the engine played; a round it had begun but not deployed
    // in is started again once it reports the clash shown.
    const auto clash = static_cast<std::int32_t>(GamePhase::ClashAnimationPhase);
    SendEnterLocked(c, clash);
    // The client is put back into the clash even if it was deploying. Lost in the deployment of
    // round 3, the engine still stands at round 2, so the next clash report opens round 3 again
    // with the seed stored for it.
    step_ = Step::Clash;
    awaitingReentry_ = false;
    if (script_.Faults.HoldReentryStep) {
        // The snapshot has gone out, but the step message waits for ReleaseReentryStep, so a test
        // can look at the client in between.
        heldStepConnection_ = c.Number();
        return;
    }
    SendReentryStepLocked(c);
}

void BattleReferee::SendReentryStepLocked(LocalGameServer::Connection& c) {
    ResFightStepMessage stepMessage;
    stepMessage.FightStep(static_cast<std::int32_t>(GamePhase::ClashAnimationPhase));
    stepMessage.DurationTime(kReconnectStepMs);
    stepMessage.StepFinished(0);
    SendLocked(c, {&stepMessage});
}

// Works like ReleaseReloginAnswer: the held number is taken under the lock, the connection is
// looked up without it, and the lock is taken again to send.
bool BattleReferee::ReleaseReentryStep() {
    int held = 0;
    LocalGameServer* server = nullptr;
    {
        std::lock_guard lock(mutex_);
        std::swap(held, heldStepConnection_);
        server = recordTo_;
    }
    if (held == 0 || server == nullptr) return false;
    const auto connection = server->WaitForConnection(held);
    if (!connection) return false;
    std::lock_guard lock(mutex_);
    SendReentryStepLocked(*connection);
    return true;
}

// Collects the pieces of a log upload per fight until their bytes reach the announced size. With
// logSize 2500 and pieces of 1000, 1000 and 500, the third one completes it.
void BattleReferee::OnSaveLog(LocalGameServer::Connection&, const ServerRequest& r) {
    std::lock_guard lock(mutex_);
    const CountOnExit count(handled_);
    const auto* piece = dynamic_cast<const ReqSaveFightLogMessage*>(r.message.get());
    if (piece == nullptr) {
        ProblemLocked("105207 could not be read");
        return;
    }
    std::vector<ReqSaveFightLogMessage>& pieces = pieces_[piece->FightId()];
    pieces.push_back(*piece);
    std::int64_t total = 0;
    for (const auto& p : pieces) total += static_cast<std::int64_t>(p.Logs().size());
    if (total < piece->LogSize()) return;
    RefereeUpload upload;
    upload.fightId = piece->FightId();
    upload.logSize = piece->LogSize();
    upload.pieces = pieces.size();
    // The text is read only when the sizes agree exactly. Too many bytes leave it empty, and the
    // upload is then kept for the test but reported as a problem.
    if (total == piece->LogSize()) upload.text = BattleLogUpload::ReadPieces(pieces);
    if (!upload.text) {
        ProblemLocked("the log upload of fight " + std::to_string(upload.fightId) + " (" + std::to_string(total) +
                      " bytes for logSize " + std::to_string(upload.logSize) + ") could not be read");
    }
    uploads_.push_back(std::move(upload));
    // Comes last because it destroys the list that `pieces` refers to. A later upload of the same
    // fight then starts from nothing.
    pieces_.erase(piece->FightId());
}

void BattleReferee::SendResultLocked(LocalGameServer::Connection& c, std::optional<std::int32_t> surrendered) {
    const HarnessResult result = harness_->Result();
    std::array<std::int32_t, 2> lives = result.Lives;
    // Only the reported lives are changed. The winner below is still worked out from the engine's
    // own lives, so the message can disagree with itself as the script wants.
    if (script_.Faults.FinalLife) lives[static_cast<std::size_t>(script_.Faults.FinalLife->Player)] = script_.Faults.FinalLife->Life;
    // Used when the engine has no winner, as after a stall or a surrender: the higher life wins,
    // and equal lives go to player 0.
    std::int32_t winner = result.Winner.value_or(result.Lives[0] >= result.Lives[1] ? 0 : 1);
    GameOverReason reason = result.Reason.value_or(GameOverReason::PlayerHpZero);
    if (surrendered) {
        winner = 1 - *surrendered;
        reason = GameOverReason::PlayerSurrendered;
    }
    if (winner != 0 && winner != 1) winner = 0;
    ResFightResultMessage message;
    message.Vectory(PlayerId(winner));
    message.Reason(static_cast<std::int32_t>(reason));
    message.Hp1(lives[0]);
    message.Hp2(lives[1]);
    SendLocked(c, {&message});
    reported_ = lives;
    winner_ = winner;
    step_ = Step::Over;
    auto recorded = std::make_shared<ResultInfo>();
    // The recording holds the winner's index, 0 or 1, whereas the message to the client holds the
    // winner's player id.
    recorded->Vectory(winner);
    recorded->Reason(message.Reason());
    recording_.ResultInfo(std::move(recorded));
    // Without Attach there is no server to store the recording on, but Recording() still returns
    // it. A failure to store it becomes a problem, since the result has already been sent.
    if (recordTo_ != nullptr) {
        try {
            recordTo_->AddRecording(std::make_shared<RecordingInfo>(RecordingLocked()), script_.FightType,
                                    static_cast<std::int32_t>(std::time(nullptr)));
        } catch (const std::exception& e) {
            ProblemLocked(std::string("the recording could not be stored: ") + e.what());
        }
    }
}

// Joins the messages into one write, so a caller decides by grouping what may arrive together.
// They are logged before the write, so Sent() also lists messages that met a closed link.
void BattleReferee::SendLocked(LocalGameServer::Connection& c, const std::vector<const Message*>& messages) {
    std::vector<std::uint8_t> bytes;
    for (const Message* m : messages) {
        const std::vector<std::uint8_t> frame = LocalGameServer::ResponseFrame(*m);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
        // The round is the engine's at the time of sending: the start of round 3 is logged with 2,
        // but the acknowledgement of round 3 with 3, because the engine has played it by then.
        sent_.push_back(RefereeSent{c.Number(), m->GetId(), harness_->State().RoundNumber});
    }
    if (!c.SendRaw(bytes)) ProblemLocked("the link to the client is closed");
}

// Problems are collected rather than thrown, so a handler on a server thread can go on and the
// test can check Problems() at the end.
void BattleReferee::ProblemLocked(std::string what) { problems_.push_back(std::move(what)); }

// ---- what tests read ----

bool BattleReferee::Started() const {
    std::lock_guard lock(mutex_);
    return step_ != Step::NotStarted;
}

bool BattleReferee::Finished() const {
    std::lock_guard lock(mutex_);
    return step_ == Step::Over;
}

std::int32_t BattleReferee::Round() const {
    std::lock_guard lock(mutex_);
    return harness_->State().RoundNumber;
}

// The lives the engine computed. ReportedLives() gives those sent to the client, which a finalLife
// fault can make different, and is empty until the result has gone out.
std::array<std::int32_t, 2> BattleReferee::EngineLives() const {
    std::lock_guard lock(mutex_);
    return {harness_->Board().Player(0).Life(), harness_->Board().Player(1).Life()};
}

std::optional<std::array<std::int32_t, 2>> BattleReferee::ReportedLives() const {
    std::lock_guard lock(mutex_);
    return reported_;
}

std::optional<std::int32_t> BattleReferee::Winner() const {
    std::lock_guard lock(mutex_);
    return winner_;
}

std::vector<std::string> BattleReferee::DrawLines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    for (const RecordingBattleState::Call& call : harness_->State().Calls()) {
        // Keeps only the generator's draw lines, joined as the log joins them, so a test can
        // compare the draws of both sides one by one.
        if (IsDrawLogLine(call)) lines.push_back(FLogger::Combine(FLogger::Args(call.args.data(), call.args.size())));
    }
    return lines;
}

std::string BattleReferee::EngineLog() const {
    std::lock_guard lock(mutex_);
    return harness_->Result().Log;
}

std::vector<RefereeSent> BattleReferee::Sent() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

std::vector<std::int32_t> BattleReferee::SentIds() const {
    std::lock_guard lock(mutex_);
    std::vector<std::int32_t> ids;
    for (const RefereeSent& s : sent_) ids.push_back(s.id);
    return ids;
}

std::vector<std::string> BattleReferee::ChatsSent() const {
    std::lock_guard lock(mutex_);
    return chatsSent_;
}

std::int32_t BattleReferee::IgnoredFinishes() const {
    std::lock_guard lock(mutex_);
    return ignoredFinishes_;
}

std::vector<RefereeUpload> BattleReferee::Uploads() const {
    std::lock_guard lock(mutex_);
    return uploads_;
}

std::int32_t BattleReferee::Handled() const {
    std::lock_guard lock(mutex_);
    return handled_;
}

// Counts messages and not writes: a round start and its deployment sent together add two.
std::size_t BattleReferee::QueuedSentCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(sent_.begin(), sent_.end(), [](const RefereeSent& s) {
        return s.id != ResEnterFightMessage::ID && s.id != ResReconnectFightMessage::ID;
    }));
}

// The fight id is put on the copy, not on recording_. The copy shares its entries with recording_,
// which is fine as long as entries are not altered once they have been appended.
RecordingInfo BattleReferee::RecordingLocked() const {
    RecordingInfo copy = recording_;
    copy.FightId(script_.FightId);
    return copy;
}

std::shared_ptr<RecordingInfo> BattleReferee::Recording() const {
    std::lock_guard lock(mutex_);
    return std::make_shared<RecordingInfo>(RecordingLocked());
}

// Takes effect if it is set before the round's deployment is handled, and replaces an override the
// script gave for that round. The lock is needed because OnDeploy reads the map on the server's
// side.
void BattleReferee::SetAckOverride(std::int32_t round, RefereeFaults::AckOverride crafted) {
    std::lock_guard lock(mutex_);
    script_.Faults.AckOverrides[round] = std::move(crafted);
}

std::vector<std::string> BattleReferee::Problems() const {
    std::lock_guard lock(mutex_);
    return problems_;
}

}  // namespace battle::test
