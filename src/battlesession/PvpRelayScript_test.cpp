/*
 * Checks how a relay script for a two-player battle is parsed from JSON, covering both the
 * accepted form and the refusals. Both tests start from the same member object and login steps,
 * load the sample game data before the first parse, and then vary the input by naming a fault set
 * or by editing a copy of the member. The first test reads the parsed fields back, while the
 * second expects an exception whose text points at the offending place.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/PvpRelay.h"
#include "support/SampleGameData.h"

namespace PvpRelayScript_test {

using nlohmann::json;

// Builds a fresh object on each call, so a test can edit its copy without touching another case.
// Valid and deliberately broken fault sets sit side by side here; the first test parses this same
// object without trouble, so a broken set must be refused only when it is the chosen one.
json Member() {
    return json::parse(R"({
        "battle": {"players": [{"deck": [1001, 1002]}, {"deck": [1001]}], "seed": 5, "clientPlayerId": 20001},
        "faultSets": {"drop": {"dropInClash": {"client": 2, "round": 3}},
                      "late": {"lateDeploy": {"client": 1, "round": 2, "delayMs": 700}},
                      "corrupt": {"corruptSeed": {"client": 2, "round": 4}},
                      "lateWithoutDelay": {"lateDeploy": {"client": 1, "round": 2}},
                      "thirdClient": {"corruptSeed": {"client": 3, "round": 4}},
                      "roundZero": {"dropInClash": {"client": 1, "round": 0}},
                      "unknown": {"dropEverything": true},
                      "draw": {"battle": {"players": [{"deck": [5008, 5008], "life": 30}, {"deck": [5008]}]}},
                      "badBattle": {"battle": {"players": [{"deck": [999999]}, {"deck": [1001]}]}},
                      "battleNotObject": {"battle": 3}}
    })");
}

const json kLogin = json::parse(R"([{"send": "ResLoginUserSuccessMessage", "fields": {"playerId": 20001}}])");

TEST(PvpRelayScript, ReadsTheBattleAndTheChosenFaultSetWithClientsCountedFromOne) {
    battle::test::LoadSampleGameData();
    const auto plain = battle::test::ParsePvpRelayScript(Member(), kLogin);
    EXPECT_EQ(plain.Battle.Seed, 5);
    EXPECT_EQ(plain.Battle.ClientPlayerId, 20001);
    EXPECT_EQ(plain.LoginSteps, kLogin);
    EXPECT_FALSE(plain.Faults.DropInClash || plain.Faults.LateDeploy || plain.Faults.CorruptSeed);

    const auto drop = battle::test::ParsePvpRelayScript(Member(), kLogin, "drop");
    // ASSERT rather than EXPECT, because the lines below dereference the fault and must not run
    // when it is absent.
    ASSERT_TRUE(drop.Faults.DropInClash);
    // The script counts clients from one and the parsed fault from zero, so "client": 2 becomes 1.
    // Rounds are not shifted: 3 stays 3.
    EXPECT_EQ(drop.Faults.DropInClash->Client, 1);
    EXPECT_EQ(drop.Faults.DropInClash->Round, 3);
    const auto late = battle::test::ParsePvpRelayScript(Member(), kLogin, "late");
    ASSERT_TRUE(late.Faults.LateDeploy);
    EXPECT_EQ(late.Faults.LateDeploy->Client, 0);
    EXPECT_EQ(late.Faults.LateDeployMs, 700);
    const auto corrupt = battle::test::ParsePvpRelayScript(Member(), kLogin, "corrupt");
    ASSERT_TRUE(corrupt.Faults.CorruptSeed);
    EXPECT_EQ(corrupt.Faults.CorruptSeed->Round, 4);
    // A set's battle replaces the members it names and keeps the others.
    const auto draw = battle::test::ParsePvpRelayScript(Member(), kLogin, "draw");
    EXPECT_EQ(draw.Battle.Players[0].Deck, (std::vector<std::int32_t>{5008, 5008}));
    EXPECT_EQ(draw.Battle.Players[0].Life, 30);
    EXPECT_EQ(draw.Battle.Players[1].Deck, std::vector<std::int32_t>{5008});
    EXPECT_EQ(draw.Battle.Seed, 5);
    EXPECT_EQ(draw.Battle.ClientPlayerId, 20001);
    EXPECT_FALSE(draw.Faults.DropInClash || draw.Faults.LateDeploy || draw.Faults.CorruptSeed);
}

TEST(PvpRelayScript, RefusesWhatItCannotPlayNamingWhere) {
    battle::test::LoadSampleGameData();
    struct Case {
        json member;
        json login;
        std::string faultSet;
        std::string where;
    };
    // Each edited copy departs from the valid member in one place, so the refusal can be tied to
    // that change.
    json withCardChange = Member();
    withCardChange["battle"]["pveBattlesFought"] = 3;
    json unknownKey = Member();
    unknownKey["relay"] = 1;
    json noBattle = Member();
    noBattle.erase("battle");
    json badDeck = Member();
    badDeck["battle"]["players"][0]["deck"] = json::array({999999});
    const std::vector<Case> cases = {
        {withCardChange, kLogin, "", "battle.pveBattlesFought"},
        {unknownKey, kLogin, "", "pvpTwo.relay"},
        {noBattle, kLogin, "", "\"battle\""},
        {badDeck, kLogin, "", "pvpTwo.battle"},
        {Member(), json::object(), "", "101204"},
        {Member(), kLogin, "nowhere", "no fault set \"nowhere\""},
        {Member(), kLogin, "lateWithoutDelay", "delayMs"},
        {Member(), kLogin, "thirdClient", "corruptSeed.client"},
        {Member(), kLogin, "roundZero", "dropInClash.round"},
        {Member(), kLogin, "unknown", "dropEverything"},
        {Member(), kLogin, "badBattle", "pvpTwo.faultSets.badBattle.battle"},
        {Member(), kLogin, "battleNotObject", "faultSets.battleNotObject.battle"},
    };
    for (const Case& c : cases) {
        try {
            battle::test::ParsePvpRelayScript(c.member, c.login, c.faultSet);
            // Non-fatal, so the remaining cases still run after one is wrongly accepted.
            ADD_FAILURE() << "accepted; expected a refusal naming " << c.where;
        } catch (const battle::test::RefereeScriptError& e) {
            // Only a fragment of the message is compared, which leaves the rest of the wording
            // free to change. The full text is printed on a mismatch.
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

}  // namespace PvpRelayScript_test
