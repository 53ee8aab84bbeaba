#pragma once

// Shared by the app tests: the repository's stand-in resources, the app's registrations and recording
// fakes of the message box and the loading overlay.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppSetup.h"
#include "app/AppStatics.h"
#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "engine/runtime/Runtime.h"
#include "foundation/FLogger.h"
#include "foundation/Root.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "support/AppNetHookRecorders.h"
#include "support/ConsoleCapture.h"
#include "support/NetHookDoubles.h"
#include "support/RecordingLobbyNeighbours.h"
#include "support/RecordingPlayerRules.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"
#include "support/hooks/RecordingLayerHooks.h"
#include "support/hooks/RecordingSdkHooks.h"
#include "support/hooks/RecordingShopHooks.h"
#include "support/hooks/RecordingSocialHooks.h"
#include "support/hooks/RecordingTaskHooks.h"
#include "support/hooks/RecordingTutorialHooks.h"
#include "support/hooks/RecordingUpdaterHooks.h"
#include "support/ui/UiTestFixtures.h"

namespace apptest {

// A message box request as the UI would have shown it.
struct Box {
    std::string title;
    std::string text;
    bool isWarning = false;
    std::int32_t mode = 0;
    Callback<> onOk;
    Callback<> onCancel;
};

class RecordingBoxes : public MessageBoxHookDouble {
public:
    void ShowMessage(const std::string& title, const std::string& text, bool isWarning, std::int32_t mode,
                     Callback<> onOk, Callback<> onCancel, const std::string&, const std::string&) override {
        boxes.push_back({title, text, isWarning, mode, std::move(onOk), std::move(onCancel)});
        CallLog::Add("MessageBox " + title);
    }
    std::vector<Box> boxes;
};

class RecordingOverlay : public LoadingTipHookDouble {
public:
    void BeginLoading(std::int32_t seconds) override { CallLog::Add("overlay " + std::to_string(seconds)); }
    void ShowReconnect() override {}
    void HideReconnect() override {}
};

class AppTest : public ::testing::Test {
protected:
    // The test's own runtime: a fresh persistent folder (the preference store) and, when the test sets
    // one, its streaming folder.
    virtual void Configure(engine::RuntimeConfig&) {}

    void SetUp() override {
        engine::RuntimeConfig config;
        config.persistentDataPath = persistent.Path().string();
        Configure(config);
        runtime = std::make_unique<engine::test::ScopedRuntime>(config);
        console = std::make_unique<engine::test::ConsoleCapture>();
        RegisterAppStatics();
        uitest::UseRepoResources();
        RegisterAppTypes();
        InstallAppHooks();
        InstallRecordingNetHooks();
        // The later libraries' app hooks: their recording doubles.
        AppHook<UpdaterHooks>::Set(std::make_shared<RecordingUpdaterHooks>());
        AppHook<SocialHooks>::Set(std::make_shared<RecordingSocialHooks>());
        AppHook<TaskHooks>::Set(std::make_shared<RecordingTaskHooks>());
        AppHook<ShopHooks>::Set(std::make_shared<RecordingShopHooks>());
        AppHook<TutorialHooks>::Set(std::make_shared<RecordingTutorialHooks>());
        AppHook<SdkHooks>::Set(std::make_shared<RecordingSdkHooks>());
        InstallRecordingLayerHooks();
        RegisterAppScenes();
        boxes = std::make_shared<RecordingBoxes>();
        Hook<MessageBoxHook>::Set(boxes);
        Hook<LoadingTipHook>::Set(std::make_shared<RecordingOverlay>());
        // The buff and card-point state and the lobby's neighbours are the later layers'; an app test
        // sets them on doubles.
        AppHook<PlayerRulesHooks>::Set(std::make_shared<RecordingPlayerRules>());
        AppHook<LobbyNeighbours>::Set(std::make_shared<RecordingLobbyNeighbours>());
        FLogger::isWriteLog = true;
        CallLog::Enable(true);
        Root::Initialize();
    }

    void TearDown() override {
        console.reset();
        runtime.reset();
    }

    engine::Runtime& Rt() { return runtime->Get(); }
    void Frames(int n) { Rt().StepFrames(n, 1.0 / 30.0); }
    bool Logged(const std::string& part) const { return console->Contains(part); }

    engine::test::TempFolder persistent;
    std::unique_ptr<engine::test::ScopedRuntime> runtime;
    std::unique_ptr<engine::test::ConsoleCapture> console;
    std::shared_ptr<RecordingBoxes> boxes;
};

}  // namespace apptest
