#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A battle script (JSON):
//
//     {
//       "data": "data/samples/gamedata",           // optional; beside the script, else in the repository
//       "players": [                               // exactly two
//         {"deck": [1001, 2001] or "typical:0",    // card ids, or one of the two typical decks
//          "draw": "random" | "ordered",           // optional, random
//          "initialHand": 4,                       // optional
//          "life": 25,                             // optional, the rules' default
//          "mulligan": [1, 3]},                    // optional: GUIDs given back at the card change
//         {...}
//       ],
//       "rounds": [                                // round r plays rounds[r - 1]
//         {"seed": 77, "players": [                // "players" optional: the chooser for both
//           {"uses": [{"card": 1001, "guid": 0, "cell": [2, 1], "unit": true}], "burn": 3},
//           {"uses": "chooser"}]}
//       ],
//       "baseSeed": 1000,                          // rounds past the list: seed baseSeed + r, the chooser
//       "chooserSeed": 1, "localPlayer": 0, "pveBattlesFought": 0, "clockStartMs": 0
//     }
//
// A use's "card" may be left out (0: the hand card's own id) when "unit" is given; "unit" defaults to the
// card's type. More than 2 battles fought opens the card change.

namespace battlesim {

// A script that cannot be played as written: a JSON error, an unknown key, a wrong type or a value out of
// range. The message names the place ("rounds[2].players[0].uses[1].cell: ...").
class ScriptError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// One card use of a round, as the server's record lists it.
struct ScriptUse {
    // 0: the id of the hand card with this GUID.
    std::int32_t CardId = 0;
    std::int32_t CardGuid = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    // None: taken from the card's definition (a unit card deploys a unit).
    std::optional<bool> IsUnit;
};

// One player's part of a round: explicit uses (and an optional burned card), or the legal chooser.
struct ScriptPlayerRound {
    bool Chooser = true;
    std::vector<ScriptUse> Uses;
    std::optional<std::int32_t> BurnedGuid;
};

struct ScriptRound {
    std::int64_t Seed = 0;
    std::array<ScriptPlayerRound, 2> Players;
};

struct ScriptPlayer {
    // Explicit card ids, or empty with TypicalDeck set.
    std::vector<std::int32_t> Deck;
    std::optional<std::int32_t> TypicalDeck;
    bool RandomDraw = true;
    std::int32_t InitialHandCount = 4;
    // The life the battle starts with; none: the rules' default.
    std::optional<std::int32_t> Life;
    // GUIDs given back at the card change.
    std::optional<std::vector<std::int32_t>> Mulligan;
};

struct BattleScript {
    // The sample data folder, already resolved.
    std::filesystem::path DataDir;
    std::array<ScriptPlayer, 2> Players;
    std::vector<ScriptRound> Rounds;
    std::int64_t BaseSeed = 1000;
    std::int64_t ChooserSeed = 1;
    std::int32_t LocalPlayerIndex = 0;
    // More than 2 opens the card change phase.
    std::int32_t PveBattlesFought = 0;
    // Milliseconds past the fake clock's default start; every frame then moves it by the frame time.
    std::int64_t ClockStartMs = 0;
};

// Where relative paths of a script are looked up: the script's own folder first, then the repository.
struct ScriptRoots {
    std::filesystem::path ScriptDir;
    std::filesystem::path RepoDir;
    std::filesystem::path DefaultDataDir;
};

// Parses a script's JSON text. Strict: unknown or repeated keys, wrong types and out-of-range values throw
// ScriptError. Card ids are not checked here (the data set is not loaded yet).
BattleScript ParseBattleScript(const std::string& text, const ScriptRoots& roots);

}  // namespace battlesim
