/*
 * Shows, hides and feeds the loading form through one shared pointer. Initialization and Open
 * obtain the form when the pointer is empty. Close, SetProgress and IsLoadingShow never open one,
 * so they depend on an earlier successful call.
 */
#include "app/core/LoadingSystem.h"

#include <cstdio>

#include "app/core/CallLog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "ui/dialogs/UILoadingForm.h"
#include "ui/framework/UIManager.h"

bool LoadingSystem::EnsureForm() {
    if (!loadingForm) loadingForm = UIManager::Instance().Open<UILoadingForm>(UILevelDefine::KUp);
    if (!loadingForm) FLogger::LogWarning("LoadingSystem: the loading form could not be opened");
    return loadingForm != nullptr;
}

void LoadingSystem::Initialization() {
    if (EnsureForm()) loadingForm->Hide();
}

// A later Open or Initialization asks UIManager for the form again.
void LoadingSystem::UnInitialization() { loadingForm = nullptr; }

void LoadingSystem::Open() {
    CallLog::Add("loadingSystem.Open");
    if (EnsureForm()) loadingForm->Show();
}

void LoadingSystem::Close() {
    if (!loadingForm) {
        FLogger::LogWarning("LoadingSystem.Close: no loading form");
        return;
    }
    loadingForm->Hide();
}

void LoadingSystem::SetProgress(float progress) {
    // Stored before the form check, so the requested value is kept even when there is nothing to
    // show it.
    lastProgress = progress;
    if (CallLog::Enabled()) {
        char text[48];
        std::snprintf(text, sizeof text, "loadingSystem.SetProgress(%.2f)", static_cast<double>(progress));
        CallLog::Add(text);
    }
    if (!loadingForm) {
        FLogger::LogWarning("LoadingSystem.SetProgress: no loading form");
        return;
    }
    // A progress of 0.25 passes 0.75 to the form. The value is not clamped: 1.2 would pass about
    // -0.2.
    loadingForm->SetValue(1 - progress);
}

bool LoadingSystem::IsLoadingShow() const {
    if (!loadingForm) {
        FLogger::LogWarning("LoadingSystem.IsLoadingShow: no loading form");
        return false;
    }
    return loadingForm->IsShow();
}
