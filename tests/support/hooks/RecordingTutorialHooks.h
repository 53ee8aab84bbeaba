#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"

// The tutorial form as tests of its callers see it: the reports and requests are recorded in the call
// log, and the form's state is what the test sets in the fields (no form, no tutorial by default).
class RecordingTutorialHooks : public TutorialHooks {
public:
    // The double the test installed in the slot; a test that reads its fields without installing it fails.
    static RecordingTutorialHooks& Current() {
        auto* installed = dynamic_cast<RecordingTutorialHooks*>(AppHook<TutorialHooks>::Installed());
        if (installed == nullptr) throw std::logic_error("no RecordingTutorialHooks is installed");
        return *installed;
    }

    bool HasTutorialForm() override { return formExists; }
    void CreateGuideManager() override {
        CallLog::Add("UIGuideManagerForm.Create");
        formExists = true;
    }
    bool isGuide() override { return guide; }
    bool isFreedom() override { return freedom; }
    void GoGuideFace() override { CallLog::Add("UIGuideManagerForm.GoGuideFace"); }
    bool IsLoadFinsh() override { return isLoadFinsh; }
    void SetIsLoadFinsh(bool value) override {
        isLoadFinsh = value;
        CallLog::Add("UIGuideManagerForm.IsLoadFinsh");
    }
    std::int32_t GuideId() override { return guideId; }
    void AddPosPoint(std::int32_t kind, std::vector<engine::Vector3> at) override {
        CallLog::Add("UIGuideManagerForm.AddPosPoint " + std::to_string(kind));
        points[kind] = std::move(at);
    }
    bool isHavePoint(std::int32_t) override { return false; }
    void DoGuideUI(std::int32_t step, std::int32_t index) override {
        CallLog::Add("UIGuideManagerForm.DoGuideUI " + std::to_string(step) + " " + std::to_string(index));
    }
    void DoGuide(std::int32_t condition, std::int32_t index) override {
        CallLog::Add("UIGuideManagerForm.DoGuide " + std::to_string(condition) + " " + std::to_string(index));
    }
    void SetFreedom(bool value) override { freedom = value; }
    void EnterBattle() override { CallLog::Add("UIGuideManagerForm.EnterBattle"); }
    void BurnCardGuide(std::int32_t pve, std::int32_t n) override {
        CallLog::Add("UIGuideManagerForm.BurnCardGuide " + std::to_string(pve) + " " + std::to_string(n));
    }
    void OpenWarMapGuide() override { CallLog::Add("UIGuideManagerForm.OpenWarMapGuide"); }
    void OpenBattleItemGuide() override { CallLog::Add("UIGuideManagerForm.OpenBattleItemGuide"); }
    void HideFinger() override { CallLog::Add("UIGuideManagerForm.HideFinger"); }
    bool isCanUseVorn() override { return canUseVorn; }
    void isCanUseVorn(bool value) override { canUseVorn = value; }
    bool isCanDragOther() override { return false; }
    bool isCanPause() override { return false; }
    GuideFormHook* GuideForm() override { return nullptr; }
    BattleGuideHook* GuideController() override { return nullptr; }
    bool isWarMapGuide() override { return warMapGuide; }
    void isWarMapGuide(bool value) override { warMapGuide = value; }

    bool formExists = false;
    bool guide = false;
    bool freedom = false;
    bool canUseVorn = true;
    bool isLoadFinsh = false;
    bool warMapGuide = false;
    std::int32_t guideId = 0;
    // The screen points of each AddPosPoint kind, as last registered.
    std::map<std::int32_t, std::vector<engine::Vector3>> points;
};
