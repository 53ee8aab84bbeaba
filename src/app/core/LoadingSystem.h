#pragma once

#include <memory>

class UILoadingForm;

// The owner of the loading screen (GameCenter.loadingSystem). The form comes from the form registry on
// first use. Without a form (its template failed to load) every operation logs a warning and does nothing.
class LoadingSystem {
public:
    std::shared_ptr<UILoadingForm> loadingForm;
    // The last progress asked for, for the trace and tests.
    float lastProgress = 0;

    // Opens the form on the top layer when there is none, then hides it.
    void Initialization();
    // Drops the form reference (the form itself stays with the registry).
    void UnInitialization();
    void Open();
    void Close();
    // The form shows the remaining part: 1 - progress.
    void SetProgress(float progress);
    bool IsLoadingShow() const;
    void Update() {}

private:
    bool EnsureForm();
};
