#pragma once

// Shared by the weekly panel's tests: the PvP kit with the weekly system in the hub, the panel opened by the
// lobby's opener from its template, a language table whose formatted keys show their arguments, and readers
// of what the panel shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/player/PlayerSaveData.h"
#include "config/DeckRecord.h"
#include "engine/animation/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pvp/WeekPVPSystem.h"
#include "pvp/screens/weekTour.h"
#include "support/pvp/PvpTestFixture.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/tool/UITool.h"

namespace weektourtest {

inline std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : std::string("<none>"); }
inline bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveInHierarchy(); }
inline bool Shown(const engine::Ref<engine::Image>& i) { return i && i->Owner()->ActiveInHierarchy(); }
inline bool Grey(const engine::Ref<engine::Image>& i) { return i && i->material && i->material == UITool::DisColor(); }

class WeekTourTest : public pvptest::PVPSystemTest {
protected:
    void SetUp() override {
        PVPSystemTest::SetUp();
        LoadKeys({
            {.key = "brul_周赛胜场数显示", .en = "wins {0}"},
            {.key = "brul_当前勋章数", .en = "medals {0}"},
            {.key = "brul_周赛获得排名{0}奖励", .en = "place {0}"},
            {.key = "brul_匹配预计时间", .en = "expect {0}"},
        });
        Player::EnsureSaveData();
        GameCenter::weekPVPSystem = std::make_unique<WeekPVPSystem>();
        lobby = Lobby();
    }

    WeekPVPSystem& Week() { return *CurrentWeekSystem(); }

    // The panel as the lobby's weekly opener shows it, started.
    weekTour* Panel() {
        lobby->ShowPVPWeekForm(true);
        Frames(1);
        weekTour* panel = weekTour::me.TryGet();
        EXPECT_NE(panel, nullptr);
        return panel;
    }

    // One deck of `cards` cards as the player's only deck.
    static void OneDeck(std::int32_t groupId) {
        auto deck = std::make_shared<DeckRecord>();
        deck->GroupId = groupId;
        Player::PlayerData->DeckList = {deck};
    }

    // The player closes the tip window, then a frame passes.
    void CloseTip(weekTour& panel) {
        panel.CloseBonusFace();
        Frames(1);
    }

    GameMain* lobby = nullptr;
};

}  // namespace weektourtest
