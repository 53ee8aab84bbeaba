/*
 * Connects the guide to the rest of the app. Installation registers the reset and the form types,
 * then sets two adapters: one passes hook calls on to the guide form, the other serves the guide's
 * requests on the campaign screens. Both look up their target on each call and keep no pointer to
 * it, so they can be installed before any form or screen exists and stay usable after one is gone.
 */
#include "tutorial/TutorialSetup.h"

#include <fmt/format.h>

#include <memory>
#include <utility>
#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/StaticResets.h"
#include "foundation/FLogger.h"
#include "pve/screens/ScenePVE.h"
#include "pve/screens/WarMap.h"
#include "tutorial/BattleGuideController.h"
#include "tutorial/cartoon/UICartoonEffectForm.h"
#include "tutorial/TutorialServices.h"
#include "tutorial/UIBattleGuideForm.h"
#include "tutorial/UIGuideManagerForm.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace tutorialsetup_detail {

// Covers the form's statics and the services slot. The hook object set by InstallTutorial, with
// its three remembered flags, is not touched here.
void ResetTutorialStatics() {
    UIGuideManagerForm::ResetStatics();
    HookSlot<TutorialServices>::Reset();
}

UIGuideManagerForm* Form() { return UIGuideManagerForm::Instance.Get(); }

// The app's tutorial hook over the live guide form. Without a form there is no tutorial: nothing is
// guided, no step runs, and the flags the battle reads keep the values last set (the strike allowed).
class GuideTutorialHooks : public TutorialHooks {
public:
    bool HasTutorialForm() override { return Form() != nullptr; }
    void CreateGuideManager() override {
        CallLog::Add("UIGuideManagerForm.Create");
        auto tpl = CustomResources::GetTemplateByName(UIGuideManagerForm::kTemplate);
        // A missing template also ends as a null object, so the one test below handles both that
        // and an object without the form component.
        engine::SceneObject* created = tpl ? UITool::CreateObject(tpl, nullptr) : nullptr;
        if (created == nullptr || created->GetComponent<UIGuideManagerForm>() == nullptr) {
            FLogger::LogError(fmt::format("新手引导界面创建失败 {}", UIGuideManagerForm::kTemplate));
            return;
        }
        // Logs saved step 0 when no player data is loaded.
        FLogger::Log("UIGuideManagerForm created, saved step " +
                     std::to_string(Player::PlayerData ? Player::PlayerData->GuideId : 0));
    }
    // No value is remembered for this flag, so it reads false without a form.
    bool isGuide() override { return Form() && Form()->isGuide; }
    bool isFreedom() override { return Form() ? Form()->isFreedom : freedom; }
    // Stored twice: the form's copy answers while a form is live, the local one otherwise. After
    // SetFreedom(true) with no form, isFreedom() gives true; once a form exists its own value is
    // read, and nothing here copies the remembered one into it.
    void SetFreedom(bool value) override {
        freedom = value;
        if (UIGuideManagerForm* form = Form()) form->isFreedom = value;
    }
    // The resume clears IsLoadFinsh itself.
    void GoGuideFace() override {
        if (UIGuideManagerForm* form = Form()) form->GoGuideFace();
    }
    bool IsLoadFinsh() override { return UIGuideManagerForm::IsLoadFinsh; }
    void SetIsLoadFinsh(bool value) override { UIGuideManagerForm::IsLoadFinsh = value; }
    // The hook passes plain integers, and the cast to PointType checks no range, so the caller
    // must send a valid kind. Without a form the positions are dropped.
    void AddPosPoint(std::int32_t kind, std::vector<engine::Vector3> positions) override {
        if (UIGuideManagerForm* form = Form()) form->AddPosPoint(static_cast<PointType>(kind), std::move(positions));
    }
    bool isHavePoint(std::int32_t kind) override { return Form() && Form()->isHavePoint(static_cast<PointType>(kind)); }
    void DoGuideUI(std::int32_t step, std::int32_t index) override {
        if (UIGuideManagerForm* form = Form()) form->DoGuideUI(static_cast<UIGuide>(step), index);
    }
    void DoGuide(std::int32_t condition, std::int32_t index) override {
        if (UIGuideManagerForm* form = Form()) form->DoGuide(static_cast<ConditionType>(condition), index);
    }
    void EnterBattle() override {
        if (UIGuideManagerForm* form = Form()) form->EnterBattle();
    }
    void BurnCardGuide(std::int32_t pve, std::int32_t n) override {
        if (UIGuideManagerForm* form = Form()) form->BurnCardGuide(pve, n);
    }
    void OpenWarMapGuide() override {
        if (UIGuideManagerForm* form = Form()) form->OpenWarMapGuide();
    }
    void OpenBattleItemGuide() override {
        if (UIGuideManagerForm* form = Form()) form->OpenBattleItemGuide();
    }
    bool isWarMapGuide() override { return Form() ? Form()->isWarMapGuide : warMapGuide; }
    // Written to both copies, as in SetFreedom, so the value last set here is still readable when
    // the form goes away.
    void isWarMapGuide(bool value) override {
        warMapGuide = value;
        if (UIGuideManagerForm* form = Form()) form->isWarMapGuide = value;
    }
    bool isCanUseVorn() override { return Form() ? Form()->isCanUseVornValue : canUseVorn; }
    void isCanUseVorn(bool value) override {
        canUseVorn = value;
        if (UIGuideManagerForm* form = Form()) form->isCanUseVornValue = value;
    }
    bool isCanDragOther() override { return Form() && Form()->isCanDragOther; }
    bool isCanPause() override { return Form() && Form()->isCanPause; }
    // 0 stands for no form.
    std::int32_t GuideId() override { return Form() ? Form()->GuideId : 0; }
    void HideFinger() override {
        if (UIGuideManagerForm* form = Form()) form->HideFinger();
    }
    // Null without a form, so callers must test it; GuideController below returns an object
    // regardless of the form.
    GuideFormHook* GuideForm() override { return Form(); }
    BattleGuideHook* GuideController() override { return &BattleGuideController::Instance(); }

private:
    // Fallbacks for when no form is live. They hold what was last set through this hook, so a
    // change the form makes to its own copy does not reach them.
    bool freedom = false;
    bool warMapGuide = false;
    // Starts true, unlike the other two, so the strike is allowed before anything has been set.
    bool canUseVorn = true;
};

// The guide's reads and steps on the campaign screens, over the live PvE scene and campaign map.
class CampaignTutorialServices : public TutorialServices {
public:
    bool IsWarMapShown() override {
        pveview::WarMap* map = pveview::WarMap::Instance();
        // An existing map is not enough: its object must also be active in the hierarchy, so a map
        // under a hidden parent counts as not shown.
        return map != nullptr && map->Owner()->ActiveInHierarchy();
    }
    bool HasScenePVE() override { return pveview::ScenePVE::Instance() != nullptr; }
    std::int32_t CurPageIndex() override {
        pveview::WarMap* map = pveview::WarMap::Instance();
        // A missing map reads the same as page 0; IsWarMapShown can tell the two apart.
        return map != nullptr ? map->CurPageIndex() : 0;
    }
    engine::Vector3 GetGuideBattleItemPos() override {
        pveview::WarMap* map = pveview::WarMap::Instance();
        return map != nullptr ? map->GetGuideBattleItemPos() : engine::Vector3{};
    }
    void ShowWarMap(std::int32_t mapID, std::int32_t flag) override {
        if (pveview::ScenePVE* pve = pveview::ScenePVE::Instance()) {
            pve->ShowWarMap(mapID, flag);
        } else {
            FLogger::LogWarning("guide: no PvE scene to open campaign " + std::to_string(mapID));
        }
    }
    void CloseDesc() override {
        if (pveview::WarMap* map = Map("CloseDesc")) map->CloseDesc();
    }
    // The deck manager returns to the PvE canvas it was opened over.
    void EnterDeckManager() override {
        // Map has already logged the missing map, so the step just ends.
        pveview::WarMap* map = Map("EnterDeckManager");
        if (map == nullptr) return;
        pveview::ScenePVE* pve = pveview::ScenePVE::Instance();
        // Without a PvE scene the deck manager is still opened, with a null canvas to return to.
        map->EnterDeckManager(pve != nullptr ? pve->CanvasPVE.TryGet() : nullptr);
    }
    void EnterShop() override {
        if (pveview::WarMap* map = Map("EnterShop")) map->EnterShop(nullptr);
    }
    std::int32_t GetPVEPassCount(std::int32_t mapID, bool isAddBoss) override {
        // Comes from the player's data, so it needs no campaign screen to be open.
        return Player::GetPVEPassCount(mapID, isAddBoss);
    }

private:
    // Used by the steps that act on the map, so a skipped one leaves a trace, such as "guide: no
    // campaign map for CloseDesc". The plain reads above fetch the map themselves and fall back
    // without logging.
    static pveview::WarMap* Map(const char* step) {
        pveview::WarMap* map = pveview::WarMap::Instance();
        if (map == nullptr) FLogger::LogWarning(std::string("guide: no campaign map for ") + step);
        return map;
    }
};

}  // namespace tutorialsetup_detail

void RegisterTutorialStatics() {
    engine::StaticResets::Register("tutorial", &tutorialsetup_detail::ResetTutorialStatics);
    RegisterBattleGuideStatics();
}

// The form types are registered before the hook is set, so a CreateGuideManager call arriving
// through the new hook finds that done. Each call installs fresh adapters, which puts the three
// remembered flags back to their initial values.
void InstallTutorial() {
    RegisterTutorialStatics();
    RegisterUIGuideManagerFormType();
    RegisterUIBattleGuideFormType();
    RegisterCartoonTypes();
    AppHook<TutorialHooks>::Set(std::make_shared<tutorialsetup_detail::GuideTutorialHooks>());
    HookSlot<TutorialServices>::Set(std::make_shared<tutorialsetup_detail::CampaignTutorialServices>());
}
