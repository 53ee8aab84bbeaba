/*
 * Checks the heartbeat response from its bytes to its effect: the encoding of the time, the
 * catalogue entry, and the handler with and without a heartbeat system in LinkSystems.
 */
#include "protocol/system/ResHeartMessage.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/ByteBuffer.h"
#include "foundation/Hex.h"
#include "net/HeartSystem.h"
#include "net/LinkSystems.h"
#include "net/Networker.h"
#include "support/ConsoleCapture.h"

namespace ResHeartMessage_test {

// The time goes out in groups of seven bits, lowest first, with the top bit set on each byte but
// the last: the low seven bits of 1700000000 are 0, hence 80, and the final group is 6, hence 06.
TEST(ResHeartMessageTest, TimeIsOneVarint) {
    ResHeartMessage m;
    m.Time(1700000000);
    ByteBuffer buf(16);
    m.WriteBuff(buf);
    // Flip must come between writing and reading. Unread leaves the bytes in place, as ReadBuff
    // still decodes them afterwards.
    buf.Flip();
    EXPECT_EQ(hex::ToHex(buf.Unread()), "80 E2 CF AA 06");
    ResHeartMessage back;
    back.ReadBuff(buf);
    EXPECT_EQ(back.Time(), 1700000000);
    EXPECT_EQ(back.ToString(), "[time:1700000000]");
}

TEST(ResHeartMessageTest, RegistersTheResponseWithItsHandler) {
    MessageCatalogue catalogue;
    RegisterHeartMessages(catalogue);
    const ResponseEntry* e = catalogue.FindResponse(100101);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->messageClass, "ResHeartMessage");
    EXPECT_EQ(e->handlerClass, "ResHeartHandler");
}

// The handler looks the heartbeat up in LinkSystems, so it has to be set there before Action.
TEST(ResHeartHandlerTest, FeedsTheLinksHeartbeat) {
    Networker net;
    auto heart = std::make_shared<HeartSystem>(&net);
    LinkSystems::SetHeartSystem(heart);
    auto message = std::make_shared<ResHeartMessage>();
    message->Time(1700000123);
    ResHeartHandler handler;
    handler.message(message);
    handler.Action();
    EXPECT_TRUE(heart->Enabled());
    EXPECT_EQ(heart->ServerTime(), 1700000123);
}

// Relies on an empty heartbeat slot at its start.
TEST(ResHeartHandlerTest, WithoutAHeartbeatLogsAnError) {
    engine::test::ConsoleCapture capture;
    ResHeartHandler handler;
    handler.message(std::make_shared<ResHeartMessage>());
    handler.Action();
    EXPECT_TRUE(capture.Contains("no heartbeat system is registered", engine::LogKind::Error));
}

}  // namespace ResHeartMessage_test
