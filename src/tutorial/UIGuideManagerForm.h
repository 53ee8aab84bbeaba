#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/hooks/GuideTypes.h"
#include "battle/BattleServices.h"
#include "engine/math/Vector3.h"
#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UiForward.h"
#include "hashmap/Map.h"
#include "tutorial/GuideInfo.h"
#include "ui/tool/ChildComponent.h"

class Message;
// The new-player guide: the script of steps from t_guide, the queue of those still to come, the reports
// from battles, the world and the screens that advance and play them, the upload of the reached step, and
// the overlay that shows a step (pointer registry, finger, focus frame and zone, mask, NPC dialog, guide
// image panel, hint pictures and objects, attack hint). A component on the template
// "UI/Guide/UIGuideManagerForm"; the driver is UIGuideManagerForm.cpp, the overlay
// UIGuideManagerFormOverlay.cpp.
class UIGuideManagerForm : public engine::Script, public GuideFormHook {
public:
    static constexpr const char* kTypeName = "UIGuideManagerForm";
    static constexpr const char* kTemplate = "UI/Guide/UIGuideManagerForm";
    static constexpr const char* kNpcTemplate = "Model/UI/ui_xsyd/ui_xsyd";
    static constexpr const char* kFirstBattle = "10000_1";

    // ---- static state ----
    static inline engine::InstanceSlot<UIGuideManagerForm> Instance;
    static inline std::int32_t ID = 0;
    static inline bool IsLoadFinsh = false;
    // Where uploads go; the main link when empty (tests record here).
    static inline std::function<void(const Message&)> SendHook;
    static void ResetStatics();

    // ---- lifecycle ----
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    // ---- reports (reached through the app's tutorial hook) ----
    void DoGuide(ConditionType type, std::int32_t index);
    void DoGuideUI(UIGuide type, std::int32_t index);
    void EnterBattle();
    void BurnCardGuide(std::int32_t pve, std::int32_t n);
    // GuideFormHook, as the battle calls it.
    void isCanUseVorn(bool allowed) override { isCanUseVornValue = allowed; }
    bool CanUseVorn() const override { return isCanUseVornValue; }
    void DoGuide(std::int32_t conditionType, std::int32_t index) override {
        DoGuide(static_cast<ConditionType>(conditionType), index);
    }

    // ---- controls ----
    void OnClickMask();
    void LoadNext();
    void NpcConfirmOnClick();
    void NpcCancelOnClick();
    void DoHandle(std::int32_t type, const std::string& parameters);
    void OnBattleEffectEnd();

    // ---- overlay ----
    void AddPosPoint(PointType type, std::vector<engine::Vector3> values);
    bool isHavePoint(PointType type) const { return PointDict.ContainsKey(GuideValue(type)); }
    void ShowNpcDialog(std::int32_t dialogId, float offset);
    void ShowNextDialog(std::int32_t dialogId);
    // Places the finger from a finger row; `b` 1 also sizes the focus zone in a screen-kind step.
    void ShowFinger(const std::vector<std::string>& row, std::int32_t b);
    void ShowImage(const std::vector<std::string>& row);
    void ShowTemplates(std::int32_t index, std::int32_t delay);
    void PlayAnim(std::int32_t animNum);
    void PlayAttackGuide();
    void FinishGuide();
    void PlayFingerClick();
    void PlayFingerHorClick();
    void PlayFingerDropBegin();
    void PlayFingerDroping();
    void PlayFingerDropEnd();
    engine::Routine OpenMask(float delay);
    // The routines started by name.
    engine::Routine DelayPlayGuide();
    engine::Routine WarMapGuide();
    engine::Routine ContinueGuide();

    // ---- campaign-map hint and resume ----
    void OpenWarMapGuide();
    void OpenBattleItemGuide();
    void GoGuideFace();

    // ---- state (read by the hook, the battle and the tests) ----
    std::vector<GuideInfo> _GuideInfos;
    std::deque<std::size_t> queue;
    std::optional<std::size_t> _NowGuideInfo;
    std::optional<std::size_t> _NextGuideInfo;
    GuideUIType mType = GuideUIType::Battle;
    std::int32_t GuideId = 0;
    std::int32_t GuidePartId = 0;
    bool isGuide = true;
    bool isCanUseVornValue = true;
    bool isCanDragOther = false;
    bool isCanCloseFirst = false;
    bool isFirst = false;
    bool isCanPause = false;
    bool isPause = false;
    bool isShowImage = false;
    bool isFreedom = false;
    bool isWarMapGuide = false;
    std::vector<std::string> battleIDs;
    std::int32_t _nowBattleIndex = 1;
    std::int32_t VornBongDialogId = 0;
    std::vector<std::string> warmapArr{"0", "32", "0", "0", "285", "87", "0"};

    // The current and following steps, or none.
    const GuideInfo* Now() const { return _NowGuideInfo ? &_GuideInfos[*_NowGuideInfo] : nullptr; }
    const GuideInfo* Next() const { return _NextGuideInfo ? &_GuideInfos[*_NextGuideInfo] : nullptr; }
    bool IsMaskOn() const;
    bool IsMaskButtonBlocked() const;

    // ---- overlay objects (the template's) ----
    SCREEN_PARTS(
        (engine::Canvas, GuideCanvas, "GuideCanvas")
        (engine::SceneObject, MaskObj, "GuideCanvas/MaskObj")
        (engine::Button, MaskBtn, "GuideCanvas/MaskObj")
        (engine::SkeletonUi, FingerAnim, "GuideCanvas/FingerTran")
        (engine::SceneObject, NPCDialogObj, "GuideCanvas/NPCDialogObj")
        (engine::Text, NpcText, "GuideCanvas/NPCDialogObj/NpcText")
        (engine::SceneObject, NpcTran, "GuideCanvas/NPCDialogObj/NpcTran")
        (engine::Button, NextDialog, "GuideCanvas/NPCDialogObj/NextDialog")
        (engine::Button, NpcConfirmBtn, "GuideCanvas/NPCDialogObj/NpcConfirmBtn")
        (engine::Button, NpcCancelBtn, "GuideCanvas/NPCDialogObj/NpcCancelBtn")
        (engine::SceneObject, NPCIconObj, "GuideCanvas/NPCIconObj")
        (engine::SceneObject, ShowGuideIconObj, "GuideCanvas/ShowGuideIconObj")
        (engine::SceneObject, GuideImageObj, "GuideCanvas/ShowGuideIconObj/GuideImageObj")
        (engine::Image, GuideIcon, "GuideCanvas/ShowGuideIconObj/GuideImageObj/GuideIcon")
        (engine::Text, GuideImageText, "GuideCanvas/ShowGuideIconObj/GuideImageObj/GuideImageText")
        (engine::Button, GuideIconBtn, "GuideCanvas/ShowGuideIconObj/GuideImageObj/GuideIconBtn")
        (engine::SceneObject, GuideNpcTran, "GuideCanvas/ShowGuideIconObj/GuideImageObj/GuideNpcTran")
        (engine::SceneObject, AnimObj, "GuideCanvas/AnimObj")
        (engine::SceneObject, TemplateObj, "GuideCanvas/TemplateObj")
        (engine::SceneObject, BurnObj, "GuideCanvas/TemplateObj/BurnObj")
        // The rectangles of the canvas, the zone, the focus picture, the finger and the two tips.
        (engine::UiRect, CanvasRect, "GuideCanvas")
        (engine::UiRect, ZoneTran, "GuideCanvas/ZoneTran")
        (engine::UiRect, FocusPic, "GuideCanvas/FocusPic")
        (engine::UiRect, FingerTran, "GuideCanvas/FingerTran")
        (engine::UiRect, NpcTip, "GuideCanvas/NPCDialogObj/NpcTip")
        (engine::UiRect, GuideImageTip, "GuideCanvas/ShowGuideIconObj/GuideImageObj/GuideImageTip"))
    std::vector<std::shared_ptr<engine::Sprite>> GuideIcons;
    std::vector<engine::Ref<engine::Image>> AnimPicList;
    std::vector<engine::Ref<engine::SceneObject>> TemplateList;
    std::vector<engine::Ref<engine::UiRect>> ats;

    // The finger's animation last set ("1" to "5"), and the running sequences.
    std::string fingerAnimation;
    std::shared_ptr<engine::Sequence> FingerSeq;
    std::shared_ptr<engine::Sequence> _NowSeq;
    std::shared_ptr<engine::Sequence> attackGuideSeq;
    std::shared_ptr<engine::Sequence> ImageIipTween;
    std::shared_ptr<engine::Sequence> NpcTipTween;
    std::shared_ptr<engine::Tween> animTween;

    // The pointer registry and the last look-up.
    Map<std::int32_t, std::vector<engine::Vector3>> PointDict;
    std::vector<engine::Vector3> vecList;
    bool isParsePos = false;
    engine::Vector3 pos2{};
    engine::Vector3 pos3{};

    // Hides the finger and its effects (the campaign map pages past the pointed stage).
    void HideFinger();

private:
    // The driver.
    void BuildNowQueue();
    void EnterBaltte(const std::string& battleId);
    void PauseEvent() { isPause = true; }
    void InitNextGuide();
    void CheckGuideState();
    void FinishPreGuide();
    void PlayGuide();
    // Answers whether the play rebuilt the queue for a jump (the report's handling then ends).
    bool PlayUIGuide();
    void PlayGuideEntries(const GuideInfo& step);
    bool PlayUIGuideEntries(const GuideInfo& step);
    void UploadProgress(bool battleKind);
    void SendRate(std::int32_t id);
    void JumpTo(std::int32_t target);
    void StopWarMapGuide();
    void SetMask(bool on);
    void HideZone();
    void HideNpcDialog();
    void StopSpeech();
    void ShowOfferButtons(bool shown);
    engine::Routine ShowTemplatesRoutine(std::int32_t index, std::int32_t delay);

    // The overlay's geometry: a screen point as a local point of the guide canvas.
    engine::Vector3 ToLocal(engine::Vector3 screen) const;
    // Looks a target up into vecList; false (with vecList left as it was) when it is not registered.
    bool LookUp(PointType type);
    // Places or hides the focus frame for a battle-kind step; false when its anchor is not registered.
    bool PlaceFocus(const GuideInfo& step);
    void ShowGuideImage(const std::vector<std::string>& row, bool withButton);
    void OpenScreens(std::int32_t code);
    void BindControls();
    void SetUpTips();

    // The end of the script is announced once.
    bool ended_ = false;
};

// Registers the form's type and routines with the runtime's type registry (idempotent).
void RegisterUIGuideManagerFormType();
