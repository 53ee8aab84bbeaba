/*
 * Turns the command line into an Options value or a refusal text, and supplies the help text and
 * the defaults that depend on the environment or on other options. ParseOptions reads the
 * arguments from left to right, using the small parsers above it for single values. It checks
 * rules between options only after the loop, so the order in which they are given does not matter.
 * When an option is repeated, the last one wins. The walk and scene names in the help and the
 * refusals come from the same tables that the checks use.
 */
#include "main/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

#include "main/ScriptWalk.h"

#ifndef CARDCLIENT_DEFAULT_DATA
// Used when the build defines no folder of its own. Being relative, it resolves against the
// working directory.
#define CARDCLIENT_DEFAULT_DATA "data"
#endif
#include "main/Walks.h"

namespace cardclient {

namespace {

// Succeeds only when the whole text is a number, so "12x" and the empty text are refused. On
// failure `out` may already hold the leading digits of an integer, so callers must not use it
// then.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        // strtod needs a terminating null, which a string_view does not promise, hence the copy.
        std::string copy(text);
        double v = std::strtod(copy.c_str(), &end);
        // strtod stops at the first character it cannot use: for "1.5s" `end` points at the "s"
        // and the text is refused. It does accept "inf" and "nan", so callers check for finite
        // values themselves.
        if (end != copy.c_str() + copy.size()) return false;
        out = static_cast<T>(v);
        return true;
    } else {
        // from_chars takes no leading space or plus sign, and reports a number too large for T
        // through `ec`.
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && ptr == text.data() + text.size();
    }
}

std::optional<engine::LogKind> ParseLevel(std::string_view text) {
    if (text == "log" || text == "info") return engine::LogKind::Log;
    // Shares its level with "error"; ParseOptions tells the two apart by also setting
    // runLinesOnly.
    if (text == "run") return engine::LogKind::Error;
    if (text == "warning") return engine::LogKind::Warning;
    if (text == "error") return engine::LogKind::Error;
    return std::nullopt;
}

std::optional<engine::NetworkReachability> ParseReachability(std::string_view text) {
    if (text == "none") return engine::NetworkReachability::NotReachable;
    if (text == "carrier") return engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    if (text == "lan") return engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    return std::nullopt;
}

// HOST:PORT; the last colon splits, so the host itself holds none (IPv4 addresses and names).
bool ParseServer(std::string_view text, std::string& host, std::int32_t& port) {
    const auto colon = text.rfind(':');
    // A colon in first place would leave the host empty.
    if (colon == std::string_view::npos || colon == 0) return false;
    const std::string_view name = text.substr(0, colon);
    // In "::1:80" the last colon leaves "::1" as the name, which still holds colons and is
    // refused.
    if (name.find(':') != std::string_view::npos) return false;
    std::int32_t number = 0;
    // The port is read into a wider type than it needs, so 70000 parses and then fails the range
    // check. An empty port, as in "host:", fails in ParseNumber.
    if (!ParseNumber(text.substr(colon + 1), number) || number < 1 || number > 65535) return false;
    // The outputs are written only once both parts are valid, so a refused value leaves the
    // caller's host and port as they were.
    host = std::string(name);
    port = number;
    return true;
}

// The walks for --help, one indented line each.
std::string WalkLines() {
    std::string lines;
    for (const WalkEntry& walk : Walks()) {
        lines += "                      " + std::string(walk.name) + ": " + std::string(walk.what) +
                 " (server script: " + std::string(walk.serverScript) + ")\n";
    }
    return lines;
}

std::string WalkNames() {
    std::string names;
    // The separator goes before each name but the first, so the list has no trailing comma.
    for (const WalkEntry& walk : Walks()) names += (names.empty() ? "" : ", ") + std::string(walk.name);
    return names;
}

bool IsDeveloperScene(std::string_view name) {
    for (const char* scene : kDeveloperScenes) {
        if (name == scene) return true;
    }
    return false;
}

std::string SceneNames() {
    std::string names;
    for (const char* scene : kDeveloperScenes) names += (names.empty() ? "" : ", ") + std::string(scene);
    return names;
}

// The options that take any text but an empty one, with what their refusal says they take.
struct TextOption {
    std::string_view name;
    // A pointer to member lets one branch of ParseOptions fill whichever field the row names.
    std::string Options::*member;
    const char* takes;
};
// A row here is enough for ParseOptions to accept a further text option; its line in UsageText has
// to be written by hand.
constexpr TextOption kTextOptions[] = {
    {"--control", &Options::control, "stdin or a script file"},
    {"--record", &Options::record, "a file"},
    {"--data", &Options::dataPath, "a folder"},
    {"--persistent", &Options::persistentPath, "a folder"},
    {"--package", &Options::packagePath, "a zip file"},
};

}  // namespace

// Built on each call because the walk lines come from the table of walks. The codes and defaults
// quoted here are plain text, so a change to FrameCapOf, for example, has to be repeated in it.
std::string UsageText() {
    return "usage: cardclient [options]\n"
           "  --frames N        run N frames, then quit\n"
           "  --seconds S       run S seconds, then quit\n"
           "  --until M         stop at milestone M (exit 0 only when it was reached): title (the title\n"
           "                    screen is up), world (signed in, the world state entered and GameMain loaded)\n"
           "                    lobby (the lobby started and told the server it finished loading),\n"
           "                    battle (the first round's deployment of a battle sent) or battle-end\n"
           "                    (a battle played without input, each turn ended by the strike button's\n"
           "                    fuse, up to its end screen)\n"
           "  --frame-cap N     with --until: stop short after N frames (default: 1800 for title, 3600 for\n"
           "                    world, lobby and battle, 36000 for battle-end; never while the link still\n"
           "                    waits within its time-out or reconnects)\n"
           "  --walk W          with --until lobby: from the started lobby take walk W, and stop once it\n"
           "                    ends (exit 0 only when it ends well):\n" +
           WalkLines() +
           "                    or a walk script DIR/walks/W.walk of --data: control commands from the\n"
           "                    lobby on, with expect lines; a refused command or an unmet expect ends\n"
           "                    the run with exit 3 naming its line\n" +
           "  --autoplay SEED   with --until battle or battle-end: play the battle headless, a seeded legal\n"
           "                    pick of hand cards and burns at each deploy phase, played once the loading\n"
           "                    splash has ended by the walks' finger on the battle screen, each press in\n"
           "                    the trace (after asking for a ladder match from the lobby);\n"
           "                    each round's digest goes into the battle log, which is uploaded\n"
           "  --control IN      take commands from IN (stdin, or a script file), one a line, and answer each\n"
           "                    with one JSON line on standard output, between frames: screen, find, text,\n"
           "                    get, tap, press, drag, scroll, type, fill, key back, wait, wait-gone, hold,\n"
           "                    frames, battle, player, watch on|off, expect, autoplay SEED (the battle\n"
           "                    handed to the headless player to its end), quit; objects by name, path (or\n"
           "                    its end), text:WORDS, card:GUID, cell:X,Y or strike, and NAME#N for the Nth\n"
           "                    of the shown objects NAME names; the run ends when IN ends\n"
           "                    (exit 3 when a script's expect is not met)\n"
           "  --record FILE     with --control: write what was done through it as a script that replays it\n"
           "  --scene NAME      open the developers' scene NAME in place of the start-up, only while the\n"
           "                    preference developer.scenes is 1 (otherwise exit 1): BattleTest (the battle\n"
           "                    effects test scene: unit models, attacks, skills and spell effects)\n"
           "  --server H:P      the game server the sign-in offers (default: 127.0.0.1:44801)\n"
           "  --fast            step the frames without pacing them to real time\n"
           "  --link-timeout S  seconds the login answer is awaited before the link gives up (default: 15)\n"
           "  --package ZIP     the application package the resource update copies from\n"
           "                    (default: DIR/package.zip of --data)\n"
           "  --updater-answer A  answer the update's size and mobile-data questions: yes (OK) or no\n"
           "                    (Quit); any other update prompt ends the run with exit code 2\n"
           "  --reachability R  the device's network: none, carrier (mobile data) or lan (default: lan)\n"
           "  --data DIR        content folder (default: the data folder beside the build)\n"
           "  --persistent DIR  folder for settings and logs (default: ~/.local/share/cardclient)\n"
           "  --log-level L     the least level the trace prints: log, warning or error (default: log);\n"
           "                    run: only the run's own lines and the game's errors\n"
           "  --help            this text\n"
           "  --version         the client's version\n"
           "exit codes:\n"
           "  0    a clean run (with --until: the milestone was reached)\n"
           "  1    the content or the start-up failed\n"
           "  2    an unknown option or a bad value, or an update prompt the run does not answer\n"
           "  3    the --until milestone was not reached (the last line says where the run stopped)\n"
           "  130  stopped by SIGINT (Ctrl-C), after an orderly shutdown\n"
           "  143  stopped by SIGTERM, after an orderly shutdown\n";
}

// Tries XDG_DATA_HOME, then HOME, then a folder relative to the working directory. A variable that
// is set but empty counts as unset; otherwise an empty XDG_DATA_HOME would give "/cardclient" at
// the root of the file system.
std::string DefaultPersistentPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/cardclient";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/cardclient";
    return ".cardclient";
}

// An explicit cap wins over the defaults. Without a milestone, a fast run gets 300 and a paced one
// 0. The last return covers world, lobby and battle, so a new milestone gets 3600 unless it has
// its own line.
std::int64_t FrameCapOf(const Options& options) {
    if (options.frameCap > 0) return options.frameCap;
    if (options.until.empty()) return options.fast ? 300 : 0;
    if (options.until == "title") return 1800;
    // A whole battle without input: twelve deploy phases of 45 s and their clashes.
    if (options.until == "battle-end") return 36000;
    return 3600;
}

// Returns at the first bad argument with no options and a message. --help and --version only set a
// flag, so the arguments after them are still checked.
ParseResult ParseOptions(int argc, const char* const* argv) {
    Options o;
    // argv[0] is the program's name, so the options start at 1.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        bool hasInline = false;
        // Splits "--name=value" at the first equals sign, so the value may contain more of them:
        // "--data=a=b" gives "--data" and "a=b". Only arguments that start with two dashes are
        // split.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        // Hands out the inline value if there is one; otherwise it consumes the following argument
        // and moves `i` past it, so it must be called at most once per option. The following
        // argument is taken as it stands, even with a leading dash, which lets "--autoplay -5"
        // pass a negative seed.
        auto next = [&](std::string_view& out) -> bool {
            if (hasInline) {
                out = value;
                return true;
            }
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        const auto text = std::find_if(std::begin(kTextOptions), std::end(kTextOptions),
                                       [&](const TextOption& option) { return option.name == arg; });
        if (text != std::end(kTextOptions)) {
            // The empty check matters for the inline form: "--data=" does have a value, but an
            // empty one.
            if (!next(v) || v.empty()) return {std::nullopt, std::string(arg) + " takes " + text->takes};
            o.*(text->member) = std::string(v);
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--frames") {
            if (!next(v) || !ParseNumber(v, o.frames) || o.frames < 0)
                return {std::nullopt, "--frames takes a whole number ≥ 0"};
        } else if (arg == "--seconds") {
            // Written as !(x >= 0) because a NaN fails every comparison, so x < 0 would let it
            // through. The isfinite test then refuses infinity.
            if (!next(v) || !ParseNumber(v, o.seconds) || !(o.seconds >= 0) || !std::isfinite(o.seconds))
                return {std::nullopt, "--seconds takes a finite number ≥ 0"};
        } else if (arg == "--until") {
            if (!next(v) || (v != "title" && v != "world" && v != "lobby" && v != "battle" && v != "battle-end")) {
                return {std::nullopt, "--until takes a milestone: title, world, lobby, battle or battle-end"};
            }
            o.until = std::string(v);
        } else if (arg == "--walk") {
            // Only emptiness is checked here. Whether the name exists depends on the content
            // folder, and --data may come later on the line.
            if (!next(v) || v.empty()) return {std::nullopt, "--walk takes a walk: " + WalkNames() + ", or a script's name"};
            o.walk = std::string(v);
        } else if (arg == "--autoplay") {
            // Parsed into a local, so the option's field is set only from a complete number.
            std::int64_t seed = 0;
            if (!next(v) || !ParseNumber(v, seed)) return {std::nullopt, "--autoplay takes a seed: a whole number"};
            o.autoplaySeed = seed;
        } else if (arg == "--scene") {
            if (!next(v) || !IsDeveloperScene(v)) {
                return {std::nullopt, "--scene takes a developer scene: " + SceneNames()};
            }
            o.scene = std::string(v);
        } else if (arg == "--server") {
            if (!next(v) || !ParseServer(v, o.serverHost, o.serverPort)) {
                return {std::nullopt, "--server takes HOST:PORT with a port from 1 to 65535"};
            }
        } else if (arg == "--fast") {
            o.fast = true;
        } else if (arg == "--link-timeout") {
            // Zero is refused here, unlike for --seconds; the negated comparison again catches
            // NaN.
            if (!next(v) || !ParseNumber(v, o.linkTimeoutSeconds) || !(o.linkTimeoutSeconds > 0) ||
                !std::isfinite(o.linkTimeoutSeconds)) {
                return {std::nullopt, "--link-timeout takes a number of seconds > 0"};
            }
        } else if (arg == "--updater-answer") {
            if (!next(v) || (v != "yes" && v != "no")) return {std::nullopt, "--updater-answer takes yes or no"};
            o.updaterAnswer = v == "yes";
        } else if (arg == "--reachability") {
            // A missing value and an unknown word both end as nullopt, so one refusal serves for
            // both.
            auto reach = next(v) ? ParseReachability(v) : std::nullopt;
            if (!reach) return {std::nullopt, "--reachability takes none, carrier or lan"};
            o.reachability = *reach;
        } else if (arg == "--log-level") {
            auto level = next(v) ? ParseLevel(v) : std::nullopt;
            if (!level) return {std::nullopt, "--log-level takes log, warning, error or run"};
            o.logLevel = *level;
            // Assigned on each --log-level, so a later one clears it: "run" followed by "log"
            // leaves it false.
            o.runLinesOnly = v == "run";
        } else if (arg == "--frame-cap") {
            // The minimum of 1 matters because FrameCapOf reads a cap of 0 as none given and falls
            // back to its defaults.
            if (!next(v) || !ParseNumber(v, o.frameCap) || o.frameCap < 1) {
                return {std::nullopt, "--frame-cap takes a whole number of frames ≥ 1"};
            }
        } else {
            return {std::nullopt, "unknown option: " + std::string(arg)};
        }
    }
    // A walk is one of the built-in ones or a script of the content folder (DIR/walks/NAME.walk).
    if (!o.walk.empty() && FindWalk(o.walk) == nullptr) {
        // Uses the folder from --data when given, else the build's default, so a script is looked
        // for in the content folder chosen on this command line.
        const std::string script = WalkScriptPath(o.dataPath.empty() ? std::string(CARDCLIENT_DEFAULT_DATA) : o.dataPath, o.walk);
        std::error_code ec;
        // An empty path counts as no such script. With the error_code overload, a missing folder
        // or a file system error gives false instead of throwing, and so ends in the ordinary
        // refusal.
        if (script.empty() || !std::filesystem::is_regular_file(script, ec)) {
            return {std::nullopt, "--walk takes a walk: " + WalkNames() + ", or the name of a script in the walks folder"};
        }
    }
    // Since a walk requires "lobby" here and --autoplay requires one of the battle milestones
    // below, the two cannot be combined.
    if (!o.walk.empty() && o.until != "lobby") return {std::nullopt, "--walk needs --until lobby"};
    if (o.autoplaySeed && o.until != "battle" && o.until != "battle-end") {
        return {std::nullopt, "--autoplay needs --until battle or --until battle-end"};
    }
    // Recording goes with --control, whose commands it writes out, so it is refused alone.
    if (!o.record.empty() && o.control.empty()) return {std::nullopt, "--record needs --control"};
    // A developer scene has no milestones: it runs to the bounds.
    if (!o.scene.empty() && !o.until.empty()) return {std::nullopt, "--scene runs without --until"};
    // Success is the options with an empty message; the refusals above carry nullopt and a text.
    return {o, ""};
}

}  // namespace cardclient
