#pragma once

// For the replay list's tests only: the lobby over the modes' test kit with the replay layer installed,
// the hub holding the real replay system, a recording loading overlay and message box (the app's), language rows that
// show their arguments, and builders of list records and recordings.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/BattleViewHooks.h"
#include "battle_view/BattleViewSetup.h"
#include "battle_view/replay/BattleVideoSystem.h"
#include "battle_view/replay/ReplayControl.h"
#include "battle_view/replay/ReplayItem.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/ReplayHook.h"
#include "support/NetHookDoubles.h"
#include "support/app/AppTestFixture.h"
#include "support/battle_view/replay/ReplayTestRecords.h"
#include "support/modes/ModesTestKit.h"

namespace replaytest {

using RecordingOverlay = LoadingTipRecorder;

class ReplayTest : public modestest::ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        std::vector<uitest::LangRow> rows = modestest::FormattedKeys();
        const std::vector<uitest::LangRow> own = {
            {.key = ReplayItem::kRateKey, .en = "rate {0}"},
            {.key = ReplayItem::kMeteorWinsKey, .en = "meteor wins {0}"},
            {.key = ReplayItem::kLastWeekWinsKey, .en = "last week {0}"},
            {.key = ReplayItem::kWeekWinsKey, .en = "this week {0}"},
        };
        rows.insert(rows.end(), own.begin(), own.end());
        uitest::LoadLanguageTable(rows);
        LanguageTool::LoadingLanguage();
        InstallBattleView();
        GameCenter::battleVideoSystem = std::make_unique<BattleVideoSystem>();
        overlay = std::make_shared<RecordingOverlay>();
        Hook<LoadingTipHook>::Set(overlay);
        boxes = std::make_shared<apptest::RecordingBoxes>();
        Hook<MessageBoxHook>::Set(boxes);
        Player::PlayerData->PlayerId = 777;
    }

    void TearDown() override {
        if (ReplayControl* panel = ReplayControl::Instance.Get()) engine::SceneObject::DestroyImmediate(panel->Owner());
        GameCenter::battleVideoSystem.reset();
        ModesTest::TearDown();
    }

    static BattleVideoSystem& Videos() { return *CurrentBattleVideoSystem(); }

    // The list panel as the lobby opens it, started.
    ReplayControl& Panel() {
        AppHook<BattleViewHooks>::Current().OpenReplayControl();
        Frames(1);
        EXPECT_TRUE(ReplayControl::Instance);
        return *ReplayControl::Instance.Get();
    }

    // The list answer as the link's handler delivers it.
    static void AnswerList(std::vector<std::shared_ptr<FightRecordInfo>> records) {
        auto message = std::make_shared<ResFightRecordListMessage>();
        message->RecordList(std::move(records));
        Hook<ReplayHook>::Get()->OnFightRecordList(message);
    }
    static void AnswerRecording(std::shared_ptr<RecordingInfo> recording, std::int32_t result = 0) {
        auto message = std::make_shared<ResFightRecordMessage>();
        message->FightId(recording ? recording->FightId() : 0);
        message->Result(result);
        message->Record(std::move(recording));
        Hook<ReplayHook>::Get()->OnFightRecord(message);
    }

    // The kinds of the list requests sent so far.
    std::vector<std::int32_t> ListRequests() const {
        std::vector<std::int32_t> kinds;
        for (const auto& r : SentOf(119201)) {
            if (const auto* m = r.As<ReqFightRecordListMessage>()) kinds.push_back(m->FightType());
        }
        return kinds;
    }

    std::shared_ptr<RecordingOverlay> overlay;
    std::shared_ptr<apptest::RecordingBoxes> boxes;
};

}  // namespace replaytest
