#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleServices.h"
#include "net/hooks/PlayerHook.h"

// The player data as the protocol's handlers write it: every writer lands in Player or Player.PlayerData.
class PlayerDataHook : public PlayerHook {
public:
    void ClearInof() override;
    void Name(const std::string& name) override;
    bool IsInBattle() override;
    void IsInBattle(bool inBattle) override;
    void EnsureSaveData() override;
    void InitGuide(std::shared_ptr<ResPlayerNewbieInfoMessage> message) override;
    void PlayerAccount(const std::string& account) override;
    void PlayerId(std::int64_t id) override;
    void Head(std::int32_t value) override;
    void Country(std::int32_t value) override;
    void Gold(std::int32_t value) override;
    void Diamonds(std::int32_t value) override;
    void Dust(std::int32_t value) override;
    void Vitality(std::int32_t value) override;
    void PVE_TotalNum(std::int32_t value) override;
    void MaxPower(std::int32_t value) override;
    void ChangeNameCount(std::int32_t value) override;
    std::int32_t ChangeNameCount() override;
    void YuLeWinTime(std::int32_t value) override;
    void PlayerCreatTime(std::int32_t value) override;
    void UnLockList(std::vector<std::int32_t> list) override;
    void PlayerHonorList(std::vector<std::shared_ptr<GuildHonorInfo>> list) override;
    void ClearDeckList() override;
    void playerHonor(std::shared_ptr<PlayerBriefInfo> honor) override;
    std::string Account() override;
    void AddPackageNumber(std::int32_t number) override;
    void SetPoints(std::int32_t points) override;
    // The recharge figures: the two save-record totals and the statics of Player.
    bool HasSaveData() override;
    void SetRechargedDiamonds(std::int32_t value) override;
    void SetPayAmount(std::int32_t value) override;
    void SetMiraGemBoxOpenableCount(std::int32_t value) override;
    void SetMiraGemBoxLastCardCount(std::int32_t value) override;
    void SetPlayerFirstCharge(std::int32_t value) override;
    void SetPlayerSecondCharge(std::int32_t value) override;
    void SetTodayBuyEnergyCount(std::int32_t count) override;
    bool HasPlayerData() override;
    void SetPVP_DanIntegral(std::int32_t points) override;
    void SetPVP_DanBest(std::int32_t tier) override;
    std::int32_t HonorListSize() override;
};

// What the battle rules read of the signed-in player, the saved card statistics included. The lobby adds
// the battle's entry and return (LobbyBattleServices), which is what the start-up installs.
class PlayerBattleServices : public BattleServices {
public:
    std::int64_t PlayerId() const override;
    std::string PlayerName() const override;
    CardStatisticsMap* CardStatistics() const override;
    bool IsSkeletonAnimation() const override;
    // The device's local clock.
    std::int32_t LocalMilliseconds() const override;
    std::string Account() const override;
    std::int32_t PVE_TotalNum() const override;
    bool IsInBattle() const override;
    void IsInBattle(bool inBattle) override;
    // The tutorial's live form and controller, through its hook.
    BattleGuideHook* GuideController() const override;
    GuideFormHook* GuideForm() const override;
};

// Registers the player record's writers (replacing what was there).
void InstallPlayerHooks();
