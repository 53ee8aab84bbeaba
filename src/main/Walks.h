#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace cardclient {

// A scripted tour of screens that a headless run takes once the lobby has started, playing the part of the
// player: each walk taps through its screens a step a frame and says in the trace what it saw.
class Walk {
public:
    enum class Step { Going, Done, Failed };
    using TraceFn = std::function<void(const std::string&)>;

    virtual ~Walk() = default;
    // One frame of the walk, run after the lobby milestone.
    virtual Step OnFrame() = 0;
    // What the walk waits for now (or why it failed), for the run's exit line.
    virtual std::string Waiting() const = 0;
};

struct WalkEntry {
    std::string_view name;
    std::string_view what;  // one line for --help
    // The walk's C++; none for a walk written as a script, DATA/walks/NAME.walk.
    std::unique_ptr<Walk> (*make)(Walk::TraceFn trace);
    // The local game server's script the walk plays against (under data/samples/server/); --help names it
    // and scripts/run.sh starts the server with it.
    std::string_view serverScript = "lobby.json";
    // For a script: the C++ of a step no control of the client takes (a screen no button opens), run
    // before the script; none for most.
    std::unique_ptr<Walk> (*before)(Walk::TraceFn trace) = nullptr;
};

// Every walk --walk accepts, in the order --help lists them.
std::span<const WalkEntry> Walks();
// None for a name no walk has.
const WalkEntry* FindWalk(std::string_view name);

}  // namespace cardclient
