#include "pve/PveSetup.h"

#include <memory>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "engine/runtime/StaticResets.h"
#include "net/Hooks.h"
#include "protocol/pve/PveMessages.h"
#include "protocol/vitality/VitalityMessages.h"
#include "protocol/xinghai/XinghaiMessages.h"
#include "pve/CampaignRecords.h"
#include "pve/CampaignSystem.h"
#include "pve/OceanStarSystem.h"
#include "pve/PVESystem.h"
#include "pve/views/PveTournament.h"
#include "cards/ui/CardIcon.h"
#include "engine/runtime/TypeRegistry.h"
#include "pve/views/CopyMapScene.h"
#include "pve/views/WarMap.h"
#include "foundation/FLogger.h"
#include "ui/hooks/UiHooks.h"

namespace pvesetupdetail {

void ResetPveStatics() {
    PveDB::ResetStatics();
    pveview::WarMap::ResetStatics();
    pveview::CopyMapScene::s_instance = {};
    pveview::PveTournament::ResetStatics();
}

// Calls `method` on the system the hub holds now (it is made anew on a reset); an answer without its
// message or before the hub made the system is dropped.
template <class System, class M, class F>
void To(System* system, const std::shared_ptr<M>& message, F method) {
    if (system != nullptr && message) (system->*method)(*message);
}

class PveReplies : public PveHook {
public:
    void OnChallengeBattleResult(std::shared_ptr<const ResChallengeBattleResultMessage> m) override {
        To(CurrentPveSystem(), m, &PVESystem::OnChallengeBattleResult);
    }
    void RefreshFailTimes(std::shared_ptr<const ResDungeonFailTimesMessage> m) override {
        To(CurrentPveSystem(), m, &PVESystem::RefreshFailTimes);
    }
    void InitStamina(std::shared_ptr<const ResVitalityMessage> m) override {
        To(CurrentPveSystem(), m, &PVESystem::InitStamina);
    }
    void OnChangeStaminaResult(std::shared_ptr<const ResVitalityChangeMessage> m) override {
        To(CurrentPveSystem(), m, &PVESystem::OnChangeStaminaResult);
    }
    void OnReqBalloon(std::shared_ptr<const ResVitalityBalloonMessage> m) override {
        To(CurrentPveSystem(), m, &PVESystem::OnReqBalloon);
    }
    void PayBattleCallBack(std::shared_ptr<const ResBuyBattleMessage> m) override {
        if (PVESystem* system = CurrentPveSystem(); system != nullptr && m) system->PayBattleCallBack(std::move(m));
    }
    void ResBuyChallengeTimesResult(std::shared_ptr<const ResBuyChallengeTimesResultMessage> m) override {
        To(CurrentPveSystem(), m, &PVESystem::ResBuyChallengeTimesResult);
    }
};

class CampaignReplies : public CampaignHook {
public:
    void OnResBattles(std::shared_ptr<const ResBattlesMessage> m) override {
        To(CurrentCampaignSystem(), m, &CampaignSystem::OnResBattles);
    }
};

class OceanStarReplies : public OceanStarHook {
public:
    void onResXinghaiBarriersHandler(std::shared_ptr<const ResXinghaiBarriersMessage> m) override {
        To(CurrentOceanStarSystem(), m, &OceanStarSystem::onResXinghaiBarriersHandler);
    }
    void onResChallengeXinghaiBarrierHandler(std::shared_ptr<const ResChallengeXinghaiBarrierMessage> m) override {
        To(CurrentOceanStarSystem(), m, &OceanStarSystem::onResChallengeXinghaiBarrierHandler);
    }
    void onResChallengeXinghaiBarrierResultHandler(
        std::shared_ptr<const ResChallengeXinghaiBarrierResultMessage> m) override {
        To(CurrentOceanStarSystem(), m, &OceanStarSystem::onResChallengeXinghaiBarrierResultHandler);
    }
};

// The app's PvE hooks: the balloon count and the rewards live in the systems once the hub made them;
// before that, the defaults' storage.
class PveLayerHooks : public PveHooks {
public:
    std::int32_t BalloonNum() override {
        PVESystem* system = CurrentPveSystem();
        return system != nullptr ? system->BalloonNum : PveHooks::BalloonNum();
    }
    void BalloonNum(std::int32_t count) override {
        if (PVESystem* system = CurrentPveSystem()) {
            system->BalloonNum = count;
        } else {
            PveHooks::BalloonNum(count);
        }
    }
    std::int32_t& GoldReward() override {
        PVESystem* system = CurrentPveSystem();
        return system != nullptr ? system->GoldReward : PveHooks::GoldReward();
    }
    std::int32_t& CampaignRewardType() override {
        PVESystem* system = CurrentPveSystem();
        return system != nullptr ? system->CampaignRewardType : PveHooks::CampaignRewardType();
    }
    std::shared_ptr<std::vector<std::int32_t>>& CardRewards() override {
        PVESystem* system = CurrentPveSystem();
        return system != nullptr ? system->CardRewards : PveHooks::CardRewards();
    }
    // The campaign map's entries reach the real view when it is up; without it they do nothing.
    void HideWarMap() override {
        if (pveview::WarMap* map = pveview::WarMap::Instance(); map != nullptr && map->Owner()->ActiveSelf())
            map->Owner()->SetActive(false);
    }
    void RefreshGold() override {
        if (pveview::WarMap* map = pveview::WarMap::Instance()) map->RefreshGold();
    }
    void RefreshWarMapAchievement() override {
        if (pveview::WarMap* map = pveview::WarMap::Instance()) {
            map->RefreshAchievement();
            map->RefreshGold();
        }
    }
    void GrantReward(std::int32_t gold, std::int32_t rewardType,
                     const std::shared_ptr<std::vector<std::int32_t>>& cards) override {
        if (pveview::WarMap* map = pveview::WarMap::Instance()) {
            map->GrantReward(gold, rewardType, cards);
        } else {
            FLogger::LogWarning("PveHooks: no campaign map for the stage reward");
        }
    }
    std::vector<std::shared_ptr<Reward>>& OceanStarWinReward() override {
        OceanStarSystem* system = CurrentOceanStarSystem();
        return system != nullptr ? system->WinReward : PveHooks::OceanStarWinReward();
    }
};

std::string CountdownOrZero(std::string (PVESystem::*text)()) {
    PVESystem* system = CurrentPveSystem();
    return system != nullptr ? (system->*text)() : std::string("00:00:00");
}

}  // namespace pvesetupdetail

void InstallPve() {
    using namespace pvesetupdetail;
    if (!engine::StaticResets::IsRegistered("pve")) engine::StaticResets::Register("pve", &ResetPveStatics);
    GameCenter::RegisterSystemFactory("campaignSystem", [] { return std::make_unique<CampaignSystem>(); });
    GameCenter::RegisterSystemFactory("pveSystem", [] { return std::make_unique<PVESystem>(); });
    GameCenter::RegisterSystemFactory("oceanStarSystem", [] { return std::make_unique<OceanStarSystem>(); });
    Hook<PveHook>::Set(std::make_shared<PveReplies>());
    Hook<CampaignHook>::Set(std::make_shared<CampaignReplies>());
    Hook<OceanStarHook>::Set(std::make_shared<OceanStarReplies>());
    AppHook<PveHooks>::Set(std::make_shared<PveLayerHooks>());
    pveview::WarMap::RegisterTypes();
    pveview::CopyMapScene::RegisterTypes();
    RegisterCardIconTypes();
    UiHooks::Get().BalloonRefreshCountdown = [] { return CountdownOrZero(&PVESystem::GetBalloonRefreshCountdown); };
    UiHooks::Get().StaminaRecoverTime = [] { return CountdownOrZero(&PVESystem::GetStaminaRecoverTime); };
}
