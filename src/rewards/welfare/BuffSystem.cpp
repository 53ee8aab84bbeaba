#include "rewards/welfare/BuffSystem.h"

#include "app/player/Player.h"

void BuffSystem::Initialization() { Player::RecalcPlayerBuffs(); }

void BuffSystem::UnInitialization() { buffMap.Clear(); }

void BuffSystem::GetBuffSystem(BuffPtr info) {
    // The handlers never pass an empty record; one from elsewhere changes nothing but the sums.
    if (info) buffMap.SetItem(info->BuffId(), info);
    Player::RecalcPlayerBuffs();
}

void BuffSystem::RemoveBuff(std::int32_t buffId) {
    buffMap.Remove(buffId);
    Player::RecalcPlayerBuffs();
}
