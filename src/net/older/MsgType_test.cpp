/*
 * Checks the type-to-name lookup from two sides: against the list macro that also builds the
 * table, and against numbers written out by hand. Values between the listed ones must print as
 * plain digits.
 */
#include "net/older/MsgType.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace MsgType_test {

struct Member {
    VornNet::MsgType type;
    std::uint16_t value;
    std::string name;
};

// Every member as the one list declares it.
const std::vector<Member>& Members() {
#define MSG_TYPE_TEST_MEMBER_(name, value) {VornNet::MsgType::name, value, #name},
    static const std::vector<Member> members = {VORNNET_MSG_TYPES(MSG_TYPE_TEST_MEMBER_)};
#undef MSG_TYPE_TEST_MEMBER_
    return members;
}

TEST(MsgTypeTest, EveryMemberHasItsNameAndValue) {
    std::set<std::uint16_t> values;
    std::set<std::string> names;
    for (const Member& m : Members()) {
        EXPECT_EQ(static_cast<std::uint16_t>(m.type), m.value) << m.name;
        EXPECT_EQ(VornNet::MsgTypeName(m.value), m.name) << m.value;
        EXPECT_EQ(VornNet::MsgTypeName(m.type), m.name) << m.value;
        // The set's insert reports false in `second` when the value is already there, so two
        // members sharing a number fail by value.
        EXPECT_TRUE(values.insert(m.value).second) << "value used twice: " << m.value;
        EXPECT_TRUE(names.insert(m.name).second) << "name used twice: " << m.name;
    }
}

TEST(MsgTypeTest, EnumValuesMatchTheWireNumbers) {
    struct Case {
        VornNet::MsgType type;
        std::uint16_t value;
    };
    // These numbers do not come from the list, so renumbering a member there fails here, where the
    // list-driven test above would follow the change and still pass.
    const Case cases[] = {
        {VornNet::MsgType::none, 0},
        {VornNet::MsgType::S2C_EnterBattlefieldNotice, 81},
        {VornNet::MsgType::C2S_UseCard, 10000},
        {VornNet::MsgType::C2S_HeartbeatReply, 10011},
        {VornNet::MsgType::C2S_RequestReplayData, 10071},
        {VornNet::MsgType::G2M_UpdateReplay, 20008},
        {VornNet::MsgType::G2L_RequestLoginVerify, 30011},
        {VornNet::MsgType::RPC_CALL, 50109},
        {VornNet::MsgType::RPC_reCALL, 50110},
        {VornNet::MsgType::S2C_LimitedMatchFreeCountRefresh, 50266},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<std::uint16_t>(c.type), c.value);
        EXPECT_EQ(VornNet::MsgTypeName(c.type), VornNet::MsgTypeName(c.value));
    }
}

TEST(MsgTypeTest, AnUnknownValuePrintsItsNumber) {
    // Most of these sit directly beside a listed value, such as 82 after 81 and 9999 before 10000,
    // where a search that skipped the equality check would return a neighbour's name.
    for (std::uint16_t value : {82, 9999, 10072, 30012, 50267, 65535}) {
        EXPECT_EQ(VornNet::MsgTypeName(value), std::to_string(value));
    }
    EXPECT_EQ(VornNet::MsgTypeName(static_cast<VornNet::MsgType>(40000)), "40000");
}

}  // namespace MsgType_test
