#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/GuideTypes.h"
#include "engine/math/Vector3.h"

class BattleGuideHook;
class GuideFormHook;

// What the app core and the screens above it read and call of the tutorial form (UIGuideManagerForm).
// Reports carry the integer values of GuideTypes.h. The default: no tutorial form; the fields let tests
// stand in for one.
class TutorialHooks {
public:
    virtual ~TutorialHooks() = default;
    // UIGuideManagerForm.Instance exists.
    virtual bool HasTutorialForm() { return formExists; }
    // Creates the form from "UI/Guide/UIGuideManagerForm" with no parent.
    virtual void CreateGuideManager() {
        CallLog::Add("UIGuideManagerForm.Create");
        formExists = true;
    }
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

    // Kept for the card screens that name them here.
    static constexpr std::int32_t TapSave = GuideValue(UIGuide::TapSave);
    static constexpr std::int32_t DragCardOut = GuideValue(UIGuide::DragCardOut);
    // The shop's report and pointer target.
    static constexpr std::int32_t TapShop = GuideValue(UIGuide::TapShop);
    static constexpr std::int32_t BuyPackBtn = GuideValue(PointType::BuyPackBtn);
    // UIGuideManagerForm.GuideId: the current guide step; the default answers `guideId`.
    virtual std::int32_t GuideId() { return guideId; }
    std::int32_t guideId = 0;
    // UIGuideManagerForm.AddPosPoint: registers screen positions the tutorial points at (a PointType).
    virtual void AddPosPoint(std::int32_t kind, std::vector<engine::Vector3> positions) {
        (void)positions;
        CallLog::Add("UIGuideManagerForm.AddPosPoint " + std::to_string(kind));
    }
    virtual bool isHavePoint(std::int32_t kind) {
        (void)kind;
        return false;
    }
    // UIGuideManagerForm.DoGuideUI: a screen report (a UIGuide).
    virtual void DoGuideUI(std::int32_t step, std::int32_t index) {
        CallLog::Add("UIGuideManagerForm.DoGuideUI " + std::to_string(step) + " " + std::to_string(index));
    }
    // UIGuideManagerForm.DoGuide: a battle or world report (a ConditionType).
    virtual void DoGuide(std::int32_t condition, std::int32_t index) {
        CallLog::Add("UIGuideManagerForm.DoGuide " + std::to_string(condition) + " " + std::to_string(index));
    }

    // The battle screen's opening: isFreedom cleared and UIGuideManagerForm.EnterBattle.
    virtual void SetFreedom(bool value) { freedom = value; }
    virtual void EnterBattle() { CallLog::Add("UIGuideManagerForm.EnterBattle"); }
    // The battle's opening effect passes its two counters.
    virtual void BurnCardGuide(std::int32_t pve, std::int32_t n) {
        CallLog::Add("UIGuideManagerForm.BurnCardGuide " + std::to_string(pve) + " " + std::to_string(n));
    }
    // The optional campaign-map hint: offered, and stopped when a stage description opens.
    virtual void OpenWarMapGuide() { CallLog::Add("UIGuideManagerForm.OpenWarMapGuide"); }
    virtual void OpenBattleItemGuide() { CallLog::Add("UIGuideManagerForm.OpenBattleItemGuide"); }
    // Hides the finger pointer (FingerTran) when it shows.
    virtual void HideFinger() { CallLog::Add("UIGuideManagerForm.HideFinger"); }

    // Flags the battle screens read (and the strike button's, also set).
    virtual bool isCanUseVorn() { return canUseVorn; }
    virtual void isCanUseVorn(bool value) { canUseVorn = value; }
    virtual bool isCanDragOther() { return false; }
    virtual bool isCanPause() { return false; }

    // The live form and scripted-battle controller as the battle sees them; none without a tutorial.
    virtual GuideFormHook* GuideForm() { return nullptr; }
    virtual BattleGuideHook* GuideController() { return nullptr; }

    // UIGuideManagerForm.isWarMapGuide: the world-map guide is due once the current battle is over.
    virtual bool isWarMapGuide() { return warMapGuide; }
    virtual void isWarMapGuide(bool value) { warMapGuide = value; }

    bool formExists = false;
    bool guide = false;
    bool freedom = false;
    bool canUseVorn = true;
    bool IsLoadFinsh = false;
    bool warMapGuide = false;
};
