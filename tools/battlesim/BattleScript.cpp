/*
 * Turns the JSON text of a battle script into a BattleScript, throwing ScriptError at the first
 * problem found. ParseJson handles syntax and repeated keys, then ParseBattleScript walks down
 * through players, rounds and uses. Each object is wrapped in Fields, which refuses unknown keys
 * before a value is read, and small readers check the type and range of each value. A `where` path
 * grows along the way, so a message can name a place such as "players[1].life". Optional keys that
 * are absent leave the result's defaults as they are.
 */
#include "BattleScript.h"

#include <limits>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

namespace battlesim {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Being noreturn, it can end a function that has to return a value, as in ResolveDataDir. An empty
// `where` means the top level and is printed as "script".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw ScriptError((where.empty() ? std::string("script") : where) + ": " + what);
}

// "players[0]" and "deck" give "players[0].deck"; at the top level the key stands alone, without a
// leading dot.
std::string Join(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

std::string Index(const std::string& where, std::size_t i) { return where + "[" + std::to_string(i) + "]"; }

// Splits numbers in two because the library's type_name calls them all "number", which would make
// "expected an integer, not number" useless for 1.5.
const char* TypeName(const json& value) {
    if (value.is_number_integer()) return "an integer";
    if (value.is_number_float()) return "a fraction";
    return value.type_name();
}

// An object's keys, checked against the allowed ones as they are read.
class Fields {
public:
    // Checks all keys up front, so a misspelt optional key is an error rather than a silently kept
    // default. The object is held by reference and must outlive this Fields; `allowed` is needed
    // only during construction.
    Fields(const json& object, std::string where, std::set<std::string_view> allowed)
        : object_(object), where_(std::move(where)) {
        if (!object_.is_object()) Fail(where_, std::string("expected an object, not ") + TypeName(object_));
        for (const auto& item : object_.items()) {
            if (allowed.count(item.key()) == 0) Fail(Join(where_, item.key()), "unknown key");
        }
    }

    // Null means the key is absent. A key written with the value null is still found, so "life":
    // null fails the later type check and does not count as left out.
    const json* Find(std::string_view key) const {
        const auto it = object_.find(std::string(key));
        return it == object_.end() ? nullptr : &*it;
    }
    const json& Need(std::string_view key) const {
        const json* value = Find(key);
        if (!value) Fail(where_, "missing key \"" + std::string(key) + "\"");
        return *value;
    }
    std::string Where(std::string_view key) const { return Join(where_, key); }

private:
    const json& object_;
    std::string where_;
};

// Both bounds are inclusive. `most` must not be negative, since the unsigned branch casts it and
// would turn it into a huge limit. A number such as 3.0 is a fraction to the JSON reader and is
// refused.
std::int64_t Integer(const json& value, const std::string& where, std::int64_t least, std::int64_t most) {
    if (!value.is_number_integer()) Fail(where, std::string("expected an integer, not ") + TypeName(value));
    const auto outOfRange = [&](const std::string& number) {
        Fail(where, number + " is out of range " + std::to_string(least) + " to " + std::to_string(most));
    };
    // The reader keeps non-negative numbers unsigned, which may not fit a signed 64-bit value.
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        // A negative `least` needs no test here, because an unsigned number is above it anyway;
        // casting it would wrongly reject small numbers.
        if (number > static_cast<std::uint64_t>(most) || (least > 0 && number < static_cast<std::uint64_t>(least))) {
            outOfRange(std::to_string(number));
        }
        return static_cast<std::int64_t>(number);
    }
    const std::int64_t number = value.get<std::int64_t>();
    if (number < least || number > most) outOfRange(std::to_string(number));
    return number;
}

// The narrowing cast loses nothing, as both bounds are themselves 32-bit. Without explicit bounds,
// negative numbers are refused.
std::int32_t Int32(const json& value, const std::string& where, std::int32_t least = 0,
                   std::int32_t most = std::numeric_limits<std::int32_t>::max()) {
    return static_cast<std::int32_t>(Integer(value, where, least, most));
}

// Accepts the whole signed 64-bit range, negatives included; 9223372036854775808 is one too large
// and fails.
std::int64_t Seed(const json& value, const std::string& where) {
    return Integer(value, where, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

bool Bool(const json& value, const std::string& where) {
    if (!value.is_boolean()) Fail(where, std::string("expected true or false, not ") + TypeName(value));
    return value.get<bool>();
}

// The reference points into the parsed document, so it is valid only while that document lives.
const std::string& String(const json& value, const std::string& where) {
    if (!value.is_string()) Fail(where, std::string("expected a string, not ") + TypeName(value));
    return value.get_ref<const std::string&>();
}

// Hands back the same value, checked, so callers may use size() and indexes on it.
const json& Array(const json& value, const std::string& where) {
    if (!value.is_array()) Fail(where, std::string("expected an array, not ") + TypeName(value));
    return value;
}

// Keeps order and duplicates. An id below `least` is reported with its position, such as
// "players[0].deck[3]".
std::vector<std::int32_t> Ids(const json& value, const std::string& where, std::int32_t least) {
    std::vector<std::int32_t> ids;
    const json& list = Array(value, where);
    for (std::size_t i = 0; i < list.size(); ++i) ids.push_back(Int32(list[i], Index(where, i), least));
    return ids;
}

// A relative path without ".." parts, looked up under the script's folder, then the repository.
fs::path ResolveDataDir(const std::string& text, const std::string& where, const ScriptRoots& roots) {
    const fs::path relative(text);
    // An empty text is refused because joining it to a root would name the root itself.
    if (text.empty() || relative.is_absolute()) Fail(where, "expected a relative path");
    // Compares whole path components: "a/../b" is refused, while a folder named "a..b" is allowed.
    for (const fs::path& part : relative) {
        if (part == "..") Fail(where, "a path may not climb out of its folder with \"..\"");
    }
    for (const fs::path& root : {roots.ScriptDir, roots.RepoDir}) {
        std::error_code error;
        // The error_code overload makes an unreadable or missing folder count as not found instead
        // of throwing. An empty root is skipped, as the path would otherwise be looked up from the
        // working directory.
        if (!root.empty() && fs::is_directory(root / relative, error)) return root / relative;
    }
    Fail(where, "no folder \"" + text + "\" beside the script or in the repository");
}

// The deck takes one of two forms: a name, which sets only TypicalDeck, or a non-empty list of ids
// from 1 up, which sets only Deck. The remaining keys are optional.
ScriptPlayer ParsePlayer(const json& value, const std::string& where) {
    const Fields fields(value, where, {"deck", "draw", "initialHand", "life", "mulligan"});
    ScriptPlayer player;
    const json& deck = fields.Need("deck");
    if (deck.is_string()) {
        const std::string& name = deck.get_ref<const std::string&>();
        if (name == "typical:0") {
            player.TypicalDeck = 0;
        } else if (name == "typical:1") {
            player.TypicalDeck = 1;
        } else {
            Fail(fields.Where("deck"), "expected a list of card ids, \"typical:0\" or \"typical:1\", not \"" + name +
                                           "\"");
        }
    } else if (deck.is_array()) {
        player.Deck = Ids(deck, fields.Where("deck"), 1);
        if (player.Deck.empty()) Fail(fields.Where("deck"), "a deck needs at least one card");
    } else {
        Fail(fields.Where("deck"), std::string("expected a list of card ids or a typical deck, not ") + TypeName(deck));
    }
    if (const json* draw = fields.Find("draw")) {
        const std::string& mode = String(*draw, fields.Where("draw"));
        if (mode == "random") {
            player.RandomDraw = true;
        } else if (mode == "ordered") {
            player.RandomDraw = false;
        } else {
            Fail(fields.Where("draw"), "expected \"random\" or \"ordered\", not \"" + mode + "\"");
        }
    }
    if (const json* count = fields.Find("initialHand")) {
        // An initialHand of 31 gives "players[0].initialHand: 31 is out of range 0 to 30".
        player.InitialHandCount = Int32(*count, fields.Where("initialHand"), 0, 30);
    }
    if (const json* life = fields.Find("life")) player.Life = Int32(*life, fields.Where("life"), 1, 100000);
    if (const json* mulligan = fields.Find("mulligan")) {
        player.Mulligan = Ids(*mulligan, fields.Where("mulligan"), 0);
    }
    return player;
}

ScriptUse ParseUse(const json& value, const std::string& where) {
    const Fields fields(value, where, {"card", "guid", "cell", "unit"});
    ScriptUse use;
    if (const json* card = fields.Find("card")) use.CardId = Int32(*card, fields.Where("card"));
    use.CardGuid = Int32(fields.Need("guid"), fields.Where("guid"));
    const std::string cellWhere = fields.Where("cell");
    const json& cell = Array(fields.Need("cell"), cellWhere);
    // Comes before the indexing below, which does no bounds check on a constant JSON array.
    if (cell.size() != 2) Fail(cellWhere, "expected [column, row]");
    // Columns run from 0 to 5 and rows from 0 to 2, so [5, 2] is the last cell and [6, 0] fails at
    // "cell[0]".
    use.X = Int32(cell[0], Index(cellWhere, 0), 0, 5);
    use.Y = Int32(cell[1], Index(cellWhere, 1), 0, 2);
    if (const json* unit = fields.Find("unit")) use.IsUnit = Bool(*unit, fields.Where("unit"));
    // Card id 0 stands for no card, so "card": 0 is treated like a missing key and also needs
    // "unit": true.
    if (use.CardId == 0 && !use.IsUnit) Fail(where, "a use without \"card\" needs \"unit\"");
    return use;
}

ScriptPlayerRound ParsePlayerRound(const json& value, const std::string& where) {
    const Fields fields(value, where, {"uses", "burn"});
    ScriptPlayerRound round;
    const json& uses = fields.Need("uses");
    if (uses.is_string()) {
        if (uses.get_ref<const std::string&>() != "chooser") {
            Fail(fields.Where("uses"), "expected a list of uses or \"chooser\"");
        }
        if (fields.Find("burn")) Fail(fields.Where("burn"), "the chooser picks its own burned card");
        // Leaves the round as constructed, so this path relies on the defaults of
        // ScriptPlayerRound to mean the chooser.
        return round;
    }
    // Cleared before the list is read, so an empty list is a valid round in which the player uses
    // nothing, not a call for the chooser.
    round.Chooser = false;
    const json& list = Array(uses, fields.Where("uses"));
    for (std::size_t i = 0; i < list.size(); ++i) {
        round.Uses.push_back(ParseUse(list[i], Index(fields.Where("uses"), i)));
    }
    if (const json* burn = fields.Find("burn")) round.BurnedGuid = Int32(*burn, fields.Where("burn"));
    return round;
}

// The seed is required in each round. Without "players" both entries keep their defaults; with it,
// exactly two are needed, in player order.
ScriptRound ParseRound(const json& value, const std::string& where) {
    const Fields fields(value, where, {"seed", "players"});
    ScriptRound round;
    round.Seed = Seed(fields.Need("seed"), fields.Where("seed"));
    if (const json* players = fields.Find("players")) {
        const json& list = Array(*players, fields.Where("players"));
        if (list.size() != 2) Fail(fields.Where("players"), "expected two players");
        for (std::size_t i = 0; i < 2; ++i) {
            round.Players[i] = ParsePlayerRound(list[i], Index(fields.Where("players"), i));
        }
    }
    return round;
}

// Rejects a key repeated within one object, which the JSON reader would otherwise resolve silently.
json ParseJson(const std::string& text) {
    // One set of keys for each object still open, innermost last. {"a": {"x": 1}, "b": {"x": 2}}
    // passes, because the two x keys fall into different sets, while {"x": 1, "x": 2} is caught.
    std::vector<std::set<std::string>> open;
    std::string repeated;
    const json::parser_callback_t callback = [&](int depth, json::parse_event_t event, json& parsed) {
        (void)depth;
        if (event == json::parse_event_t::object_start) {
            open.emplace_back();
        } else if (event == json::parse_event_t::object_end) {
            if (!open.empty()) open.pop_back();
        } else if (event == json::parse_event_t::key && !open.empty()) {
            const std::string key = parsed.get<std::string>();
            // Only the first repeat is remembered. It is reported after parsing, so a syntax error
            // anywhere in the text takes precedence.
            if (!open.back().insert(key).second && repeated.empty()) repeated = key;
        }
        // Returning false would make the parser drop the value from the document.
        return true;
    };
    json document;
    try {
        document = json::parse(text, callback);
    } catch (const json::parse_error& e) {
        // Converts the library's exception, so callers see bad syntax as a ScriptError like the
        // other script mistakes.
        throw ScriptError(std::string("not valid JSON: ") + e.what());
    }
    if (!repeated.empty()) throw ScriptError("the key \"" + repeated + "\" appears twice in one object");
    return document;
}

}  // namespace

BattleScript ParseBattleScript(const std::string& text, const ScriptRoots& roots) {
    // Has to stay alive through the whole function: the Fields objects and the string references
    // look into it.
    const json document = ParseJson(text);
    const Fields fields(document, "",
                        {"data", "players", "rounds", "baseSeed", "chooserSeed", "localPlayer", "pveBattlesFought",
                         "clockStartMs"});
    BattleScript script;
    // The default folder is taken as given; only a "data" key goes through the path checks and the
    // lookup.
    script.DataDir = roots.DefaultDataDir;
    if (const json* data = fields.Find("data")) script.DataDir = ResolveDataDir(String(*data, "data"), "data", roots);

    const json& players = Array(fields.Need("players"), "players");
    // Ensures that the loop below may index 0 and 1.
    if (players.size() != 2) Fail("players", "expected two players");
    for (std::size_t i = 0; i < 2; ++i) script.Players[i] = ParsePlayer(players[i], Index("players", i));

    if (const json* rounds = fields.Find("rounds")) {
        const json& list = Array(*rounds, "rounds");
        for (std::size_t i = 0; i < list.size(); ++i) script.Rounds.push_back(ParseRound(list[i], Index("rounds", i)));
    }
    if (const json* seed = fields.Find("baseSeed")) script.BaseSeed = Seed(*seed, "baseSeed");
    if (const json* seed = fields.Find("chooserSeed")) script.ChooserSeed = Seed(*seed, "chooserSeed");
    if (const json* local = fields.Find("localPlayer")) script.LocalPlayerIndex = Int32(*local, "localPlayer", 0, 1);
    if (const json* pve = fields.Find("pveBattlesFought")) script.PveBattlesFought = Int32(*pve, "pveBattlesFought");
    if (const json* clock = fields.Find("clockStartMs")) {
        // The upper limit is 2^40 = 1099511627776 ms, about 34.8 years. The 64-bit literal is
        // needed, as shifting a 32-bit int by 40 is undefined.
        script.ClockStartMs = Integer(*clock, "clockStartMs", 0, std::int64_t{1} << 40);
    }
    return script;
}

}  // namespace battlesim
