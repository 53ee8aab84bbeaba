#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/objects/Script.h"
#include "engine/ui/Gui.h"

// A debug overlay: the frame rate, averaged over half a second, drawn top-left with an outline.
class ShowState : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "ShowState";

    bool ShowUIState = false;
    std::string mUserMemory;
    std::string mContent;
    std::string mFPSAAA;
    std::string mUIContent;
    std::int64_t mMonoUsedM = 0;
    std::int64_t mAllMemory = 0;
    float mUpdateInterval = 0.5f;
    float mAccum = 0;
    float mFrames = 0;
    float mTimeLeft = 0;
    float mFps = 0;
    engine::GuiStyle mStyle{26, engine::Color::white};
    engine::GuiStyle mStyleUIForm{12, engine::Color::white};

    void OnStarted() override;
    void OnFrame(float dt) override;
    void OnGui() override;

    // Draws the text four times in the outline colour, moved by the width up, down, left and right, then
    // once on top in the text colour.
    static void MakeStroke(engine::Rect position, const std::string& txtString, engine::Color txtColor,
                           engine::Color outlineColor, float outlineWidth, engine::GuiStyle style);
    // The process's heap figures into mUserMemory; not drawn.
    void UpdateUsed();
};
