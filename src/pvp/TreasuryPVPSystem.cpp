/*
 * Requests here only post messages; the fields change when the matching answer handler runs, which
 * stores the new values and in most cases then broadcasts a UI event. A won battle fills the offer
 * fields (addition, multiplier, diamond price), RequestAddBlessBuff pays for the offer or opens a
 * box, and the turn-times answer books the new total and closes it. Initialization has to run
 * again after UnInitialization, because teardown empties the two per-step maps.
 */
#include "pvp/TreasuryPVPSystem.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <date/date.h>

#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "protocol/jinku/JinkuMessages.h"
#include "protocol/match/MatchMessages.h"
#include "pvp/PvpModeTools.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageLoadingSystem.h"

namespace treasurydetail {

// The day of the year of a server time counted from 1970-01-01 00:00:00, with no zone.
std::int64_t DayOfYear(std::int32_t seconds) {
    // The count starts at 0 on January 1: second 86399 still gives 0, and 86400 gives 1.
    const auto day = date::floor<date::days>(date::sys_seconds(std::chrono::seconds(seconds)));
    const date::year_month_day ymd(day);
    return (day - date::sys_days(ymd.year() / date::January / 1)).count();
}

// Gold won at each step, step 1 first; keys beyond the server's list keep their value.
void FillHistory(Map<std::int32_t, std::int32_t>& history, const std::vector<std::int32_t>& gold) {
    // Index k belongs to step k + 1, so {100, 200, 300} writes steps 1 to 3 and leaves 4 to 12 as
    // they were.
    for (std::size_t k = 0; k < gold.size(); ++k) history[static_cast<std::int32_t>(k + 1)] = gold[k];
}

}  // namespace treasurydetail

TreasuryPVPSystem* CurrentTreasurySystem() {
    return GameCenter::System<TreasuryPVPSystem>(GameCenter::treasurePVPSystem);
}

// ---- lifecycle ----

void TreasuryPVPSystem::Initialization() {
    // Gives each step an entry up front, so a server list shorter than kSteps still leaves zeros
    // to read for the rest.
    for (std::int32_t step = 1; step <= kSteps; ++step) {
        HistoryReward[step] = 0;
        RewardAdditionMap[step] = 0;
    }
}

void TreasuryPVPSystem::Update(float delta) { pvpmode::CountDown(NewbieOpenTime, delta); }

void TreasuryPVPSystem::UnInitialization() {
    IsCompleteVictory = false;
    WinCount = 0;
    FailCount = 0;
    IsOpen = false;
    NewbieOpenTime = 0;
    WinReward = 0;
    LuckPercent = 0;
    LuckRace_1 = -1;
    LuckRace_2 = -1;
    curRewardAddition = 0;
    WinRewardAddition = 0;
    // 1 is the neutral multiplier, the same value CloseOffer leaves behind.
    WinRewardTimes = 1;
    WinDiamondCost = 0;
    IsRaceAddition = false;
    HistoryReward.Clear();
    RewardAdditionMap.Clear();
    LastCoinBoxCount = 0;
    CoinBoxCount = 0;
    HistoryCoin = 0;
}

// ---- requests ----

void TreasuryPVPSystem::RequestWinTimes() { pvpmode::Send(ReqJinkuWinTimesMessage()); }

void TreasuryPVPSystem::RequestGetCoin() { pvpmode::Send(ReqJinkuGetGoldMessage()); }

void TreasuryPVPSystem::RequestAddBlessBuff() {
    // Without player data the balance counts as 0, so a positive price leads to the box. A balance
    // equal to the price is enough.
    const std::int32_t diamonds = Player::PlayerData ? Player::PlayerData->Diamonds : 0;
    if (diamonds >= WinDiamondCost) {
        // Echoes the price and multiplier the server last sent. Neither the balance nor the offer
        // changes here; the offer closes when the server accepts.
        ReqJinkuTurnTimesMessage message;
        message.DiamondCost(WinDiamondCost);
        message.RewardTimes(WinRewardTimes);
        pvpmode::Send(message);
        return;
    }
    MessageBox::ShowMessage("brul_提示", "brul_钻石不够", true, MessageBoxButtonChoice::OkAndCancel, Callback<>([] {
                                // The shop on its diamond tab, as the treasury screen expects it back.
                                ShopHooks& shop = AppHook<ShopHooks>::Current();
                                if (shop.ShopExists()) {
                                    shop.Show(ShopHooks::DiamondShop);
                                } else {
                                    FLogger::LogWarning("TreasuryPVPSystem: no shop to show the diamond tab of");
                                }
                            }),
                            Callback<>([] {
                                // Looks the system up when the button is pressed instead of
                                // capturing this, which would dangle if the system were replaced
                                // while the box is open.
                                if (TreasuryPVPSystem* self = CurrentTreasurySystem()) self->CancelDiamondAddition();
                            }));
}

void TreasuryPVPSystem::CancelDiamondAddition() {
    // Declining is reported once per offer: the flag is cleared below, and a win with a positive
    // price sets it again.
    if (WinRewardAddition == 0 || !isFirstShowDiamond) return;
    // With a total of 40 and an addition of 6 the screens get 34, 40 and false for not paid. The
    // offer fields stay, so it can still be paid afterwards.
    EventManager::Instance().Broadcast(UIEventDefine::UITreasuryPVPAdditionRefresh,
                                       curRewardAddition - WinRewardAddition, curRewardAddition, false);
    isFirstShowDiamond = false;
}

// ---- answers ----

void TreasuryPVPSystem::onResEnterPvpHandler(const ResEnterPvpMessage& message) {
    IsOpen = message.Result() == 0;
    NextOpenTime = message.EnterTime();
    // The same time is kept twice: absolute in NextOpenTime for isTodayOver, and as remaining
    // seconds that Update runs down.
    NewbieOpenTime = pvpmode::SecondsUntil(message.EnterTime());
    EventManager::Instance().Broadcast(UIEventDefine::UITreasuryPVPRefresh);
}

void TreasuryPVPSystem::onResJinkuWinTimesHandler(const ResJinkuWinTimesMessage& message) {
    WinCount = message.WinTimes();
    FailCount = message.FailTimes();
    const auto& races = message.LuckyRaces();
    // A short list overwrites only what it carries: one race leaves LuckRace_2 as it was, an empty
    // list leaves both.
    if (!races.empty()) LuckRace_1 = races[0];
    if (races.size() >= 2) LuckRace_2 = races[1];
    LuckPercent = message.RaceAddition();
    curRewardAddition = message.RewardAddition();
    WinRewardTimes = message.RewardTimes();
    WinRewardAddition = message.RandomedAddition();
    WinDiamondCost = message.TurnTimesCost();
    // Must come before CoinBoxCount is overwritten: totals of 500 and then 800 leave 500 here.
    LastCoinBoxCount = CoinBoxCount;
    CoinBoxCount = message.TotalGold();
    // The best is never shown below the current total: a best of 600 with a total of 800 gives
    // 800.
    HistoryCoin = std::max(message.HistoryMostGold(), message.TotalGold());
    treasurydetail::FillHistory(HistoryReward, message.HistoryReward());

    EventManager::Instance().Broadcast(UIEventDefine::UITreasuryPVPRefresh);
    if (WinDiamondCost > 0) EventManager::Instance().Broadcast(UIEventDefine::UITreasuryPVPDiamondRefresh);
    // The key has to match the one the wait was started with, or that wait is not the one ended.
    if (GameCenter::messageLoadingSystem) GameCenter::messageLoadingSystem->EndLoading(kWinTimesWait);
}

void TreasuryPVPSystem::onResJinkuRewardHandler(const ResJinkuRewardMessage& message) {
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::Treasury;
    WinCount = message.WinTimes();
    FailCount = message.FailTimes();
    if (message.Win() == 1) {
        const auto& rewards = message.Rewards();
        // Only the first reward counts; an empty list or a null first entry gives 0.
        WinReward = !rewards.empty() && rewards.front() ? rewards.front()->RewardNumber() : 0;
        WinRewardAddition = message.RewardAddition();
        WinRewardTimes = message.RewardTimes();
        WinDiamondCost = message.DiamondCost();
        IsRaceAddition = message.RaceAddition() == 1;
        isFirstShowDiamond = WinDiamondCost > 0;
        EventManager::Instance().Broadcast(UIEventDefine::UITreasuryPVPWin);
    } else {
        CloseOffer();
        IsRaceAddition = false;
        isFirstShowDiamond = false;
        EventManager::Instance().Broadcast(UIEventDefine::UITreasuryPVPFail);
    }
    treasurydetail::FillHistory(HistoryReward, message.HistoryReward());
    EventManager::Instance().Broadcast(UIEventDefine::UITreasuryPVPRefresh);
}

void TreasuryPVPSystem::onResJinkuCompleteVictoryRewardHandler(const ResJinkuCompleteVictoryRewardMessage&) {
    IsCompleteVictory = true;
}

void TreasuryPVPSystem::onResJinkuTurnTimesResultHandler(const ResJinkuTurnTimesResultMessage& message) {
    if (message.Result() != 0) return;
    // The new total is stored first and the old one worked back from it: 58 - 6 * 3 = 40.
    // CloseOffer must stay last, since it resets both factors.
    curRewardAddition = message.RewardAddition();
    EventManager::Instance().Broadcast(UIEventDefine::UITreasuryPVPAdditionRefresh,
                                       curRewardAddition - WinRewardAddition * WinRewardTimes, curRewardAddition,
                                       true);
    CloseOffer();
}

void TreasuryPVPSystem::onResJinkuGetGoldResultHandler(const ResJinkuGetGoldResultMessage& message) {
    if (message.Result() != 0) return;
    std::vector<std::shared_ptr<Reward>> shown;
    for (const auto& reward : message.Rewards()) {
        // The box gets its own copies, because the message is const and its rewards are shared;
        // null entries are dropped.
        if (reward) shown.push_back(std::make_shared<Reward>(*reward));
    }
    MessageBox::ShowReward(std::move(shown), {LanguageTool::GetTextByKey("brul_金币最终领奖提示")});
    CoinBoxCount = 0;
    EventManager::Instance().Broadcast(UIEventDefine::UITreasuryPVPRefresh);
}

// ---- queries ----

bool TreasuryPVPSystem::isTodayOver() const {
    if (IsOpen) return false;
    return treasurydetail::DayOfYear(NextOpenTime) != treasurydetail::DayOfYear(pvpmode::ServerSeconds());
}

// Leaves curRewardAddition, the total already earned, and isFirstShowDiamond alone. With the
// addition at 0, CancelDiamondAddition returns early whatever the flag says.
void TreasuryPVPSystem::CloseOffer() {
    WinReward = 0;
    WinRewardAddition = 0;
    WinRewardTimes = 1;
    WinDiamondCost = 0;
}
