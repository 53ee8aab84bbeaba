#pragma once

#include <string_view>

#include "engine/objects/Script.h"

// Remembers its object's local x and the screen orientation when started, and logs orientation changes.
class IphoneXIndent : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "IphoneXIndent";

    float oriX = 0;
    int oriOrientation = 0;

    void OnStarted() override;
    void OnFrame(float) override;
};
