/*
 * Sends the magic-box run's requests and mirrors the server's answers into public fields that the
 * screens read after a UI event. Sign-up and draw requests raise the loading overlay; the
 * run-state answer and the refusals take it down. The run-state answer replaces most of the
 * fields, while a battle answer touches the counts, the multiplier and the kept reward. Listeners
 * read the fields during a broadcast, so where a broadcast stands among the writes is part of the
 * behaviour.
 */
#include "pvp/MagicBoxPVPSystem.h"

#include <string>

#include "app/core/GameMainSystem.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/mohe/MoheMessages.h"
#include "pvp/PvpModeTools.h"
#include "ui/dialogs/MessageBox.h"

namespace magicboxdetail {

// A reason without a row shows no box: sign-up reason 5 matches nothing in a table of 1 to 4. The
// size is a template parameter because the three tables differ in length.
template <std::size_t N>
void ShowRefusal(const std::array<MagicBoxPVPSystem::Refusal, N>& table, std::int32_t reason) {
    for (const auto& r : table) {
        if (r.reason == reason) {
            MessageBox::ShowMessage("brul_提示", std::string(r.key), true, MessageBoxButtonChoice::Ok);
            return;
        }
    }
}

void BeginOverlay() {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(MagicBoxPVPSystem::kLoadingSeconds);
}

void EndOverlay() {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
}

}  // namespace magicboxdetail

MagicBoxPVPSystem* CurrentMagicBoxSystem() { return GameCenter::System<MagicBoxPVPSystem>(GameCenter::magicBoxSystem); }

void MagicBoxPVPSystem::Update(float delta) { pvpmode::CountDown(NewbieOpenTime, delta); }

// WinReward and the two pending card lists also stay; the next run-state answer clears those
// lists. IsJoined becomes false here, although a new system starts with true.
void MagicBoxPVPSystem::InitMagicBoxData() {
    FailTimes = 0;
    WinTimes = 0;
    IsJoined = false;
    MagicNewJoined = false;
    OpenBoxCount = 0;
    NewCardsInBox = {};
    CardsInBox = {};
    NextRace = -1;
}

// ---- requests ----

void MagicBoxPVPSystem::RequestWinTimes() { pvpmode::Send(ReqMoheWinTimesMessage()); }

void MagicBoxPVPSystem::RequestJoinMagicBox(std::int32_t joinType, std::int32_t rewardTimes) {
    ReqMoheOpenMessage message;
    message.OpenType(joinType);
    // This is the count from the last run-state answer, or 0 before one arrived.
    message.OpenTimes(OpenTimes);
    message.RewardTimes(rewardTimes);
    magicboxdetail::BeginOverlay();
    pvpmode::Send(message);
}

void MagicBoxPVPSystem::RequestDrawBoxCard() {
    magicboxdetail::BeginOverlay();
    pvpmode::Send(ReqMoheDrawMessage());
}

void MagicBoxPVPSystem::ReuqestSaveBoxCard(std::vector<std::int32_t> removeCards, std::vector<std::int32_t> addCards) {
    ReqMoheSaveMessage message;
    message.RemoveCards(std::move(removeCards));
    message.AddCards(std::move(addCards));
    // No overlay here: the builder's confirm shows one, its auto-fill does not.
    pvpmode::Send(message);
}

// ---- answers ----

void MagicBoxPVPSystem::onResEnterPvpHandler(const ResEnterPvpMessage& message) {
    IsOpen = message.Result() == 0;
    // The absolute server time becomes seconds left, which Update() then counts down: an enter
    // time of 1010 at server time 1000 gives 10.
    NewbieOpenTime = pvpmode::SecondsUntil(message.EnterTime());
    EventManager::Instance().Broadcast(UIEventDefine::UIMagicBoxRefresh);
}

void MagicBoxPVPSystem::onResMoheWinTimesHandler(const ResMoheWinTimesMessage& message) {
    magicboxdetail::EndOverlay();
    OpenTimes = message.OpenTimes();
    OpenBoxCount = message.DrawTimes();
    IsJoined = message.Opening() == 1;
    WinTimes = message.WinTimes();
    FailTimes = message.FailTimes();
    // Only an answer with an open run uses up the flag; with Opening 0 it stays set for a later
    // answer. Join listeners already see the new counts but still the previous card lists.
    if (MagicNewJoined && message.Opening() == 1) {
        EventManager::Instance().Broadcast(UIEventDefine::UIMagicBoxJoin);
        MagicNewJoined = false;
    }
    // The message goes when its handler returns, so the system keeps lists of its own.
    NewCardsInBox = message.SelectCards();
    CardsInBox = message.Cards();
    NextRace = message.NextRace();
    FreeTimes = message.FreeTimes();
    selectRewardTimes = message.SelectRewardTimes();
    RewardMulTimes = message.RewardMulTimes();
    NextRewardTimesId = message.NextRewardTimesId();
    RewardMul = message.RewardMul();
    CardsAddToBox.clear();
    CardsRemove.clear();
    // Each answer sends one of the two events: waiting cards {21, 22} give the open event, an
    // empty list gives the refresh.
    EventManager::Instance().Broadcast(message.SelectCards().empty() ? UIEventDefine::UIMagicBoxRefresh
                                                                      : UIEventDefine::UIMagicBoxOpen);
}

void MagicBoxPVPSystem::onResMoheRewardHandler(const ResMoheRewardMessage& message) {
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::MeteorBout;
    if (message.Win() == 1) {
        Rewards kept;
        const auto& rewards = message.Rewards();
        // Only the first reward is kept, as a copy. A null entry becomes a default Reward, so
        // readers of the list find no null in it.
        if (!rewards.empty()) kept.push_back(rewards.front() ? std::make_shared<Reward>(*rewards.front())
                                                             : std::make_shared<Reward>());
        WinReward = std::move(kept);
    } else {
        // Sent before the counts below change: with 1 loss stored and 2 in the message, listeners
        // read 1.
        EventManager::Instance().Broadcast(UIEventDefine::UIMagicBoxFail);
        WinReward.clear();
    }
    CurMul = message.RewardTimes();
    FailTimes = message.FailTimes();
    WinTimes = message.WinTimes();
}

void MagicBoxPVPSystem::onResMoheCompleteVictoryRewardHandler(const ResMoheCompleteVictoryRewardMessage& message) {
    if (message.Rewards().empty()) {
        FLogger::LogError("ResMoheCompleteVictoryRewardMessage is empty");
        return;
    }
    Rewards rewards = message.Rewards();
    EventManager::Instance().Broadcast(UIEventDefine::UIMagicBoxVictory, rewards);
}

void MagicBoxPVPSystem::onResOpenMoheFailMessage(const ResOpenMoheFailMessage& message) {
    magicboxdetail::EndOverlay();
    FLogger::LogError("限制赛_参赛结果_ = " + std::to_string(message.Reason()));
    magicboxdetail::ShowRefusal(kJoinRefusals, message.Reason());
}

void MagicBoxPVPSystem::onResDrawMoheFailHandler(const ResDrawMoheFailMessage& message) {
    magicboxdetail::EndOverlay();
    FLogger::LogError("限制赛_抽卡结果_" + std::to_string(message.Reason()));
    magicboxdetail::ShowRefusal(kDrawRefusals, message.Reason());
}

// This answer also reports success: reason 0 announces the save, the others look for a message in
// the table.
void MagicBoxPVPSystem::onResSaveMoheFailHandler(const ResSaveMoheFailMessage& message) {
    magicboxdetail::EndOverlay();
    if (message.Reason() == 0) {
        EventManager::Instance().Broadcast(UIEventDefine::UIMagicBoxSave);
        return;
    }
    magicboxdetail::ShowRefusal(kSaveRefusals, message.Reason());
}
