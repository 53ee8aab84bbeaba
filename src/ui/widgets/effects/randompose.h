#pragma once

#include <string_view>

#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"

// Moves its object by a random offset within (±xd, ±yd) when started.
class randompose : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "randompose";

    SCREEN_FIELDS(randompose,
        (float, xd, 0)
        (float, yd, 0))

    void OnStarted() override;
};

// A random roll about the forward axis when started, then a spin of kDegreesPerSecond about its own z.
class randomRot : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "randomRot";
    static constexpr float kDegreesPerSecond = 30;

    void OnStarted() override;
    void OnFrame(float deltaTime) override;
};

// Destroys its object in the first frame its delay is used up.
class autodes : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "autodes";

    SCREEN_FIELDS(autodes,
        (float, delay, 0))

    void OnFrame(float deltaTime) override;
};
