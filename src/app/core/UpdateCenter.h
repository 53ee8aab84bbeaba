#pragma once

#include <string_view>

#include "engine/objects/Script.h"

// The stand-in of the resource updater's component, kept as the hook's default for runs without the
// updater (registered under a stand-in name, since the updater's own takes "UpdateCenter"): once added,
// it finds nothing to update and loads the scene "Launch" on the next frame, as the updater does when it
// succeeds.
class UpdateCenter : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UpdateCenterStandIn";
    void OnCreated() override;
};
