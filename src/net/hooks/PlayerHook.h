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
    virtual void Name(const std::string&) {}
    virtual bool IsInBattle() { return false; }
    virtual void IsInBattle(bool) {}
    // Puts an empty save record in Player.SaveData when there is none.
    virtual void EnsureSaveData() {}
    // Player.InitGuide: sorts the message's steps and takes the largest as the tutorial step.
    virtual void InitGuide(std::shared_ptr<ResPlayerNewbieInfoMessage>) {}
    // The fields of Player.PlayerData that the login and player records write.
    virtual void PlayerAccount(const std::string&) {}
    virtual void PlayerId(std::int64_t) {}
    virtual void Head(std::int32_t) {}
    virtual void Country(std::int32_t) {}
    virtual void Gold(std::int32_t) {}
    virtual void Diamonds(std::int32_t) {}
    virtual void Dust(std::int32_t) {}
    virtual void Vitality(std::int32_t) {}
    virtual void PVE_TotalNum(std::int32_t) {}
    virtual void MaxPower(std::int32_t) {}
    virtual void ChangeNameCount(std::int32_t) {}
    // The renames left.
    virtual std::int32_t ChangeNameCount() { return 0; }
    // The fun-match wins.
    virtual void YuLeWinTime(std::int32_t) {}
    virtual void PlayerCreatTime(std::int32_t) {}
    // The lists are handed over (moved), not copied.
    virtual void UnLockList(std::vector<std::int32_t>) {}
    virtual void PlayerHonorList(std::vector<std::shared_ptr<GuildHonorInfo>>) {}
    // Empties DeckList when there is one.
    virtual void ClearDeckList() {}
    virtual void playerHonor(std::shared_ptr<PlayerBriefInfo>) {}
    // ClientSetting.Account: the prefix of the account's preference keys.
    virtual std::string Account() { return {}; }
    // PlayerDataInfo.PackageNumber += n: the packs bought in total.
    virtual void AddPackageNumber(std::int32_t) {}
    // PlayerDataInfo.Points: the card points.
    virtual void SetPoints(std::int32_t) {}

    // The recharge figures. Player.SaveData is none until the first base-info reply: the two save-record
    // writers may only be called while HasSaveData() holds.
    virtual bool HasSaveData() { return false; }
    virtual void SetRechargedDiamonds(std::int32_t) {}
    virtual void SetPayAmount(std::int32_t) {}
    // Player.MiraGemBoxOpenableCount and Player.MiraGemBoxLastCardCount.
    virtual void SetMiraGemBoxOpenableCount(std::int32_t) {}
    virtual void SetMiraGemBoxLastCardCount(std::int32_t) {}
    // Player.PlayerFirstCharge and Player.PlayerSecondCharge: the week's guild-honour grade figures.
    virtual void SetPlayerFirstCharge(std::int32_t) {}
    virtual void SetPlayerSecondCharge(std::int32_t) {}
    // The vitality purchases of the day and the ladder standing; whether a player record exists at all
    // (before login it does not, and the season reset then changes nothing).
    virtual void SetTodayBuyEnergyCount(std::int32_t) {}
    virtual bool HasPlayerData() { return false; }
    virtual void SetPVP_DanIntegral(std::int32_t) {}
    virtual void SetPVP_DanBest(std::int32_t) {}
    // The length of PlayerData.PlayerHonorList; the honour change's handler checks its index against it.
    virtual std::int32_t HonorListSize() { return 0; }
};
