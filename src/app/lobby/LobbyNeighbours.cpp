/*
 * Gives bodies to functions that LobbyNeighbours declares pure virtual, so a concrete subclass
 * still has to override them and reaches a body here only by a qualified call such as
 * LobbyNeighbours::HideTask(). Most bodies hand the call to the current hook object of the layer
 * concerned and return its answer unchanged. The loading tips and the reward popup go to the UI
 * instead and leave an entry in CallLog first.
 */
#include "app/lobby/LobbyNeighbours.h"

#include "app/core/CallLog.h"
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
#include "net/older/Network.h"
#include "protocol/records/RewardRecords.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/tips/MessageTipControl.h"

namespace {

// Keeps no link pointer but asks Network on each send, so one instance goes on working when the
// facade's link appears or changes later.
class FacadeLobbyOlderLink : public LobbyOlderLink {
public:
    void SendMsg(std::int32_t msgType, std::int32_t body) override {
        if (VornNet::ILink* link = Network::Instance().GSLink()) {
            // The type is narrowed to 16 bits, so msgType has to lie in 0 to 65535: the cast would
            // turn 65541 into 5.
            link->SendMsg(static_cast<std::uint16_t>(msgType), body);
        }
    }
};

}  // namespace

// Each call makes a new object, but as it has no fields the instances are interchangeable.
std::shared_ptr<LobbyOlderLink> FacadeOlderLink() { return std::make_shared<FacadeLobbyOlderLink>(); }

void LobbyNeighbours::PlayMusic(const std::string& name) { AppHook<AssetsHooks>::Current().PlayMusic(name, true); }
void LobbyNeighbours::StopMusic() { AppHook<AssetsHooks>::Current().Stop(AudioTypeCode::Music); }

void LobbyNeighbours::OpenURL(const std::string& url) { engine::App::OpenUrl(url); }

void LobbyNeighbours::GetAccountBindStaus() { AppHook<SdkHooks>::Current().GetAccountBindStaus(); }
void LobbyNeighbours::GetStorePermission() { AppHook<SdkHooks>::Current().GetStorePermission(); }

void LobbyNeighbours::CreateGuideManager() { AppHook<TutorialHooks>::Current().CreateGuideManager(); }
void LobbyNeighbours::AddPosPoint(std::int32_t kind, engine::Vector3 screen) {
    // The braces build the hook's second argument from this one position.
    AppHook<TutorialHooks>::Current().AddPosPoint(kind, {screen});
}
void LobbyNeighbours::DoGuide(std::int32_t condition, std::int32_t value) {
    AppHook<TutorialHooks>::Current().DoGuide(condition, value);
}
void LobbyNeighbours::DoGuideUI(std::int32_t guide, std::int32_t value) {
    AppHook<TutorialHooks>::Current().DoGuideUI(guide, value);
}

bool LobbyNeighbours::OnHideTournamentList() { return AppHook<PvpHooks>::Current().OnHideTournamentList(); }
bool LobbyNeighbours::IsDefeatGuide() {
    // The field wins without asking the battle system, and the pointer test lets this answer false
    // while no battle system exists. Nothing here clears the field, so once true it keeps the
    // answer true until someone resets it.
    return defeatGuide || (GameCenter::battleSystem && GameCenter::battleSystem->IsDefeatGuide());
}

// Passes the flag on instead of testing it, so the hook is called even while the flag is false.
bool LobbyNeighbours::GoBattleCloseFace() { return AppHook<PveHooks>::Current().GoBattleCloseFace(pveTournamentExists); }
bool LobbyNeighbours::HideTask() { return AppHook<TaskHooks>::Current().HideTask(); }
bool LobbyNeighbours::CloseAchievement() { return AppHook<TaskHooks>::Current().CloseAchievement(); }

bool LobbyNeighbours::HideRankCanvas() { return AppHook<PvpHooks>::Current().HideRankCanvas(); }

bool LobbyNeighbours::HideGuildHome() { return AppHook<GuildHooks>::Current().HideGuildHome(guildHomeExists); }
bool LobbyNeighbours::UpdateMailTips() { return AppHook<SocialHooks>::Current().UpdateMailTips(); }
bool LobbyNeighbours::GetDicGuildPointBool() { return AppHook<GuildHooks>::Current().GetDicGuildPointBool(); }
void LobbyNeighbours::ReqGuildHonorRewards() { AppHook<GuildHooks>::Current().ReqGuildHonorRewards(); }
void LobbyNeighbours::InitLabourUnion() { AppHook<GuildHooks>::Current().InitLabourUnion(); }
void LobbyNeighbours::SetTipsList() { AppHook<GuildHooks>::Current().SetTipsList(); }
void LobbyNeighbours::OpenLabourUnion() { AppHook<GuildHooks>::Current().Open(); }
bool LobbyNeighbours::BeforeEnterBattle() { return AppHook<PvpHooks>::Current().BeforeEnterBattle(); }

void LobbyNeighbours::ShowLoadingBattle() {
    // Logged ahead of the lookup, so the request is recorded even when no tip control exists to
    // show it.
    CallLog::Add("MessageTipControl.showLoadingBattle");
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->showLoadingBattle();
}

void LobbyNeighbours::EndLoading() {
    CallLog::Add("MessageTipControl.EndLoading");
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->EndLoading();
}

void LobbyNeighbours::ShowReward(Rewards& rewards, const std::vector<std::string>& texts, Callback<> onOk) {
    CallLog::Add("MessageBox.ShowReward");
    // onOk is a by-value parameter, so moving it gives away this call's own copy; rewards goes on
    // by reference, as the caller's own list.
    MessageBox::ShowReward(rewards, texts, std::move(onOk), true);
}

bool LobbyNeighbours::ScenePVEShow() { return AppHook<PveHooks>::Current().ScenePVEShow(); }

void LobbyNeighbours::RefreshCopyMap(std::int32_t campId, const std::string& relationBarrier) {
    AppHook<PveHooks>::Current().RefreshCopyMap(campId, relationBarrier);
}

void LobbyNeighbours::RefreshGold() { AppHook<PveHooks>::Current().RefreshGold(); }

void LobbyNeighbours::GrantReward(std::int32_t gold, std::int32_t rewardType,
                                  const std::shared_ptr<std::vector<std::int32_t>>& cards) {
    // cards may be null, as CardRewards is for a stage without cards, and goes on untested: 50
    // gold and no cards arrives as 50, the type and a null pointer.
    AppHook<PveHooks>::Current().GrantReward(gold, rewardType, cards);
}

void LobbyNeighbours::ReturnToEventView() { AppHook<PvpHooks>::Current().ReturnToEventView(); }
void LobbyNeighbours::SettleWeeklyBattle() { AppHook<PvpHooks>::Current().SettleWeeklyBattle(); }

bool LobbyNeighbours::ShowTournamentCanvas() { return AppHook<PvpHooks>::Current().ShowTournamentCanvas(); }

void LobbyNeighbours::RaceRefresh() { AppHook<PvpHooks>::Current().RaceRefresh(); }
