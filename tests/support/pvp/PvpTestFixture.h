#pragma once

// Shared by the PvP system's tests: the modes' kit with the PvP layer installed, the hub holding the real
// PvP system, a recording loading overlay and builders of the answers the system receives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/DeckRecord.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/PvpTables.h"
#include "net/hooks/LoadingTipHook.h"
#include "protocol/jifen/JifenMessages.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/records/RewardRecords.h"
#include "protocol/yule/YuleMessages.h"
#include "pvp/PVPSystem.h"
#include "pvp/PvpSetup.h"
#include "support/NetHookDoubles.h"
#include "support/modes/ModesTestKit.h"
#include "support/hooks/RecordingShopHooks.h"

namespace pvptest {

class RecordingOverlay : public LoadingTipHookDouble {
public:
    void BeginLoading(std::int32_t) override {}
    void ShowReconnect() override {}
    void HideReconnect() override {}
    void EndLoading() override { ++ends; }
    int ends = 0;
};

// The shop as the diamond prompt reaches it: present, and every screen it was asked to show.
class RecordingShop : public RecordingShopHooks {
public:
    bool ShopExists() override { return true; }
    void Show(std::int32_t type) override { shown.push_back(type); }
    std::vector<std::int32_t> shown;
};

inline std::shared_ptr<Reward> RewardOf(std::int32_t type, std::int32_t number) {
    auto reward = std::make_shared<Reward>();
    reward->RewardType(static_cast<::RewardType>(type));
    reward->RewardNumber(number);
    return reward;
}

inline ResMatchPvpMessage MatchAnswer(std::int32_t fightType, std::int32_t result) {
    ResMatchPvpMessage m;
    m.FightType(fightType);
    m.Result(result);
    return m;
}

class PVPSystemTest : public modestest::ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        InstallPvp();
        overlay = std::make_shared<RecordingOverlay>();
        Hook<LoadingTipHook>::Set(overlay);
        shop = std::make_shared<RecordingShop>();
        AppHook<ShopHooks>::Set(shop);
        GameCenter::pvpSystem = std::make_unique<PVPSystem>();
        Pvp().Initialization();
    }

    PVPSystem& Pvp() { return *CurrentPvpSystem(); }

    // The modes' formatted keys with a screen's own added, loaded as the client's language.
    static void LoadKeys(const std::vector<uitest::LangRow>& own) {
        std::vector<uitest::LangRow> rows = modestest::FormattedKeys();
        rows.insert(rows.end(), own.begin(), own.end());
        uitest::LoadLanguageTable(rows);
        LanguageTool::LoadingLanguage();
    }

    // The offers row of t_global holding `cell`, then the system initialised over it.
    void OfferRow(const std::string& cell) {
        T_globalBean row;
        row.SetId(PVPSystem::kOfferRow);
        row.SetStringValue(cell);
        LoadTable(SrcFactory::t_globalContainer, std::vector<T_globalBean>{row});
        Pvp().Initialization();
    }

    // t_match rows 5 and 6 with their reward limits.
    void RewardLimits(std::int32_t ladder, std::int32_t funMatch) {
        T_matchBean a;
        a.SetId(PVPSystem::kLadderMatchRow);
        a.SetRewardLimit(ladder);
        T_matchBean b;
        b.SetId(PVPSystem::kFunMatchRow);
        b.SetRewardLimit(funMatch);
        LoadTable(SrcFactory::t_matchContainer, std::vector<T_matchBean>{a, b});
    }

    // t_funMatch rows 1, 2, … with the wins each level needs.
    void FunLevels(const std::vector<std::int32_t>& upgrades) {
        std::vector<T_funMatchBean> rows;
        for (std::size_t i = 0; i < upgrades.size(); ++i) {
            T_funMatchBean row;
            row.SetId(static_cast<std::int32_t>(i + 1));
            row.SetUpgrade(upgrades[i]);
            row.SetReward("[]");
            rows.push_back(row);
        }
        LoadTable(SrcFactory::t_funMatchContainer, rows);
    }

    // A refusal as the player sees it: no box for an empty `text`, else one warning box titled
    // "brul_提示" with `text` and OK only, which is closed.
    void ExpectRefusalBox(const std::string& text) {
        const modestest::BoxView box = LastBox();
        if (text.empty()) {
            EXPECT_FALSE(box);
            return;
        }
        ASSERT_TRUE(box);
        EXPECT_EQ(box.title, "brul_提示");
        EXPECT_EQ(box.text, text);
        EXPECT_TRUE(box.warning);
        EXPECT_EQ(box.mode, 1);
        box.box->CloseWin();
        Frames(1);
    }

    // The player's decks: "deck0", "deck1", … with group ids 9000, 9001, ….
    void Decks(std::size_t count) {
        Player::PlayerData->DeckList.clear();
        for (std::size_t i = 0; i < count; ++i) {
            auto deck = std::make_shared<DeckRecord>();
            deck->Name = "deck" + std::to_string(i);
            deck->GroupId = 9000 + static_cast<std::int64_t>(i);
            Player::PlayerData->DeckList.push_back(deck);
        }
    }

    // Opens the lobby and lets it start.
    GameMain* Lobby() {
        GameMain* lobby = Open();
        Frames(6);
        return lobby;
    }

    std::shared_ptr<RecordingOverlay> overlay;
    std::shared_ptr<RecordingShop> shop;
};

}  // namespace pvptest
