/*
 * Runs the player-versus-player modes: entry and matchmaking, bought ladder fights, ladder scores
 * and the training ground. Public methods post requests, and the answer handlers store the results
 * in this system or the player's data, then mostly show a box or broadcast a UI event. PvpBuyTimes
 * is the index into PvpInfo that selects the current offer, so the refusal, the purchase and its
 * answer all depend on it. The matchmaking answers share one handle to the searching box and close
 * the old box before anything else is shown. Box and loading callbacks look the system up again
 * when they run, because it may be gone by then.
 */
#include "pvp/PVPSystem.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/GameDatas.h"
#include "config/JsonCell.h"
#include "config/ListCell.h"
#include "config/MiscGameData.h"
#include "config/SrcFactory.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/HeartSystem.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/Networker.h"
#include "protocol/jifen/JifenHandlers.h"
#include "protocol/jifen/JifenMessages.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/yule/YuleMessages.h"
#include "pvp/PvpModeTools.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageBoxTime.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageLoadingSystem.h"

namespace pvpsystemdetail {

constexpr const char* kTitle = "brul_提示";

using pvpmode::CountDown;
using pvpmode::SecondsUntil;
using pvpmode::Send;

// The lobby, or none with a warning naming what was skipped (the handle reads as empty without a lobby).
LobbyView* Lobby(std::string_view skipped) {
    LobbyView* lobby = LobbyView::Current();
    if (lobby == nullptr) FLogger::LogWarning(std::string("PVPSystem: no lobby, skipped ") + std::string(skipped));
    return lobby;
}

// A missing table or row gives a limit of 0, so a win with a count of 0 or more is then treated as
// having reached the limit.
std::int32_t RewardLimit(std::int32_t row) {
    const auto& table = SrcFactory::t_matchContainer;
    auto bean = table ? table->GetBean(row) : nullptr;
    return bean ? bean->RewardLimit() : 0;
}

// Makes a record independent of the message, which goes when its handler returns. A null entry
// becomes a default Reward, so the lists built from these copies hold no nulls.
std::shared_ptr<Reward> Copy(const std::shared_ptr<Reward>& reward) {
    return reward ? std::make_shared<Reward>(*reward) : std::make_shared<Reward>();
}

}  // namespace pvpsystemdetail

using namespace pvpsystemdetail;

PVPSystem* CurrentPvpSystem() { return GameCenter::System<PVPSystem>(GameCenter::pvpSystem); }

// Reads an array of arrays and takes the first three numbers of each as one offer, so
// [[1,20,3],[1,40,3]] gives two offers in that order. The order matters, because the purchase
// count indexes the result. One malformed offer throws and drops those already read, so a partial
// list is not returned.
std::vector<PvpBuyInfo> PvpBuyInfo::ParseOffers(std::string_view cell) {
    const JsonCell parsed = JsonCell::Parse(NormalizeListCell(cell));
    if (!parsed.IsArray()) throw engine::FormatError("the offer cell is not an array");
    std::vector<PvpBuyInfo> offers;
    for (const JsonCell& item : parsed.Items()) {
        if (!item.IsArray()) throw engine::FormatError("an offer is not an array");
        offers.push_back({item.At(0).AsInt(), item.At(1).AsInt(), item.At(2).AsInt()});
    }
    return offers;
}

// A code without a row falls back to the general failure key, so there is a text for unknown codes
// too.
std::string_view PVPSystem::RefusalKey(std::int32_t code) {
    for (const MatchRefusal& r : kMatchRefusals) {
        if (r.code == code) return r.key;
    }
    return kMatchFailedKey;
}

// Gives the searching box its time limit. The treasury and weekly limits come from client data and
// are 0 without it; the meteor bout shares the weekly limit, and other fights get 60 without
// needing the data.
float PVPSystem::SearchCountDown(std::int32_t fightType) {
    const auto& data = GameDatas::clientGameData;
    switch (static_cast<FightType>(fightType)) {
        case FightType::PvpTreasury:
            return data ? static_cast<float>(data->TreasuryMatchingTimeLimit) : 0.0f;
        case FightType::PvpWeeklyMatch:
        case FightType::PvpMeteorBout:
            return data ? static_cast<float>(data->WeeklyMatchMatchingTimeLimit) : 0.0f;
        default:
            return 60.0f;
    }
}

// The callback is built once and kept as a member, so each lost guided fight hands the lobby this
// same callback.
PVPSystem::PVPSystem() : exitBattleGuide_([] { AppHook<TutorialHooks>::Current().DoGuideUI(kGuideExitBattle, 0); }) {}

// ---- lifecycle ----

void PVPSystem::Initialization() {
    // Cleared first, so a missing table, a missing row or a bad cell leaves no offers and
    // CurrentOffer() returns null.
    PvpInfo.clear();
    const auto& table = SrcFactory::t_globalContainer;
    auto row = table ? table->GetBean(kOfferRow) : nullptr;
    if (!row) return;
    try {
        // The assignment happens only after the whole cell has parsed, so a throw leaves the list
        // empty.
        PvpInfo = PvpBuyInfo::ParseOffers(row->StringValue());
    } catch (const std::exception& e) {
        FLogger::LogWarning(std::string("PVPSystem: t_global row 50 is not a list of offers: ") + e.what());
    }
}

void PVPSystem::Update(float delta) {
    CountDown(NewbieOpenTime, delta);
    CountDown(RankOpenTime, delta);
    CountDown(WeekOpenTime, delta);
    CountDown(SeasonTime, delta);
}

// Closes an open searching box and sets both lucky races back to -1, the value for none. Offers,
// open states and reward counts are not touched.
void PVPSystem::UnInitialization() {
    CloseSearchingBox();
    PvpLuckyRace_1 = -1;
    PvpLuckyRace_2 = -1;
}

// ---- requests ----

void PVPSystem::EnterPVP(FightType type) {
    ReqEnterPvpMessage message;
    message.FightType(static_cast<std::int32_t>(type));
    Send(message);
}

// Only posts the request. The searching box opens later, when ResMatchPVP() receives code 0.
void PVPSystem::MatchPvp(FightType type, std::int64_t DeckId) {
    ReqMatchPvpMessage message;
    message.FightType(static_cast<std::int32_t>(type));
    message.CardGroupId(DeckId);
    Send(message);
}

void PVPSystem::CancelMatch() { Send(ReqCancelMatchPvpMessage()); }

// Buys the offer at the current purchase count, or suggests the diamond shop when the diamonds do
// not cover it. At a price of 50, a balance of 50 sends the request and 49 opens the box. The
// count does not move here; GetBuyPvpTimesReslut() raises it once the server confirms.
void PVPSystem::GoBuy() {
    const PvpBuyInfo* offer = CurrentOffer();
    if (offer == nullptr) {
        FLogger::LogWarning("PVPSystem.GoBuy: no offer at purchase count " + std::to_string(PvpBuyTimes));
        return;
    }
    // Missing player data counts as 0 diamonds, so an offer with a positive price then leads to
    // the shop box.
    const std::int32_t diamonds = Player::PlayerData ? Player::PlayerData->Diamonds : 0;
    if (diamonds >= offer->RewardNum) {
        ReqBuyJifenFightTimesMessage message;
        // Sends the number of purchases made so far, which is also the zero-based index of the
        // offer: 0 for the first purchase.
        message.Time(PvpBuyTimes);
        Send(message);
        return;
    }
    MessageBox::ShowMessage(kTitle, LanguageTool::GetTextByKey("brul_活力购买前往充值提示", offer->RewardNum), false,
                            MessageBoxButtonChoice::OkAndCancel, Callback<>([] {
                                if (PVPSystem* self = CurrentPvpSystem()) self->GoShop();
                            }));
}

void PVPSystem::GoShop() {
    if (LobbyView* lobby = Lobby("EnterDiamondShop")) lobby->EnterDiamondShop();
}

void PVPSystem::SelectDeck(std::int32_t index) { Player::CurrentDeckNumber(index); }

void PVPSystem::RequestJiFenScore() {
    Send(ReqJifenScoreMessage());
    // onResJifenScoreHandler() ends this wait under the same key, so the two must stay in step.
    // The callback leads to OpenWin(), which shows the ladder page. Without the loading system the
    // request still goes out, but no page is opened from here.
    if (GameCenter::messageLoadingSystem) {
        GameCenter::messageLoadingSystem->BeginLoading(kJifenScoreWait, Callback<>([] {
                                                           if (PVPSystem* self = CurrentPvpSystem()) self->OpenWin();
                                                       }));
    }
}

// The refresh is broadcast even when there is no lobby to show the form.
void PVPSystem::OpenWin() {
    if (LobbyView* lobby = Lobby("ShowPVPWorldForm")) lobby->ShowPVPWorldForm(true);
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPJiFenRefresh);
}

void PVPSystem::RequestYuLeWinTimes() { Send(ReqYuleWinTimesMessage()); }

// ---- entry and matchmaking answers ----

void PVPSystem::ResEnterPVP(const ResEnterPvpMessage& message) {
    const float remaining = SecondsUntil(message.EnterTime());
    const bool open = message.Result() == 0;
    // Each of the three modes has its own timer and open flag. Other fight types store nothing,
    // yet the refresh below is still sent.
    switch (static_cast<FightType>(message.FightType())) {
        case FightType::PvpWeeklyMatch:
            WeekOpenTime = remaining;
            isOpenWeek = open;
            break;
        case FightType::PvpPointsMatch:
            RankOpenTime = remaining;
            isOpenRank = open;
            break;
        case FightType::PvpFunMatch:
            NewbieOpenTime = remaining;
            isOpenNewbie = true;
            break;
        default:
            break;
    }
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPRefresh);
}

void PVPSystem::ResMatchPVP(const ResMatchPvpMessage& message) {
    const std::int32_t code = message.Result();
    FLogger::LogError("ResMatchPvpMessage 匹配结果 = " + std::to_string(code));
    // The overlay and any earlier searching box go before the code is examined, so neither stays
    // up behind the box that this answer opens.
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
    CloseSearchingBox();

    if (code == 0) {
        // The handle is kept so that a found match, a failure or the shutdown can close the box.
        // Its first callback posts the cancel request.
        m_messageboxTime = MessageBox::ShowMessage(kTitle, "brul_搜索对手", SearchCountDown(message.FightType()),
                                                   MessageBoxButtonChoice::Ok, Callback<>([] {
                                                       if (PVPSystem* self = CurrentPvpSystem()) self->CancelMatch();
                                                   }),
                                                   Callback<>(), Callback<>(), "brul_取消");
        return;
    }
    // Only the ladder sells more fights. With three offers and a purchase count of 2 the last
    // offer is shown; at 3 none is left and the plain limit message appears. Other modes go
    // straight to their own limit message.
    if (code == kAllowanceUsedUp) {
        if (static_cast<FightType>(message.FightType()) != FightType::PvpPointsMatch) {
            ShowRefusal("brul_匹配次数已达上限");
        } else if (const PvpBuyInfo* offer = CurrentOffer()) {
            ShowLadderOffer(*offer);
        } else {
            ShowRefusal("brul_天梯赛_挑战次数达到上限");
        }
        return;
    }
    ShowRefusal(RefusalKey(code));
}

void PVPSystem::onResMatchHandler(const ResMatchMessage& message) {
    // Done before the page lookup, so the box also closes for a fight type that has no page in the
    // table.
    CloseSearchingBox();
    // The page the lobby returns to after the battle; other fights leave it as it is.
    static constexpr std::pair<FightType, PreBattlePageKind> kPages[] = {
        {FightType::PvpTreasury, PreBattlePageKind::Treasury},
        {FightType::PvpWeeklyMatch, PreBattlePageKind::WeeklyMatch},
        {FightType::PvpPointsMatch, PreBattlePageKind::PointsMatch},
        {FightType::PvpFunMatch, PreBattlePageKind::FunMatch},
        {FightType::PvpMeteorBout, PreBattlePageKind::MeteorBout},
    };
    const auto type = static_cast<FightType>(message.FightType());
    const auto* page = std::find_if(std::begin(kPages), std::end(kPages), [&](const auto& p) { return p.first == type; });
    if (page == std::end(kPages)) return;
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreBattlePage = page->second;
}

void PVPSystem::onResMatchFailedHandler(const ResMatchFailedMessage& message) {
    CloseSearchingBox();
    FLogger::LogError("返回匹配失败 == " + FightTypeName(message.FightType()) +
                      "  ==  == " + std::to_string(message.Reason()));
    // Reasons other than 1 to 3 close the box and leave a log line but show no message, unlike the
    // general fallback that ResMatchPVP() uses.
    switch (message.Reason()) {
        case 3:
            ShowRefusal("brul_匹配对手超时");
            break;
        case 2:
            ShowRefusal("brul_活动未开放");
            break;
        case 1:
            ShowRefusal("brul_状态错误");
            break;
        default:
            break;
    }
}

// ---- fight purchases ----

const PvpBuyInfo* PVPSystem::CurrentOffer() const {
    // With three offers the counts 0 to 2 are valid, while -1 and 3 give null. The result points
    // into PvpInfo, so it must not be kept across a call that rebuilds that list.
    if (PvpBuyTimes < 0 || PvpBuyTimes >= static_cast<std::int32_t>(PvpInfo.size())) return nullptr;
    return &PvpInfo[static_cast<std::size_t>(PvpBuyTimes)];
}

void PVPSystem::ShowLadderOffer(const PvpBuyInfo& offer) {
    // The number left includes the offer being shown: five offers with two bought gives 3.
    const std::int32_t left = static_cast<std::int32_t>(PvpInfo.size()) - PvpBuyTimes;
    MessageBox::ShowMessage(
        kTitle, LanguageTool::GetTextByKey("brul_天梯赛_购买挑战次数", offer.RewardNum, offer.PvpTime, left), false,
        MessageBoxButtonChoice::OkAndCancel, Callback<>([] {
            if (PVPSystem* self = CurrentPvpSystem()) self->GoBuy();
        }),
        Callback<>(), "", "", true);
}

void PVPSystem::GetBuyPvpTimesReslut(const ResBuyJifenFightTimesResultMessage& message) {
    // A result above 0 is not a purchase: it ends here with no box and the count unchanged.
    if (message.Result() > 0) return;
    const PvpBuyInfo* offer = CurrentOffer();
    if (offer == nullptr) {
        FLogger::LogWarning("PVPSystem: a purchase answer for purchase count " + std::to_string(PvpBuyTimes) +
                            " that has no offer");
        return;
    }
    MessageBox::ShowMessage(kTitle, LanguageTool::GetTextByKey("brul_天梯赛_购买挑战次数成功", offer->PvpTime), true,
                            MessageBoxButtonChoice::Ok);
    // Moves CurrentOffer() to the next row, for example from 0 to 1. After the last purchase the
    // count equals the list size and there is no offer any more.
    ++PvpBuyTimes;
}

void PVPSystem::SetBuyInfo(std::int32_t index) { PvpBuyTimes = index; }

// ---- the ladder ----

void PVPSystem::onResJifenScoreHandler(const ResJifenScoreMessage& message) {
    if (PlayerDataInfo* data = Player::PlayerData.get()) {
        data->PVP_DanIntegral = LadderPointsLow32(message.Score());
        data->PVP_DanBest = message.MaxGrade();
    }
    ContinuousWinTimes = message.ContinuousWinTimes();
    SeasonTime = SecondsUntil(message.SeasonTime());
    // Ends the wait that RequestJiFenScore() began. It comes last, so whatever the end of the wait
    // sets off finds the new points and season time in place.
    if (GameCenter::messageLoadingSystem) GameCenter::messageLoadingSystem->EndLoading(kJifenScoreWait);
}

// Applies a ladder battle's result. The point change is added to the player's points at once, so
// 100 with a change of -20 becomes 80 through the unsigned sum. A win also opens the reward panel,
// while a loss only sets the shown gain to 0. Both end with a refresh, after the fields are
// written.
void PVPSystem::OnRewardMessage(const ResJifenRewardMessage& message) {
    if (PlayerDataInfo* data = Player::PlayerData.get()) {
        data->PVP_DanBest = message.MaxGrade();
        // Wraps through the unsigned type, as the points do on the wire.
        data->PVP_DanIntegral =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(data->PVP_DanIntegral) +
                                      static_cast<std::uint32_t>(LadderPointsLow32(message.ChangeScore())));
    }
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::PointsMatch;
    AddPVPJiFenRace = message.ExtraScore();

    if (message.Win() != 1) {
        AddPVPJiFenScroe = 0;
    } else {
        // The answer to this request replaces the locally added points with the server's own
        // total.
        RequestJiFenScore();
        JiFenRewardTimes = message.RewardTimes();
        AddPVPJiFenScroe = LadderPointsLow32(message.ChangeScore());
        // With a limit of 10, win 9 shows the reward without the limit line, win 10 shows the
        // reward with it, and win 11 shows gold 0 with it.
        const std::int32_t limit = RewardLimit(kLadderMatchRow);
        const auto& rewards = message.Rewards();
        const bool first =
            !rewards.empty() && rewards.front() && (JiFenRewardTimes < limit || JiFenRewardTimes == limit);
        // These defaults are what the panel shows when the limit is passed or the first reward is
        // missing or null.
        std::int32_t type = static_cast<std::int32_t>(RewardType::Gold);
        std::int32_t count = 0;
        if (first) {
            type = static_cast<std::int32_t>(rewards.front()->RewardType());
            count = rewards.front()->RewardNumber();
        }
        // Below the limit with no reward the panel shows gold 0 without the line.
        const std::string line =
            JiFenRewardTimes < limit ? std::string() : LanguageTool::GetTextByKey("brul_PVP超过奖励次数", limit);
        if (LobbyView* lobby = Lobby("OpenRewardPanel")) {
            // The panel's callback runs later, so it asks for the lobby again instead of keeping
            // the pointer found here.
            lobby->OpenRewardPanel(type, count, RewardCallback([](std::int32_t value) {
                                       if (LobbyView* open = Lobby("ShowPVPResult")) open->ShowPVPResult(value);
                                   }),
                                   AddPVPJiFenScroe, "brul_对战获胜", line);
        }
    }
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPJiFenRefresh);
}

void PVPSystem::OnScoreRewardMessage(const ResJifenScoreRewardMessage& message) {
    Rewards shown;
    for (const auto& reward : message.Rewards()) shown.push_back(Copy(reward));
    MessageBox::ShowReward(std::move(shown), {}, Callback<>(), true);
    // Asks for the score information after the reward; OnScoreRewardInfoMessage() then updates the
    // historical rank.
    Send(ReqJifenScoreRewardInfoMessage());
}

void PVPSystem::OnScoreRewardInfoMessage(const ResJifenScoreRewardInfoMessage& message) {
    if (PlayerDataInfo* data = Player::PlayerData.get()) {
        // The tier worked out from the score is stored, not the score itself.
        data->HistoryRank = Player::GetPlayerRankTier(message.HistoryScore());
    }
}

void PVPSystem::OnResJifenRace(const ResJifenInfoMessage& message) {
    const auto& races = message.LuckyRaces();
    // Missing entries become -1, so a single race 4 gives 4 and -1, and an empty list gives -1
    // twice.
    PvpLuckyRace_1 = races.size() > 0 ? races[0] : -1;
    PvpLuckyRace_2 = races.size() > 1 ? races[1] : -1;
    // During a battle the new races are stored without an event; RaceRefresh() can announce them
    // afterwards.
    if (GameCenter::gameMainSystem && GameCenter::gameMainSystem->IsInBattle) return;
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPRaceRefresh);
}

void PVPSystem::RaceRefresh() { EventManager::Instance().Broadcast(UIEventDefine::UIPVPRaceRefresh); }

// ---- the training ground ----

void PVPSystem::onResYuleRewardHandler(const ResYuleRewardMessage& message) {
    PlayerDataInfo* data = Player::PlayerData.get();
    // Read before the win count is written, because the comparison further down needs the level
    // from before this battle. Without player data both levels are the same and no level mark is
    // sent.
    const std::int32_t oldLevel = data ? data->YuLeLevel() : 1;
    if (data) data->YuLeWinTime = message.WinTimes();
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::FunMatch;

    if (message.Win() == 1) {
        YuLeRewardTimes = message.RewardTimes();
        const std::int32_t limit = RewardLimit(kFunMatchRow);
        // Reaching the limit already counts as over it: with a limit of 10, win 9 gets the victory
        // line and win 10 the limit line. Rewards in the message are added in both cases.
        const bool over = YuLeRewardTimes >= limit;
        const std::string line = over ? LanguageTool::GetTextByKey("brul_PVP超过奖励次数", limit)
                                      : LanguageTool::GetTextByKey("brul_对战获胜");
        // The two lists run in parallel, with one line for each reward at the same index, so they
        // must grow and be cleared together. A win appends to what is already there, and a loss
        // empties both.
        for (const auto& reward : message.Rewards()) {
            YuLeReward.push_back(Copy(reward));
            YuLeString.push_back(line);
        }
        // A default reward goes in so that the limit line has an entry to belong to. The test is
        // on the whole list, so rewards still waiting from an earlier win make it unnecessary.
        if (over && YuLeReward.empty()) {
            YuLeReward.push_back(std::make_shared<Reward>());
            YuLeString.push_back(line);
        }
        const std::int32_t newLevel = data ? data->YuLeLevel() : oldLevel;
        if (newLevel != oldLevel) {
            // Only the levels 2, 3 and 5 have a mark. A change to another level, such as 4, leaves
            // 0 and reports nothing.
            std::int32_t mark = 0;
            if (newLevel == 2) mark = kFunLevel2;
            if (newLevel == 3) mark = kFunLevel3;
            if (newLevel == 5) mark = kFunLevel5;
            if (mark != 0) AppHook<SdkHooks>::Current().AppFlyer(mark, {});
        }
    } else {
        YuLeReward.clear();
        YuLeString.clear();
        TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
        // In a guided fight the tutorial's exit step is handed to the lobby as a callback and not
        // run here; without a lobby it is skipped with a warning.
        if (tutorial.HasTutorialForm() && tutorial.isGuide()) {
            if (LobbyView* lobby = Lobby("AddOverBattleOver")) lobby->AddOverBattleOver(exitBattleGuide_);
        }
    }
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPYuLeRefresh);
}

void PVPSystem::onResYuleLevelRewardHandler(const ResYuleLevelRewardMessage& message) {
    // The refresh goes out before the level-up event, which carries the new level and copies of
    // the rewards.
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPYuLeRefresh);
    Rewards rewards;
    for (const auto& reward : message.Rewards()) rewards.push_back(Copy(reward));
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPYuLeUp, message.YuleLevel(), rewards);
}

// Adds up the upgrade counts of the rows 1 to the level, that level included: with 2, 3 and 5 in
// the first rows, level 2 gives 5. A missing row adds nothing, and a level below 1 or a missing
// table gives 0.
std::int32_t PVPSystem::getYuLeTotalUpgroundCount(std::int32_t level) const {
    const auto& table = SrcFactory::t_funMatchContainer;
    if (!table || level < 1) return 0;
    std::int32_t total = 0;
    for (std::int32_t id = 1; id <= level; ++id) {
        if (auto row = table->GetBean(id)) total += row->Upgrade();
    }
    return total;
}

// ---- the searching box ----

bool PVPSystem::IsSearching() const {
    // A box already marked for destruction can still be reached through the handle. It counts as
    // closed, so CloseWin() is not called on it again.
    return m_messageboxTime.TryGet() != nullptr && !m_messageboxTime.IsDestroyPending();
}

void PVPSystem::CloseSearchingBox() {
    if (IsSearching()) m_messageboxTime.TryGet()->CloseWin();
    // The handle is dropped even when no box was open, so callers need not check first.
    m_messageboxTime = nullptr;
}

void PVPSystem::ShowRefusal(std::string_view key) {
    MessageBox::ShowMessage(kTitle, std::string(key), true, MessageBoxButtonChoice::Ok);
}
