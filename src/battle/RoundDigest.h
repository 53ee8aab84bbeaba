#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class BattleState;

// What two engines that played the same rounds must agree on after each round, in one fixed order: the
// round number, both lives, the board's units column by column (cell, card id, attack and life), both
// hand counts, both library counts and the battle generator's state. Each side computes it from the state it already holds, so a client,
// the other client and the server's engine can be compared line for line.
std::string RoundDigest(const BattleState& state);

// The battle log line that carries a digest starts with this text; the round follows.
inline constexpr std::string_view kRoundDigestTag = "round digest: ";

// The digests in a battle log's text by round (a later line of a round replaces an earlier one, as a
// re-entered battle writes its round again). Lines that do not read as a digest are skipped.
std::map<std::int32_t, std::string> ReadRoundDigests(std::string_view logText);
