#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/UiForward.h"
#include "main/Walks.h"

namespace cardclient {

class ControlChannel;

// The control channel of a walk written in C++: the walk decides what to do from what the screen shows,
// and does it with the channel's commands (`wait tappable`, `tap`, `drag`, `key back` ...), as a script
// or a person at the terminal would. The channel reads nothing of its own; each answer goes to the trace
// as "walk NAME: {...}".
class WalkChannel {
public:
    WalkChannel(std::string walk, Walk::TraceFn trace);
    ~WalkChannel();
    WalkChannel(const WalkChannel&) = delete;
    WalkChannel& operator=(const WalkChannel&) = delete;

    // Whether the channel could be made (its input is a pipe).
    bool Open() const { return channel_ != nullptr; }
    // The channel's part of the frame; the walk calls it first in its own.
    void OnFrame();
    // A command takes frames and has not been answered yet.
    bool Busy() const;

    // Runs one command line; its answer is read with Answer() once the channel has given it (at once, or
    // after the frames the command takes).
    void Command(const std::string& line);
    // The last command's answer, once; none while it still runs or when it was taken.
    std::optional<nlohmann::json> Answer();

    // A finger's tap on `target` in two commands: a wait (up to `seconds` of game time) until nothing
    // covers it and it is enabled, then the tap at its screen point. Call it each frame until it is no
    // longer Going; `target` is read on the first call only. Failed says why in `why`.
    enum class Tap { Going, Done, Failed };
    Tap TapOn(const engine::SceneObject* target, double seconds, std::string& why);
    // A tap is between its two commands: TapOn goes on with it whatever target it is given.
    bool Tapping() const { return finger_ != Finger::Idle; }
    // Where the last tap landed, as the channel answered it ("[X,Y]").
    const std::string& TappedAt() const { return tappedAt_; }

    // A word as a command line writes it: quoted when it holds a space, a quote or nothing.
    static std::string Quoted(const std::string& word);
    static bool Ok(const nlohmann::json& answer) { return answer.is_object() && answer.value("ok", false); }
    static std::string Error(const nlohmann::json& answer);

private:
    enum class Finger { Idle, Waiting, Tapping };

    Walk::TraceFn trace_;
    std::unique_ptr<ControlChannel> channel_;
    int writeEnd_ = -1;
    nlohmann::json answer_;
    bool answered_ = false;
    Finger finger_ = Finger::Idle;
    std::string path_;
    std::string tappedAt_;
};

}  // namespace cardclient
