#pragma once

#include "engine/objects/Script.h"

namespace Quorvan::Update {

// A component of the launcher scene: while the launcher runs the device neither dims nor locks.
class LauncherCenter : public engine::Script {
public:
    static constexpr const char* kTypeName = "LauncherCenter";
    void OnCreated() override;
};

}  // namespace Quorvan::Update
