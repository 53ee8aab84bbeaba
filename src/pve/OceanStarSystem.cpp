/*
 * Keeps the state of the star-sea run and speaks to the server about it. The run answer fills the
 * stages, forbidden races, wins and date; that date then goes back with each challenge. A
 * challenge answer either marks the star sea as the page before battle or shows a refusal, and the
 * later result answer fills or empties WinReward. Other parts learn of a new run by the refresh
 * event and the end of the enter wait, both sent once the state is stored.
 */
#include "pve/OceanStarSystem.h"

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/Networker.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/RewardRecords.h"
#include "protocol/xinghai/XinghaiMessages.h"
#include "pve/screens/PveTournament.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageLoadingSystem.h"

OceanStarSystem* CurrentOceanStarSystem() {
    return GameCenter::System<OceanStarSystem>(GameCenter::oceanStarSystem);
}

namespace oceanstardetail {

void SendToServer(const Message& message) { Networker::Instance().SendMessage(message, message.GetId()); }

void ShowBox(const std::string& text, Callback<> onOk = {}) {
    MessageBox::ShowMessage(std::string(OceanStarSystem::kTitle), text, false, MessageBoxButtonChoice::Ok,
                            std::move(onOk));
}

}  // namespace oceanstardetail

using namespace oceanstardetail;

void OceanStarSystem::SendRefreshStarOcean() { SendToServer(ReqEnterXinghaiMessage()); }

// Sends the date of the last run received, which is 0 until one has arrived, so a run answer has
// to come before the first challenge.
void OceanStarSystem::SendChallengeStarOcean(std::int64_t cardGroupId, const std::string& mapID) {
    ReqChallengeXinghaiBarrierMessage request;
    request.Date(refreshDate);
    request.CardGroupId(cardGroupId);
    request.ChallengeBarrier(mapID);
    SendToServer(request);
}

// A library may be listed more than once with different difficulties; the earliest row decides, so
// the table's order matters.
std::shared_ptr<T_oceanBean> OceanStarSystem::gett_OceanByLibaryID(std::int32_t libraryID) {
    const auto& table = SrcFactory::t_oceanContainer;
    if (!table) return nullptr;
    for (const auto& row : table->GetList()) {
        if (row && row->Library() == libraryID) return row;
    }
    return nullptr;
}

void OceanStarSystem::onResXinghaiBarriersHandler(const ResXinghaiBarriersMessage& message) {
    ForbiddenRaces = message.ForbiddenRaces();
    WinTimes = message.WinTimes();
    refreshDate = message.Date();
    CurStarOceanLevelMap = message.Barriers();
    // The difficulty is found in two steps: the first stage's row gives a library, and the
    // library's t_ocean row gives the difficulty. Later stages are not looked at. An empty run
    // leaves the difficulty alone and logs nothing.
    if (!CurStarOceanLevelMap.empty()) {
        const std::string& first = CurStarOceanLevelMap.front();
        const auto& library = SrcFactory::t_oceanlibraryContainer;
        const auto stage = library ? library->GetBean(first) : nullptr;
        const auto ocean = stage ? gett_OceanByLibaryID(stage->Library_id()) : nullptr;
        // -1 stands for a broken link anywhere on that path and fails the range check below, as
        // does a table value of Max or more.
        const std::int32_t difficulty = ocean ? ocean->Difficulty() : -1;
        if (difficulty >= 0 && difficulty < static_cast<std::int32_t>(StarOceanDifficultyLevelEnum::Max)) {
            CurStarOceanDifficultyLevel = static_cast<StarOceanDifficultyLevelEnum>(difficulty);
        } else {
            // The tables decide the difficulty; without a known one the run keeps the last.
            FLogger::LogWarning("OceanStarSystem: no difficulty for the first stage \"" + first + "\"");
        }
    }
    // Listeners read the fields of this system, so the event follows the last assignment. It is
    // sent even when the difficulty could not be found.
    EventManager::Instance().Broadcast(UIEventDefine::UIStarOceanRefresh);
    if (GameCenter::messageLoadingSystem) GameCenter::messageLoadingSystem->EndLoading(kEnterWait);
}

void OceanStarSystem::onResChallengeXinghaiBarrierHandler(const ResChallengeXinghaiBarrierMessage& message) {
    const std::int32_t result = message.Result();
    if (result == 0) {
        if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::StarSea;
        const PlayerDataInfo* data = Player::PlayerData.get();
        const auto& honor = data ? data->playerHonor : nullptr;
        // Without player data or an honour record no mark is sent, since the count of star-sea
        // battles is then unknown.
        if (honor && honor->Xinghai1() <= 1) AppHook<SdkHooks>::Current().AppFlyer(kFirstOceanMark, {});
        return;
    }
    // A code outside the table, such as 7, matches no entry and passes without a box.
    for (const Refusal& refusal : kChallengeRefusals) {
        if (refusal.code != result) continue;
        Callback<> onOk;
        if (result == kEarlierStagesFirst) {
            onOk = Callback<>([] {
                // The view is looked up when OK is pressed, not when the box opens, because it may
                // have been closed or destroyed in between.
                pveview::PveTournament* view = pveview::PveTournament::Instance();
                if (view != nullptr && view->CanvasShown()) view->BackBtnOnClick();
            });
        }
        ShowBox(LanguageTool::GetTextByKey(refusal.key), std::move(onOk));
    }
}

void OceanStarSystem::onResChallengeXinghaiBarrierResultHandler(const ResChallengeXinghaiBarrierResultMessage& message) {
    // Ended before the result is examined, so the loading tip goes away for a failure as well as
    // for a win.
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
    if (message.Result() != 0) {
        // The language key is built from the code, so result 7 asks for the text of 挑战星海结果_7 and
        // new codes need no change here.
        ShowBox(LanguageTool::GetTextByKey("挑战星海结果_" + std::to_string(message.Result())));
        WinReward.clear();
        return;
    }
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::StarSea;
    WinReward.clear();
    for (const auto& reward : message.Rewards()) {
        // Copies each reward, so the list stays valid and unchanged whatever happens to the
        // message afterwards. Null entries are left out.
        if (reward) WinReward.push_back(std::make_shared<Reward>(*reward));
    }
}
