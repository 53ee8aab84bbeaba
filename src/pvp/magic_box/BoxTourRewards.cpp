/*
 * Shows chest rewards one at a time and applies the older link's messages about a run. A chest
 * fills `_Results`; each press of the close button takes one reward from its front, and an empty
 * queue closes the panel. `ShowTempReward` raises `ChestOpening`, and `OpenChestRewardPanel`
 * lowers it again and resets a run that has reached the win limit. Link bodies are decoded through
 * `Read`, and a body that does not parse leaves the run and the save data as they were. The
 * matchmaking countdown lives only as long as its window is shown.
 */
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/player/Player.h"
#include "app/player/PlayerSaveData.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/GameDataEnums.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "net/older/OlderCodec.h"
#include "protocol/records/RewardRecords.h"
#include "pvp/MagicBoxPVPSystem.h"
#include "pvp/magic_box/BoxTour.h"
#include "pvp/magic_box/BoxTourParts.h"
#include "pvp/screens/PvpScreenParts.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageTipControl.h"

namespace boxtourrewards_detail {

// The words of the match results' message keys, by value; Success and EnteredMatching have none.
constexpr std::array<const char*, 11> kResultWords = {
    nullptr, "超时", "已经在匹配中", "赛事未开放", nullptr, "服务器异常", "匹配取消", "赛事已失败", "还有未开魔盒", "还有未使用新卡牌", "未参赛",
};

// One bare value of the older link's body; none, logged, when it does not parse.
template <class T>
std::optional<T> Read(const std::string& body, const char* what) {
    // Only the codec's own error is turned into an empty result; callers test for it and return
    // early.
    try {
        return VornNet::Decode<T>(body);
    } catch (const VornNet::OlderCodecError& e) {
        FLogger::LogError(std::string("BoxTour: ") + what + ": " + e.what());
        return std::nullopt;
    }
}

using pvpscreens::MonotonicNow;

void EndLoading() {
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->EndLoading();
}

}  // namespace boxtourrewards_detail

// ---- the chest ----

void BoxTour::OnLimitedMatchChest(const std::vector<std::shared_ptr<Reward>>& rewards) {
    // `closeBound_` keeps a second chest from adding a second listener, with which one press would
    // take two rewards off the queue.
    if (engine::Button* close = CloseButton.TryGet(); close != nullptr && !closeBound_) {
        closeBound_ = true;
        Own(close->onClick.AddListener(Callback<>(engine::Ref<BoxTour>(this), &BoxTour::ShowAward)));
    }
    // A new chest replaces whatever was still queued. Null entries are dropped here, so
    // `ShowAward` always pops a real reward.
    _Results.clear();
    for (const auto& reward : rewards) {
        if (reward) _Results.push_back(reward);
    }
    ShowAward();
    FLogger::LogError("  消息处理_限制赛宝箱 ");
}

// Serves both as the first step and as the button's handler. With three rewards, the calls show
// them with 2, 1 and 0 left, and the fourth call finds the queue empty and closes the panel.
void BoxTour::ShowAward() {
    if (_Results.empty()) {
        ClosePanel();
        return;
    }
    boxtour_parts::SetText(NextDes, std::string());
    boxtour_parts::Show(TotalRewardPanel, true);
    // The reward leaves the queue before it is shown, because `ShowTempReward` takes the queue's
    // size as the number still to come.
    TempReward = _Results.front();
    _Results.pop_front();
    ShowTempReward(TempReward);
}

void BoxTour::ShowTempReward(const std::shared_ptr<Reward>& reward) {
    if (!reward) return;
    const auto left = static_cast<std::int32_t>(_Results.size());
    boxtour_parts::SetText(NextDes, left >= 1 ? LanguageTool::GetTextByKey("brul_魔盒胜场奖励加倍宝箱提示", left) : std::string());
    boxtour_parts::SetText(CloseButtonLabel, LanguageTool::GetTextByKey(left >= 1 ? "brul_继续开启" : "brul_确定"));
    // The panel is reused between rewards, so the previous prize has to be hidden before this
    // one's is shown.
    for (const auto* prize : {&GoldPrize, &DustPrize, &VitalityPrize, &CardPrize, &DiamondPrize}) boxtour_parts::Show(*prize, false);
    const std::int32_t amount = reward->RewardNumber();
    switch (reward->RewardType()) {
        case RewardType::Gold:
            boxtour_parts::SetText(RewardText, LanguageTool::GetTextByKey("brul_宝箱中奖励金币{0}", Player::GoldBonusText(amount)));
            boxtour_parts::SetText(PrizeCount, Player::GoldBonusText(amount));
            boxtour_parts::Show(GoldPrize, true);
            break;
        case RewardType::Dust:
            boxtour_parts::SetText(RewardText, LanguageTool::GetTextByKey("brul_宝箱中奖励粉尘{0}", Player::DustBonusText(amount, 1)));
            boxtour_parts::SetText(PrizeCount, Player::DustBonusText(amount, 1));
            boxtour_parts::Show(DustPrize, true);
            break;
        case RewardType::Stamina:
            boxtour_parts::SetText(RewardText, LanguageTool::GetTextByKey("brul_宝箱中奖励活力{0}", amount));
            boxtour_parts::SetText(PrizeCount, "x" + std::to_string(amount));
            boxtour_parts::Show(VitalityPrize, true);
            break;
        case RewardType::Diamond:
            boxtour_parts::SetText(RewardText, LanguageTool::GetTextByKey("brul_宝箱中奖励钻石{0}", amount));
            boxtour_parts::SetText(PrizeCount, "x" + std::to_string(amount));
            boxtour_parts::Show(DiamondPrize, true);
            break;
        // Every type without a case above is shown as a card: it has no amount text, and the tile
        // is filled from the reward's id.
        default:
            boxtour_parts::SetText(RewardText, LanguageTool::GetTextByKey("brul_宝箱中奖励卡牌"));
            boxtour_parts::SetText(PrizeCount, std::string());
            boxtour_parts::Show(CardPrize, true);
            if (UICardCommonForm* card = RewardCard.TryGet()) card->Refresh(reward->RewardId(), 0);
            break;
    }
    ChestOpening = true;
}

void BoxTour::ClosePanel() {
    boxtour_parts::Show(TotalRewardPanel, false);
    // The button is bound once; an idle chest panel ignores its presses.
    _Results.clear();
}

engine::Routine BoxTour::OpenChestRewardPanel() {
    // The flag falls before the wait, while `Animating` covers the wait itself.
    ChestOpening = false;
    Animating = true;
    co_await engine::Seconds{kChestCloseSeconds};
    Animating = false;
    MagicBoxPVPSystem* box = CurrentMagicBoxSystem();
    const auto* settings = boxtour_parts::Settings();
    // A run below the limit keeps its state. With `MaxWins` at 12, a run of 5 wins stops here,
    // while one of 12 is counted as perfect and then reset.
    if (box == nullptr || settings == nullptr || box->WinTimes < settings->MaxWins) co_return;
    if (Player::SaveData) ++Player::SaveData->LimitedPerfectRuns;
    box->InitMagicBoxData();
    // Refreshing after the reset makes the panel show the emptied run instead of the finished one.
    Refresh();
}

// ---- the older link ----

void BoxTour::BoutEnded(const std::string&) {
    if (boxtour_parts::Shown(MagicBoxWholeView)) Refresh();
}

void BoxTour::OnBoutOpened(const std::string& body) {
    // The number itself is not used; parsing it only decides whether the message counts.
    if (!boxtourrewards_detail::Read<double>(body, "bout opened")) return;
    if (boxtour_parts::Shown(MagicBoxWholeView)) Refresh();
}

void BoxTour::OnBattleResult(const std::string& body) {
    const auto won = boxtourrewards_detail::Read<bool>(body, "battle result");
    if (!won) return;
    PlayerSaveData& save = Player::EnsureSaveData();
    if (*won) {
        const auto* settings = boxtour_parts::Settings();
        // Without settings the win pays 0 gold but is still counted and shown.
        const std::int32_t gold = settings != nullptr ? settings->GoldPerWin : 0;
        Player::AddGold(gold);
        ++save.LimitedRunWins;
        boxtour_parts::SetText(PerMatchPrizeCount, Player::GoldBonusText(gold));
        boxtour_parts::Show(PerMatchRewardPanel, true);
    } else {
        ++save.LimitedLosses;
        ShowFail();
    }
}

// Clears the saved state of the current run only; `LimitedPerfectRuns` is a total across runs and
// stays.
void BoxTour::HandleLimitedMatchEnd() {
    PlayerSaveData& save = Player::EnsureSaveData();
    save.LimitedInProgress = false;
    save.LimitedLosses = 0;
    save.LimitedRunWins = 0;
    save.LimitedPacksAvailable = 0;
    save.LimitedNewCards = {};
    save.LimitedDeck = {};
}

std::string BoxTour::LimitedMatchResultKey(std::int32_t value) {
    // The range is checked before the index is cast, so negative values never reach the array.
    // Values outside it, and those without a word, fall back to digits: 3 ends the key with 赛事未开放,
    // 42 ends it with "42".
    const char* word = value >= 0 && value < static_cast<std::int32_t>(boxtourrewards_detail::kResultWords.size())
                           ? boxtourrewards_detail::kResultWords[static_cast<std::size_t>(value)]
                           : nullptr;
    return "brul_匹配限制赛结果_" + (word != nullptr ? std::string(word) : std::to_string(value));
}

void BoxTour::OnLimitedMatchmakingResult(const std::string& body) {
    // Loading ends before the body is decoded, so an unreadable answer does not leave the
    // indicator up.
    boxtourrewards_detail::EndLoading();
    const auto value = boxtourrewards_detail::Read<std::int32_t>(body, "matchmaking result");
    if (!value) return;
    switch (static_cast<LimitedMatchResult>(*value)) {
        case LimitedMatchResult::EnteredMatching:
            boxtour_parts::SetText(MatchingInfo, LanguageTool::GetTextByKey("brul_搜索对手"));
            // The window has to be visible before the routine starts, since `UpdateMatchTime` ends
            // once it finds the window hidden.
            boxtour_parts::Show(MatchingInfoWindow, true);
            StartRoutine(UpdateMatchTime());
            break;
        case LimitedMatchResult::Success:
            if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::MeteorBout;
            boxtour_parts::Show(EventView, false);
            boxtour_parts::Show(MagicBoxWholeView, false);
            boxtour_parts::Show(MatchingInfoWindow, false);
            break;
        default:
            boxtour_parts::Show(MatchingInfoWindow, false);
            MessageBox::ShowMessage("brul_提示", LimitedMatchResultKey(*value), false, MessageBoxButtonChoice::Ok);
            break;
    }
}

engine::Routine BoxTour::UpdateMatchTime() {
    const double limit = GameDatas::clientGameData ? GameDatas::clientGameData->WeeklyMatchMatchingTimeLimit : 0.0;
    // The end time is fixed once and the seconds left are computed from it on each pass, so late
    // wake-ups do not add up. Without game data the limit is 0 and no waiting time remains on the
    // first pass.
    const double deadline = boxtourrewards_detail::MonotonicNow() + limit;
    while (boxtour_parts::Shown(MatchingInfoWindow)) {
        // Each step lands a frame after its second: the seconds left are rounded, not cut, so none is skipped.
        const auto left = std::lround(deadline - pvpscreens::MonotonicNow());
        // A false return means the wait is over and ends the countdown, even though the window is
        // still shown.
        if (!pvpscreens::ShowMatchWait(MatchCountdown, left)) co_return;
        co_await engine::Seconds{1.0f};
    }
}
