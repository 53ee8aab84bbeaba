/*
 * Routes the lobby's requests to the layers: most methods fetch the current hook for a layer, pass
 * the arguments on and return the answer as it comes. Object state is limited to the older link
 * given at construction and the fields inherited from LobbyNeighbours, three of which feed the
 * calls here. HasAvailableTask and ShowAchievementTip stay pure, so only a further subclass that
 * defines both can be created.
 */
#include "app/lobby/LobbyNeighboursOverHooks.h"

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/GuildHooks.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/PvpHooks.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/SocialHooks.h"
#include "app/hooks/TaskHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/App.h"
#include "protocol/records/RewardRecords.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/tips/MessageTipControl.h"

// Lends a raw pointer that link_ keeps alive, so callers must not rely on it past this object's
// life. It is null when the constructor was given no link.
LobbyOlderLink* LobbyNeighboursOverHooks::GSLink() { return link_.get(); }

// The hook is looked up anew on each call, here and below, so this object never holds on to one
// that has since been replaced.
void LobbyNeighboursOverHooks::PlayMusic(const std::string& name) { AppHook<AssetsHooks>::Current().PlayMusic(name, true); }
void LobbyNeighboursOverHooks::StopMusic() { AppHook<AssetsHooks>::Current().Stop(AudioTypeCode::Music); }

void LobbyNeighboursOverHooks::OpenURL(const std::string& url) { engine::App::OpenUrl(url); }

void LobbyNeighboursOverHooks::GetAccountBindStaus() { AppHook<SdkHooks>::Current().GetAccountBindStaus(); }
void LobbyNeighboursOverHooks::GetStorePermission() { AppHook<SdkHooks>::Current().GetStorePermission(); }

void LobbyNeighboursOverHooks::CreateGuideManager() { AppHook<TutorialHooks>::Current().CreateGuideManager(); }
void LobbyNeighboursOverHooks::AddPosPoint(std::int32_t kind, engine::Vector3 screen) {
    AppHook<TutorialHooks>::Current().AddPosPoint(kind, {screen});
}
void LobbyNeighboursOverHooks::DoGuide(std::int32_t condition, std::int32_t value) {
    AppHook<TutorialHooks>::Current().DoGuide(condition, value);
}
void LobbyNeighboursOverHooks::DoGuideUI(std::int32_t guide, std::int32_t value) {
    AppHook<TutorialHooks>::Current().DoGuideUI(guide, value);
}

bool LobbyNeighboursOverHooks::OnHideTournamentList() { return AppHook<PvpHooks>::Current().OnHideTournamentList(); }
bool LobbyNeighboursOverHooks::IsDefeatGuide() {
    // With defeatGuide false and no battle system the answer is false; with defeatGuide true the
    // battle system is not asked at all. The pointer test has to stay ahead of the call, as
    // battleSystem may be empty.
    return defeatGuide || (GameCenter::battleSystem && GameCenter::battleSystem->IsDefeatGuide());
}

// The hook gets the flag's value at this moment, so a layer has to set pveTournamentExists before
// battle entry comes through here.
bool LobbyNeighboursOverHooks::GoBattleCloseFace() { return AppHook<PveHooks>::Current().GoBattleCloseFace(pveTournamentExists); }
bool LobbyNeighboursOverHooks::HideTask() { return AppHook<TaskHooks>::Current().HideTask(); }
bool LobbyNeighboursOverHooks::CloseAchievement() { return AppHook<TaskHooks>::Current().CloseAchievement(); }

bool LobbyNeighboursOverHooks::HideRankCanvas() { return AppHook<PvpHooks>::Current().HideRankCanvas(); }

// guildHomeExists starts false, so the hook is told there is no guild home form until a layer sets
// the field.
bool LobbyNeighboursOverHooks::HideGuildHome() { return AppHook<GuildHooks>::Current().HideGuildHome(guildHomeExists); }
bool LobbyNeighboursOverHooks::UpdateMailTips() { return AppHook<SocialHooks>::Current().UpdateMailTips(); }
bool LobbyNeighboursOverHooks::GetDicGuildPointBool() { return AppHook<GuildHooks>::Current().GetDicGuildPointBool(); }
void LobbyNeighboursOverHooks::ReqGuildHonorRewards() { AppHook<GuildHooks>::Current().ReqGuildHonorRewards(); }
void LobbyNeighboursOverHooks::InitLabourUnion() { AppHook<GuildHooks>::Current().InitLabourUnion(); }
void LobbyNeighboursOverHooks::SetTipsList() { AppHook<GuildHooks>::Current().SetTipsList(); }
// Ends in the guild hook's Open(), a different name from this method's, which matters when tracing
// the call.
void LobbyNeighboursOverHooks::OpenLabourUnion() { AppHook<GuildHooks>::Current().Open(); }
bool LobbyNeighboursOverHooks::BeforeEnterBattle() { return AppHook<PvpHooks>::Current().BeforeEnterBattle(); }

void LobbyNeighboursOverHooks::ShowLoadingBattle() {
    // Without a tip control the request is dropped, not queued: a control that appears later will
    // not show it.
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->showLoadingBattle();
}

void LobbyNeighboursOverHooks::EndLoading() {
    // May be called with no tip control present, for example after a ShowLoadingBattle() that was
    // dropped for the same reason.
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->EndLoading();
}

void LobbyNeighboursOverHooks::ShowReward(Rewards& rewards, const std::vector<std::string>& texts, Callback<> onOk) {
    // The callback is moved into the popup call, so onOk must not be used after this line.
    MessageBox::ShowReward(rewards, texts, std::move(onOk), true);
}

bool LobbyNeighboursOverHooks::ScenePVEShow() { return AppHook<PveHooks>::Current().ScenePVEShow(); }

void LobbyNeighboursOverHooks::RefreshCopyMap(std::int32_t campId, const std::string& relationBarrier) {
    AppHook<PveHooks>::Current().RefreshCopyMap(campId, relationBarrier);
}

void LobbyNeighboursOverHooks::RefreshGold() { AppHook<PveHooks>::Current().RefreshGold(); }

void LobbyNeighboursOverHooks::GrantReward(std::int32_t gold, std::int32_t rewardType,
                                  const std::shared_ptr<std::vector<std::int32_t>>& cards) {
    // Hands on the shared pointer, not a copied vector, so the hook sees the caller's own list, or
    // null where the caller has none.
    AppHook<PveHooks>::Current().GrantReward(gold, rewardType, cards);
}

void LobbyNeighboursOverHooks::ReturnToEventView() { AppHook<PvpHooks>::Current().ReturnToEventView(); }
void LobbyNeighboursOverHooks::SettleWeeklyBattle() { AppHook<PvpHooks>::Current().SettleWeeklyBattle(); }

bool LobbyNeighboursOverHooks::ShowTournamentCanvas() { return AppHook<PvpHooks>::Current().ShowTournamentCanvas(); }

void LobbyNeighboursOverHooks::RaceRefresh() { AppHook<PvpHooks>::Current().RaceRefresh(); }
