#include "pvp/PvpSetup.h"

#include <memory>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PvpHooks.h"
#include "engine/runtime/StaticResets.h"
#include "net/Hooks.h"
#include "protocol/jifen/JifenMessages.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/yule/YuleMessages.h"
#include "pvp/PVPSystem.h"

namespace pvpsetupdetail {

void ResetPvpStatics() { PVPSystem::ResetStatics(); }

// The main link's answers go to whichever PvP system the hub holds now (it is made anew on a reset); an
// answer without its message or before the hub made the system is dropped.
class PvpReplies : public PvpHook {
public:
    template <class M, class F>
    static void To(const std::shared_ptr<M>& message, F method) {
        PVPSystem* system = CurrentPvpSystem();
        if (system != nullptr && message) (system->*method)(*message);
    }
    void ResMatchPVP(std::shared_ptr<ResMatchPvpMessage> m) override { To(m, &PVPSystem::ResMatchPVP); }
    void onResMatchFailedHandler(std::shared_ptr<ResMatchFailedMessage> m) override {
        To(m, &PVPSystem::onResMatchFailedHandler);
    }
    void onResMatchHandler(std::shared_ptr<ResMatchMessage> m) override { To(m, &PVPSystem::onResMatchHandler); }
    void RequestYuLeWinTimes() override {
        if (PVPSystem* system = CurrentPvpSystem()) system->RequestYuLeWinTimes();
    }
    // The treasury system's; recorded until that system lands.
    void RequestWinTimes() override { CallLog::Add("TreasuryPVPSystem.RequestWinTimes"); }
    void ResEnterPVP(std::shared_ptr<const ResEnterPvpMessage> m) override { To(m, &PVPSystem::ResEnterPVP); }
    void onResYuleRewardHandler(std::shared_ptr<const ResYuleRewardMessage> m) override {
        To(m, &PVPSystem::onResYuleRewardHandler);
    }
    void onResYuleLevelRewardHandler(std::shared_ptr<const ResYuleLevelRewardMessage> m) override {
        To(m, &PVPSystem::onResYuleLevelRewardHandler);
    }
    void onResJifenScoreHandler(std::shared_ptr<const ResJifenScoreMessage> m) override {
        To(m, &PVPSystem::onResJifenScoreHandler);
    }
    void OnRewardMessage(std::shared_ptr<const ResJifenRewardMessage> m) override {
        To(m, &PVPSystem::OnRewardMessage);
    }
    void OnScoreRewardInfoMessage(std::shared_ptr<const ResJifenScoreRewardInfoMessage> m) override {
        To(m, &PVPSystem::OnScoreRewardInfoMessage);
    }
    void OnScoreRewardMessage(std::shared_ptr<const ResJifenScoreRewardMessage> m) override {
        To(m, &PVPSystem::OnScoreRewardMessage);
    }
    void OnResJifenRace(std::shared_ptr<const ResJifenInfoMessage> m) override { To(m, &PVPSystem::OnResJifenRace); }
    void GetBuyPvpTimesReslut(std::shared_ptr<const ResBuyJifenFightTimesResultMessage> m) override {
        To(m, &PVPSystem::GetBuyPvpTimesReslut);
    }
    void SetBuyInfo(std::int32_t buyTimes) override {
        if (PVPSystem* system = CurrentPvpSystem()) system->SetBuyInfo(buyTimes);
    }
};

// The lobby's PvP hooks: the battle return reads the PvP system's race refresh and training-ground rewards;
// before the hub made the system, the defaults.
class PvpLayerHooks : public PvpHooks {
public:
    void RaceRefresh() override {
        if (PVPSystem* system = CurrentPvpSystem()) {
            system->RaceRefresh();
        } else {
            PvpHooks::RaceRefresh();
        }
    }
    std::vector<std::shared_ptr<Reward>>& YuLeReward() override {
        PVPSystem* system = CurrentPvpSystem();
        return system != nullptr ? system->YuLeReward : PvpHooks::YuLeReward();
    }
    std::vector<std::string>& YuLeString() override {
        PVPSystem* system = CurrentPvpSystem();
        return system != nullptr ? system->YuLeString : PvpHooks::YuLeString();
    }
};

}  // namespace pvpsetupdetail

void InstallPvp() {
    if (!engine::StaticResets::IsRegistered("pvp")) {
        engine::StaticResets::Register("pvp", &pvpsetupdetail::ResetPvpStatics);
    }
    GameCenter::RegisterSystemFactory("pvpSystem", [] { return std::make_unique<PVPSystem>(); });
    Hook<PvpHook>::Set(std::make_shared<pvpsetupdetail::PvpReplies>());
    AppHook<PvpHooks>::Set(std::make_shared<pvpsetupdetail::PvpLayerHooks>());
}
