#pragma once

#include <string>
#include <vector>

#include "engine/objects/Ref.h"

namespace engine {
class Animator;
}

namespace engine::test {

// A recorder of what code asks of the animators of the current runtime: plays, triggers and parameter
// sets, in order. Nothing is recorded until a test calls Start.
class AnimatorLog {
public:
    struct Entry {
        Ref<Animator> animator;
        std::string object;  // the path of the animator's object when recorded
        std::string line;    // "Play idle", "SetTrigger ATK", "SetBool 撞击中 true", "SetInteger 生命 3"
    };

    // The current runtime's log, recording from now on.
    static AnimatorLog& Start();
    // Null while no log records.
    static AnimatorLog* Active();
    static void Record(const Animator& animator, std::string line);

    const std::vector<Entry>& Entries() const { return entries_; }
    // The lines of one animator, or of all when null.
    std::vector<std::string> Lines(const Animator* animator = nullptr) const;
    void Clear() { entries_.clear(); }
    void Stop() { recording_ = false; }

private:
    std::vector<Entry> entries_;
    bool recording_ = false;
};

}  // namespace engine::test
