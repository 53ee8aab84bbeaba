#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "engine/math/Vector3.h"

// What the app core reads and calls of the tutorial form (UIGuideManagerForm). The default: no tutorial
// form; the fields let tests stand in for one.
class TutorialHooks {
public:
    virtual ~TutorialHooks() = default;
    // UIGuideManagerForm.Instance exists.
    virtual bool HasTutorialForm() { return formExists; }
    // isGuide: a tutorial is running; isFreedom: its free mode.
    virtual bool isGuide() { return guide; }
    virtual bool isFreedom() { return freedom; }
    // Returns to the scene that the current step expects.
    virtual void GoGuideFace() { CallLog::Add("UIGuideManagerForm.GoGuideFace"); }
    // The static UIGuideManagerForm.IsLoadFinsh.
    virtual void SetIsLoadFinsh(bool value) {
        IsLoadFinsh = value;
        CallLog::Add("UIGuideManagerForm.IsLoadFinsh");
    }

    // Pointer kinds (PointType) and steps (UIGuide) the lobby reports.
    static constexpr std::int32_t PveZlzl = 22;
    static constexpr std::int32_t TapCampaign = 1;
    // A deck saved.
    static constexpr std::int32_t TapSave = 12;
    // A card dragged out of the deck under edit.
    static constexpr std::int32_t DragCardOut = 26;
    // UIGuideManagerForm.AddPosPoint: registers screen positions the tutorial points at.
    virtual void AddPosPoint(std::int32_t kind, std::vector<engine::Vector3> positions) {
        (void)positions;
        CallLog::Add("UIGuideManagerForm.AddPosPoint " + std::to_string(kind));
    }
    // UIGuideManagerForm.DoGuideUI: reports a tutorial step.
    virtual void DoGuideUI(std::int32_t step, std::int32_t index) {
        CallLog::Add("UIGuideManagerForm.DoGuideUI " + std::to_string(step) + " " + std::to_string(index));
    }

    // The battle screen's opening: isFreedom cleared and UIGuideManagerForm.EnterBattle.
    virtual void SetFreedom(bool value) { freedom = value; }
    virtual void EnterBattle() { CallLog::Add("UIGuideManagerForm.EnterBattle"); }

    // UIGuideManagerForm.isWarMapGuide: the world-map guide is due once the current battle is over.
    virtual bool isWarMapGuide() { return warMapGuide; }
    virtual void isWarMapGuide(bool value) { warMapGuide = value; }

    bool formExists = false;
    bool guide = false;
    bool freedom = false;
    bool IsLoadFinsh = false;
    bool warMapGuide = false;
};
