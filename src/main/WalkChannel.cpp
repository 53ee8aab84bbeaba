/*
 * Runs control channel commands for a walk and hands their answers back as JSON. The channel reads
 * from a pipe that stays silent; Command feeds it lines directly, and its write callback stores
 * the answer until Answer takes it. TapOn builds a tap from two such commands, spread over frames,
 * so a walk should send no other command while Tapping is true.
 */
#include "main/WalkChannel.h"

#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/objects/SceneObject.h"
#include "main/ControlChannel.h"

namespace cardclient {

WalkChannel::WalkChannel(std::string walk, Walk::TraceFn trace) : trace_(std::move(trace)) {
    int fds[2] = {-1, -1};
    // The pipe's write end stays open and unwritten, so that the channel's own input never ends: the walk
    // runs each command in turn.
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    writeEnd_ = fds[1];
    ControlHost host;
    host.write = [this, walk = std::move(walk)](const std::string& line) {
        trace_("walk " + walk + ": " + line);
        // Parsing without exceptions turns bad JSON into a discarded value, which Ok refuses and
        // Error reports as "no answer".
        answer_ = nlohmann::json::parse(line, nullptr, false);
        answered_ = true;
    };
    host.trace = trace_;
    channel_ = std::make_unique<ControlChannel>(std::make_unique<ControlSource>(fds[0], true), std::move(host),
                                                ControlChannel::Mode::Interactive);
}

WalkChannel::~WalkChannel() {
    // The channel goes first: its callback uses this object's members, and closing the write end
    // earlier would end its input.
    channel_.reset();
    if (writeEnd_ >= 0) ::close(writeEnd_);
}

void WalkChannel::OnFrame() {
    if (channel_) channel_->OnFrame();
}

bool WalkChannel::Busy() const { return channel_ && channel_->Busy(); }

void WalkChannel::Command(const std::string& line) {
    // Cleared before Run, since the answer can arrive during that call.
    answered_ = false;
    if (channel_) channel_->Run(line);
}

std::optional<nlohmann::json> WalkChannel::Answer() {
    if (!answered_ || Busy()) return std::nullopt;
    answered_ = false;
    return answer_;
}

WalkChannel::Tap WalkChannel::TapOn(const engine::SceneObject* target, double seconds, std::string& why) {
    switch (finger_) {
        case Finger::Idle:
            if (target == nullptr) {
                why = "it is not there";
                return Tap::Failed;
            }
            // The path is kept because the object may be gone by the later calls.
            path_ = target->Path();
            finger_ = Finger::Waiting;
            Command("wait tappable " + Quoted(path_) + " " + std::to_string(seconds));
            return Tap::Going;
        case Finger::Waiting: {
            const std::optional<nlohmann::json> answer = Answer();
            if (!answer) return Tap::Going;
            if (!Ok(*answer)) {
                finger_ = Finger::Idle;
                why = Error(*answer);
                return Tap::Failed;
            }
            finger_ = Finger::Tapping;
            Command("tap " + Quoted(path_));
            return Tap::Going;
        }
        case Finger::Tapping: {
            const std::optional<nlohmann::json> answer = Answer();
            if (!answer) return Tap::Going;
            // Idle again on success and failure alike, so the next call starts a new tap.
            finger_ = Finger::Idle;
            if (!Ok(*answer)) {
                why = Error(*answer);
                return Tap::Failed;
            }
            tappedAt_ = answer->value("at", nlohmann::json::array()).dump();
            return Tap::Done;
        }
    }
    return Tap::Going;
}

std::string WalkChannel::Quoted(const std::string& word) { return QuotedControlWord(word); }

std::string WalkChannel::Error(const nlohmann::json& answer) {
    return answer.is_object() ? answer.value("error", std::string("no answer")) : std::string("no answer");
}

}  // namespace cardclient
