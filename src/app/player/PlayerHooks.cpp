/*
 * Carries the player's data both ways: network handlers write through PlayerDataHook into Player's
 * statics and records, and the battle reads through PlayerBattleServices. Writers of the account
 * record go through Data(), which creates the record on demand, while writers of the save record
 * drop the value when there is none. The battle's readers create nothing and answer 0 or null when
 * the record they need is absent. As a reset replaces the account record, Data() is called anew
 * for each access and its reference is not kept.
 */
#include "app/player/PlayerHooks.h"

#include <algorithm>

#include "app/core/ClientSetting.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"
#include "app/player/Player.h"
#include "engine/runtime/WallClock.h"
#include "net/hooks/PlayerHook.h"
#include "protocol/player/PlayerMessages.h"

namespace {

// The account record the writers fill; there is always one, but a reset elsewhere must not crash a handler.
PlayerDataInfo& Data() {
    // Reads through Data() create the record too, so after ChangeNameCount() or HonorListSize()
    // HasPlayerData() answers true.
    if (!Player::PlayerData) Player::PlayerData = std::make_shared<PlayerDataInfo>();
    return *Player::PlayerData;
}

}  // namespace

// With no record yet, Data() makes one first, which is then emptied and replaced, so a record
// exists afterwards in either case.
void PlayerDataHook::ClearInof() { Data().ClearInof(); }
void PlayerDataHook::Name(const std::string& name) { Player::Name = name; }
bool PlayerDataHook::IsInBattle() { return Player::IsInBattle; }
void PlayerDataHook::IsInBattle(bool inBattle) { Player::IsInBattle = inBattle; }
void PlayerDataHook::EnsureSaveData() { Player::EnsureSaveData(); }

void PlayerDataHook::InitGuide(std::shared_ptr<ResPlayerNewbieInfoMessage> message) { Player::InitGuide(message); }

void PlayerDataHook::PlayerAccount(const std::string& account) { Data().PlayerAccount = account; }
void PlayerDataHook::PlayerId(std::int64_t id) { Data().PlayerId = id; }
void PlayerDataHook::Head(std::int32_t value) { Data().Head = value; }
void PlayerDataHook::Country(std::int32_t value) { Data().Country = value; }
void PlayerDataHook::Gold(std::int32_t value) { Data().Gold = value; }
void PlayerDataHook::Diamonds(std::int32_t value) { Data().Diamonds = value; }
void PlayerDataHook::Dust(std::int32_t value) { Data().Dust = value; }
void PlayerDataHook::Vitality(std::int32_t value) { Data().Vitality = value; }
void PlayerDataHook::PVE_TotalNum(std::int32_t value) { Data().PVE_TotalNum = value; }
void PlayerDataHook::MaxPower(std::int32_t value) { Data().MaxPower = value; }
void PlayerDataHook::ChangeNameCount(std::int32_t value) { Data().ChangeNameCount = value; }
std::int32_t PlayerDataHook::ChangeNameCount() { return Data().ChangeNameCount; }
void PlayerDataHook::YuLeWinTime(std::int32_t value) { Data().YuLeWinTime = value; }
void PlayerDataHook::PlayerCreatTime(std::int32_t value) { Data().PlayerCreatTime = value; }
// The list replaces the old one whole; nothing is merged. Taking it by value lets a caller that
// gives it up avoid a copy.
void PlayerDataHook::UnLockList(std::vector<std::int32_t> list) { Data().UnLockList = std::move(list); }
void PlayerDataHook::PlayerHonorList(std::vector<std::shared_ptr<GuildHonorInfo>> list) {
    Data().PlayerHonorList = std::move(list);
}
void PlayerDataHook::ClearDeckList() { Data().DeckList.clear(); }
void PlayerDataHook::playerHonor(std::shared_ptr<PlayerBriefInfo> honor) { Data().playerHonor = std::move(honor); }
std::string PlayerDataHook::Account() { return ClientSetting::Account; }
// Added, never reset: each pack list adds its totals again, as the server's answer says.
void PlayerDataHook::AddPackageNumber(std::int32_t number) {
    // Added as unsigned because a signed sum past the 32-bit range would be undefined behaviour,
    // while an unsigned one wraps.
    Data().PackageNumber = static_cast<std::int32_t>(static_cast<std::uint32_t>(Data().PackageNumber) +
                                                     static_cast<std::uint32_t>(number));
}
void PlayerDataHook::SetPoints(std::int32_t points) { Data().Points = points; }
bool PlayerDataHook::HasSaveData() { return Player::SaveData != nullptr; }
// Never creates a save record: the recharge list waits for the one the first base-info reply makes.
void PlayerDataHook::SetRechargedDiamonds(std::int32_t value) {
    if (Player::SaveData) Player::SaveData->RechargedDiamonds = value;
}
void PlayerDataHook::SetPayAmount(std::int32_t value) {
    // Dropped without a save record, just like the recharged diamonds; HasSaveData tells a caller
    // beforehand whether the value will be kept.
    if (Player::SaveData) Player::SaveData->PayAmount = value;
}
// These four figures are statics of Player, so they need no record, and ClearInof leaves them as
// they are.
void PlayerDataHook::SetMiraGemBoxOpenableCount(std::int32_t value) { Player::MiraGemBoxOpenableCount = value; }
void PlayerDataHook::SetMiraGemBoxLastCardCount(std::int32_t value) { Player::MiraGemBoxLastCardCount = value; }
void PlayerDataHook::SetPlayerFirstCharge(std::int32_t value) { Player::PlayerFirstCharge = value; }
void PlayerDataHook::SetPlayerSecondCharge(std::int32_t value) { Player::PlayerSecondCharge = value; }
void PlayerDataHook::SetTodayBuyEnergyCount(std::int32_t count) { Data().TodayBuyEnergyCount = count; }
// Asked before a write that must not create a record (the season reset before login).
bool PlayerDataHook::HasPlayerData() { return Player::PlayerData != nullptr; }
void PlayerDataHook::SetPVP_DanIntegral(std::int32_t points) { Data().PVP_DanIntegral = points; }
// Stored as given, even when lower than the present value: keeping the best one is up to the
// caller.
void PlayerDataHook::SetPVP_DanBest(std::int32_t tier) { Data().PVP_DanBest = tier; }
std::int32_t PlayerDataHook::HonorListSize() { return static_cast<std::int32_t>(Data().PlayerHonorList.size()); }

std::int64_t PlayerBattleServices::PlayerId() const {
    // Does not use Data(), so a question asked before login answers 0 and leaves no empty record
    // behind.
    return Player::PlayerData ? Player::PlayerData->PlayerId : 0;
}
std::string PlayerBattleServices::PlayerName() const { return Player::Name; }
BattleServices::CardStatisticsMap* PlayerBattleServices::CardStatistics() const {
    // Points into the save record itself, so changes land there directly. The pointer holds only
    // as long as that record does and should be fetched again after a replacement.
    return Player::SaveData ? &Player::SaveData->CardStatistics : nullptr;
}
bool PlayerBattleServices::IsSkeletonAnimation() const { return GameCenter::IsSkeletonAnimation; }
// The millisecond field of the present local time, not a count that keeps growing, so two readings
// cannot be subtracted to get a duration.
std::int32_t PlayerBattleServices::LocalMilliseconds() const { return engine::WallClock::LocalNow().millisecond; }
std::string PlayerBattleServices::Account() const { return ClientSetting::Account; }
std::int32_t PlayerBattleServices::PVE_TotalNum() const {
    return Player::PlayerData ? Player::PlayerData->PVE_TotalNum : 0;
}
bool PlayerBattleServices::IsInBattle() const { return Player::IsInBattle; }
void PlayerBattleServices::IsInBattle(bool inBattle) { Player::IsInBattle = inBattle; }
BattleGuideHook* PlayerBattleServices::GuideController() const {
    // Looked up at each call and not stored here, so the answer follows whatever tutorial hooks
    // are registered at that moment.
    return AppHook<TutorialHooks>::Current().GuideController();
}
GuideFormHook* PlayerBattleServices::GuideForm() const { return AppHook<TutorialHooks>::Current().GuideForm(); }

void InstallPlayerHooks() {
    // Registers the writers only; the battle services are not set here.
    Hook<PlayerHook>::Set(std::make_shared<PlayerDataHook>());
}
