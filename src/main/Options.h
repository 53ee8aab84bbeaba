#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/console/ConsoleHub.h"
#include "engine/device/DeviceProfile.h"

namespace cardclient {

// The exit codes, as --help lists them; a run stopped by a signal exits 128 + its number (130, 143).
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;    // the content or the start-up failed
inline constexpr int kExitUsage = 2;      // an unknown option or a bad value, or an unanswered updater prompt
inline constexpr int kExitUnreached = 3;  // the --until milestone was not reached

// The port the local game server listens on unless told otherwise.
inline constexpr std::int32_t kDefaultServerPort = 44801;

struct Options {
    std::int64_t frames = 0;  // 0: unbounded
    double seconds = 0;       // 0: unbounded
    std::string dataPath;
    std::string persistentPath;
    engine::LogKind logLevel = engine::LogKind::Log;
    // --log-level run: only the run's own lines and the errors of the game's log (logLevel is then Error).
    bool runLinesOnly = false;
    // Frames an --until run may take before it stops short (--frame-cap N); 0: the milestone's default.
    std::int64_t frameCap = 0;
    // A milestone to stop at ("title" or "world"); empty: run to the bounds.
    std::string until;
    // A walk to take from the lobby before the run stops (--walk, with --until lobby); empty: none.
    std::string walk;
    // A headless player for the battles of --until battle and battle-end (--autoplay SEED): at each deploy
    // phase it plays a seeded legal pick with the finger on the battle screen; none: nobody plays.
    std::optional<std::int64_t> autoplaySeed;
    // The game server that the platform SDK fake's server list names (--server HOST:PORT).
    std::string serverHost = "127.0.0.1";
    std::int32_t serverPort = kDefaultServerPort;
    // A developers' scene to open in place of the start-up (--scene NAME); empty: the start-up. It opens only
    // while the preference "developer.scenes" is 1.
    std::string scene;
    // Step the frames without sleeping.
    bool fast = false;
    // The application package the resource update copies from (--package ZIP); empty: <data>/package.zip.
    std::string packagePath;
    // How the run answers the updater's size and mobile-data questions (--updater-answer yes|no); none: any
    // updater prompt ends the run.
    std::optional<bool> updaterAnswer;
    // The device's network (--reachability none|carrier|lan).
    engine::NetworkReachability reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    // How long the login answer is awaited (--link-timeout S); 0: the link's default.
    double linkTimeoutSeconds = 0;
    // The control channel's input (--control stdin|FILE): one command a line, one JSON answer a line on
    // standard output; empty: none.
    std::string control;
    // Where the channel writes what was done through it as a script that replays it (--record FILE).
    std::string record;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseOptions(int argc, const char* const* argv);
std::string UsageText();
// The per-user folder: $XDG_DATA_HOME/cardclient, else ~/.local/share/cardclient.
std::string DefaultPersistentPath();
// The frame cap of a run: --frame-cap, else a generous default per milestone (none for a run without
// --until that is paced to real time, as a player's is; 0 is no cap).
std::int64_t FrameCapOf(const Options& options);
// The developers' scenes --scene opens, compiled in and off unless the preference enables them.
inline constexpr const char* kDeveloperScenes[] = {"BattleTest"};

}  // namespace cardclient
