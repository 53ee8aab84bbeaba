/*
 * Turns a battle's state into one line of text and reads such lines back out of a log, so that two
 * engines can be compared round by round. The reader keeps the text from "round" onwards, which is
 * the form the writer returns, so both can be compared as plain strings.
 */
#include "battle/RoundDigest.h"

#include <charconv>

#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle/playBattleData.h"

std::string RoundDigest(const BattleState& state) {
    std::string out = "round " + std::to_string(state.RoundNumber) + "; life";
    // A missing player is written as 0, so the number of values stays the same and each keeps its
    // place.
    for (const auto& player : state.PlayerStates) out += " " + std::to_string(player ? player->Life() : 0);
    out += "; units";
    for (std::int32_t x = 0; x < BattleState::BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
            const BattlefieldUnit* unit = state.UnitAt(x, y);
            // A unit marked as having left is skipped even while it still occupies its cell.
            if (unit == nullptr || unit->HasLeft) continue;
            out += " " + std::to_string(x) + "," + std::to_string(y) + ":" + std::to_string(unit->ID) + ":" +
                   std::to_string(unit->Data.Attack) + "/" + std::to_string(unit->Data.Life);
        }
    }
    out += "; hand";
    for (const auto& player : state.PlayerStates) out += " " + std::to_string(player ? player->CardInHand.Count() : 0);
    out += "; library";
    for (const auto& player : state.PlayerStates) {
        out += " " + std::to_string(player ? player->CardInLib.size() : 0);
    }
    // The generator as it stands: a round played from another seed differs here even when its draws
    // happened to change nothing else yet.
    out += "; random " + std::to_string(state.randomFactory().seed);
    return out;
}

std::map<std::int32_t, std::string> ReadRoundDigests(std::string_view logText) {
    std::map<std::int32_t, std::string> digests;
    std::size_t at = 0;
    while (at < logText.size()) {
        std::size_t end = logText.find('\n', at);
        // The last line may lack a newline.
        if (end == std::string_view::npos) end = logText.size();
        std::string_view line = logText.substr(at, end - at);
        at = end + 1;
        // The tag may stand anywhere in the line, so a prefix written by the log does no harm.
        const std::size_t tag = line.find(kRoundDigestTag);
        if (tag == std::string_view::npos) continue;
        line.remove_prefix(tag + kRoundDigestTag.size());
        // The log joins each part with two spaces after it.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
        constexpr std::string_view kRound = "round ";
        if (line.substr(0, kRound.size()) != kRound) continue;
        std::int32_t round = 0;
        const char* first = line.data() + kRound.size();
        const char* last = line.data() + line.size();
        const auto [ptr, ec] = std::from_chars(first, last, round);
        // Requires a non-negative number that fits 32 bits, followed directly by a semicolon:
        // "round 3; life" passes, "round 3" and "round x;" do not.
        if (ec != std::errc() || ptr == first || ptr == last || *ptr != ';' || round < 0) continue;
        digests[round] = std::string(line);
    }
    return digests;
}
