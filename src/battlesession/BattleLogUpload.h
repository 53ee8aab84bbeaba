#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battlesession/BattleLog.h"
#include "protocol/fight/FightMessages.h"

// The upload of a battle log to the server: the lines, each followed by "\n", as UTF-8 without a byte
// order mark (the lines already are), compressed as one zlib stream at level 9 and sent as consecutive
// ReqSaveFightLogMessage pieces of at most kPieceSize bytes, each with the battle's fight id and the whole
// compressed length. An empty log is one message with length 0 and no bytes, so the server still hears of
// the upload.
class BattleLogUpload {
public:
    static constexpr std::size_t kPieceSize = 9216;
    using Sender = std::function<void(const ReqSaveFightLogMessage&)>;

    // A zlib stream (RFC 1950, deflate level 9) of the bytes; empty for empty input. Nullopt, with an error
    // line, when zlib fails.
    static std::optional<std::vector<std::uint8_t>> ZipByte(std::string_view bytes);
    // The messages that carry `compressed`, in order.
    static std::vector<ReqSaveFightLogMessage> Pieces(std::int64_t fightId,
                                                      const std::vector<std::uint8_t>& compressed);
    // Compresses the log and hands each piece to `send`; gives the number of messages sent (0 only when
    // compression failed).
    static std::size_t SendLog(const BattleLog& log, std::int64_t fightId, const Sender& send = NetworkerSender());
    // Sends through the main link (Networker.SendMessage).
    static Sender NetworkerSender();

    // The receiving side: the text of one upload from its pieces in arrival order. Nullopt when the pieces
    // belong to different fights, disagree on the length, do not add up to it, or do not inflate to a
    // complete zlib stream.
    static std::optional<std::string> ReadPieces(const std::vector<ReqSaveFightLogMessage>& pieces);
};
