/*
 * Pins down the strict mapping from JSON to record, for one object and for a list. The cases cover
 * exact names, absent members, refused shapes, list order and the wording of the error.
 */
#include "app/login/ServerJsonObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ServerJsonObject_test {

TEST(ServerJsonObjectTest, MapsEveryMemberByItsExactName) {
    const ServerJsonObject s = ServerJsonObjectFromJson(
        R"({"ip":"game.example","port":"7001","serverId":"8292","serverName":"North","status":"debug"})");
    EXPECT_EQ(s, (ServerJsonObject{"game.example", "7001", "8292", "North", "debug"}));
}

TEST(ServerJsonObjectTest, AbsentMembersStayEmpty) {
    // The braces fill the record in declaration order, so "3" in third place is serverId.
    EXPECT_EQ(ServerJsonObjectFromJson(R"({"serverId":"3"})"), (ServerJsonObject{"", "", "3", "", ""}));
    EXPECT_EQ(ServerJsonObjectFromJson("{}"), ServerJsonObject{});
}

TEST(ServerJsonObjectTest, ABadObjectFailsTheWholeJson) {
    const char* bad[] = {
        R"({"ip":"a","port":7001})",              // a number for a text
        R"({"ip":"a","serverid":"1"})",           // names are exact
        R"({"ip":"a","extra":"x"})",              // a member the record does not have
        R"({"status":null})",
        R"({"serverName":["x"]})",
        R"(["ip"])",                              // not an object
        R"({"ip":"a")",                           // not JSON
        "",
    };
    for (const char* json : bad) {
        // The offending text is streamed out, so a failure shows which entry of the table was
        // accepted.
        EXPECT_THROW(ServerJsonObjectFromJson(json), ServerJsonError) << json;
    }
}

TEST(ServerJsonObjectTest, TheListKeepsItsOrderAndOneBadElementFailsIt) {
    const std::vector<ServerJsonObject> list =
        ServerJsonObjectsFromJson(R"([{"serverId":"2","status":"hide"},{"serverId":"1"}])");
    // Stops the test here on a wrong size, because the lines below index into the list.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].serverId, "2");
    EXPECT_EQ(list[0].status, "hide");
    EXPECT_EQ(list[1].serverId, "1");
    EXPECT_TRUE(ServerJsonObjectsFromJson("[]").empty());

    // The first element is good and the second holds a number; the call throws instead of
    // returning the one good record.
    EXPECT_THROW(ServerJsonObjectsFromJson(R"([{"serverId":"2"},{"serverId":3}])"), ServerJsonError);
    EXPECT_THROW(ServerJsonObjectsFromJson(R"({"serverId":"2"})"), ServerJsonError);
    EXPECT_THROW(ServerJsonObjectsFromJson(R"([{"serverId":"2"}, 5])"), ServerJsonError);
}

TEST(ServerJsonObjectTest, TheErrorNamesTheMemberButNotItsValue) {
    try {
        ServerJsonObjectFromJson(R"({"ip":"a","token":"secret-9f2"})");
        // Reached only if nothing was thrown; without it the test would pass when the unknown
        // member is silently accepted.
        FAIL() << "an unknown member was accepted";
    } catch (const ServerJsonError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("token"), std::string::npos) << what;
        EXPECT_EQ(what.find("secret-9f2"), std::string::npos) << what;
    }
}

}  // namespace ServerJsonObject_test
