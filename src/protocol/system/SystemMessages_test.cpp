/*
 * Follows the system messages through their log text, the bytes sent, the catalogue and the bytes
 * received. Requests go through Networker into a queue that keeps each frame as hex. Received
 * bytes go through FrameCutter, which hands an entry with the handler and its message to a
 * callback. Both the registration and the receiving test first fill the global catalogue with
 * protocol::RegisterAll.
 */
#include "protocol/system/SystemMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/Hex.h"
#include "net/FrameCutter.h"
#include "net/MessagePool.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/system/SystemHandlers.h"
#include "support/ConsoleCapture.h"

namespace SystemMessages_test {

// Takes the frames that Networker posts, so no connection is needed, and keeps them as spaced hex
// to compare with plain strings.
class RecordingQueue : public SendQueue {
public:
    void Post(std::vector<std::uint8_t> frame) override { frames.push_back(hex::ToHex(frame)); }
    std::vector<std::string> frames;
};

TEST(SystemMessagesTest, LogForms) {
    ResErrorMessage error;
    error.Reason(10005);
    ResChangeServerMessage change;
    change.ServerId(3);
    // Left unset to show that a number without a value is logged as 0.
    ResCancelMatchMessage cancel;
    ReqGmCommandMessage gm;
    gm.GmCommand("&addgold 9999");
    struct Case {
        std::string got;
        const char* want;
    };
    const Case cases[] = {
        {error.ToString(), "[reason:10005]"},
        {change.ToString(), "[serverId:3]"},
        {cancel.ToString(), "[result:0]"},
        {gm.ToString(), "[gmCommand:&addgold 9999]"},
        {ReqHeartMessage().ToString(), "[]"},
        {ResCrossDayMessage().ToString(), "[]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(SystemMessagesTest, RequestFrames) {
    auto queue = std::make_shared<RecordingQueue>();
    Networker& net = Networker::Instance();
    net.SetSendQueue(queue);
    ReqHeartMessage heart;
    ASSERT_TRUE(net.SendMessage(heart, heart.GetId()));
    net.ReInitSocketCounter();
    ReqGmCommandMessage gm;
    gm.GmCommand("&addgold 9999");
    ASSERT_TRUE(net.SendMessage(gm, gm.GetId()));
    ASSERT_EQ(queue->frames.size(), 2u);
    // The heartbeat has no fields, so its frame ends with the header: 0x0C is the 12 bytes after
    // the first word, and 00 01 87 69 is the id 100201.
    EXPECT_EQ(queue->frames[0], "00 00 00 0C 00 00 00 0C 00 01 87 69 00 00 00 00");
    // 0x1A is 26: three more words of four bytes and a body of 14, which is the length byte 0D and
    // the 13 characters of the command. 00 04 9C 79 is the id 302201.
    EXPECT_EQ(queue->frames[1],
              "00 00 00 1A 00 00 00 1A 00 04 9C 79 00 00 00 00 "
              "0D 26 61 64 64 67 6F 6C 64 20 39 39 39 39");
}

TEST(SystemMessagesTest, RegistrationOfTheSystemModule) {
    protocol::RegisterAll();
    protocol::RegisterAll();  // finds the catalogue filled
    const MessageCatalogue& catalogue = MessageCatalogue::Instance();

    struct Case {
        std::int32_t id;
        const char* message;
        const char* handler;
        // False for an id the catalogue knows by name but cannot build: its entry has no
        // makeMessage.
        bool defined;
    };
    const Case responses[] = {
        {100102, "ResErrorMessage", "ResErrorHandler", true},
        {100103, "ResCrossDayMessage", "ResCrossDayHandler", true},
        {101103, "ResChangeServerMessage", "ResChangeServerHandler", true},
        {105114, "ResReconectFightFailMessage", "ResReconectFightFailHandler", false},
    };
    for (const Case& c : responses) {
        const ResponseEntry* e = catalogue.FindResponse(c.id);
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_EQ(e->messageClass, c.message);
        EXPECT_EQ(e->handlerClass, c.handler);
        EXPECT_EQ(e->makeMessage != nullptr, c.defined) << c.id;
        if (c.defined) {
            // The id the entry is filed under and the id the built message reports must agree.
            EXPECT_EQ(e->makeMessage()->GetId(), c.id);
        }
    }
    EXPECT_EQ(catalogue.FindResponse(ResCancelMatchMessage::ID), nullptr);
    // Requests and responses are looked up apart, so a request's id finds nothing among the
    // responses.
    EXPECT_EQ(catalogue.FindResponse(ReqHeartMessage::ID), nullptr);

    ASSERT_NE(catalogue.FindRequest(100201), nullptr);
    EXPECT_EQ(catalogue.FindRequest(100201)->className, "ReqHeartMessage");
    auto gm = catalogue.CreateRequest(302201);
    ASSERT_NE(gm, nullptr);
    EXPECT_NE(dynamic_cast<ReqGmCommandMessage*>(gm.get()), nullptr);
    // The reverse holds too: a response's id creates no request.
    EXPECT_EQ(catalogue.CreateRequest(100102), nullptr);

    // A catalogue of its own shows the duplicate rule: RegisterAll may be repeated, but the
    // module's function throws when its ids are already there.
    MessageCatalogue again;
    RegisterSystemMessages(again);
    EXPECT_THROW(RegisterSystemMessages(again), engine::ArgumentError);
}

TEST(SystemMessagesTest, ReceivedFramesBecomeSystemMessages) {
    // Must come before any frame is cut: an id without a catalogue entry gives a log line and no
    // message, as 150102 shows below.
    protocol::RegisterAll();
    MessagePool pool;
    std::vector<std::shared_ptr<MessageData>> entries;
    FrameCutter cutter(pool, [&](std::shared_ptr<MessageData> e) { entries.push_back(std::move(e)); }, nullptr);
    engine::test::ConsoleCapture capture;

    // The length 6 counts the id and the body but not itself. 00 01 87 06 is 100102, and 95 4E
    // holds seven bits a byte, lowest first: 21 + 78 * 128 = 10005.
    cutter.Append(hex::FromHex("00 00 00 06 00 01 87 06 95 4E"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->ID, 100102);
    EXPECT_NE(dynamic_cast<ResErrorHandler*>(entries[0]->handler.get()), nullptr);
    // The handler comes out of the cutter with its decoded message already attached.
    auto* error = dynamic_cast<ResErrorMessage*>(entries[0]->handler->message().get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Reason(), 10005);
    EXPECT_EQ(capture.Size(), 0u);

    // 150102 has classes but no registry entry; 105114 is known and silent.
    cutter.Append(hex::FromHex("00 00 00 05 00 02 4A 56 00"));
    // A length of 4 is an id with no body.
    cutter.Append(hex::FromHex("00 00 00 04 00 01 9A 9A"));
    // Neither frame adds to the entry of the first one, and the single log line belongs to 150102.
    EXPECT_EQ(entries.size(), 1u);
    ASSERT_EQ(capture.Size(), 1u);
    EXPECT_EQ(capture.Entries()[0].text, "Message Does Not Exist  MessageID = 150102");
}

}  // namespace SystemMessages_test
