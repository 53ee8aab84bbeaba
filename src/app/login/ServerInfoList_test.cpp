/*
 * Tests the display-code spelling, the white-key check and the JSON reader of ServerInfoList. The
 * spelling functions depend on their arguments alone and are driven by tables. The other tests go
 * through the static tempUserID and the singleton's growing list, and they count servers from an
 * empty list, so they need both to be fresh when a test starts. Reader tests build JSON text,
 * parse it, then look at the list and at the log.
 */
#include "app/login/ServerInfoList.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/app/AppTestFixture.h"

namespace ServerInfoList_test {

// ---- display codes ----

struct StateCase {
    // Becomes part of the generated test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    const char* states;
    const char* labels;
    // Passed as forceToShowServer; expected is the returned code text and mark the value of
    // setSpecialMark.
    bool force;
    const char* expected;
    bool mark;
};

class SpellLoginServerStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(SpellLoginServerStateTest, GivesTheDisplayCodes) {
    const StateCase& c = GetParam();
    bool mark = !c.mark;  // the output is always written
    EXPECT_EQ(ServerInfoList::SpellLoginServerState(c.states, c.labels, mark, c.force), c.expected);
    EXPECT_EQ(mark, c.mark);
}

// In "CensorTrimmedAnyCase" the first item sets only the mark, and "close" supplies the 15. In
// "StateWordsAreExact" the items "Open", " open" and "debug " match no state word, and the label
// "hot" adds nothing either, since labels are spelled only after an open state.
// "ForceCountsEveryStateAsOpen" has two items, each giving "20," and the label's "22,", hence the
// doubled text.
INSTANTIATE_TEST_SUITE_P(
    Table, SpellLoginServerStateTest,
    ::testing::Values(StateCase{"OpenWithoutLabels", "open", "", false, "20,", false},
                      StateCase{"CloseThenDebug", "close,debug", "", false, "1513", false},
                      StateCase{"HideIsLikeClose", "hide", "hot", false, "15", false},
                      StateCase{"CensorWithOpenAndRecommend", "censor,open", "recommend", false, "20,27,", true},
                      StateCase{"CensorTrimmedAnyCase", " CenSor ,close", "", false, "15", true},
                      StateCase{"OpenWithNewAndHot", "open", "new,Hot", false, "20,26,21,", false},
                      StateCase{"StateWordsAreExact", "Open, open,debug ", "hot", false, "", false},
                      StateCase{"EmptyItemsSkipped", "open,,close", "", false, "20,15", false},
                      StateCase{"EmptyStates", "", "hot", false, "", false},
                      StateCase{"ForceCountsEveryStateAsOpen", "close,debug", "full", true, "20,22,20,22,", false},
                      StateCase{"ForceSkipsEmptyItems", ",", "", true, "", false},
                      StateCase{"UnknownStateWord", "busy", "hot", false, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct LabelCase {
    const char* labels;
    const char* expected;
};

// The order of the items decides, not that of the comparisons: "isagent,,new" gives 23 before 26
// although "new" is compared first. " FULL ,hot" shows trimming and lower-casing ahead of the
// comparison.
TEST(SpellLoginServerLabelTest, EachKnownWordGivesItsCodeInItemOrder) {
    const LabelCase cases[] = {
        {"", ""},
        {"new", "26,"},
        {" FULL ,hot", "22,21,"},
        {"recommend,isagent", "27,23,"},
        {"isagent,,new", "23,26,"},
        {"general,censor,IsNew", ""},  // words without a code here, and "IsNew" is not "new"
        {"hot,hot", "21,21,"},
    };
    for (const LabelCase& c : cases) {
        EXPECT_EQ(ServerInfoList::SpellLoginServerLabel(c.labels), c.expected) << "labels \"" << c.labels << "\"";
    }
}

// ---- white keys ----

struct WhiteKeyCase {
    // Goes into tempUserID before the call; pass is the expected return value and force the
    // expected output flag.
    const char* user;
    const char* keys;
    bool pass;
    bool force;
};

// Uses the application fixture because the test writes the static tempUserID.
class CheckWhiteKeyTest : public apptest::AppTest {};

// The rows pair up around the user id: "a,b" is refused for "" and "c" but passes with force for
// "b". Passing without force happens in two ways, with no keys or with a known user and only empty
// items.
TEST_F(CheckWhiteKeyTest, MatchesTheKeysAgainstTheUser) {
    const WhiteKeyCase cases[] = {
        {"", "", true, false},        // no keys: everybody
        {"u1", "", true, false},
        {"", "a,b", false, false},    // keys but no user id
        {"b", "a,b", true, true},     // a match passes at once, with force
        {"c", "a,b", false, false},
        {"a", "a", true, true},
        {"c", ",,", true, false},     // only empty items
        {"", ",", false, false},      // items, though empty, and no user id
        {"c", "a,,c", true, true},
        {"A", "a", false, false},     // user ids are exact
    };
    for (const WhiteKeyCase& c : cases) {
        ServerInfoList::tempUserID = c.user;
        // Starts as the opposite of the expected flag, so a call that failed to write it would be
        // caught below.
        bool force = !c.force;
        EXPECT_EQ(ServerInfoList::CheckWhiteKey(c.keys, force), c.pass) << "user \"" << c.user << "\" keys \"" << c.keys << "\"";
        EXPECT_EQ(force, c.force) << "user \"" << c.user << "\" keys \"" << c.keys << "\"";
    }
}

// ---- the reader ----

class ServerInfoListTest : public apptest::AppTest {
protected:
    // Wraps a list in the envelope the parser expects and returns it as text, so the tests run
    // through the real parse step. A null code leaves "error_code" out altogether, which differs
    // from an empty code.
    static std::string Json(const nlohmann::json& list, const char* code = "P1111") {
        nlohmann::json root;
        if (code) root["error_code"] = code;
        root["data"]["list"] = list;
        return root.dump();
    }
    // Gives the ids in list order, so one comparison covers both which servers were added and how
    // they were sorted.
    static std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& s : ServerInfoList::Instance().ServerList()) ids.push_back(s->ServerId());
        return ids;
    }
};

TEST_F(ServerInfoListTest, ReadsEveryMemberOfAServer) {
    // Must come before the parse: with no user id the white key "u7" would refuse the server and
    // the list would stay empty.
    ServerInfoList::tempUserID = "u7";
    // json::array fixes the outer level as an array; the inner list of name and value pairs is
    // turned into an object by nlohmann's initializer rules.
    const nlohmann::json list = nlohmann::json::array({{{"serverid", "12"},
                                                        {"version", "1.2"},
                                                        {"name", "North"},
                                                        {"status", "open"},
                                                        {"label", "new,Hot"},
                                                        {"ip", "game.example"},
                                                        {"port", "7001"},
                                                        {"white_key", "u7"}}});
    ServerInfoList::Instance().ParseServerListJson(Json(list));
    ASSERT_EQ(ServerInfoList::Instance().ServerList().size(), 1u);
    const ServerInfo& s = *ServerInfoList::Instance().ServerList()[0];
    EXPECT_EQ(s.ServerId(), "12");
    EXPECT_EQ(s.Version(), "1.2");
    EXPECT_EQ(s.Name(), "North");
    // "20," comes from the open state, "26," from "new" and "21," from "Hot" after lower-casing.
    // The matching white key also forces open, which changes nothing here as the state is open
    // already.
    EXPECT_EQ(s.ServerStatus(), "20,26,21,");
    EXPECT_EQ(s.Ip(), "game.example");
    EXPECT_EQ(s.Port(), 7001);
    EXPECT_EQ(s.White_key(), "u7");
    EXPECT_FALSE(s.CensorMark());
    // Not read from this format.
    EXPECT_EQ(s.IpV6(), "");
    EXPECT_EQ(s.Channel(), "");
    EXPECT_EQ(s.Region(), RegionType::China);
}

// The port goes from the number 7001 to the text "7001" and back to an integer, while id and
// version stay text.
TEST_F(ServerInfoListTest, NumbersAreReadAsTheirText) {
    const nlohmann::json list = nlohmann::json::array({{{"serverid", 12}, {"port", 7001}, {"version", 3}}});
    ServerInfoList::Instance().ParseServerListJson(Json(list));
    ASSERT_EQ(ServerInfoList::Instance().ServerList().size(), 1u);
    const ServerInfo& s = *ServerInfoList::Instance().ServerList()[0];
    EXPECT_EQ(s.ServerId(), "12");
    EXPECT_EQ(s.Port(), 7001);
    EXPECT_EQ(s.Version(), "3");
}

TEST_F(ServerInfoListTest, AnErrorCodeOtherThanSuccessAddsNothing) {
    const nlohmann::json list = nlohmann::json::array({{{"serverid", "1"}, {"port", "1"}}});
    // An empty code is present and so still counts as a refusal; "p1111" shows that case matters.
    for (const char* code : {"P1000", "", "p1111"}) {
        ServerInfoList::Instance().ParseServerListJson(Json(list, code));
        EXPECT_TRUE(ServerInfoList::Instance().ServerList().empty()) << "error_code " << code;
    }
    nlohmann::json numeric = nlohmann::json::parse(Json(list));
    // Set afterwards because the helper writes codes as strings only. A number is refused whatever
    // its digits.
    numeric["error_code"] = 1111;
    ServerInfoList::Instance().ParseServerListJson(numeric.dump());
    EXPECT_TRUE(ServerInfoList::Instance().ServerList().empty());
    // Without the member the list is read.
    ServerInfoList::Instance().ParseServerListJson(Json(list, nullptr));
    // The list only grows, so a single id here also shows that the four refused calls before it
    // added nothing.
    EXPECT_EQ(Ids(), std::vector<std::string>{"1"});
}

TEST_F(ServerInfoListTest, SkipsServersWithoutIdOrRefusedByTheirWhiteKeys) {
    // With no user id, the keys "a,b" refuse server 4, while the empty white_key of server 5
    // restricts nobody.
    ServerInfoList::tempUserID = "";
    const nlohmann::json list = nlohmann::json::array({
        {{"serverid", "3"}, {"port", "1"}},
        {{"name", "no id"}, {"port", "1"}},
        {{"serverid", ""}, {"port", "1"}},
        {{"serverid", "4"}, {"port", "1"}, {"white_key", "a,b"}},
        "not an object",
        {{"serverid", "5"}, {"port", "1"}, {"white_key", ""}},
    });
    ServerInfoList::Instance().ParseServerListJson(Json(list));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"3", "5"}));
    EXPECT_EQ(ServerInfoList::Instance().ReadServerElementFormData(nullptr), nullptr);
}

TEST_F(ServerInfoListTest, SortsByNumericIdAndOnlyGrows) {
    ServerInfoList::Instance().ParseServerListJson(
        Json(nlohmann::json::array({{{"serverid", "10"}, {"port", "1"}}, {{"serverid", "9"}, {"port", "1"}}})));
    // Compared as text, "10" would come before "9".
    EXPECT_EQ(Ids(), (std::vector<std::string>{"9", "10"}));
    // A second list is appended, then the whole list is sorted; an id that is no number sorts as 0.
    ServerInfoList::Instance().ParseServerListJson(
        Json(nlohmann::json::array({{{"serverid", "x"}, {"port", "1"}}, {{"serverid", "2"}, {"port", "1"}}})));
    // The sort values are 0, 2, 9 and 10.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"x", "2", "9", "10"}));
}

// The port "http" fails to parse only after the other members have been read, so the server stays
// in the list with its name, state and address.
TEST_F(ServerInfoListTest, AReadingErrorKeepsWhatWasReadAndLogsIt) {
    const nlohmann::json list = nlohmann::json::array(
        {{{"serverid", "8"}, {"name", "West"}, {"status", "close"}, {"ip", "w.example"}, {"port", "http"}}});
    ServerInfoList::Instance().ParseServerListJson(Json(list));
    ASSERT_EQ(ServerInfoList::Instance().ServerList().size(), 1u);
    const ServerInfo& s = *ServerInfoList::Instance().ServerList()[0];
    EXPECT_EQ(s.Name(), "West");
    EXPECT_EQ(s.ServerStatus(), "15");
    EXPECT_EQ(s.Ip(), "w.example");
    // The field's default, as the assignment is not reached.
    EXPECT_EQ(s.Port(), 0);
    EXPECT_TRUE(Logged("ReadServerElementFormData (json) Exception : Error["));
}

// Both servers are listed, 21 because its first key is the user and 22 because it has no keys. The
// log must then show their ids, but neither the matching key, the other key nor the address.
TEST_F(ServerInfoListTest, TheLogLineHoldsTheCountAndIdsButNoWhiteKey) {
    ServerInfoList::tempUserID = "player-31337";
    const nlohmann::json list = nlohmann::json::array({
        {{"serverid", "21"}, {"port", "1"}, {"white_key", "player-31337,player-40404"}},
        {{"serverid", "22"}, {"port", "1"}, {"ip", "10.1.2.3"}},
    });
    ServerInfoList::Instance().ParseServerListJson(Json(list));
    EXPECT_TRUE(Logged("解析服务器列表json: 2 servers [21,22]"));
    EXPECT_FALSE(Logged("player-31337"));
    EXPECT_FALSE(Logged("player-40404"));
    EXPECT_FALSE(Logged("10.1.2.3"));
}

// The text breaks off inside the array. Its last word serves as a marker to search the log for, so
// echoing the input would fail the test.
TEST_F(ServerInfoListTest, TextThatIsNotJsonAddsNothingAndIsNotEchoed) {
    ServerInfoList::Instance().ParseServerListJson("{\"data\": {\"list\": [ white-key-77");
    EXPECT_TRUE(ServerInfoList::Instance().ServerList().empty());
    EXPECT_FALSE(Logged("white-key-77"));
}

}  // namespace ServerInfoList_test
