#pragma once

// Shared by the scripted battle's tests: the app's fixture with the tutorial layer installed, the sample
// cards, a stage row written in code, the battle session behind the hub with the headless battle screen,
// and a recording guide form (its reports, isGuide, isCanPause and the strike button's permission).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/TutorialHooks.h"
#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battlesession/BattleAIChat.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/SrcFactory.h"
#include "config/tables/TutorialTables.h"
#include "net/Message.h"
#include "support/HeadlessBattleScreen.h"
#include "support/SampleGameData.h"
#include "tutorial/BattleGuideController.h"
#include "tutorial/TutorialSetup.h"
#include "support/hooks/RecordingTutorialHooks.h"

namespace battleguidetest {

// One t_guideStage row; the cells are the table's texts.
struct Stage {
    std::string id = "10000_1";
    std::string hand = "[1001, 0, 1002]";
    std::string enemyHand = "[0, 1001]";
    std::string board = "[[1001, 1, 1]]";
    std::string library = "[1001, 1002, 1001, 1002]";
    std::string enemy = "[[1001, 4, 1], [0], [1002]]";
    std::int32_t power = 2;
    std::int32_t lifeOur = 20;
    std::int32_t lifeEnemy = 6;
    std::string enemyName = "brul_guide_enemy";
    std::string pause = "[1001]";
};

class StageRows : public T_guideStageContainer {
public:
    using T_guideStageContainer::AddRow;
    void Add(const Stage& s) {
        auto row = std::make_shared<T_guideStageBean>();
        row->SetId(s.id);
        row->SetInitial_hand(s.hand);
        row->SetInitial_hand_enemy(s.enemyHand);
        row->SetInitial_hand_our(s.board);
        row->SetOur_card(s.library);
        row->SetSequence_enemy(s.enemy);
        row->SetInitial_power(s.power);
        row->SetInitial_life_our(s.lifeOur);
        row->SetInitial_life_enemy(s.lifeEnemy);
        row->SetEnemy_name(s.enemyName);
        row->SetPause_unit(s.pause);
        AddRow(row);
    }
};

// The guide form as the controller and the battle screen see it: its reports as "condition index".
class RecordingGuide : public RecordingTutorialHooks, public GuideFormDouble {
public:
    RecordingGuide() {
        formExists = true;
        guide = true;
    }
    bool isCanPause() override { return canPause; }
    void DoGuide(std::int32_t condition, std::int32_t index) override {
        reports.push_back(std::to_string(condition) + " " + std::to_string(index));
    }
    void isCanUseVorn(bool value) override { canUseVorn = value; }
    bool isCanUseVorn() override { return canUseVorn; }
    bool CanUseVorn() const override { return canUseVorn; }
    GuideFormHook* GuideForm() override { return this; }
    BattleGuideHook* GuideController() override { return &BattleGuideController::Instance(); }

    static std::string Report(ConditionType t, std::int32_t index = 0) {
        return std::to_string(GuideValue(t)) + " " + std::to_string(index);
    }
    std::int32_t Count(ConditionType t, std::int32_t index = 0) const {
        return static_cast<std::int32_t>(std::count(reports.begin(), reports.end(), Report(t, index)));
    }

    bool canPause = true;
    std::vector<std::string> reports;
};

// The app's battle services with a signed-in player and the tutorial's controller and form.
class StageServices : public BattleServicesDouble {
public:
    std::int64_t PlayerId() const override { return 7001001; }
    std::string PlayerName() const override { return "Ann"; }
    BattleGuideHook* GuideController() const override { return &BattleGuideController::Instance(); }
    GuideFormHook* GuideForm() const override { return form; }
    GuideFormHook* form = nullptr;
};

class BattleGuideTest : public apptest::AppTest {
public:
    void SetUp() override {
        AppTest::SetUp();
        InstallTutorial();
        battle::test::LoadSampleGameData();
        stages = std::make_shared<StageRows>();
        SrcFactory::t_guideStageContainer = stages;
        guide = std::make_shared<RecordingGuide>();
        AppHook<TutorialHooks>::Set(guide);
        services = std::make_shared<StageServices>();
        services->form = guide.get();
        BattleServices::Register(services);
        GameCenter::battleSystem = std::make_unique<BattleSessionSystem>(
            *services, std::make_shared<MemoryAIChatTables>(std::vector<AIChatTables::Rule>{}, nullptr));
        Session().Initialization();
        OpenScreen();
        controller = &BattleGuideController::Instance();
        // The holds that clearing keeps.
        controller->isVornSuspend = false;
        controller->isHurtSnspend = false;
        controller->cardGuid = 0;
    }
    void TearDown() override {
        screen.reset();
        GameCenter::battleSystem.reset();
        BattleServices::Register(nullptr);
        SrcFactory::t_guideStageContainer.reset();
        AppTest::TearDown();
    }

    // A fresh battle for the next case of a table: the session reset (which clears the controller), the
    // holds lifted, a new screen, an empty stage table and a clean record.
    void Fresh() {
        screen.reset();
        Session().UnInitialization();
        controller->ContinueBattle();
        stages = std::make_shared<StageRows>();
        SrcFactory::t_guideStageContainer = stages;
        guide->reports.clear();
        guide->canPause = true;
        guide->canUseVorn = true;
        BattleGuideController::Stopwatch = nullptr;
        pauses = 0;
        sent.clear();
        OpenScreen();
        console->Clear();
    }

    static BattleSystem& Session() { return *BattleSessionSystem::Current(); }
    BattleStateClient& State() { return *Session().State; }
    void OpenScreen() {
        screen = std::make_unique<battle::test::HeadlessBattleScreen>(
            Session(), [this](const Message& m) { sent.push_back(m.GetId()); },
            [this](const ReqSaveFightLogMessage&) { sent.push_back(-1); });
    }
    // What the guide driver does when the scripted battle starts.
    void Start(const Stage& s = {}) {
        stages->Add(s);
        controller->SetGuideStageBean(s.id, [this] { ++pauses; });
        controller->InitialBattlefieldDeploy();
    }
    // Screen frames only (the engine's clock stands still): the controller's update each time.
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) screen->Frame(1.0f / 30.0f);
    }
    // Console lines holding `part`.
    int Lines(const std::string& part) const {
        int n = 0;
        for (const auto& entry : console->Entries()) n += entry.text.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    std::shared_ptr<StageRows> stages;
    std::shared_ptr<RecordingGuide> guide;
    std::shared_ptr<StageServices> services;
    std::unique_ptr<battle::test::HeadlessBattleScreen> screen;
    BattleGuideController* controller = nullptr;
    std::vector<std::int32_t> sent;
    int pauses = 0;
};

}  // namespace battleguidetest
