/*
 * Runs a walk from a script file by handing each frame to a ControlChannel, whose failure or
 * finish becomes the walk's own result. A preliminary walk, when given, gets the frames first. A
 * script that cannot be opened still yields a Walk, one that fails on its first frame.
 */
#include "main/ScriptWalk.h"

#include <filesystem>
#include <utility>

#include "main/ControlChannel.h"

namespace cardclient {

namespace {

class ScriptWalk : public Walk {
public:
    ScriptWalk(std::unique_ptr<ControlSource> source, std::string name, TraceFn trace, ControlHost host, std::unique_ptr<Walk> before)
        : name_(std::move(name)), trace_(std::move(trace)), before_(std::move(before)) {
        // The callback holds `this`, so the walk must stay at one address. name_ and trace_ are
        // declared before channel_, so they outlive the channel that calls back into them.
        host.write = [this](const std::string& line) { trace_("walk " + name_ + ": " + line); };
        host.trace = trace_;
        channel_ = std::make_unique<ControlChannel>(std::move(source), std::move(host), ControlChannel::Mode::Walk);
    }

    Step OnFrame() override {
        if (before_) {
            const Step step = before_->OnFrame();
            // Going and Failed pass through unchanged. Done only ends the preliminary walk, and
            // the script's first frame is the next one.
            if (step != Step::Done) return step;
            before_.reset();
            return Step::Going;
        }
        channel_->OnFrame();
        // Failure is asked before Finished, so a channel that reports both counts as failed.
        if (!channel_->Failure().empty()) return Step::Failed;
        return channel_->Finished() ? Step::Done : Step::Going;
    }

    std::string Waiting() const override { return before_ ? before_->Waiting() : channel_->Waiting(); }

private:
    std::string name_;
    TraceFn trace_;
    std::unique_ptr<Walk> before_;
    std::unique_ptr<ControlChannel> channel_;
};

// A walk that could not even read its script fails at once, saying why.
class UnreadableWalk : public Walk {
public:
    explicit UnreadableWalk(std::string why) : why_(std::move(why)) {}
    Step OnFrame() override { return Step::Failed; }
    std::string Waiting() const override { return why_; }

private:
    std::string why_;
};

}  // namespace

std::string WalkScriptPath(const std::string& dataPath, const std::string& name) {
    if (name.empty()) return {};
    // Only a-z, 0-9, '-' and '_' pass: "shop-2" gives a path, while "Shop", "a.b" and "../x" give
    // an empty one, so no separator or dot from the name reaches the path.
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!plain) return {};
    }
    return (std::filesystem::path(dataPath) / "walks" / (name + ".walk")).string();
}

std::unique_ptr<Walk> MakeScriptWalk(const std::string& path, const std::string& name, Walk::TraceFn trace, ControlHost host,
                                     std::unique_ptr<Walk> before) {
    std::string error;
    std::unique_ptr<ControlSource> source = ControlSource::Open(path, error);
    if (!source) return std::make_unique<UnreadableWalk>(error);
    return std::make_unique<ScriptWalk>(std::move(source), name, std::move(trace), std::move(host), std::move(before));
}

}  // namespace cardclient
