// The battle script reader: what a script says, and the clear refusals of what it must not say.

#include "BattleScript.h"

#include <string>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

using battlesim::BattleScript;
using battlesim::ParseBattleScript;
using battlesim::ScriptError;
using battlesim::ScriptRoots;

// The script and repository folders are empty and the default is a made-up path. A script without
// "data" must get that path back as it stands, so the parser may not demand that the default
// folder exists.
ScriptRoots Roots() { return {"", "", "/default/data"}; }

// The "players" member without its outer braces: a test writes "{" + players, then further keys,
// then "}". Both players are valid here, so a refusal can only come from the keys a test adds.
constexpr const char* kPlayers =
    R"("players": [{"deck": [1001, 1002]}, {"deck": "typical:1", "draw": "ordered", "initialHand": 3}])";

// Player 0 and round 0 spell their keys out, while player 1 and round 1 leave the optional ones
// out. One parse therefore checks both the values read and the defaults filled in.
TEST(BattleScript, ReadsEveryPartOfAScript) {
    const std::string text = R"({
        "players": [
            {"deck": [1001, 1001, 2001], "draw": "ordered", "initialHand": 5, "life": 40, "mulligan": [2, 4]},
            {"deck": "typical:0"}
        ],
        "rounds": [
            {"seed": -77, "players": [
                {"uses": [{"card": 2001, "guid": 3, "cell": [4, 2]},
                          {"guid": 0, "cell": [0, 1], "unit": true}], "burn": 5},
                {"uses": "chooser"}]},
            {"seed": 9007199254740993}
        ],
        "baseSeed": 5000, "chooserSeed": 42, "localPlayer": 1, "pveBattlesFought": 3, "clockStartMs": 1250
    })";
    const BattleScript script = ParseBattleScript(text, Roots());

    EXPECT_EQ(script.DataDir, "/default/data");
    // Card 1001 is listed twice and must stay twice: a deck is an ordered list with repeats, not a
    // set.
    EXPECT_EQ(script.Players[0].Deck, (std::vector<std::int32_t>{1001, 1001, 2001}));
    EXPECT_FALSE(script.Players[0].TypicalDeck.has_value());
    EXPECT_FALSE(script.Players[0].RandomDraw);
    EXPECT_EQ(script.Players[0].InitialHandCount, 5);
    // Comparing an optional with a plain value is false when the optional is empty, so this line
    // also proves that "life" was read at all. The same holds for the mulligan, the typical deck
    // and the burned card.
    EXPECT_EQ(script.Players[0].Life, 40);
    EXPECT_EQ(script.Players[0].Mulligan, (std::vector<std::int32_t>{2, 4}));
    EXPECT_TRUE(script.Players[1].Deck.empty());
    EXPECT_EQ(script.Players[1].TypicalDeck, 0);
    EXPECT_TRUE(script.Players[1].RandomDraw);
    EXPECT_EQ(script.Players[1].InitialHandCount, 4);
    EXPECT_FALSE(script.Players[1].Life.has_value());
    EXPECT_FALSE(script.Players[1].Mulligan.has_value());

    // ASSERT instead of EXPECT, because the lines below index into the list and must not run on a
    // shorter one.
    ASSERT_EQ(script.Rounds.size(), 2u);
    // Seeds are signed, so a negative one is valid and keeps its sign.
    EXPECT_EQ(script.Rounds[0].Seed, -77);
    const auto& first = script.Rounds[0].Players[0];
    EXPECT_FALSE(first.Chooser);
    EXPECT_EQ(first.BurnedGuid, 5);
    ASSERT_EQ(first.Uses.size(), 2u);
    EXPECT_EQ(first.Uses[0].CardId, 2001);
    EXPECT_EQ(first.Uses[0].CardGuid, 3);
    EXPECT_EQ(first.Uses[0].X, 4);
    EXPECT_EQ(first.Uses[0].Y, 2);
    // A missing "unit" stays unset and does not become false. The tool needs the difference to
    // know when it should take the answer from the card's type.
    EXPECT_FALSE(first.Uses[0].IsUnit.has_value());
    // This use has no "card", which reads as 0. GUID 0 on the next line is a real GUID given by
    // the script, not a mark for a missing one.
    EXPECT_EQ(first.Uses[1].CardId, 0);
    EXPECT_EQ(first.Uses[1].CardGuid, 0);
    EXPECT_EQ(first.Uses[1].IsUnit, true);
    EXPECT_TRUE(script.Rounds[0].Players[1].Chooser);
    // The seed is 2^53 + 1, which a double cannot hold: read through floating point it would come
    // back as 9007199254740992. The check keeps the parser on 64-bit integers.
    EXPECT_EQ(script.Rounds[1].Seed, 9007199254740993);
    // Round 1 has a seed and no "players", so both sides fall back to the chooser.
    EXPECT_TRUE(script.Rounds[1].Players[0].Chooser);
    EXPECT_TRUE(script.Rounds[1].Players[1].Chooser);

    EXPECT_EQ(script.BaseSeed, 5000);
    EXPECT_EQ(script.ChooserSeed, 42);
    EXPECT_EQ(script.LocalPlayerIndex, 1);
    EXPECT_EQ(script.PveBattlesFought, 3);
    EXPECT_EQ(script.ClockStartMs, 1250);
}

// Each case pairs one bad script with a piece of the message it must cause. Most pieces include
// the path of the faulty key, so a wrong index in the path fails the case too.
TEST(BattleScript, RefusesWhatItDoesNotUnderstandAndNamesThePlace) {
    struct Case {
        std::string text;
        const char* message;
    };
    // A std::string copy, since "{" + kPlayers would try to add two character pointers and not
    // compile.
    const std::string players = kPlayers;
    // Together with roundEnd this wraps a single use in an otherwise valid script, which is why
    // the use cases report rounds[0].players[0].uses[0].
    const std::string withRound = "{" + players + R"(, "rounds": [{"seed": 1, "players": [{"uses": [)";
    const std::string roundEnd = R"(]}, {"uses": "chooser"}]}]})";
    // The range cases sit just outside the limit: 31 cards for a maximum of 30, life 0 for a
    // minimum of 1, column 6 for 0 to 5, row 3 for 0 to 2. The large baseSeed is 2^64 - 1, which
    // fits an unsigned 64-bit integer but not the signed one that holds the seed.
    const Case cases[] = {
        {"{\"players\": [", "not valid JSON"},
        {"[]", "script: expected an object, not array"},
        {R"({"rounds": []})", "script: missing key \"players\""},
        {R"({"players": [{"deck": [1001]}]})", "players: expected two players"},
        {R"({"players": [{"deck": [1001]}, {"deck": [1001], "hand": 3}]})", "players[1].hand: unknown key"},
        {R"({"players": [{"deck": [1001], "deck": [1002]}, {"deck": [1001]}]})", "\"deck\" appears twice"},
        {R"({"players": [{"deck": []}, {"deck": [1001]}]})", "players[0].deck: a deck needs at least one card"},
        {R"({"players": [{"deck": "typical:2"}, {"deck": [1001]}]})", "players[0].deck: expected a list"},
        {R"({"players": [{"deck": [1001, "1002"]}, {"deck": [1001]}]})",
         "players[0].deck[1]: expected an integer, not string"},
        {R"({"players": [{"deck": [1001, 1.5]}, {"deck": [1001]}]})",
         "players[0].deck[1]: expected an integer, not a fraction"},
        {R"({"players": [{"deck": [1001], "draw": "shuffled"}, {"deck": [1001]}]})",
         "players[0].draw: expected \"random\" or \"ordered\""},
        {R"({"players": [{"deck": [1001], "initialHand": 31}, {"deck": [1001]}]})",
         "players[0].initialHand: 31 is out of range 0 to 30"},
        {R"({"players": [{"deck": [1001], "life": 0}, {"deck": [1001]}]})",
         "players[0].life: 0 is out of range 1 to 100000"},
        {R"({"players": [{"deck": [1001], "mulligan": 2}, {"deck": [1001]}]})",
         "players[0].mulligan: expected an array, not an integer"},
        {("{" + players + R"(, "localPlayer": 2})"), "localPlayer: 2 is out of range 0 to 1"},
        {("{" + players + R"(, "baseSeed": "1"})"), "baseSeed: expected an integer, not string"},
        {("{" + players + R"(, "baseSeed": 18446744073709551615})"), "baseSeed: 18446744073709551615 is out of range"},
        {("{" + players + R"(, "rounds": [{"players": []}]})"), "rounds[0]: missing key \"seed\""},
        {("{" + players + R"(, "rounds": [{"seed": 1, "players": [{"uses": "chooser"}]}]})"),
         "rounds[0].players: expected two players"},
        {("{" + players + R"(, "rounds": [{"seed": 1, "players": [{"uses": "chooser", "burn": 2}, {"uses": []}]}]})"),
         "rounds[0].players[0].burn: the chooser picks its own burned card"},
        {("{" + players + R"(, "rounds": [{"seed": 1, "players": [{"uses": "auto"}, {"uses": []}]}]})"),
         "rounds[0].players[0].uses: expected a list of uses or \"chooser\""},
        {(withRound + R"({"card": 1001, "guid": 1, "cell": [6, 0]})" + roundEnd),
         "rounds[0].players[0].uses[0].cell[0]: 6 is out of range 0 to 5"},
        {(withRound + R"({"card": 1001, "guid": 1, "cell": [1, 3]})" + roundEnd),
         "rounds[0].players[0].uses[0].cell[1]: 3 is out of range 0 to 2"},
        {(withRound + R"({"card": 1001, "guid": 1, "cell": [1]})" + roundEnd),
         "rounds[0].players[0].uses[0].cell: expected [column, row]"},
        {(withRound + R"({"card": 1001, "cell": [1, 1]})" + roundEnd),
         "rounds[0].players[0].uses[0]: missing key \"guid\""},
        {(withRound + R"({"guid": 1, "cell": [1, 1]})" + roundEnd),
         "rounds[0].players[0].uses[0]: a use without \"card\" needs \"unit\""},
        {(withRound + R"({"card": 1001, "guid": 1, "cell": [1, 1], "unit": 1})" + roundEnd),
         "rounds[0].players[0].uses[0].unit: expected true or false, not an integer"},
        {(withRound + R"({"card": 1001, "guid": 1, "cell": [1, 1], "x": 1})" + roundEnd),
         "rounds[0].players[0].uses[0].x: unknown key"},
        {("{" + players + R"(, "data": "/etc"})"), "data: expected a relative path"},
        {("{" + players + R"(, "data": "samples/../../etc"})"), "data: a path may not climb out"},
        {("{" + players + R"(, "data": "no/such/folder"})"), "data: no folder \"no/such/folder\""},
    };
    for (const Case& c : cases) {
        // Adds the script text to a failure of this pass, as the cases share the same check lines.
        SCOPED_TRACE(c.text);
        try {
            ParseBattleScript(c.text, Roots());
            // Reached only when the parser returned without throwing. The failure does not end the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& e) {
            // A substring search, so a case may give just the telling part of the message. An
            // exception of another type is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(BattleScript, FindsTheDataFolderBesideTheScriptBeforeTheRepository) {
    engine::test::TempFolder scriptDir;
    engine::test::TempFolder repoDir;
    // "data/set" exists under both roots, so finding it proves the order of the lookup;
    // "only_in_repo" exists under one and proves the fallback.
    std::filesystem::create_directories(repoDir.Path() / "data" / "set");
    std::filesystem::create_directories(repoDir.Path() / "only_in_repo");
    std::filesystem::create_directories(scriptDir.Path() / "data" / "set");
    const ScriptRoots roots{scriptDir.Path(), repoDir.Path(), "/default"};
    const std::string players = kPlayers;

    EXPECT_EQ(ParseBattleScript("{" + players + R"(, "data": "data/set"})", roots).DataDir,
              scriptDir.Path() / "data" / "set");
    EXPECT_EQ(ParseBattleScript("{" + players + R"(, "data": "only_in_repo"})", roots).DataDir,
              repoDir.Path() / "only_in_repo");
    // Without a "data" key neither root is searched and the default comes back unchanged.
    EXPECT_EQ(ParseBattleScript("{" + players + "}", roots).DataDir, "/default");
}

}  // namespace
