#pragma once

#include <string>
#include <string_view>

namespace BehaviorTree {

// The trace of one tick. Lines are kept only while enabled; the host brackets a tick with BeginSample and
// EndSample. Reset with the engine's statics.
class BTDebugger {
public:
    static bool enabled();
    static void enabled(bool value);
    static void BeginSample();
    // The recorded text (emptied), or "" while disabled.
    static std::string EndSample();
    static void Record(std::string_view line);
    static void ResetStatics();
};

}  // namespace BehaviorTree
