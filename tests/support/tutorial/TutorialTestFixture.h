/*
 * Script turns Row values into table rows, Create makes the guide form through the tutorial hook,
 * and Report and ReportUI feed it conditions. NowId and NextId tell where the form stands, while
 * the recording controller, the campaign and uploads keep what was asked of the rest of the app.
 * The tables and services sit in static slots, so SetUp fills them before a form exists and
 * TearDown empties the tables and the battle services before the base fixture ends.
 */
#pragma once

// Shared by the tutorial tests: the app's fixture with the tutorial layer installed, a synthetic guide
// script written row by row, a recording scripted-battle controller behind the battle services, a
// recording campaign map, and the uploaded progress.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "config/SrcFactory.h"
#include "config/tables/TutorialTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/player/PlayerMessages.h"
#include "tutorial/TutorialServices.h"
#include "support/RecordingCampaign.h"
#include "tutorial/TutorialSetup.h"
#include "tutorial/UIGuideManagerForm.h"

namespace tutorialtest {

// One t_guide row; the cells are the table's texts.
struct Row {
    // Rows left at the default share id 0, so a script of several rows gives each its own.
    std::int32_t id = 0;
    std::int32_t kind = 0;  // 0 battle, 1 screen
    std::string condition = "[0]";
    std::int32_t group = 1;
    std::int32_t part = 1;
    std::string type = "[6]";
    std::string params = "";
    std::string jump = "";
    std::string para = "";
    std::int32_t isGuide = 1;
    std::int32_t isFocus = 0;
    std::int32_t focusAnchor = 0;
    std::string focus = "";
    std::int32_t isPause = 0;
};

inline std::shared_ptr<T_guideBean> Bean(const Row& r) {
    auto row = std::make_shared<T_guideBean>();
    row->SetId(r.id);
    row->SetGuide_type(r.kind);
    // Two cells with similar names: para goes to Guide_para, while params goes to Parameter1.
    row->SetGuide_para(r.para);
    row->SetStart_condition(r.condition);
    row->SetProcedure_group(r.group);
    // The part lands in the cell ending in _id, which is separate from the row's own id.
    row->SetProcedure_group_id(r.part);
    row->SetType(r.type);
    row->SetParameter1(r.params);
    row->SetIsFocus(r.isFocus);
    row->SetFocusAnchor(r.focusAnchor);
    row->SetFocusPostion(r.focus);
    row->SetIsGuide(r.isGuide);
    row->SetIsPause(r.isPause);
    row->SetIsJump(r.jump);
    return row;
}

// The two tables filled in code.
class GuideRows : public T_guideContainer {
public:
    using T_guideContainer::AddRow;
};
// The using line makes AddRow callable from the fixture, as in GuideRows.
class DialogRows : public T_npcdialogContainer {
public:
    using T_npcdialogContainer::AddRow;
};

// The scripted battle's controller as the guide drives it.
class RecordingController : public BattleGuideDouble {
public:
    // True from the start, so the guide finds a scripted battle under way until ClearBattleGuide
    // turns it off.
    bool IsBattleGuide() const override { return battleGuide; }
    std::int32_t ManaInitValue() const override { return 0; }
    std::int32_t AttackID() const override { return 0; }
    void SetSuspend(bool) override {}
    // The stage id is recorded and the callback held back: a test calls pause itself to act out
    // the moment the battle pauses. A later call replaces the callback but adds to stages.
    void SetGuideStageBean(const std::string& id, std::function<void()> onPause) override {
        stages.push_back(id);
        pause = std::move(onPause);
    }
    void InitialBattlefieldDeploy() override { ++deploys; }
    void ContinueBattle() override { ++continues; }
    // Answers with the last value given to the setter below, or with what the test wrote into
    // message.
    bool HasMessage() const override { return message; }
    void HasMessage(bool waiting) override { message = waiting; }
    void ClearBattleGuide() override { battleGuide = false; }

    std::vector<std::string> stages;
    // Empty until SetGuideStageBean has been called; calling it before that throws.
    std::function<void()> pause;
    int deploys = 0;
    int continues = 0;
    bool message = false;
    bool battleGuide = true;
};

class ControllerServices : public BattleServicesDouble {
public:
    // Hands out a plain pointer; the controller lives as long as these services hold it.
    BattleGuideHook* GuideController() const override { return controller.get(); }
    std::shared_ptr<RecordingController> controller = std::make_shared<RecordingController>();
};

using ::RecordingCampaign;

class TutorialTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        InstallTutorial();
        // The fixture and SrcFactory share one container, so rows added later through Script show
        // up in the installed table.
        table = std::make_shared<GuideRows>();
        SrcFactory::t_guideContainer = table;
        dialogs = std::make_shared<DialogRows>();
        // Ids 1 to 3 get the keys "dialog1" to "dialog3"; other ids have no row.
        for (std::int32_t id = 1; id <= 3; ++id) {
            auto d = std::make_shared<T_npcdialogBean>();
            d->SetId(id);
            d->SetDialog_key("dialog" + std::to_string(id));
            dialogs->AddRow(d);
        }
        SrcFactory::t_npcdialogContainer = dialogs;
        services = std::make_shared<ControllerServices>();
        BattleServices::Register(services);
        campaign = std::make_shared<RecordingCampaign>();
        HookSlot<TutorialServices>::Set(campaign);
        // Messages of other types are dropped, and nothing goes out to a server, so uploads holds
        // just the reported progress in sending order.
        UIGuideManagerForm::SendHook = [this](const Message& m) {
            if (auto* rate = dynamic_cast<const ReqNewRateMessage*>(&m)) uploads.push_back(rate->Rates());
        };
        // PlayerData is written to without being made here, so the base SetUp must have provided
        // it. These four values are set again for each test, which may change them.
        Player::PlayerData->GuideId = 0;
        Player::curMapID = 1;
        Player::IsInBattle = false;
        Player::isShowShopTip = true;
    }
    void TearDown() override {
        BattleServices::Register(nullptr);
        SrcFactory::t_guideContainer.reset();
        SrcFactory::t_npcdialogContainer.reset();
        AppTest::TearDown();
    }

    // Rows are added to those already there, so a second call extends the script.
    void Script(const std::vector<Row>& rows) {
        for (const Row& r : rows) table->AddRow(Bean(r));
    }
    // The lobby's creation of the form, through the app's hook.
    UIGuideManagerForm& Create() {
        AppHook<TutorialHooks>::Current().CreateGuideManager();
        UIGuideManagerForm* created = UIGuideManagerForm::Instance.Get();
        EXPECT_NE(created, nullptr) << "the form comes from its template";
        // A reference cannot be returned without a form, so the throw ends the test after the
        // expectation above has logged the reason.
        if (created == nullptr) throw std::runtime_error("no guide form");
        form = created;
        // One frame passes before the test sees the form, so checks do not run against a form that
        // has had no frame yet.
        Frames(1);
        return *created;
    }
    // Gives -1 when there is no form or no current step, which keeps that case apart from a row
    // with id 0.
    std::int32_t NowId() const { return form && form->Now() ? form->Now()->ID : -1; }
    std::int32_t NextId() const { return form && form->Next() ? form->Next()->ID : -1; }
    // Goes through the installed hook, as the app's own reports do, and not straight to the form.
    void Report(ConditionType t, std::int32_t index = 0) { AppHook<TutorialHooks>::Current().DoGuide(GuideValue(t), index); }
    void ReportUI(UIGuide t, std::int32_t index = 0) { AppHook<TutorialHooks>::Current().DoGuideUI(GuideValue(t), index); }
    bool Shown(engine::SceneObject* o) const { return o != nullptr && o->ActiveSelf(); }
    bool Shown(const engine::Ref<engine::SceneObject>& o) const { return Shown(o.TryGet()); }
    // For a component the object that owns it decides; a dead reference counts as hidden.
    template <class T>
    bool Shown(const engine::Ref<T>& c) const {
        return c.TryGet() != nullptr && c->Owner()->ActiveSelf();
    }

    std::shared_ptr<GuideRows> table;
    std::shared_ptr<DialogRows> dialogs;
    std::shared_ptr<ControllerServices> services;
    std::shared_ptr<RecordingCampaign> campaign;
    std::vector<std::int32_t> uploads;
    // Null until Create sets it, and not owned, so it must not be used once the form is destroyed.
    UIGuideManagerForm* form = nullptr;
};

}  // namespace tutorialtest
