/*
 * Checks the lobby's requests in their encoded form and through the complete catalogue: the guild
 * id there and back, the empty bodies of the other two, and creation by id.
 */
#include "protocol/lobby/LobbyMessages.h"

#include <gtest/gtest.h>

#include "protocol/Protocol.h"
#include "protocol/records/ProtocolTestSupport.h"

namespace LobbyMessages_test {

using prototest::Decode;
using prototest::Encode;
using prototest::EncodeHex;

TEST(LobbyMessagesTest, GuildDetailCarriesTheGuildIdAsEightBigEndianBytes) {
    ReqGuildDetailInfoMessage m;
    // Eight different bytes, so a swapped or lost byte shows in the hex text; in decimal the value
    // is 72623859790382856.
    m.GuildId(0x0102030405060708);
    EXPECT_EQ(EncodeHex(m), "01 02 03 04 05 06 07 08");
    EXPECT_EQ(m.ToString(), "[guildId:72623859790382856]");
    ReqGuildDetailInfoMessage back;
    EXPECT_EQ(Decode(Encode(m), back), 0);
    EXPECT_EQ(back.GuildId(), m.GuildId());
}

TEST(LobbyMessagesTest, EmptyRequestsWriteNothing) {
    EXPECT_EQ(EncodeHex(ReqBooksYearMessage()), "");
    EXPECT_EQ(EncodeHex(ReqBindFaceBookMessage()), "");
}

TEST(LobbyMessagesTest, TheCatalogueMakesEachRequestByItsId) {
    MessageCatalogue catalogue;
    protocol::RegisterAll(catalogue);
    for (std::int32_t id : {134201, 133204, 136207}) {
        auto m = catalogue.CreateRequest(id);
        // Stops the test on a null message, which the next line would dereference.
        ASSERT_NE(m, nullptr) << id;
        EXPECT_EQ(m->GetId(), id);
    }
}

}  // namespace LobbyMessages_test
