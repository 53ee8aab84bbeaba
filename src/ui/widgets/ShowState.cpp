/*
 * Measures the mean frame rate over an update interval and draws it as outlined text. It can also
 * put the allocator's memory figures into a text. OnFrame gathers the rates and OnGui shows the
 * last finished string.
 */
#include "ui/widgets/ShowState.h"

#include <malloc.h>

#include "engine/runtime/Time.h"
#include "foundation/CompositeFormat.h"

void ShowState::OnStarted() { mTimeLeft = mUpdateInterval; }

void ShowState::OnFrame(float) {
    const float dt = engine::Time::Delta();
    // A paused or repeated frame has no rate; counting it would put infinity into the mean.
    if (!(dt > 0.0f)) return;
    mTimeLeft -= dt;
    // Dividing the scale by the scaled frame time gives the real rate: at half speed a 0.02 s
    // frame reads as 0.01, and 0.5 / 0.01 = 50.
    mAccum += engine::Time::Scale() / dt;
    mFrames += 1;
    if (mTimeLeft <= 0.0f) {
        mFps = mAccum / mFrames;
        mFPSAAA = Format("{0:F2}", {engine::Boxed(mFps)});
        mTimeLeft = mUpdateInterval;
        mAccum = 0;
        mFrames = 0;
    }
}

void ShowState::OnGui() {
    MakeStroke(engine::Rect(10, 10, 100, 30), mFPSAAA, engine::Color::white, engine::Color::black, 0.5f, mStyle);
}

void ShowState::MakeStroke(engine::Rect position, const std::string& txtString, engine::Color txtColor,
                           engine::Color outlineColor, float outlineWidth, engine::GuiStyle style) {
    engine::GuiStyle outline = style;
    outline.color = outlineColor;
    const float w = outlineWidth;
    const float offsets[4][2] = {{0, -w}, {0, w}, {-w, 0}, {w, 0}};
    // Four shifted copies form the outline, and the text itself must be drawn last to lie on top.
    for (const auto& o : offsets) {
        engine::Rect moved = position;
        moved.x += o[0];
        moved.y += o[1];
        engine::Gui::Label(moved, txtString, outline);
    }
    style.color = txtColor;
    engine::Gui::Label(position, txtString, style);
}

void ShowState::UpdateUsed() {
    const struct mallinfo2 info = mallinfo2();
    mMonoUsedM = static_cast<std::int64_t>(info.uordblks);
    mAllMemory = static_cast<std::int64_t>(info.arena + info.hblkhd);
    // Only this figure is in millions of bytes; the other two stay in bytes.
    const std::int64_t unused = static_cast<std::int64_t>(info.fordblks) / 1000000;
    mUserMemory = Format("Mono Used: {0}\nAll Memory: {1}\nUnUsed Reserved: {2}M\n",
                         {engine::Boxed(mMonoUsedM), engine::Boxed(mAllMemory), engine::Boxed(unused)});
}
