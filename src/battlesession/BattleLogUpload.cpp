/*
 * Turns a battle log into upload messages and back. Sending compresses the whole text with zlib,
 * cuts the result into pieces and passes them in order to the sender; reading joins the pieces,
 * checks them against their header values and decompresses.
 */
#include "battlesession/BattleLogUpload.h"

#include <zlib.h>

#include <algorithm>

#include "net/Networker.h"

std::optional<std::vector<std::uint8_t>> BattleLogUpload::ZipByte(std::string_view bytes) {
    std::vector<std::uint8_t> out;
    // An empty log gives an empty vector, which callers can tell from the nullopt of a failed
    // compression.
    if (bytes.empty()) return out;
    // compressBound gives the worst-case size, so the buffer cannot be too small. compress2 then
    // overwrites size with the real length, and the vector is cut to it.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    out.resize(size);
    const int rc =
        compress2(out.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()), 9);
    if (rc != Z_OK) {
        FLogger::LogError("BattleLogUpload: compressing the battle log failed with zlib code " + std::to_string(rc));
        return std::nullopt;
    }
    out.resize(size);
    return out;
}

std::vector<ReqSaveFightLogMessage> BattleLogUpload::Pieces(std::int64_t fightId,
                                                            const std::vector<std::uint8_t>& compressed) {
    std::vector<ReqSaveFightLogMessage> pieces;
    const auto total = static_cast<std::int64_t>(compressed.size());
    std::size_t at = 0;
    // The body runs at least once, so empty data still yields one piece with LogSize 0. With
    // kPieceSize + 1 bytes there are two pieces, the second holding one byte, and both carry the
    // full total.
    do {
        const std::size_t n = std::min(kPieceSize, compressed.size() - at);
        ReqSaveFightLogMessage& piece = pieces.emplace_back();
        piece.FightId(fightId);
        piece.LogSize(total);
        piece.Logs().reserve(n);
        // The message holds signed bytes: 200 is stored as -56, and ReadPieces casts it back to
        // 200.
        for (std::size_t i = at; i < at + n; ++i) piece.Logs().push_back(static_cast<std::int8_t>(compressed[i]));
        at += n;
    } while (at < compressed.size());
    return pieces;
}

std::size_t BattleLogUpload::SendLog(const BattleLog& log, std::int64_t fightId, const Sender& send) {
    const auto compressed = ZipByte(log.Text());
    // A failed compression sends nothing and returns 0, whereas an empty log sends one piece and
    // returns 1.
    if (!compressed) return 0;
    const auto pieces = Pieces(fightId, *compressed);
    for (const ReqSaveFightLogMessage& piece : pieces) send(piece);
    return pieces.size();
}

BattleLogUpload::Sender BattleLogUpload::NetworkerSender() {
    return [](const ReqSaveFightLogMessage& piece) { Networker::Instance().SendMessage(piece, piece.GetId()); };
}

// Pieces carry no position, so they must be given in the order they were sent.
std::optional<std::string> BattleLogUpload::ReadPieces(const std::vector<ReqSaveFightLogMessage>& pieces) {
    if (pieces.empty()) return std::nullopt;
    std::vector<std::uint8_t> compressed;
    for (const ReqSaveFightLogMessage& piece : pieces) {
        if (piece.FightId() != pieces.front().FightId() || piece.LogSize() != pieces.front().LogSize()) {
            return std::nullopt;
        }
        for (std::int8_t b : piece.Logs()) compressed.push_back(static_cast<std::uint8_t>(b));
    }
    if (static_cast<std::int64_t>(compressed.size()) != pieces.front().LogSize()) return std::nullopt;
    if (compressed.empty()) return std::string();

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    stream.next_in = compressed.data();
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string text;
    char buffer[16384];
    int rc = Z_OK;
    // Each pass fills the buffer at most once and appends only the bytes produced. A cut-off
    // stream ends the loop too, since inflate returns Z_BUF_ERROR once it can make no progress.
    while (rc == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        rc = inflate(&stream, Z_NO_FLUSH);
        text.append(buffer, sizeof buffer - stream.avail_out);
    }
    // Bytes after the end of the stream mean the pieces are not one upload.
    const bool complete = rc == Z_STREAM_END && stream.avail_in == 0;
    // Runs before the completeness test so that both returns release zlib's state.
    inflateEnd(&stream);
    if (!complete) return std::nullopt;
    return text;
}
