#pragma once

#include <string>
#include <vector>

#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"

// Brings the asset layer up on the manager root: owns the asset manager's life, makes "[UpdateRoot]" and
// ticks the pending loads at each fixed step, so no asynchronous load completes before it exists.
class ResourcesRoot : public engine::Script {
public:
    void OnCreated() override { Init(); }
    void OnFixedStep(float) override;
    void OnAppQuit() override;

    // Idempotent: the manager and "[UpdateRoot]" are made only when missing.
    void Init();

    // Copies the named bundles from the app package to the persistent bundle folder, then runs Init.
    // Names that could leave either bundle folder are refused and logged; a bundle is written under a
    // temporary name and renamed once complete.
    engine::Routine TransBundleConfig(std::vector<std::string> names);

    static constexpr const char* kUpdateRootName = "[UpdateRoot]";
    static constexpr const char* kUpdateRootTemplate = "Default/UpdateRoot";
};
