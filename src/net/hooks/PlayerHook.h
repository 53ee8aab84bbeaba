#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class GuildHonorInfo;
class PlayerBriefInfo;
class ResPlayerNewbieInfoMessage;

// The player's data.
class PlayerHook {
public:
    virtual ~PlayerHook() = default;
    // Clears the player's data (PlayerDataInfo.ClearInof).
    virtual void ClearInof() = 0;

    // The statics of Player.
    virtual void Name(const std::string&) = 0;
    virtual bool IsInBattle() = 0;
    virtual void IsInBattle(bool) = 0;
    // Puts an empty save record in Player.SaveData when there is none.
    virtual void EnsureSaveData() = 0;
    // Player.InitGuide: sorts the message's steps and takes the largest as the tutorial step.
    virtual void InitGuide(std::shared_ptr<ResPlayerNewbieInfoMessage>) = 0;
    // The fields of Player.PlayerData that the login and player records write.
    virtual void PlayerAccount(const std::string&) = 0;
    virtual void PlayerId(std::int64_t) = 0;
    virtual void Head(std::int32_t) = 0;
    virtual void Country(std::int32_t) = 0;
    virtual void Gold(std::int32_t) = 0;
    virtual void Diamonds(std::int32_t) = 0;
    virtual void Dust(std::int32_t) = 0;
    virtual void Vitality(std::int32_t) = 0;
    virtual void PVE_TotalNum(std::int32_t) = 0;
    virtual void MaxPower(std::int32_t) = 0;
    virtual void ChangeNameCount(std::int32_t) = 0;
    // The renames left.
    virtual std::int32_t ChangeNameCount() = 0;
    // The fun-match wins.
    virtual void YuLeWinTime(std::int32_t) = 0;
    virtual void PlayerCreatTime(std::int32_t) = 0;
    // The lists are handed over (moved), not copied.
    virtual void UnLockList(std::vector<std::int32_t>) = 0;
    virtual void PlayerHonorList(std::vector<std::shared_ptr<GuildHonorInfo>>) = 0;
    // Empties DeckList when there is one.
    virtual void ClearDeckList() = 0;
    virtual void playerHonor(std::shared_ptr<PlayerBriefInfo>) = 0;
    // ClientSetting.Account: the prefix of the account's preference keys.
    virtual std::string Account() = 0;
    // PlayerDataInfo.PackageNumber += n: the packs bought in total.
    virtual void AddPackageNumber(std::int32_t) = 0;
    // PlayerDataInfo.Points: the card points.
    virtual void SetPoints(std::int32_t) = 0;

    // The recharge figures. Player.SaveData is none until the first base-info reply: the two save-record
    // writers may only be called while HasSaveData() holds.
    virtual bool HasSaveData() = 0;
    virtual void SetRechargedDiamonds(std::int32_t) = 0;
    virtual void SetPayAmount(std::int32_t) = 0;
    // Player.MiraGemBoxOpenableCount and Player.MiraGemBoxLastCardCount.
    virtual void SetMiraGemBoxOpenableCount(std::int32_t) = 0;
    virtual void SetMiraGemBoxLastCardCount(std::int32_t) = 0;
    // Player.PlayerFirstCharge and Player.PlayerSecondCharge: the week's guild-honour grade figures.
    virtual void SetPlayerFirstCharge(std::int32_t) = 0;
    virtual void SetPlayerSecondCharge(std::int32_t) = 0;
    // The vitality purchases of the day and the ladder standing; whether a player record exists at all
    // (before login it does not, and the season reset then changes nothing).
    virtual void SetTodayBuyEnergyCount(std::int32_t) = 0;
    virtual bool HasPlayerData() = 0;
    virtual void SetPVP_DanIntegral(std::int32_t) = 0;
    virtual void SetPVP_DanBest(std::int32_t) = 0;
    // The length of PlayerData.PlayerHonorList; the honour change's handler checks its index against it.
    virtual std::int32_t HonorListSize() = 0;
};
