#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/lobby/LobbyNeighbours.h"

// The lobby's neighbours as the app reaches them: each call goes through the app hook its layer installs
// (audio through AssetsHooks, the SDK through SdkHooks, the guide through TutorialHooks, PvP, PvE, guild,
// social and task screens through theirs), the loading tips and the reward popup through the UI, and the
// older link is the one it was made with. The task dots are the tasks layer's own, so its owner answers
// them.
class LobbyNeighboursOverHooks : public LobbyNeighbours {
public:
    explicit LobbyNeighboursOverHooks(std::shared_ptr<LobbyOlderLink> link = nullptr) : link_(std::move(link)) {}

    LobbyOlderLink* GSLink() override;
    void PlayMusic(const std::string& name) override;
    void StopMusic() override;
    void GetAccountBindStaus() override;
    void GetStorePermission() override;
    void OpenURL(const std::string& url) override;
    bool UpdateMailTips() override;
    bool GetDicGuildPointBool() override;
    void ReqGuildHonorRewards() override;
    void InitLabourUnion() override;
    void CreateGuideManager() override;
    void AddPosPoint(std::int32_t kind, engine::Vector3 screen) override;
    void DoGuide(std::int32_t condition, std::int32_t value) override;
    void DoGuideUI(std::int32_t guide, std::int32_t value) override;
    bool IsDefeatGuide() override;
    bool OnHideTournamentList() override;
    bool GoBattleCloseFace() override;
    bool HideTask() override;
    bool CloseAchievement() override;
    bool HideRankCanvas() override;
    bool HideGuildHome() override;
    bool BeforeEnterBattle() override;
    void ShowLoadingBattle() override;
    void EndLoading() override;
    void SetTipsList() override;
    void ShowReward(Rewards& rewards, const std::vector<std::string>& texts, Callback<> onOk) override;
    void RaceRefresh() override;
    bool ScenePVEShow() override;
    void RefreshCopyMap(std::int32_t campId, const std::string& relationBarrier) override;
    void RefreshGold() override;
    void GrantReward(std::int32_t gold, std::int32_t rewardType,
                     const std::shared_ptr<std::vector<std::int32_t>>& cards) override;
    void ReturnToEventView() override;
    void SettleWeeklyBattle() override;
    bool ShowTournamentCanvas() override;
    void OpenLabourUnion() override;

private:
    std::shared_ptr<LobbyOlderLink> link_;
};
