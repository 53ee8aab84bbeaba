/*
 * Keeps the account's platform state, such as QQ membership, area, sign-in data, Facebook friends
 * and the pending rewarded video, and turns platform answers into server messages, UI events or
 * calls on the lobby and stores. A video offer needs two things that may come in either order, a
 * position and a loaded video, and CheckAdsStatus is where they meet. Watching the video reports
 * the stored position and then clears it. Account state is wiped both when the system starts and
 * when it ends.
 */
#include "sdk/SdkSystem.h"

#include <algorithm>
#include <exception>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/lobby/LobbyView.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/Networker.h"
#include "protocol/qq/QQMessages.h"
#include "sdk/SdkJson.h"
#include "sdk/SdkPorts.h"
#include "sdk/StatisticsQuorVan.h"

namespace {

// The id is read from the message type for both the call log and the network, so the two cannot
// disagree.
template <class M>
void SendToServer(const M& message) {
    CallLog::Add("Networker.SendMessage " + std::to_string(M::ID));
    Networker::Instance().SendMessage(message, M::ID);
}

// Falls back to a warning with the title when no message box hook is installed, so callers need no
// check of their own.
void ShowOkBox(const std::string& title, const std::string& text) {
    auto boxes = Hook<MessageBoxHook>::Get();
    if (!boxes) {
        FLogger::LogWarning("no message box to show \"" + title + "\"");
        return;
    }
    boxes->ShowMessage(title, text, false, 1, {}, {}, "", "");
}

}  // namespace

SdkSystem* SdkSystem::Current() { return GameCenter::System<SdkSystem>(GameCenter::sdkSytem); }

// ---- QQ ----

void SdkSystem::GetQQVipCallback(std::int32_t svip) {
    FLogger::Log("SVIP=" + std::to_string(svip));
    // Any positive level counts as a member; 0 clears the flag, yet the level is sent to the
    // server either way.
    isQQVip = svip > 0;
    ReqQQInfoMessage message;
    message.Svip(svip);
    SendToServer(message);
}

void SdkSystem::GetVipReward(const std::shared_ptr<ResQQVipAwardResultMessage>& msg) {
    isGetVipReward = true;
    // A null message keeps the earlier count, but the reward is still marked as claimed and the UI
    // refreshed.
    if (msg) vipAwardTimes = msg->VipAwardTimes();
    EventManager::Instance().Broadcast(static_cast<std::int32_t>(UIEventDefine::QQRewardRefresh));
}

void SdkSystem::ChangeQQStaus() {
    isQQVip = true;
    EventManager::Instance().Broadcast(static_cast<std::int32_t>(UIEventDefine::QQRewardRefresh));
    ShowOkBox("提示", "恭喜你成为了尊贵的qq超级会员，赶快去领取丰厚奖励吧!");
}

std::int32_t SdkSystem::GetAwardDay() const {
    // Yields 1 while a reward remains and 0 otherwise. With a count of 1 the result drops to 0
    // once isGetVipReward is set; a count of 2 gives 1 even then, and a count of 0 gives 0.
    return vipAwardTimes != 0 && !(vipAwardTimes == 1 && isGetVipReward) ? 1 : 0;
}

void SdkSystem::CloseQQFunc() {
    // The flag changes before the lobby is asked to check it again.
    isOepnQQFunc = false;
    if (LobbyView* lobby = LobbyView::Current()) lobby->CheckQQFunc();
}

void SdkSystem::ShareQQFinish() {
    SendToServer(ReqQQShareMessage());
    if (shareToQQ) shareToQQ->Close();
}

void SdkSystem::RefreshQQInfo(const std::shared_ptr<ResQQInfoMessage>&) {}

// ---- area and account ----

bool SdkSystem::isSoutheastAsia() const { return Area == "泰国" || Area == "印度尼西亚"; }

void SdkSystem::DealThird(const std::string& str) {
    // Empty text leaves the earlier data alone, whereas text that fails to parse discards it
    // below.
    if (str.empty()) return;
    try {
        thirdData = SdkRecordFromJson<ThirdData>(str);
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("DealThird: ") + e.what());
        thirdData.reset();
    }
}

std::string SdkSystem::GetCurrencyCode(const std::string& code) { return SdkHooks::CurrencySymbol(code); }

// ---- Facebook friends ----

void SdkSystem::RefresFBFriendList(std::vector<FBFriendInfo> list) {
    // The list is stored before the callback so that the callback can read the new friends; the
    // loading tip ends last, whether or not a callback is set.
    FBFreindList = std::move(list);
    if (FBFriendCallback) FBFriendCallback();
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
}

std::int32_t SdkSystem::PageTotal() const { return FBFreindList ? SdkHooks::PagesOf(FBFreindList->size()) : 0; }

// Returns a reference to tempList, which the next call overwrites, so a caller must not hold on to
// one page while asking for another. Without a friend list the page is empty.
std::vector<FBFriendInfo>& SdkSystem::GetFBFriendsByPage(std::int32_t page) {
    tempList = FBFreindList ? SdkHooks::FriendsOfPage(*FBFreindList, page) : std::vector<FBFriendInfo>{};
    return tempList;
}

void SdkSystem::AddFriend(const std::string& UserID) { SdkHooks::ChangeFriendIds(FriendUserIds, UserID, true); }
void SdkSystem::RemoveFriend(const std::string& UserID) { SdkHooks::ChangeFriendIds(FriendUserIds, UserID, false); }

// ---- rewarded videos ----

void SdkSystem::RefreshAdvertisementPos(PlayAdsPosP pos, std::int32_t PackId) {
    FLogger::Log("RefreshAdvertisementPos " + std::string(SdkEnumName(pos)));
    // Position and pack are stored before the load check. If the video is not ready yet,
    // PreLoadAdsCallback finds them later and makes the offer then.
    NowAdsPos = pos;
    NowAdsPackId = PackId;
    CheckAdsStatus();
}

void SdkSystem::CheckAdsStatus() {
    if (!isLoadedAd) {
        FLogger::LogError("广告视频尚未加载完毕");
        return;
    }
    switch (NowAdsPos) {
        case PlayAdsPosP::Main:
            if (LobbyView* lobby = LobbyView::Current()) lobby->OpenAds();
            break;
        case PlayAdsPosP::DustStore: AppHook<ShopPort>::Current().DustStoreOpenAds(); break;
        case PlayAdsPosP::MysteryStore: AppHook<ShopPort>::Current().MysteryStoreOpenAds(); break;
        case PlayAdsPosP::CardPackStore: break;  // the card-pack shop handles its own offer
        // Takes in None as well, so a check with no position pending tells the UI to close its
        // advertisement.
        default: EventManager::Instance().Broadcast(static_cast<std::int32_t>(UIEventDefine::CloseAds)); break;
    }
}

void SdkSystem::PreLoadAds() { StatisticsQuorVan::PreLoadAds(); }

void SdkSystem::PreLoadAdsCallback() {
    isLoadedAd = true;
    // Without this guard a video that loads before any position is chosen would broadcast
    // CloseAds.
    if (NowAdsPos != PlayAdsPosP::None) CheckAdsStatus();
}

void SdkSystem::WatchAdsCallback() {
    ReqReadAdvertisementMessage message;
    message.Pos(static_cast<std::int32_t>(NowAdsPos));
    message.CardpackageId(NowAdsPackId);
    SendToServer(message);
    // Reset only after the message has taken the values: DustStore with pack 7 is sent as 2 and 7,
    // then becomes None and -1. With isLoadedAd still set, the check that follows broadcasts
    // CloseAds.
    NowAdsPos = PlayAdsPosP::None;
    NowAdsPackId = -1;
    CheckAdsStatus();
}

void SdkSystem::ReportAdsError(std::int32_t errorId) {
    auto boxes = Hook<MessageBoxHook>::Get();
    // The box is optional, but the error is logged in either case.
    if (boxes) boxes->ShowMessage("brul_提示", "brul_广告_领取广告奖励失败", false, 1, {}, {}, "", "");
    FLogger::LogError(std::to_string(errorId) + "领取广告奖励失败");
}

void SdkSystem::PutRefuseAds() { StatisticsQuorVan::PutRefuseAds(); }

// ---- lifecycle ----

void SdkSystem::ClearAccountState() {
    // The storage permission flag is not touched here, as it is static and belongs to the device;
    // ResetSdkStatics clears it.
    isLoadedAd = false;
    isQQVip = false;
    isBindChannel = false;
    Area.clear();
    LoginChannel.clear();
    FBFreindList.reset();
    tempList.clear();
    FriendUserIds.clear();
    PageNow = 0;
    thirdData.reset();
    isGetVipReward = false;
    vipAwardTimes = 0;
    NowAdsPos = PlayAdsPosP::None;
    NowAdsPackId = -1;
}

void SdkSystem::Initialization() {
    // Must come before the preload, since clearing afterwards could wipe an isLoadedAd that the
    // callback had already set.
    ClearAccountState();
    PreLoadAds();
}

void SdkSystem::UnInitialization() { ClearAccountState(); }
