#pragma once

#include <cstdint>
#include <vector>

#include "app/hooks/GuideTypes.h"
#include "engine/math/Vector3.h"

class BattleGuideHook;
class GuideFormHook;

// What the app core and the screens above it read and call of the tutorial form (UIGuideManagerForm).
// Reports carry the integer values of GuideTypes.h. The tutorial layer answers.
class TutorialHooks {
public:
    virtual ~TutorialHooks() = default;
    // UIGuideManagerForm.Instance exists.
    virtual bool HasTutorialForm() = 0;
    // Creates the form from "UI/Guide/UIGuideManagerForm" with no parent.
    virtual void CreateGuideManager() = 0;
    // isGuide: a tutorial is running; isFreedom: its free mode.
    virtual bool isGuide() = 0;
    virtual bool isFreedom() = 0;
    // Returns to the scene that the current step expects.
    virtual void GoGuideFace() = 0;
    // The static UIGuideManagerForm.IsLoadFinsh: the lobby scene finished loading before the form existed.
    virtual bool IsLoadFinsh() = 0;
    virtual void SetIsLoadFinsh(bool value) = 0;

    // Kept for the card screens that name them here.
    static constexpr std::int32_t TapSave = GuideValue(UIGuide::TapSave);
    static constexpr std::int32_t DragCardOut = GuideValue(UIGuide::DragCardOut);
    // The shop's report and pointer target.
    static constexpr std::int32_t TapShop = GuideValue(UIGuide::TapShop);
    static constexpr std::int32_t BuyPackBtn = GuideValue(PointType::BuyPackBtn);
    // UIGuideManagerForm.GuideId: the current guide step.
    virtual std::int32_t GuideId() = 0;
    // UIGuideManagerForm.AddPosPoint: registers screen positions the tutorial points at (a PointType).
    virtual void AddPosPoint(std::int32_t kind, std::vector<engine::Vector3> positions) = 0;
    virtual bool isHavePoint(std::int32_t kind) = 0;
    // UIGuideManagerForm.DoGuideUI: a screen report (a UIGuide).
    virtual void DoGuideUI(std::int32_t step, std::int32_t index) = 0;
    // UIGuideManagerForm.DoGuide: a battle or world report (a ConditionType).
    virtual void DoGuide(std::int32_t condition, std::int32_t index) = 0;

    // The battle screen's opening: isFreedom cleared and UIGuideManagerForm.EnterBattle.
    virtual void SetFreedom(bool value) = 0;
    virtual void EnterBattle() = 0;
    // The battle's opening effect passes its two counters.
    virtual void BurnCardGuide(std::int32_t pve, std::int32_t n) = 0;
    // The optional campaign-map hint: offered, and stopped when a stage description opens.
    virtual void OpenWarMapGuide() = 0;
    virtual void OpenBattleItemGuide() = 0;
    // Hides the finger pointer (FingerTran) when it shows.
    virtual void HideFinger() = 0;

    // Flags the battle screens read (and the strike button's, also set).
    virtual bool isCanUseVorn() = 0;
    virtual void isCanUseVorn(bool value) = 0;
    virtual bool isCanDragOther() = 0;
    virtual bool isCanPause() = 0;

    // The live form and scripted-battle controller as the battle sees them; none without a tutorial.
    virtual GuideFormHook* GuideForm() = 0;
    virtual BattleGuideHook* GuideController() = 0;

    // UIGuideManagerForm.isWarMapGuide: the world-map guide is due once the current battle is over.
    virtual bool isWarMapGuide() = 0;
    virtual void isWarMapGuide(bool value) = 0;
};
