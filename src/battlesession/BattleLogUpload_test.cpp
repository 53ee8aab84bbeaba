/*
 * Checks both ends of a battle log upload: cutting and compressing on the sending side, and
 * joining, checking and inflating on the receiving side. Logs filled through Logdebug go into
 * SendLog, a recording sender keeps the messages, and ReadPieces must give back exactly what Text
 * returns. Spoiled copies of a good upload must be refused. The last test swaps the send queue of
 * the shared Networker for a recording one to look at the finished frames, so it has to take that
 * queue out again before it ends.
 */
#include "battlesession/BattleLogUpload.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rng.h"
#include "engine/runtime/Boxed.h"
#include "net/Networker.h"
#include "net/SendQueue.h"

namespace BattleLogUpload_test {

using engine::Boxed;

// The i / 256 term shifts each run of 256 bytes, so pieces differ from one another. 9216 is 36
// runs: byte 0 is 0, byte 9216 is 36 and byte 18432 is 72. With i * 7 alone every full piece would
// be identical, and swapped or repeated pieces would still join to the expected bytes.
std::vector<std::uint8_t> Pattern(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 256) % 256);
    return bytes;
}

// Logs() carries signed bytes while the compressed stream is unsigned. The conversion wraps modulo
// 256, so -38 becomes 0xDA again.
std::vector<std::uint8_t> Unsigned(const std::vector<std::int8_t>& bytes) {
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// A compressed length and the piece sizes it must be cut into, in order; the sizes add up to the
// total.
struct PieceCase {
    std::size_t total;
    std::vector<std::size_t> sizes;
};

class LogPiecesTest : public testing::TestWithParam<PieceCase> {};

TEST_P(LogPiecesTest, ConsecutivePiecesOfAtMost9216BytesCarryTheTotal) {
    const auto compressed = Pattern(GetParam().total);
    // The fight id is above 4294967295, so a cut to 32 bits anywhere on the way would show.
    const auto pieces = BattleLogUpload::Pieces(4400000123, compressed);
    // Has to stop the test on a mismatch, because the loop indexes the expected sizes by piece.
    ASSERT_EQ(pieces.size(), GetParam().sizes.size());
    std::vector<std::uint8_t> joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].Logs().size(), GetParam().sizes[i]) << "piece " << i;
        EXPECT_EQ(pieces[i].LogSize(), static_cast<std::int64_t>(GetParam().total));
        EXPECT_EQ(pieces[i].FightId(), 4400000123);
        const auto bytes = Unsigned(pieces[i].Logs());
        joined.insert(joined.end(), bytes.begin(), bytes.end());
    }
    EXPECT_EQ(joined, compressed);
}

// The lengths sit around the cut: 20000 leaves 20000 - 2 * 9216 = 1568 for the third piece, 9217
// leaves a single byte, and 18432 must not add an empty third piece. Length 0 still gives one
// message, with no bytes.
INSTANTIATE_TEST_SUITE_P(Sizes, LogPiecesTest,
                         testing::Values(PieceCase{20000, {9216, 9216, 1568}}, PieceCase{9216, {9216}},
                                         PieceCase{9217, {9216, 1}}, PieceCase{18432, {9216, 9216}}, PieceCase{1, {1}},
                                         PieceCase{0, {0}}));

TEST(BattleLogUploadTest, ZipByteWritesALevel9ZlibStream) {
    // zlib's level-9 stream of the line, header 78 DA and the Adler-32 trailer.
    const std::vector<std::uint8_t> golden = {0x78, 0xDA, 0x7B, 0xBA, 0xA7, 0xE1, 0xE9, 0xF2, 0xEE, 0x97, 0xCD, 0x2B,
                                              0x9E, 0xEF, 0xDD, 0xA4, 0xA0, 0xC0, 0x05, 0x00, 0x53, 0x07, 0x08, 0xED};
    // Compared byte for byte, which is stricter than inflating back: the same text has many valid
    // zlib streams, and a change of level would alter the header or the data.
    EXPECT_EQ(BattleLogUpload::ZipByte("开始部署  \n"), golden);
    // The expected value is an empty vector, not nullopt, so empty input counts as success.
    EXPECT_EQ(BattleLogUpload::ZipByte(""), std::vector<std::uint8_t>());
}

// Keeps a copy of each message in sending order. The function from Get holds a pointer to this
// object, so the recorder must stay in place for as long as the sender is in use.
struct RecordingSender {
    std::vector<ReqSaveFightLogMessage> sent;
    BattleLogUpload::Sender Get() {
        return [this](const ReqSaveFightLogMessage& m) { sent.push_back(m); };
    }
};

TEST(BattleLogUploadTest, AnUploadInflatesBackToTheLinesEachEndedByALineFeed) {
    BattleLog log("9", nullptr);
    log.Logdebug({Boxed("开始部署")});
    // The second part's own two trailing spaces and the two that Logdebug adds after each part
    // make the four spaces before 123456 in the expected text.
    log.Logdebug({Boxed("回合信息  =====   服务器同步的种子   ====  "), Boxed(std::int32_t{123456})});
    RecordingSender sender;
    EXPECT_EQ(BattleLogUpload::SendLog(log, 77, sender.Get()), 1u);
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].FightId(), 77);
    const auto text = BattleLogUpload::ReadPieces(sender.sent);
    ASSERT_TRUE(text.has_value());
    // UTF-8 from the first byte: no byte order mark.
    EXPECT_EQ(*text, "开始部署  \n回合信息  =====   服务器同步的种子   ====    123456  \n");
}

TEST(BattleLogUploadTest, ALongLogGoesInSeveralPiecesThatReadBackInOrder) {
    // Random hex barely compresses, so the stream spans pieces.
    BattleLog log("9", nullptr);
    engine::Rng rng(42);
    for (int i = 0; i < 2000; ++i) {
        // Eight hex digits and the terminating zero.
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", rng.Next());
        log.Logdebug({Boxed("draw"), Boxed(std::string(hex)), Boxed(std::int32_t{i})});
    }
    RecordingSender sender;
    const std::size_t count = BattleLogUpload::SendLog(log, 5, sender.Get());
    // Guards the test's own premise: with a single piece, nothing below would say anything about
    // order.
    ASSERT_GE(count, 2u);
    ASSERT_EQ(sender.sent.size(), count);
    std::int64_t total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t size = sender.sent[i].Logs().size();
        // Only the last piece may be short, and it may not be empty.
        if (i + 1 < count) {
            EXPECT_EQ(size, BattleLogUpload::kPieceSize);
        }
        EXPECT_GT(size, 0u);
        total += static_cast<std::int64_t>(size);
    }
    EXPECT_EQ(sender.sent.front().LogSize(), total);
    EXPECT_EQ(BattleLogUpload::ReadPieces(sender.sent), log.Text());
}

TEST(BattleLogUploadTest, AnEmptyLogIsOneMessageWithNoBytes) {
    BattleLog log("9", nullptr);
    RecordingSender sender;
    EXPECT_EQ(BattleLogUpload::SendLog(log, 12, sender.Get()), 1u);
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].FightId(), 12);
    EXPECT_EQ(sender.sent[0].LogSize(), 0);
    EXPECT_TRUE(sender.sent[0].Logs().empty());
    // An upload of no bytes reads back as an empty string; it is not refused for lacking a zlib
    // stream.
    EXPECT_EQ(BattleLogUpload::ReadPieces(sender.sent), std::string());
}

TEST(BattleLogUploadTest, PiecesThatAreNotOneUploadAreRefused) {
    BattleLog log("9", nullptr);
    engine::Rng rng(7);
    for (int i = 0; i < 3000; ++i) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", rng.Next());
        log.Logdebug({Boxed(std::string(hex))});
    }
    RecordingSender sender;
    // The faults need at least two pieces: swapping the front and back of a single piece would
    // change nothing. 3000 lines of eight random hex digits hold about 12000 bytes of information,
    // more than one piece can carry.
    ASSERT_GE(BattleLogUpload::SendLog(log, 3, sender.Get()), 2u);
    const auto good = sender.sent;
    // Shows that the unspoiled upload reads back, so each refusal below comes from its fault
    // alone.
    ASSERT_EQ(BattleLogUpload::ReadPieces(good), log.Text());

    struct Fault {
        const char* name;
        void (*spoil)(std::vector<ReqSaveFightLogMessage>&);
    };
    // Swapped pieces keep the fight id, the stated length and the sum of sizes, so only inflating
    // can expose them.
    const Fault faults[] = {
        {"another fight's piece", [](auto& p) { p.back().FightId(4); }},
        {"lengths disagree", [](auto& p) { p.back().LogSize(p.back().LogSize() + 1); }},
        {"a piece missing", [](auto& p) { p.pop_back(); }},
        {"pieces out of order", [](auto& p) { std::swap(p.front(), p.back()); }},
        {"bytes after the stream",
         [](auto& p) {
             // Raising every stated length by one makes the extra byte add up, which leaves the
             // end of the zlib stream as the only thing that can give it away.
             for (auto& m : p) m.LogSize(m.LogSize() + 1);
             p.back().Logs().push_back(0);
         }},
        {"no pieces", [](auto& p) { p.clear(); }},
    };
    for (const Fault& fault : faults) {
        auto pieces = good;
        fault.spoil(pieces);
        EXPECT_EQ(BattleLogUpload::ReadPieces(pieces), std::nullopt) << fault.name;
    }
}

// Stands in for the link's queue and keeps each posted frame whole, in order.
class RecordingQueue : public SendQueue {
public:
    void Post(std::vector<std::uint8_t> frame) override { frames.push_back(std::move(frame)); }
    std::vector<std::vector<std::uint8_t>> frames;
};

// Reads the message id, big-endian, from bytes 8 to 11: 00 01 9A F7 is 105207. The frame must have
// at least 12 bytes. Widening to unsigned before the shift keeps a high first byte from
// overflowing a signed int.
std::int32_t FrameId(const std::vector<std::uint8_t>& frame) {
    return static_cast<std::int32_t>(std::uint32_t{frame[8]} << 24 | std::uint32_t{frame[9]} << 16 |
                                     std::uint32_t{frame[10]} << 8 | std::uint32_t{frame[11]});
}

TEST(BattleLogUploadLinkTest, PiecesGoOutOnTheMainLinkAs105207InOrder) {
    auto queue = std::make_shared<RecordingQueue>();
    Networker::Instance().SetSendQueue(queue);
    BattleLog log("9", nullptr);
    engine::Rng rng(11);
    for (int i = 0; i < 3000; ++i) log.Logdebug({Boxed(std::to_string(rng.Next()) + std::to_string(rng.Next()))});
    std::vector<ReqSaveFightLogMessage> pieces;
    // Records each piece and then passes it on to the real sender, so frame i can be compared with
    // piece i.
    const std::size_t count = BattleLogUpload::SendLog(log, 8, [&](const ReqSaveFightLogMessage& m) {
        pieces.push_back(m);
        BattleLogUpload::NetworkerSender()(m);
    });
    // Networker is shared by the whole process, so the queue is taken out before the first ASSERT,
    // which could return early and leave it installed for later tests. The local pointer keeps the
    // frames readable.
    Networker::Instance().SetSendQueue(nullptr);
    ASSERT_GE(count, 2u);
    ASSERT_EQ(queue->frames.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& frame = queue->frames[i];
        // Makes the fixed offsets in FrameId valid for this frame.
        ASSERT_GT(frame.size(), 16u);
        EXPECT_EQ(FrameId(frame), 105207);
        // The piece's bytes close the frame.
        const auto bytes = Unsigned(pieces[i].Logs());
        // Without this, a frame shorter than its piece would put the start of the comparison
        // before the frame's first byte.
        ASSERT_GE(frame.size(), bytes.size());
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), frame.end() - static_cast<std::ptrdiff_t>(bytes.size())))
            << "piece " << i;
    }
}

}  // namespace BattleLogUpload_test
