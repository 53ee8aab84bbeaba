/*
 * Checks request frames byte for byte, along with the send counter, the refusals and the log line,
 * against a queue that records frames instead of writing them to a socket. The fixture puts a new
 * recording queue on the shared Networker before each test. The expected values assume that each
 * test starts with counter 0, default link settings and logging off.
 */
#include "net/Networker.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/FLogger.h"
#include "foundation/Hex.h"
#include "support/ConsoleCapture.h"

namespace Networker_test {

using engine::LogKind;

// Has no fields, so its frame is the bare 16-byte header; the id 100201 appears there as 00 01 87
// 69.
struct Ping : MessageOf<Ping, 100201> {
    template <class V>
    void Fields(V&) {}
};

struct Say : MessageOf<Say, 302201> {
    std::string text;
    template <class V>
    void Fields(V& v) {
        v.String("text", text);
    }
};

struct Part : BeanOf<Part> {
    std::int32_t n = 0;
    template <class V>
    void Fields(V& v) {
        v.Int("n", n);
    }
};

// Can fail to encode in two ways: a null nested record, or a list that is too long.
struct Carry : MessageOf<Carry, 104203> {
    std::shared_ptr<Part> part;
    std::vector<std::int32_t> cards;
    template <class V>
    void Fields(V& v) {
        v.Bean("part", part);
        v.List("cards", cards);
    }
};

class RecordingQueue : public SendQueue {
public:
    void Post(std::vector<std::uint8_t> frame) override {
        std::lock_guard lock(mutex_);
        frames_.push_back(std::move(frame));
    }
    std::vector<std::vector<std::uint8_t>> Frames() const {
        // Returns a copy made under the lock, so a test can go on sending while it inspects the
        // result.
        std::lock_guard lock(mutex_);
        return frames_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> frames_;
};

class NetworkerTest : public ::testing::Test {
protected:
    void SetUp() override { Networker::Instance().SetSendQueue(queue); }
    std::shared_ptr<RecordingQueue> queue = std::make_shared<RecordingQueue>();
    Networker& net = Networker::Instance();
};

TEST_F(NetworkerTest, FramesCarryTheCounterInTheCheckWord) {
    Ping ping;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(net.SendMessage(ping, ping.GetId()));
    // The first three frames use counters 0, 1 and 2, giving check words 0x0C to 0x0E. After this
    // reset the fourth frame is identical to the first, and the counter ends at 1.
    net.ReInitSocketCounter();
    EXPECT_TRUE(net.SendMessage(ping, ping.GetId()));
    const auto frames = queue->Frames();
    ASSERT_EQ(frames.size(), 4u);
    const char* want[] = {
        "00 00 00 0C 00 00 00 0C 00 01 87 69 00 00 00 00",
        "00 00 00 0C 00 00 00 0D 00 01 87 69 00 00 00 00",
        "00 00 00 0C 00 00 00 0E 00 01 87 69 00 00 00 00",
        "00 00 00 0C 00 00 00 0C 00 01 87 69 00 00 00 00",
    };
    for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(hex::ToHex(frames[i]), want[i]) << i;
    EXPECT_EQ(net.SendCounter(), 1);
}

TEST_F(NetworkerTest, CheckWordComesFromTheLinkSettings) {
    LinkSettings settings;
    settings.checkConstant = 0xFFFFFFFFu;
    net.SetLinkSettings(settings);
    Ping ping;
    net.SendMessage(ping, ping.GetId());
    net.SendMessage(ping, ping.GetId());
    settings.checkWord = [](std::uint32_t length, std::uint32_t counter, std::uint32_t constant) {
        // With length 12, counter 2 and the constant still 0xFFFFFFFF, this is 0xC00 + 2 - 1 =
        // 0xC01 in 32-bit arithmetic.
        return length * 0x100u + counter + constant;
    };
    net.SetLinkSettings(settings);
    net.SendMessage(ping, ping.GetId());
    const auto frames = queue->Frames();
    ASSERT_EQ(frames.size(), 3u);
    // Each byte takes three characters in the hex text, so offset 12 is byte 4, and 11 characters
    // cover the four bytes of the check word. The value 0xFFFFFFF3 is 0x0C with all its bits
    // inverted.
    EXPECT_EQ(hex::ToHex(frames[0]).substr(12, 11), "FF FF FF F3");
    EXPECT_EQ(hex::ToHex(frames[1]).substr(12, 11), "FF FF FF F4");  // wraps as unsigned 32-bit
    EXPECT_EQ(hex::ToHex(frames[2]).substr(12, 11), "00 00 0C 01");
}

TEST_F(NetworkerTest, ObjToBufferBuildsWithoutCounting) {
    Say say;
    say.text = "hi";
    auto buf = net.ObjToBuffer(&say);
    ASSERT_NE(buf, nullptr);
    // The text takes one count byte and two characters, so the frame has 19 bytes and the length
    // word is 15, or 0x0F.
    EXPECT_EQ(hex::ToHex(buf->Unread()), "00 00 00 0F 00 00 00 0F 00 04 9C 79 00 00 00 00 02 68 69");
    EXPECT_EQ(net.SendCounter(), 0);
    EXPECT_EQ(net.ObjToBuffer(nullptr), nullptr);
}

TEST_F(NetworkerTest, LongRequestsAreFramed) {
    Say say;
    say.text.assign(20000, 'x');
    EXPECT_TRUE(net.SendMessage(say, say.GetId()));
    const auto frames = queue->Frames();
    ASSERT_EQ(frames.size(), 1u);
    // The count takes three bytes because 20000 is above 16383, the largest value that fits in two
    // varint bytes of seven bits each.
    ASSERT_EQ(frames[0].size(), 16u + 3u + 20000u);
    // 20 015 = 0x4E2F; the text count 20 000 is the varint A0 9C 01.
    EXPECT_EQ(hex::ToHex(std::vector<std::uint8_t>(frames[0].begin(), frames[0].begin() + 19)),
              "00 00 4E 2F 00 00 4E 2F 00 04 9C 79 00 00 00 00 A0 9C 01");
    EXPECT_EQ(net.SendCounter(), 1);
}

TEST_F(NetworkerTest, RequestsThatCannotBeFramedAreRefusedWithOneErrorLine) {
    Carry noPart;
    Carry wide;
    wide.part = std::make_shared<Part>();
    // One element more than the list accepts; the pop_back at the end brings it down to 32767,
    // which goes out.
    wide.cards.assign(32768, 1);
    struct Case {
        const char* name;
        const Message* message;
        const char* reason;
    };
    const Case cases[] = {
        {"none nested record", &noPart, "field part"},
        {"32 768 elements", &wide, "field cards"},
        {"no message", nullptr, "none"},
    };
    Ping ping;
    // One accepted request comes first, so the final checks for one frame and counter 1 show that
    // the refusals neither added to the counter nor reset it.
    net.SendMessage(ping, ping.GetId());
    for (const Case& c : cases) {
        engine::test::ConsoleCapture capture;
        // The id is passed separately because the null case has no message to ask for it, yet its
        // error line must still name the id.
        EXPECT_FALSE(net.SendMessage(c.message, 104203)) << c.name;
        ASSERT_EQ(capture.Count(LogKind::Error), 1) << c.name;
        // A total of one entry also shows that the sent-id line stays out of the console while
        // logging is off.
        EXPECT_EQ(capture.Size(), 1u) << c.name;
        const std::string line = capture.Entries()[0].text;
        EXPECT_NE(line.find("104203"), std::string::npos) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    }
    EXPECT_EQ(queue->Frames().size(), 1u);
    EXPECT_EQ(net.SendCounter(), 1);

    // Within the limits the same message goes out.
    wide.cards.pop_back();
    EXPECT_TRUE(net.SendMessage(wide, wide.GetId()));
    EXPECT_EQ(net.SendCounter(), 2);
}

TEST_F(NetworkerTest, NoSendQueueRefusesTheRequest) {
    // A null queue stands for a link that was never set up; the request has to be refused before
    // it is counted.
    net.SetSendQueue(nullptr);
    engine::test::ConsoleCapture capture;
    Ping ping;
    EXPECT_FALSE(net.SendMessage(ping, ping.GetId()));
    EXPECT_TRUE(capture.Contains("no send queue", LogKind::Error));
    EXPECT_EQ(net.SendCounter(), 0);
}

TEST_F(NetworkerTest, LogsTheSentIdWhileLoggingIsOn) {
    Ping ping;
    {
        engine::test::ConsoleCapture capture;
        net.SendMessage(ping, ping.GetId());
        // The first capture covers a send with logging off and ends before the flag is turned on,
        // so the second holds only the line of the later send.
        EXPECT_EQ(capture.Size(), 0u);
    }
    FLogger::isWriteLog = true;
    engine::test::ConsoleCapture capture;
    net.SendMessage(ping, ping.GetId());
    ASSERT_EQ(capture.Size(), 1u);
    EXPECT_EQ(capture.Entries()[0].text, "111发送消息ID：100201");
    EXPECT_EQ(capture.Entries()[0].kind, LogKind::Log);
}

}  // namespace Networker_test
