/*
 * Feeds hex frames to a FrameCutter and checks what comes out: queued entries, held-over bytes,
 * log lines and protocol errors. The fixture registers three small messages and one silent id,
 * builds a pool from them, and collects the cutter's two callbacks in vectors. A table covers
 * splitting, compression and unreadable bodies; further tests cover the size limit, the inflate
 * cap and the reuse of entries. The last test uses the pool without a cutter, for lookups and
 * direct distribution.
 */
#include "net/FrameCutter.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/FLogger.h"
#include "foundation/Hex.h"
#include "support/ConsoleCapture.h"

namespace FrameCutter_test {

using engine::LogKind;

struct ErrorLike : MessageOf<ErrorLike, 100102> {
    std::int32_t reason = 0;
    template <class V>
    void Fields(V& v) {
        v.Int("reason", reason);
    }
};

// Has no fields, so its whole plain body is the four-byte id.
struct Bare : MessageOf<Bare, 100103> {
    template <class V>
    void Fields(V&) {}
};

// Two fields allow a body that ends between them, so that reading b fails after a has been read.
struct Pair : MessageOf<Pair, 100104> {
    std::int32_t a = 0;
    std::int32_t b = 0;
    template <class V>
    void Fields(V& v) {
        v.Int("a", a);
        v.Int("b", b);
    }
};

// Does nothing, as the cutter tests look at the queued entries and do not run the handlers.
struct Quiet : Handler {
    void Action() override {}
};

class FrameCutterTest : public ::testing::Test {
protected:
    FrameCutterTest() {
        catalogue.AddResponse<ErrorLike, Quiet>();
        catalogue.AddResponse<Bare, Quiet>();
        catalogue.AddResponse<Pair, Quiet>();
        // An id that is known by its class names alone: frames with it vanish without an entry and
        // without a log line.
        catalogue.AddSilentResponse(105114, "ResReconectFightFailMessage", "ResReconectFightFailHandler");
        pool = std::make_unique<MessagePool>(catalogue);
        cutter = std::make_unique<FrameCutter>(
            *pool, [this](std::shared_ptr<MessageData> e) { entries.push_back(std::move(e)); },
            [this](const ProtocolError& e) { errors.push_back(e); });
    }

    // Joins the id and the log form of each entry, as in 100102[reason:10005], so that a whole
    // queue can be compared at once.
    std::vector<std::string> Out() const {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(std::to_string(e->ID) + e->handler->message()->ToString());
        return out;
    }

    MessageCatalogue catalogue;
    std::unique_ptr<MessagePool> pool;
    // Declared after the pool it refers to, so it is destroyed first.
    std::unique_ptr<FrameCutter> cutter;
    std::vector<std::shared_ptr<MessageData>> entries;
    std::vector<ProtocolError> errors;
};

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& plain) {
    // compressBound gives the largest size the stream can need; compress then sets size to the
    // real length and the vector is cut down to it.
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    std::vector<std::uint8_t> out(size);
    EXPECT_EQ(compress(out.data(), &size, plain.data(), static_cast<uLong>(plain.size())), Z_OK);
    out.resize(size);
    return out;
}

// A compressed frame of Pair {a, b}.
std::vector<std::uint8_t> CompressedPair(std::int32_t a, std::int32_t b) {
    // Each value is written as one byte, so a and b must lie between 0 and 127; larger ones would
    // need the multi-byte form.
    const auto stream = Deflate({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)});
    // The body is the id plus the stream. The id stays uncompressed, and the top byte 01 of the
    // length word marks the rest as a zlib stream.
    const auto n = static_cast<std::uint8_t>(4 + stream.size());
    std::vector<std::uint8_t> frame = {0x01, 0x00, 0x00, n, 0x00, 0x01, 0x87, 0x08};
    for (std::uint8_t b : stream) frame.push_back(b);
    return frame;
}

// Length word 6 covers the id 00 01 87 06, which is 100102, and the field 95 4E, which is 21 + 78
// * 128 = 10005. The whole frame is ten bytes.
constexpr const char* kError10005 = "00 00 00 06 00 01 87 06 95 4E";
constexpr const char* kBare = "00 00 00 04 00 01 87 07";

TEST_F(FrameCutterTest, CuttingScenarios) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::uint8_t>> chunks;
        std::vector<std::size_t> outAfterEach;  // frames handed on after each chunk
        std::vector<std::string> out;
        std::size_t pending;
        // Compared with everything captured, not just errors, so an unexpected line of any kind
        // fails the case.
        int errorLines;
        const char* errorText;
    };
    auto h = [](const std::string& s) { return hex::FromHex(s); };
    // Most of the bad bodies are followed by a good frame, which must still come out: the length
    // word alone decides where the next frame starts. With fields past the body, n is 5, so the id
    // leaves a single byte; it fills a, and b finds nothing.
    const Case cases[] = {
        {"one frame", {h(kError10005)}, {1}, {"100102[reason:10005]"}, 0, 0, ""},
        {"two frames in one chunk",
         {h(std::string(kError10005) + kBare)},
         {2},
         {"100102[reason:10005]", "100103[]"},
         0,
         0,
         ""},
        {"split over three chunks",
         {h("00 00"), h("00 06 00 01"), h("87 06 95 4E")},
         {0, 0, 1},
         {"100102[reason:10005]"},
         0,
         0,
         ""},
        {"three bytes wait", {h("00 00 00"), h("06 00 01 87 06 95 4E")}, {0, 1}, {"100102[reason:10005]"}, 0, 0, ""},
        {"a partial frame stays pending", {h(std::string(kBare) + "00 00 00 06 00 01")}, {1}, {"100103[]"}, 6, 0, ""},
        {"a read completes one frame, carries another and starts a third",
         {h("00 00 00 06 00 01"), h(std::string("87 06 95 4E") + kBare + "00 00")},
         {0, 2},
         {"100102[reason:10005]", "100103[]"},
         2,
         0,
         ""},
        {"flag 02 is plain", {h("02 00 00 06 00 01 87 06 95 4E")}, {1}, {"100102[reason:10005]"}, 0, 0, ""},
        {"compressed fieldless body", {h("01 00 00 0C 00 01 87 07 78 9C 03 00 00 00 00 01")}, {1}, {"100103[]"}, 0, 0, ""},
        {"compressed fields", {CompressedPair(3, 4)}, {1}, {"100104[a:3,b:4]"}, 0, 0, ""},
        {"a body that does not inflate",
         {h(std::string("01 00 00 0A 00 01 87 07 AA BB CC DD EE FF") + kBare)},
         {1},
         {"100103[]"},
         0,
         2,  // the inflater's exception and the dropped frame
         "100103"},
        {"a body shorter than its id", {h(std::string("00 00 00 02 01 02") + kBare)}, {1}, {"100103[]"}, 0, 1, "2 bytes"},
        {"fields past the body",
         {h(std::string("00 00 00 05 00 01 87 08 01") + kError10005)},
         {1},
         {"100102[reason:10005]"},
         0,
         1,
         "ByteBuffer越界"},
        {"an unregistered id", {h("00 00 00 06 00 02 4A 56 00 00")}, {0}, {}, 0, 1,
         "Message Does Not Exist  MessageID = 150102"},
        {"a known id without classes", {h("00 00 00 05 00 01 9A 9A 07")}, {0}, {}, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        entries.clear();
        // A new cutter for each case, since held-over bytes or a fault from one case would change
        // the next.
        cutter = std::make_unique<FrameCutter>(
            *pool, [this](std::shared_ptr<MessageData> e) { entries.push_back(std::move(e)); },
            [this](const ProtocolError& e) { errors.push_back(e); });
        engine::test::ConsoleCapture capture;
        for (std::size_t i = 0; i < c.chunks.size(); ++i) {
            // True even in the cases with a dropped frame, because an unreadable body is not a
            // fault of the stream.
            EXPECT_TRUE(cutter->Append(c.chunks[i]));
            EXPECT_EQ(entries.size(), c.outAfterEach[i]) << "after chunk " << i;
        }
        EXPECT_EQ(Out(), c.out);
        EXPECT_EQ(cutter->Pending(), c.pending);
        EXPECT_EQ(static_cast<int>(capture.Size()), c.errorLines);
        if (*c.errorText) {
            EXPECT_TRUE(capture.Contains(c.errorText)) << c.errorText;
        }
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(FrameCutterTest, AFrameOverTheLimitIsAProtocolError) {
    // 262 140 body bytes make a frame of exactly 262 144: accepted, and waits for its body.
    EXPECT_TRUE(cutter->Append(hex::FromHex("00 03 FF FC 00 01")));
    // The six bytes that arrived are the length word and half of the id.
    EXPECT_EQ(cutter->Pending(), 6u);

    // A second cutter is needed, as the first still waits for its large body and would take these
    // bytes as part of it.
    FrameCutter other(*pool, [this](std::shared_ptr<MessageData> e) { entries.push_back(std::move(e)); },
                      [this](const ProtocolError& e) { errors.push_back(e); });
    engine::test::ConsoleCapture capture;
    // A complete frame before the bad one still comes out.
    EXPECT_FALSE(other.Append(hex::FromHex(std::string(kError10005) + "00 04 00 01 00 00")));
    EXPECT_EQ(entries.size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].frameSize, 262149);
    ASSERT_EQ(capture.Size(), 1u);
    EXPECT_EQ(capture.Entries()[0].text, "消息缓存太大 msglength[262149]");
    EXPECT_EQ(capture.Entries()[0].kind, LogKind::Error);
    EXPECT_TRUE(other.Failed());
    // The stream is not read on.
    EXPECT_FALSE(other.Append(hex::FromHex(kError10005)));
    EXPECT_EQ(entries.size(), 1u);
    // A failed cutter holds nothing, neither the refused frame nor the bytes offered after it.
    EXPECT_EQ(other.Pending(), 0u);
}

TEST_F(FrameCutterTest, AnInflatedBodyOverTheCapIsDropped) {
    LinkSettings settings;
    // The pair inflates to two bytes, one over this cap.
    settings.maxInflatedBody = 1;
    // No error callback is given: a body over the cap is dropped on its own and Append still
    // returns true.
    FrameCutter capped(*pool, [this](std::shared_ptr<MessageData> e) { entries.push_back(std::move(e)); }, nullptr,
                       settings);
    engine::test::ConsoleCapture capture;
    EXPECT_TRUE(capped.Append(CompressedPair(1, 2)));
    EXPECT_TRUE(entries.empty());
    EXPECT_TRUE(capture.Contains("100104", LogKind::Error));
}

TEST_F(FrameCutterTest, EachFrameGetsItsOwnMessageAndHandler) {
    // Switched on so that the line logged for each received frame reaches the capture and can be
    // counted.
    FLogger::isWriteLog = true;
    engine::test::ConsoleCapture capture;
    cutter->Append(hex::FromHex(std::string(kError10005) + kError10005));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries[0].get(), entries[1].get());
    EXPECT_NE(entries[0]->handler.get(), entries[1]->handler.get());
    EXPECT_NE(entries[0]->handler->message().get(), entries[1]->handler->message().get());
    EXPECT_EQ(capture.Count(LogKind::Log), 2);
    EXPECT_TRUE(capture.Contains("接收消息 ： 100102", LogKind::Log));

    // Once the first is handled, the next frame of the id reuses its entry.
    MessageData* first = entries[0].get();
    // Marks the entry as free for reuse. Clearing the vector then drops the test's own reference
    // before the next frame arrives.
    entries[0]->Handled();
    entries.clear();
    cutter->Append(hex::FromHex(kError10005));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].get(), first);
}

}  // namespace FrameCutter_test

namespace FrameCutter_test {

// A global because the pool creates the handlers itself, so the test has no instance to ask.
int g_actions = 0;

struct Counting : Handler {
    void Action() override { ++g_actions; }
};

TEST(MessagePoolTest, LooksUpAndDistributes) {
    MessageCatalogue catalogue;
    catalogue.AddResponse<ErrorLike, Counting>();
    catalogue.AddSilentResponse(105114, "ResReconectFightFailMessage", "ResReconectFightFailHandler");
    MessagePool pool(catalogue);
    EXPECT_TRUE(pool.IsRegistered(100102));
    EXPECT_EQ(pool.GetGetHandlerClassName(100102), "FrameCutter_test.Counting");
    EXPECT_EQ(pool.GetGetHandlerClassName(105114), "ResReconectFightFailHandler");
    EXPECT_EQ(pool.GetHandler(105114), nullptr);

    // Capturing starts after the successful lookups, so the two errors counted below belong to the
    // unknown ids 1 and 2.
    engine::test::ConsoleCapture capture;
    EXPECT_EQ(pool.GetGetHandlerClassName(1), std::nullopt);
    EXPECT_EQ(pool.GetHandler(2), nullptr);
    EXPECT_EQ(capture.Count(LogKind::Error), 2);
    capture.Clear();

    g_actions = 0;
    // Distribution takes a body without the length word: the id 100102 first, then its field.
    ByteBuffer body = ByteBuffer::Wrap(hex::FromHex("00 01 87 06 95 4E"));
    // Reads the message and runs its handler at once, with no queue in between, so the counter has
    // already changed when the call returns.
    pool.MessageDistribute(body);
    EXPECT_EQ(g_actions, 1);
    EXPECT_EQ(capture.Size(), 0u);

    ByteBuffer unknown = ByteBuffer::Wrap(hex::FromHex("00 00 00 09"));
    pool.MessageDistribute(unknown);
    // The count stays at 1: an unknown id is logged and no handler runs.
    EXPECT_EQ(g_actions, 1);
    EXPECT_TRUE(capture.Contains("Message does not exist......!!", LogKind::Error));
}

}  // namespace FrameCutter_test
