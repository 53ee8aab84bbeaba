#pragma once

#include <cstddef>
#include <functional>

#include "engine/objects/Script.h"

namespace Quorvan::Update {

// A per-frame handler of the updater's root; handlers run in the order they were added.
using UpdateEventLisenter = std::function<void()>;

// The updater's own per-frame tick on its persistent root "[UpdateRoot]": the updater runs before the
// game's systems exist, so its worker results reach the main thread through this event. When the app
// quits it stops the update for good: the steps are aborted, every transfer is ended (the version and map
// files too, which would otherwise run to their end), then the worker and every pool thread are joined,
// since a thread still joinable when the process ends would terminate it.
class RootScript : public engine::Script {
public:
    static constexpr const char* kTypeName = "RootScript";

    static void AddUpdateEventLisenter(UpdateEventLisenter handler);
    static std::size_t UpdateEventLisenterCount();

    void OnFrame(float delta) override;
    void OnAppQuit() override;

    // The quit's stop of the updater; safe to call more than once.
    static void StopUpdater();
    static void ResetStatics();
};

}  // namespace Quorvan::Update
