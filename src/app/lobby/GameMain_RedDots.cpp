// The lobby's red dots and notice buttons: the setters other systems call and the tests that decide from
// the player's data.

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>

#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/BattleViewHooks.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/hooks/TaskHooks.h"
#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/PlayerRulesHooks.h"
#include "config/SrcFactory.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "foundation/ServerClock.h"
#include "ui/tool/TemplateParts.h"

namespace gamemain_reddots {

constexpr std::int64_t kDaySeconds = 86400;

using uiparts::Show;

// Notice buttons show at scale one and hide at scale zero; `z` is the shown z (0 for the QQ, binding
// and advert buttons, whose hidden scale keeps z 0 as well).
void Scale(engine::Transform* t, bool on, float z) {
    if (!t) return;
    // Only the scale changes and the object stays active, so an activity test cannot tell whether
    // such a button is hidden. With z at 0 a shown button has the scale (1, 1, 0).
    t->SetLocalScale(on ? engine::Vector3(1, 1, z) : engine::Vector3(0, 0, 0));
}

void Scale(const engine::Ref<engine::Button>& ref, bool on, float z) {
    if (engine::Button* b = ref.TryGet()) Scale(b->GetTransform(), on, z);
}

// A buff still running at the server time, with its gift not yet drawn out.
bool CardGiftPending(std::int32_t buffId, std::int32_t giftId, std::int32_t now) {
    std::shared_ptr<BuffInfo> buff;
    // A buff missing from the map, or stored as null, counts as not pending; the gift below is
    // treated the same way.
    if (!AppHook<PlayerRulesHooks>::Current().BuffMap().TryGetValue(buffId, buff) || !buff) return false;
    // Limit is compared with the server time in seconds, and a buff whose limit equals `now` is
    // already over.
    if (buff->Limit() <= now) return false;
    std::shared_ptr<GiftInfo> gift;
    if (!AppHook<ShopHooks>::Current().MapGifts().TryGetValue(giftId, gift) || !gift) return false;
    // With a total of 30, a gift drawn 29 times is still pending and one drawn 30 times is not.
    return gift->DrawNum() < gift->TotalNum();
}

}  // namespace gamemain_reddots

// ---- setters ----

void GameMain::ShowAndHideMailTip(bool isShow) { gamemain_reddots::Show(EmailTipScale, isShow); }
void GameMain::ShowGuildTip(bool isShow) { gamemain_reddots::Show(GuildTipScale, isShow); }
void GameMain::ShowBoonTip(bool isShow) { gamemain_reddots::Show(BoonTipScale, isShow); }
void GameMain::ShowBookTip(bool isShow) { gamemain_reddots::Show(bookTipScale, isShow); }
void GameMain::ShowShopTip(bool isShow) { gamemain_reddots::Show(ShopTipScale, isShow); }
void GameMain::ShowAndHideTaskTip(bool isShow) { gamemain_reddots::Show(taskTipScale, isShow); }
void GameMain::ShowAndHideAchievementTip(bool isShow) { gamemain_reddots::Show(AchievementTipScale, isShow); }
void GameMain::showSocilaRedPoint(bool isShow) { gamemain_reddots::Show(SocialTipScale, isShow); }

void GameMain::ShowReplayTip(bool isShow) {
    // Entry 2 of the list that also holds the markers put out by the rank list, honour, social and
    // history book openers. A list of two entries or fewer is left alone.
    if (BtnTipList.size() > 2) gamemain_reddots::Show(BtnTipList[2], isShow);
}

// Reverses the zero scale that CloseAds and PlayAd set on the same object.
void GameMain::OpenAds() {
    if (engine::SceneObject* ads = PlayAdsObj.TryGet()) gamemain_reddots::Scale(ads->GetTransform(), true, 0);
}

void GameMain::CloseAds() {
    if (engine::SceneObject* ads = PlayAdsObj.TryGet()) gamemain_reddots::Scale(ads->GetTransform(), false, 0);
}

// ---- tests ----

void GameMain::ShowTaskTip(std::vector<std::int32_t> list) {
    // One state of 1 is enough to light the dot, and the search stops there: {0, 2, 1} ends with
    // the dot on, {0, 2} with it off. An empty list leaves the dot as it was.
    for (std::int32_t state : list) {
        if (state == 1) {
            ShowAndHideTaskTip(true);
            return;
        }
        ShowAndHideTaskTip(false);
    }
}

void GameMain::CheckWelfareRedDot() {
    // The dot starts from off and is lit again only if a source below has something to collect, so
    // an old state cannot remain.
    ShowBoonTip(false);
    const std::int32_t now = ServerTime();
    const bool cardGift =
        gamemain_reddots::CardGiftPending(5, 4, now) || gamemain_reddots::CardGiftPending(4, 1, now);
    // Each source is asked, whatever the others answer.
    const bool sign = IsShowWeekSign();
    const bool points = Player::HasClaimableReward();
    if (cardGift || sign || points) ShowBoonTip(true);
}

// Tells whether a sign-in reward is waiting. A true SignDeal(), a missing table or a missing row
// for the current round all mean no.
bool GameMain::IsShowWeekSign() {
    TaskHooks& sign = AppHook<TaskHooks>::Current();
    if (sign.SignDeal()) return false;
    if (!SrcFactory::t_signinContainer) return false;
    auto row = SrcFactory::t_signinContainer->GetBean(sign.SignRounds());
    if (!row) return false;
    // While the round is unfinished there is a reward to come. Once every reward is taken, the
    // answer depends on a following round: with 7 rewards, 3 sign-ins give true, and 7 give true
    // only if the table has the next round.
    if (sign.SignTimes() != static_cast<std::int32_t>(row->RewardList().size())) return true;
    return SrcFactory::t_signinContainer->GetBean(sign.SignRounds() + 1) != nullptr;
}

void GameMain::RefreshBookTip() {
    const std::time_t t = static_cast<std::time_t>(ServerTime());
    std::tm utc{};
    gmtime_r(&t, &utc);
    // tm_mon counts from 0, so 1 is added to match the month stored by HistoryBookForm.
    const std::int32_t month = utc.tm_mon + 1;
    // With 3 stored, the dot stays out during March and comes on in April.
    ShowBookTip(month != StoredPrefs::ShowBookTipMonth().Get());
}

void GameMain::RefreshReplayTip() { ShowReplayTip(AppHook<BattleViewHooks>::Current().ReplayShowWeek()); }

void GameMain::GiftTip() {
    if (!Player::IsGiftUnlocked()) {
        ShowShopTip(false);
        return;
    }
    const std::int64_t playerId = Player::PlayerData ? Player::PlayerData->PlayerId : 0;
    // The time is read again from the storage of this player, or of id 0 while no player data is
    // loaded, so a change of account does not keep the old value.
    SignOpenTime = StoredPrefs::SignTime(playerId).Get();
    const std::int64_t t = ServerTime();
    // Days are cut at midnight UTC. At 200000 the remainder is 27200, so the day runs from 172800
    // to 259200; a stored time of 180000 lies inside it and the dot stays out.
    const std::int64_t dayStart = t - t % gamemain_reddots::kDaySeconds;
    const std::int64_t next = dayStart + gamemain_reddots::kDaySeconds;
    const bool openedToday = SignOpenTime > dayStart && SignOpenTime < next;
    ShowShopTip(!openedToday);
}

void GameMain::CardPackageShopTip() {
    const std::int32_t gold = Player::PlayerData ? Player::PlayerData->Gold : 0;
    ShopHooks& shop = AppHook<ShopHooks>::Current();
    for (const ShopHooks::PackOffer& offer : shop.PackStrucs()) {
        // The offer with id 1 needs at least 150 gold: 149 fails the test and 150 passes.
        if (offer.Id == 1 && gold > 149) {
            if (shop.PackNum() < offer.Num) {
                gamemain_reddots::Show(cardPackageTipScale, true);
                return;
            }
            continue;
        }
        gamemain_reddots::Show(cardPackageTipScale, false);
    }
}

void GameMain::TestingBlessTip() {
    // The dot is put out first, so the early return below leaves it off when the recharge data or
    // the table is missing.
    gamemain_reddots::Show(BlessTipScale, false);
    ShopHooks& bless = AppHook<ShopHooks>::Current();
    std::shared_ptr<SumRechargeInfo> info = bless.SumInfo();
    if (!info || !SrcFactory::t_sumRechargeContainer) return;
    const std::vector<std::int32_t> claimed = bless.RewardIDs();
    for (const auto& row : SrcFactory::t_sumRechargeContainer->GetList()) {
        // A row counts once the recharge total reaches its Num. With a total of 100, rows of 50
        // and 100 are both reached; if only the first is claimed, the second lights the dot.
        if (!row || row->Num() > info->SumRecharge()) continue;
        if (std::find(claimed.begin(), claimed.end(), row->Id()) != claimed.end()) continue;
        gamemain_reddots::Show(BlessTipScale, true);
        return;
    }
}

void GameMain::ShowBlessButton() {
    engine::Button* button = BlessBtn.TryGet();
    if (!button) return;
    ShopHooks& bless = AppHook<ShopHooks>::Current();
    std::shared_ptr<SumRechargeInfo> info = bless.SumInfo();
    bool show = false;
    // Without recharge data, or with a Time of 0, the button is to be hidden.
    if (info && info->Time() != 0) {
        const std::size_t rows = SrcFactory::t_sumRechargeContainer ? SrcFactory::t_sumRechargeContainer->GetList().size() : 0;
        // The button stays while rewards are left: 4 claimed out of 5 rows shows it, 5 out of 5
        // hides it. A missing table counts as 0 rows and hides it too.
        show = bless.RewardIDs().size() < rows;
    }
    engine::Transform* t = button->GetTransform();
    const engine::Vector3 scale = t->LocalScale();
    // Only a button at rest changes: a scale between the two is a running animation.
    if (show && scale == engine::Vector3(0, 0, 0)) t->SetLocalScale(engine::Vector3::one);
    if (!show && scale == engine::Vector3::one) t->SetLocalScale(engine::Vector3(0, 0, 0));
}

void GameMain::RefreshAccountStatus() {
    // Until the account is bound nothing is touched, so the button and the form keep their state.
    if (!AppHook<SdkHooks>::Current().isBindChannel()) return;
    gamemain_reddots::Scale(BindAccountBtn, false, 0);
    // The handle is typed for another layer, so the object is reached through the component base.
    // An empty handle or another kind of object gives null and is skipped.
    auto* form = dynamic_cast<engine::Component*>(EnAccountRewardForm.TryGetObject());
    if (form && form->Owner()->ActiveInHierarchy()) form->Owner()->SetActive(false);
}

void GameMain::CheckQQFunc() {
    SdkHooks& sdk = AppHook<SdkHooks>::Current();
    if (sdk.isOepnQQFunc()) {
        // The VIP button also needs a QQ login, while the group button only needs the function to
        // be on.
        gamemain_reddots::Scale(QQVIPBtn, sdk.isQQLogin(), 0);
        gamemain_reddots::Scale(QQGroupBtn, true, 0);
        return;
    }
    gamemain_reddots::Scale(QQVIPBtn, false, 0);
    gamemain_reddots::Scale(QQGroupBtn, false, 0);
}

void GameMain::ShowHalvexTips() {
    const std::string account = Player::PlayerData ? Player::PlayerData->PlayerAccount : std::string();
    // The choice is kept per account. Only a stored 1 keeps the tip hidden; without player data
    // the empty account name is looked up.
    gamemain_reddots::Show(halvexTipObj, StoredPrefs::ShowHalvexTip(account).Get() != 1);
}
