#pragma once

#include "app/core/CallLog.h"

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

    bool formExists = false;
    bool guide = false;
    bool freedom = false;
    bool IsLoadFinsh = false;
};
