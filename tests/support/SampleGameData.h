#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace battle::test {

// Parses the text-format samples of `dir` and installs them exactly as the client's start-up load would
// (GameDatas maps incl. twinkle copies and system buffs, DBtools lookups). Throws std::runtime_error naming
// the file and position on a parse error. Idempotent: every call replaces what an earlier one installed.
// A data file whose sample is missing from `dir` is installed empty (lists) or left as it was (settings).
void LoadSampleGameData(const std::string& dir = CARDCLIENT_GAMEDATA_SAMPLES_DIR);

// The two typical decks of typical_decks.json (throws std::runtime_error when missing or malformed).
std::array<std::vector<std::int32_t>, 2> TypicalDecks(const std::string& fixturesDir = CARDCLIENT_BATTLE_FIXTURES_DIR);

// Every playable card id of the loaded data (units and spells, no twinkle copies), ascending.
std::vector<std::int32_t> PoolCardIds();

}  // namespace battle::test
