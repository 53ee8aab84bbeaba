/*
 * Carries the app's SDK operations and the protocol handlers' results on to the statistics facade,
 * the bridge, the share manager and the platform features system. That system exists only once the
 * hub has made it, so each use of SdkSystem::Current() allows for null: reads then give a neutral
 * value and changes are dropped. Two operations differ: the area is kept in area_ until the system
 * can take it, and PutRefuseAds goes to the facade instead. Enum values arrive as plain integers
 * and are checked or mapped before they are passed on as enum members.
 */
#include "sdk/SdkBridgeHooks.h"

#include <fmt/format.h>

#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyObjects.h"
#include "engine/objects/SceneObject.h"
#include "foundation/FLogger.h"
#include "sdk/QuorvanSDK.h"
#include "sdk/SdkSystem.h"
#include "sdk/ShareManager.h"
#include "sdk/StatisticsQuorVan.h"
#include "sdk/UIEnAccountRewardForm.h"

using Quorvan::QuorvanSDK::QuorvanSDK;

namespace {

// A value the caller passed that is no member of E: logged, and nothing is sent.
template <class E>
bool IsMember(std::int32_t value, const char* what) {
    // A member is recognised by having a name, so each enum used here needs a name for every
    // member; one without a name would be refused like a stray number.
    if (!SdkEnumName(static_cast<E>(value)).empty()) return true;
    FLogger::LogError(fmt::format("{} {} is no member: nothing sent", what, value));
    return false;
}

// A field of the platform features system; `none` before the hub made the system.
template <class T>
T SystemField(T SdkSystem::*field, T none = T{}) {
    // Returns a copy, so a list obtained this way can be changed without touching the system. T is
    // deduced from the field and from `none` alike, so a given `none` must have exactly the
    // field's type; left out, it is false, 0 or empty.
    const SdkSystem* system = SdkSystem::Current();
    return system != nullptr ? system->*field : none;
}

}  // namespace

void SdkBridgeHooks::LoginOnClick() { StatisticsQuorVan::LoginOnClick(); }
void SdkBridgeHooks::GetServerList() { StatisticsQuorVan::GetServerList(); }
void SdkBridgeHooks::AskStorePermission() { StatisticsQuorVan::AskStorePermission(); }
void SdkBridgeHooks::ShareFB() { ShareManager::Instance().ShareFB(); }

void SdkBridgeHooks::ShowHelpShift(const std::string& account, const std::string& playerId, const std::string& name,
                                   const std::string& country) {
    QuorvanSDK::Instance().ShowHelpShift(account, playerId, name, country);
}

void SdkBridgeHooks::ShowQuorvanAccount() { QuorvanSDK::Instance().ShowQuorvanAccount(); }

void SdkBridgeHooks::StartAds(std::int32_t position) {
    // Positions outside the table take the facade's None path (logged, entry 0).
    const bool known = position >= 0 && position <= static_cast<std::int32_t>(PlayAdsPosP::CardPackStore);
    StatisticsQuorVan::StartAds(known ? static_cast<PlayAdsPosP>(position) : PlayAdsPosP::None);
}

void SdkBridgeHooks::PutRefuseAds() {
    // The system's own method comes first when there is one. Without it the facade is called
    // directly, so this request is not lost.
    if (SdkSystem* system = SdkSystem::Current()) {
        system->PutRefuseAds();
    } else {
        StatisticsQuorVan::PutRefuseAds();
    }
}

void SdkBridgeHooks::PayOnClick(const std::string& CurrencyCode, std::int64_t priceMicros,
                                const std::string& Description, const std::string& item_id,
                                const std::string& ProductName, const std::string& ExtrasParams, std::int32_t Area) {
    // Only 1 selects bluePay. Every other number, 0 and negatives included, means google and is
    // not logged.
    const auto area = Area == 1 ? Quorvan::QuorvanSDK::OverseaArea::bluePay : Quorvan::QuorvanSDK::OverseaArea::google;
    StatisticsQuorVan::PayOnClick(CurrencyCode, priceMicros, Description, item_id, ProductName, ExtrasParams, area);
}

void SdkBridgeHooks::GetProductPrices() { StatisticsQuorVan::GetProductPrices(); }

void SdkBridgeHooks::GetThirdPartyProductPrices(const std::string& loginArea) {
    QuorvanSDK::Instance().GetThirdPayList(loginArea);
}

void SdkBridgeHooks::AppFlyer(std::int32_t type, std::vector<std::string> params) {
    // Checked before the cast. On an unknown type the parameters are discarded together with the
    // statistic.
    if (!IsMember<StatisticsType>(type, "statistic")) return;
    StatisticsQuorVan::AppFlyer(static_cast<StatisticsType>(type), std::move(params));
}

void SdkBridgeHooks::GetAccountBindStaus() { StatisticsQuorVan::GetAccountBindStaus(); }
void SdkBridgeHooks::GetStorePermission() { StatisticsQuorVan::GetStorePermission(); }

void SdkBridgeHooks::CheckAdsStatus() {
    if (SdkSystem* system = SdkSystem::Current()) system->CheckAdsStatus();
}

std::int32_t SdkBridgeHooks::NowAdsPos() {
    SdkSystem* system = SdkSystem::Current();
    // No advert is offered before the hub made the system.
    return system != nullptr ? static_cast<std::int32_t>(system->NowAdsPos) : 0;
}

// Passes -1 because the default of 0 could not be told from a pack whose id is 0.
std::int32_t SdkBridgeHooks::NowAdsPackId() { return SystemField(&SdkSystem::NowAdsPackId, -1); }

bool SdkBridgeHooks::isSoutheastAsia() {
    // Read through Area() and not from the field, so an area named before the system existed
    // counts too. The comparison is with the exact Chinese names of Thailand and Indonesia; an
    // empty area gives false.
    const std::string area = Area();
    return area == "泰国" || area == "印度尼西亚";
}

void SdkBridgeHooks::LocalPush(const std::string& json) { StatisticsQuorVan::LocalPush(json); }

// A static function of the system class, so it also works before the hub made the system.
std::string SdkBridgeHooks::GetCurrencyCode(const std::string& code) { return SdkSystem::GetCurrencyCode(code); }

void SdkBridgeHooks::BindAccount(std::int32_t channel) {
    if (!IsMember<Quorvan::QuorvanSDK::channelType>(channel, "account channel")) return;
    StatisticsQuorVan::BindAccount(static_cast<Quorvan::QuorvanSDK::channelType>(channel));
}

// Brings back the form the caller already holds, or creates one under `parent` when that reference
// no longer leads to a form. `shown` itself is not updated, so the caller has to keep the returned
// reference; passing the old one again would create a second form.
engine::Ref<UIEnAccountRewardForm> SdkBridgeHooks::OpenEnAccountRewardForm(
    const engine::Ref<UIEnAccountRewardForm>& shown, engine::Transform* parent) {
    if (UIEnAccountRewardForm* form = shown.TryGet()) {
        form->Owner()->SetActive(true);
        return shown;
    }
    engine::SceneObject* created = lobby::CreateUnder(UIEnAccountRewardForm::kTemplate, parent);
    // An empty reference tells the caller that the form could not be created.
    return created != nullptr ? engine::Ref<UIEnAccountRewardForm>(created->GetComponent<UIEnAccountRewardForm>())
                              : engine::Ref<UIEnAccountRewardForm>();
}

// ---- social-network friends ----

void SdkBridgeHooks::GetFBFriends() { StatisticsQuorVan::GetFBFriends(); }
void SdkBridgeHooks::InviteFBFriend(const std::vector<std::string>& userIds) { StatisticsQuorVan::InviteFBFriend(userIds); }

void SdkBridgeHooks::RefresFBFriendList(std::vector<FBFriendInfo> list) {
    if (SdkSystem* system = SdkSystem::Current()) system->RefresFBFriendList(std::move(list));
}

// Without the system the action is not remembered for later, so it has to be added again once the
// system exists. HasFBFriendCallback tells whether any action is held.
void SdkBridgeHooks::AddFBFriendCallback(const ::Callback<>& action) {
    if (SdkSystem* system = SdkSystem::Current()) system->FBFriendCallback += action;
}

void SdkBridgeHooks::RemoveFBFriendCallback(const ::Callback<>& action) {
    if (SdkSystem* system = SdkSystem::Current()) system->FBFriendCallback -= action;
}

bool SdkBridgeHooks::HasFBFriendCallback() const {
    const SdkSystem* system = SdkSystem::Current();
    return system != nullptr && static_cast<bool>(system->FBFriendCallback);
}

std::int32_t SdkBridgeHooks::PageTotal() const {
    // PageTotal is computed by a method, which SystemField cannot read, hence the separate null
    // check here.
    const SdkSystem* system = SdkSystem::Current();
    return system != nullptr ? system->PageTotal() : 0;
}

std::int32_t SdkBridgeHooks::PageNow() const { return SystemField(&SdkSystem::PageNow); }

void SdkBridgeHooks::SetPageNow(std::int32_t page) {
    // Stored as given, with no range check at this point.
    if (SdkSystem* system = SdkSystem::Current()) system->PageNow = page;
}

std::vector<FBFriendInfo> SdkBridgeHooks::GetFBFriendsByPage(std::int32_t page) {
    SdkSystem* system = SdkSystem::Current();
    return system != nullptr ? system->GetFBFriendsByPage(page) : std::vector<FBFriendInfo>{};
}

// Hands out a copy; the chosen ids themselves change through AddFriend and RemoveFriend.
std::vector<std::string> SdkBridgeHooks::FriendUserIds() const { return SystemField(&SdkSystem::FriendUserIds); }

void SdkBridgeHooks::AddFriend(const std::string& userId) {
    if (SdkSystem* system = SdkSystem::Current()) system->AddFriend(userId);
}

void SdkBridgeHooks::RemoveFriend(const std::string& userId) {
    if (SdkSystem* system = SdkSystem::Current()) system->RemoveFriend(userId);
}

bool SdkBridgeHooks::isFacebookChannel() const { return SystemField(&SdkSystem::isFacebookChannel); }

// SdkSystem.Area is the one area; one named before the hub made the system is handed to it on the first
// read after.
std::string SdkBridgeHooks::Area() const {
    SdkSystem* system = SdkSystem::Current();
    if (system == nullptr) return area_;
    // Both conditions are needed: an area the system already has is kept, and an empty one is not
    // written over nothing. If 泰国 was named before the hub made the system, the first read
    // afterwards stores it there and returns it.
    if (system->Area.empty() && !area_.empty()) system->Area = area_;
    return system->Area;
}

void SdkBridgeHooks::SetArea(const std::string& area) {
    // Updated even when the system exists. If only the system were changed, setting an empty area
    // would not last: the next Area() would find the field empty and put the older name back.
    area_ = area;
    if (SdkSystem* system = SdkSystem::Current()) system->Area = area;
}

bool SdkBridgeHooks::isOepnQQFunc() { return SystemField(&SdkSystem::isOepnQQFunc); }

bool SdkBridgeHooks::isQQLogin() { return SystemField(&SdkSystem::isQQLogin); }

bool SdkBridgeHooks::isBindChannel() { return SystemField(&SdkSystem::isBindChannel); }

// ---- net ----

void SdkSystemHook::LogMark(std::int32_t mark, const std::string& text) {
    // An unknown mark is logged as an error and its text is not sent.
    if (!IsMember<GameInfoCollect>(mark, "statistics mark")) return;
    StatisticsQuorVan::LogMark(static_cast<GameInfoCollect>(mark), text);
}

// Takes the way through the installed app hook instead of writing to SdkSystem, so that an area
// the protocol reports before the system exists is remembered there.
void SdkSystemHook::Area(const std::string& area) { AppHook<SdkHooks>::Current().SetArea(area); }

void SdkSystemHook::DealThird(const std::string& text) {
    if (SdkSystem* system = SdkSystem::Current()) system->DealThird(text);
}

void SdkSystemHook::LoginEventOnClick() { StatisticsQuorVan::LoginEventOnClick(); }

void SdkSystemHook::isBindChannel(bool bound) {
    if (SdkSystem* system = SdkSystem::Current()) system->isBindChannel = bound;
}

void SdkSystemHook::ChangeQQStaus() {
    if (SdkSystem* system = SdkSystem::Current()) system->ChangeQQStaus();
}

void SdkSystemHook::RefreshQQInfo(std::shared_ptr<ResQQInfoMessage> msg) {
    if (SdkSystem* system = SdkSystem::Current()) system->RefreshQQInfo(msg);
}

void SdkSystemHook::GetVipReward(std::shared_ptr<ResQQVipAwardResultMessage> msg) {
    if (SdkSystem* system = SdkSystem::Current()) system->GetVipReward(msg);
}

void SdkSystemHook::RefreshAdvertisementPos(std::int32_t pos, std::int32_t packId) {
    SdkSystem* system = SdkSystem::Current();
    // The system is tested first, so before it exists even an unknown position passes without an
    // error line.
    if (!system || !IsMember<PlayAdsPosP>(pos, "advert position")) return;
    system->RefreshAdvertisementPos(static_cast<PlayAdsPosP>(pos), packId);
}

void SdkSystemHook::ReportAdsError(std::int32_t result) {
    if (SdkSystem* system = SdkSystem::Current()) system->ReportAdsError(result);
}

void SdkSystemHook::SetNowAds(std::int32_t pos, std::int32_t packId) {
    SdkSystem* system = SdkSystem::Current();
    // Tested ahead of both writes, so position and pack id change together: an unknown position
    // leaves the previous pair as it was.
    if (!system || !IsMember<PlayAdsPosP>(pos, "advert position")) return;
    system->NowAdsPos = static_cast<PlayAdsPosP>(pos);
    system->NowAdsPackId = packId;
}

// The QQ member state as the platform features system holds it; "not a member" without the system.
bool SdkSystemHook::isQQVip() { return SystemField(&SdkSystem::isQQVip); }

// False when there is no system, which reads the same as a reward not yet taken.
bool SdkSystemHook::isGetVipReward() { return SystemField(&SdkSystem::isGetVipReward); }

std::int32_t SdkSystemHook::vipAwardTimes() { return SystemField(&SdkSystem::vipAwardTimes); }

std::int32_t SdkSystemHook::GetAwardDay() {
    const SdkSystem* system = SdkSystem::Current();
    // Day 0 stands for the missing system.
    return system != nullptr ? system->GetAwardDay() : 0;
}

void SdkSystemHook::GoQQVipWay() { StatisticsQuorVan::GoQQVipWay(); }
